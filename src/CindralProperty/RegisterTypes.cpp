/*
 * Adds the property types to the global type registry, single values first and array types after
 * them. Register is called with each class as its template argument, so a new property type needs
 * both its header included above and a line of its own below.
 */
#include "CindralProperty/RegisterTypes.h"

#include "CindralProperty/Bool.h"
#include "CindralProperty/Int.h"
#include "CindralProperty/Float.h"
#include "CindralProperty/String.h"
#include "CindralProperty/Long.h"
#include "CindralProperty/Vector2.h"
#include "CindralProperty/Vector3.h"
#include "CindralProperty/Quaternion.h"
#include "CindralProperty/Color.h"
#include "CindralProperty/BoolArray.h"
#include "CindralProperty/IntArray.h"
#include "CindralProperty/FloatArray.h"
#include "CindralProperty/StringArray.h"
#include "CindralProperty/Vector2Array.h"
#include "CindralProperty/Vector3Array.h"
#include "CindralProperty/QuaternionArray.h"
#include "CindralProperty/ColorArray.h"
#include "engine/reflect/TypeRegistry.h"

namespace CindralProperty {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  // Add new types without reordering these calls, since the header promises a fixed order. Long is
  // the one single type with no array counterpart.
  registry.Register<Bool>();
  registry.Register<Int>();
  registry.Register<Float>();
  registry.Register<String>();
  registry.Register<Long>();
  registry.Register<Vector2>();
  registry.Register<Vector3>();
  registry.Register<Quaternion>();
  registry.Register<Color>();
  registry.Register<BoolArray>();
  registry.Register<IntArray>();
  registry.Register<FloatArray>();
  registry.Register<StringArray>();
  registry.Register<Vector2Array>();
  registry.Register<Vector3Array>();
  registry.Register<QuaternionArray>();
  registry.Register<ColorArray>();
}

}  // namespace CindralProperty

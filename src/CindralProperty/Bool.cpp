/*
 * Connects the boolean property to the CindralX store: the inherited Get and Set land in PPGet and
 * PPSet, and reads pass the default along.
 */
#include "CindralProperty/Bool.h"

#include "CindralX/CindralX.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void Bool::Describe(engine::TypeBuilder<Bool>& type) {
  type.Name("CindralProperty.Bool");
  type.Field<std::string>("key", &Bool::key);
  type.Field<bool>("defaultValue", &Bool::defaultValue);
}

bool Bool::PPGet() const { return CindralX::GetBool(key, defaultValue); }

void Bool::PPSet(const bool& value) { CindralX::SetBool(key, value); }

}  // namespace CindralProperty

/*
 * Describes the inspector's panel component to the type registry, listing its links to the window
 * and its layout parts; the agents list is left out.
 */
#include "VelkorTools/Lanthe/Minion.h"

#include "VelkorTools/Lanthe/Agent.h"
#include "VelkorTools/Lanthe/LantheGUI.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VelkorTools::Lanthe {

void Minion::Describe(engine::TypeBuilder<Minion>& type) {
  type.Name("VelkorTools.Lanthe.Minion");
  type.Field("manager", &Minion::manager);
  type.Field("title", &Minion::title);
  type.Field("self", &Minion::self);
  type.Field("fieldHolder", &Minion::fieldHolder);
  type.Field("fieldLayout", &Minion::fieldLayout);
  // Both names belong to the component a panel was built for, so they are not saved with it.
  type.Field("typeName", &Minion::typeName).NonSerialized();
  type.Field("objectName", &Minion::objectName).NonSerialized();
}

}  // namespace VelkorTools::Lanthe

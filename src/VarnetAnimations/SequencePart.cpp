/*
 * Registers the fields of one sequence step with the type system, each marked as serialized, under
 * string names that match the C++ members.
 */
#include "VarnetAnimations/SequencePart.h"

#include "engine/reflect/TypeBuilder.h"

namespace VarnetAnimations {

void SequencePart::Describe(engine::TypeBuilder<SequencePart>& type) {
  type.Name("VarnetAnimations.SequencePart");
  type.Field("addMethod", &SequencePart::addMethod).Serialized();
  type.Field("insertAtPosition", &SequencePart::insertAtPosition).Serialized();
  type.Field("animation", &SequencePart::animation).Serialized();
  type.Field("intervalDuration", &SequencePart::intervalDuration).Serialized();
  type.Field("callback", &SequencePart::callback).Serialized();
}

}  // namespace VarnetAnimations

/*
 * Splits a 2D or 3D vector over number inputs and puts it together again. Load fills one input per
 * component and hooks its edit event to Compile, which reads the inputs back and sends the whole
 * vector through Edit. The count chosen in Load decides which kind of vector Compile builds.
 */
#include "VelkorTools/Lanthe/VectorAgent.h"

#include "VelkorTools/Lanthe/InputFieldAgent.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/NumberText.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VelkorTools::Lanthe {

void VectorAgent::Describe(engine::TypeBuilder<VectorAgent>& type) {
  type.Name("VelkorTools.Lanthe.VectorAgent");
  type.Base<Agent>();
  type.Field("inputs", &VectorAgent::inputs);
  type.Field("x", &VectorAgent::x).NonSerialized();
  type.Field("y", &VectorAgent::y).NonSerialized();
  type.Field("z", &VectorAgent::z).NonSerialized();
  type.Field("count", &VectorAgent::count).NonSerialized();
  type.Method("Clear", &VectorAgent::Clear);
  type.Method("Compile", &VectorAgent::Compile);
}

// Checks only the upper bound, so the index must be 0 or more. A short list or an empty entry
// gives null, which callers skip or read as 0.
InputFieldAgent* VectorAgent::Input(int index) const {
  return index < static_cast<int>(inputs.size()) ? inputs[index].Get() : nullptr;
}

void VectorAgent::Clear() {
  for (int i = 0; i < 3; ++i) {
    if (InputFieldAgent* input = Input(i)) input->GetSceneObject().SetActive(false);
  }
  x = y = z = 0.0f;
}

void VectorAgent::UseInput(int index, float component) {
  InputFieldAgent* input = Input(index);
  if (!input) return;
  input->GetSceneObject().SetActive(true);
  input->ShowText(engine::ShortestText(component));
  // One edit rebuilds the vector from all its inputs, so an untouched input must already hold its
  // component here; Compile does not read the shown text.
  input->value = engine::Value(component);
  input->onEdit.AddListener([this] { Compile(); }, this);
  input->linked = true;
  input->Load();
}

void VectorAgent::Load() {
  // Switching everything off first leaves the third input inactive for a 2D vector, even if a 3D
  // one was shown before.
  Clear();
  Agent::Load();
  const engine::Value current = Value();
  if (current.Kind() == engine::ValueKind::Vector2) {
    count = 2;
    const engine::Vector2 v = current.AsVector2();
    x = v.x;
    y = v.y;
    UseInput(0, x);
    UseInput(1, y);
  } else if (current.Kind() == engine::ValueKind::Vector3) {
    count = 3;
    const engine::Vector3 v = current.AsVector3();
    x = v.x;
    y = v.y;
    z = v.z;
    UseInput(0, x);
    UseInput(1, y);
    UseInput(2, z);
  }
}

void VectorAgent::Compile() {
  auto component = [this](int index) {
    const InputFieldAgent* input = Input(index);
    // A missing input, or a value that does not convert to a float, counts as 0.
    return input ? input->value.ConvertTo(engine::ValueKind::Float).value_or(engine::Value(0.0f)).AsFloat() : 0.0f;
  };
  x = component(0);
  y = component(1);
  const InputFieldAgent* third = Input(2);
  if (third && third->GetSceneObject().ActiveSelf()) z = component(2);
  if (count == 3) {
    Edit(engine::Value(engine::Vector3(x, y, z)));
  } else if (count == 2) {
    Edit(engine::Value(engine::Vector2(x, y)));
  }
}

}  // namespace VelkorTools::Lanthe

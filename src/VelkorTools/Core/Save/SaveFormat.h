#pragma once
// The forms a save can take on disk. Nothing reads it: saves are always written as JSON; the byte-stream
// form is offered by SerializationManager::SaveToBinary and LoadFromBinary.
#include <cstdint>

namespace VelkorTools::Core::Save {

enum class SaveFormat : int32_t { Json = 0, Binary = 1 };

}  // namespace VelkorTools::Core::Save

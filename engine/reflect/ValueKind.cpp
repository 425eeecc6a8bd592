/*
 * Maps value kinds to fixed text for log messages.
 */
#include "engine/reflect/ValueKind.h"

namespace engine {

// The results are string literals, so callers may keep the pointer and must not free it. The
// switch has no default; a new kind needs its own case here.
const char* ValueKindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::None: return "None";
    case ValueKind::Bool: return "Bool";
    case ValueKind::Int32: return "Int32";
    case ValueKind::Int64: return "Int64";
    case ValueKind::Float: return "Float";
    case ValueKind::Double: return "Double";
    case ValueKind::String: return "String";
    case ValueKind::Enum: return "Enum";
    case ValueKind::Vector2: return "Vector2";
    case ValueKind::Vector3: return "Vector3";
    case ValueKind::Vector4: return "Vector4";
    case ValueKind::Quaternion: return "Quaternion";
    case ValueKind::Color: return "Color";
    case ValueKind::Rect: return "Rect";
    case ValueKind::ObjectRef: return "ObjectRef";
    case ValueKind::List: return "List";
    case ValueKind::Struct: return "Struct";
    case ValueKind::EventList: return "EventList";
  }
  // Reached only by a number cast to ValueKind that matches no case.
  return "?";
}

}  // namespace engine

/*
 * Reads and writes a field generically, pairing the storage that Address finds with the field's
 * ValueType.
 */
#include "engine/reflect/FieldInfo.h"

#include "engine/reflect/ValueAccess.h"

namespace engine {

Value FieldInfo::Get(const void* owner) const { return ReadValue(*m_type, Address(owner)); }

bool FieldInfo::Set(void* owner, const Value& value) const { return WriteValue(*m_type, Address(owner), value); }

}  // namespace engine

#pragma once
// Generic reads and writes of a value held in C++ storage described by a ValueType.
#include "engine/reflect/Value.h"
#include "engine/reflect/ValueType.h"

namespace engine {

Value ReadValue(const ValueType& type, const void* storage);
// Whether `value` converts exactly into storage of `type`, recursively; nothing is written.
bool CanWriteValue(const ValueType& type, const Value& value);
// Writes when CanWriteValue holds, else changes nothing and returns false. A struct value overwrites
// the members it names; a list value replaces the list, its new elements starting from their defaults.
bool WriteValue(const ValueType& type, void* storage, const Value& value);

}  // namespace engine

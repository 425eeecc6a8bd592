/*
 * Exposes a 64-bit property through CindralX, which keeps it under two suffixed keys, so no entry
 * appears under the bare key itself.
 */
#include "CindralProperty/Long.h"

#include "CindralX/CindralX.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void Long::Describe(engine::TypeBuilder<Long>& type) {
  type.Name("CindralProperty.Long");
  type.Field<std::string>("key", &Long::key);
  type.Field<int64_t>("defaultValue", &Long::defaultValue);
}

int64_t Long::PPGet() const { return CindralX::GetLong(key, defaultValue); }

void Long::PPSet(const int64_t& value) { CindralX::SetLong(key, value); }

}  // namespace CindralProperty

/*
 * Stores typed values on top of the engine's int, float and string preferences. Numeric arrays
 * become a byte buffer, a type tag followed by little-endian 32-bit values, which is saved as
 * Base64 text; single vectors, quaternions and colours reuse the float array form. Reads decode
 * the text, check size and tag, and give an empty list or a neutral value when something does not
 * fit. The converters share one cursor and one four-byte scratch block, so Initialize must run
 * before each encoding or decoding pass, and two passes must not overlap.
 */
#include "CindralX/CindralX.h"

#include <bit>
#include <cstring>
#include <variant>

#include "CindralX/Base64.h"
#include "CindralX/Utf16.h"
#include "engine/core/Log.h"
#include "engine/data/Preferences.h"

using engine::Color;
using engine::Log;
using engine::Preferences;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// These suffixes are part of the saved format: changing one would leave stored 64-bit values
// unreachable under their old keys.
const std::string c_lowBitsSuffix = "_lowBits";
const std::string c_highBitsSuffix = "_highBits";
constexpr size_t c_boolHeaderSize = 5;    // type byte + int32 count
constexpr size_t c_maxStringLength = 255;  // one header byte per string

// What a key held before a write, so a half-done write can be undone. The store has no raw read, so the
// kind is found by asking for an integer and a float with two different fallbacks.
struct StoredEntry {
  // When false, the value below is only the variant's default and Restore ignores it.
  bool present = false;
  std::variant<int32_t, float, std::string> value;
};

// Finds the stored kind by probing. An integer 7 answers 7 to both integer calls, so they agree;
// an entry of another kind answers with the fallbacks 0 and 1, so they differ and the float probe
// follows. What matches neither is taken as a string.
StoredEntry Capture(const std::string& key) {
  StoredEntry entry;
  entry.present = Preferences::HasKey(key);
  if (!entry.present) return entry;
  if (Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1)) {
    entry.value = Preferences::GetInt(key);
  } else if (Preferences::GetFloat(key, 0.0f) == Preferences::GetFloat(key, 1.0f)) {
    entry.value = Preferences::GetFloat(key);
  } else {
    entry.value = Preferences::GetString(key);
  }
  return entry;
}

// Puts back what Capture saw. A key that was absent is deleted again, so that later reads fall
// back to their defaults; otherwise the value goes back through the setter of its own kind, and
// the result tells whether the store accepted it.
bool Restore(const std::string& key, const StoredEntry& entry) {
  if (!entry.present) {
    Preferences::DeleteKey(key);
    return true;
  }
  if (const int32_t* i = std::get_if<int32_t>(&entry.value)) return Preferences::SetInt(key, *i);
  if (const float* f = std::get_if<float>(&entry.value)) return Preferences::SetFloat(key, *f);
  return Preferences::SetString(key, std::get<std::string>(entry.value));
}

}  // namespace

// ---- Booleans and 64-bit integers ----

bool CindralX::SetBool(const std::string& name, bool value) { return Preferences::SetInt(name, value ? 1 : 0); }

// Only 1 counts as true; any other stored integer reads as false, and so does a missing key.
bool CindralX::GetBool(const std::string& name) { return Preferences::GetInt(name, 0) == 1; }

bool CindralX::GetBool(const std::string& name, bool defaultValue) {
  // The default travels as 1 or 0 and through the same comparison, so a missing key gives back
  // exactly defaultValue.
  return Preferences::GetInt(name, defaultValue ? 1 : 0) == 1;
}

// Writes the two halves under separate keys, low half first. The store has no joint write, so the
// old low half is captured beforehand and put back if the high half is refused. Failures are
// logged, not returned.
void CindralX::SetLong(const std::string& key, int64_t value) {
  int32_t lowBits = 0;
  int32_t highBits = 0;
  SplitLong(value, lowBits, highBits);
  const std::string lowKey = key + c_lowBitsSuffix;
  const StoredEntry previousLow = Capture(lowKey);
  if (!Preferences::SetInt(lowKey, lowBits)) {
    Log::Error("SetLong " + key + " failed: the low bits were refused; nothing was changed");
    return;
  }
  if (!Preferences::SetInt(key + c_highBitsSuffix, highBits)) {
    // Half a value would read back as a different number: put the low half back.
    const bool restored = Restore(lowKey, previousLow);
    Log::Error("SetLong " + key + " failed: the high bits were refused; " +
               (restored ? "the low bits were restored" : "the low bits could not be restored"));
  }
}

int64_t CindralX::GetLong(const std::string& key) { return GetLong(key, 0); }

int64_t CindralX::GetLong(const std::string& key, int64_t defaultValue) {
  int32_t lowDefault = 0;
  int32_t highDefault = 0;
  // The default is split the same way as a stored value, so with both halves missing the join
  // below rebuilds it exactly.
  SplitLong(defaultValue, lowDefault, highDefault);
  const int32_t lowBits = Preferences::GetInt(key + c_lowBitsSuffix, lowDefault);
  const int32_t highBits = Preferences::GetInt(key + c_highBitsSuffix, highDefault);
  // Each half goes through uint32_t first to avoid sign extension. With low bits of -1 and high
  // bits of 0 the result is 4294967295; widening the signed value directly would fill the upper
  // half with ones and give -1.
  const uint64_t combined = (static_cast<uint64_t>(static_cast<uint32_t>(highBits)) << 32) |
                            static_cast<uint64_t>(static_cast<uint32_t>(lowBits));
  return static_cast<int64_t>(combined);
}

// Splits by bit pattern, so negative values survive: 4294967298 gives low 2 and high 1, and -1
// gives -1 in both halves. GetLong is the inverse.
void CindralX::SplitLong(int64_t input, int32_t& lowBits, int32_t& highBits) {
  const uint64_t bits = static_cast<uint64_t>(input);
  lowBits = static_cast<int32_t>(static_cast<uint32_t>(bits & 0xFFFFFFFFu));
  highBits = static_cast<int32_t>(static_cast<uint32_t>(bits >> 32));
}

// ---- Single values ----

bool CindralX::SetVector2(const std::string& key, const Vector2& value) {
  // The entry gets the float array tag, not the Vector2 tag, so GetFloatArray can read it but
  // GetVector2Array refuses it. The same holds for the other single values below.
  return SetFloatArray(key, {value.x, value.y});
}

bool CindralX::SetVector3(const std::string& key, const Vector3& value) {
  return SetFloatArray(key, {value.x, value.y, value.z});
}

bool CindralX::SetQuaternion(const std::string& key, const Quaternion& value) {
  // The order x, y, z, w is the stored order and must match GetQuaternion.
  return SetFloatArray(key, {value.x, value.y, value.z, value.w});
}

bool CindralX::SetColor(const std::string& key, const Color& value) {
  return SetFloatArray(key, {value.r, value.g, value.b, value.a});
}

Vector2 CindralX::GetVector2(const std::string& key) {
  const std::vector<float> floats = GetFloatArray(key);
  // GetFloatArray returns an empty list for a missing, damaged or differently tagged entry, so
  // this one size test covers all of those cases. Extra floats are ignored.
  if (floats.size() < 2) return Vector2::Zero();
  return {floats[0], floats[1]};
}

Vector3 CindralX::GetVector3(const std::string& key) {
  const std::vector<float> floats = GetFloatArray(key);
  if (floats.size() < 3) return Vector3::Zero();
  return {floats[0], floats[1], floats[2]};
}

Quaternion CindralX::GetQuaternion(const std::string& key) {
  const std::vector<float> floats = GetFloatArray(key);
  // The fallback is the identity, since an all-zero quaternion is not a rotation.
  if (floats.size() < 4) return Quaternion::Identity();
  return {floats[0], floats[1], floats[2], floats[3]};
}

Color CindralX::GetColor(const std::string& key) {
  const std::vector<float> floats = GetFloatArray(key);
  // The fallback has zero alpha as well, so it is fully transparent, not opaque black.
  if (floats.size() < 4) return Color(0.0f, 0.0f, 0.0f, 0.0f);
  return {floats[0], floats[1], floats[2], floats[3]};
}

Vector2 CindralX::GetVector2(const std::string& key, const Vector2& defaultValue) {
  // The default stands in for a missing key only. An entry that exists but cannot be read as two
  // floats gives zero, and the overloads below follow the same rule with their own neutral values.
  return Preferences::HasKey(key) ? GetVector2(key) : defaultValue;
}

Vector3 CindralX::GetVector3(const std::string& key, const Vector3& defaultValue) {
  return Preferences::HasKey(key) ? GetVector3(key) : defaultValue;
}

Quaternion CindralX::GetQuaternion(const std::string& key, const Quaternion& defaultValue) {
  return Preferences::HasKey(key) ? GetQuaternion(key) : defaultValue;
}

Color CindralX::GetColor(const std::string& key, const Color& defaultValue) {
  return Preferences::HasKey(key) ? GetColor(key) : defaultValue;
}

// ---- Typed arrays ----

bool CindralX::SetIntArray(const std::string& key, const std::vector<int32_t>& intArray) {
  // The number is how many 32-bit slots one element takes. It sizes the buffer, so it must equal
  // the number of values the converter writes, and the matching getter must use the same tag and
  // number.
  return SetValue(key, intArray, ArrayType::Int32, 1, &ConvertFromInt);
}

bool CindralX::SetFloatArray(const std::string& key, const std::vector<float>& floatArray) {
  return SetValue(key, floatArray, ArrayType::Float, 1, &ConvertFromFloat);
}

bool CindralX::SetVector2Array(const std::string& key, const std::vector<Vector2>& vector2Array) {
  return SetValue(key, vector2Array, ArrayType::Vector2, 2, &ConvertFromVector2);
}

bool CindralX::SetVector3Array(const std::string& key, const std::vector<Vector3>& vector3Array) {
  return SetValue(key, vector3Array, ArrayType::Vector3, 3, &ConvertFromVector3);
}

bool CindralX::SetQuaternionArray(const std::string& key, const std::vector<Quaternion>& quaternionArray) {
  // Four slots, the same as a colour; only the tag keeps the two kinds apart when they are read.
  return SetValue(key, quaternionArray, ArrayType::Quaternion, 4, &ConvertFromQuaternion);
}

bool CindralX::SetColorArray(const std::string& key, const std::vector<Color>& colorArray) {
  return SetValue(key, colorArray, ArrayType::Color, 4, &ConvertFromColor);
}

std::vector<int32_t> CindralX::GetIntArray(const std::string& key) {
  std::vector<int32_t> list;
  // GetValue leaves the list empty on failure, so callers cannot tell a missing or damaged entry
  // from a stored empty array; the difference shows only in the log.
  GetValue(key, list, ArrayType::Int32, 1, &ConvertToInt);
  return list;
}

std::vector<float> CindralX::GetFloatArray(const std::string& key) {
  std::vector<float> list;
  GetValue(key, list, ArrayType::Float, 1, &ConvertToFloat);
  return list;
}

std::vector<Vector2> CindralX::GetVector2Array(const std::string& key) {
  std::vector<Vector2> list;
  GetValue(key, list, ArrayType::Vector2, 2, &ConvertToVector2);
  return list;
}

std::vector<Vector3> CindralX::GetVector3Array(const std::string& key) {
  std::vector<Vector3> list;
  GetValue(key, list, ArrayType::Vector3, 3, &ConvertToVector3);
  return list;
}

std::vector<Quaternion> CindralX::GetQuaternionArray(const std::string& key) {
  std::vector<Quaternion> list;
  GetValue(key, list, ArrayType::Quaternion, 4, &ConvertToQuaternion);
  return list;
}

std::vector<Color> CindralX::GetColorArray(const std::string& key) {
  std::vector<Color> list;
  GetValue(key, list, ArrayType::Color, 4, &ConvertToColor);
  return list;
}

std::vector<int32_t> CindralX::GetIntArray(const std::string& key, int32_t defaultValue, int defaultSize) {
  // The default array is built in memory and is not written to the store, so the key stays missing
  // after this call.
  return Preferences::HasKey(key) ? GetIntArray(key) : DefaultArray(key, defaultValue, defaultSize);
}

std::vector<float> CindralX::GetFloatArray(const std::string& key, float defaultValue, int defaultSize) {
  return Preferences::HasKey(key) ? GetFloatArray(key) : DefaultArray(key, defaultValue, defaultSize);
}

std::vector<Vector2> CindralX::GetVector2Array(const std::string& key, const Vector2& defaultValue, int defaultSize) {
  return Preferences::HasKey(key) ? GetVector2Array(key) : DefaultArray(key, defaultValue, defaultSize);
}

std::vector<Vector3> CindralX::GetVector3Array(const std::string& key, const Vector3& defaultValue, int defaultSize) {
  return Preferences::HasKey(key) ? GetVector3Array(key) : DefaultArray(key, defaultValue, defaultSize);
}

std::vector<Quaternion> CindralX::GetQuaternionArray(const std::string& key, const Quaternion& defaultValue,
                                                     int defaultSize) {
  return Preferences::HasKey(key) ? GetQuaternionArray(key) : DefaultArray(key, defaultValue, defaultSize);
}

std::vector<Color> CindralX::GetColorArray(const std::string& key, const Color& defaultValue, int defaultSize) {
  return Preferences::HasKey(key) ? GetColorArray(key) : DefaultArray(key, defaultValue, defaultSize);
}

// ---- Boolean arrays ----

bool CindralX::SetBoolArray(const std::string& key, const std::vector<bool>& boolArray) {
  // The count is checked before anything is allocated or written, so a refused array leaves the
  // old entry untouched.
  const size_t count = boolArray.size();
  if (count > static_cast<size_t>(c_maxBoolArrayCount)) {
    Log::Error("Too many elements in the boolean array when setting " + key);
    return false;
  }
  // Flags are packed eight to a byte, rounded up: 10 flags need 2 bytes after the 5-byte header, 7
  // in all. The zero fill matters because only true flags are set below.
  Bytes bytes((count + 7) / 8 + c_boolHeaderSize, 0);
  bytes[0] = static_cast<uint8_t>(ArrayType::Bool);
  for (size_t i = 0; i < count; ++i) {
    // The lowest bit comes first: flag 9 lands in byte 5 + 1 = 6, as bit 1.
    if (boolArray[i]) bytes[c_boolHeaderSize + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
  }
  Initialize();
  // Initialize has set the cursor to 1, so the count fills bytes 1 to 4, between the tag and the
  // flags. It must be stored because the padding bits of the last byte look like false flags.
  ConvertInt32ToBytes(static_cast<int32_t>(count), bytes);
  return SaveBytes(key, bytes);
}

std::vector<bool> CindralX::GetBoolArray(const std::string& key) {
  if (!Preferences::HasKey(key)) return {};
  Bytes bytes;
  if (!LoadBytes(key, Preferences::GetString(key), bytes)) return {};
  // This must come before the tag and the count are read, as both lie inside the header.
  if (bytes.size() < c_boolHeaderSize) {
    LogCorrupt(key);
    return {};
  }
  if (bytes[0] != static_cast<uint8_t>(ArrayType::Bool)) {
    Log::Error(key + " is not a boolean array");
    return {};
  }
  Initialize();
  const int32_t count = ConvertBytesToInt32(bytes);
  // A count no array could have is damage, not a request to allocate.
  if (count < 0 || count > c_maxBoolArrayCount) {
    LogCorrupt(key);
    return {};
  }
  std::vector<bool> result(static_cast<size_t>(count), false);
  // The loop stops at whichever ends first, the count or the stored bits. With a count of 20 and 2
  // data bytes, 16 flags are read and the last four stay false.
  const size_t storedBits = (bytes.size() - c_boolHeaderSize) * 8;
  for (size_t i = 0; i < result.size() && i < storedBits; ++i) {
    result[i] = (bytes[c_boolHeaderSize + i / 8] >> (i % 8)) & 1u;
  }
  return result;
}

std::vector<bool> CindralX::GetBoolArray(const std::string& key, bool defaultValue, int defaultSize) {
  if (Preferences::HasKey(key)) return GetBoolArray(key);
  // Checked before the cast, which would turn a negative size into an enormous one.
  if (defaultSize < 0) {
    Log::Error("Negative default size " + std::to_string(defaultSize) + " when getting " + key);
    return {};
  }
  return std::vector<bool>(static_cast<size_t>(defaultSize), defaultValue);
}

// ---- String arrays ----

bool CindralX::SetStringArray(const std::string& key, const std::vector<std::string>& stringArray) {
  // The saved text is a Base64 header, a "|" and then all strings joined without gaps. The header
  // holds the tag and one length byte for each string: "ab" and "c" give the lengths 2 and 1,
  // followed by "|abc".
  Bytes header(stringArray.size() + 1, 0);
  header[0] = static_cast<uint8_t>(ArrayType::String);
  Initialize();
  std::string joined;
  for (const std::string& entry : stringArray) {
    // Lengths are counted in UTF-16 units, not UTF-8 bytes, because GetStringArray cuts the text
    // in those units.
    const size_t length = CindralXEncoding::Utf16::Length(entry);
    if (length > c_maxStringLength) {
      Log::Error("Strings cannot be longer than 255 characters when setting " + key);
      return false;
    }
    // The cursor starts at 1 after Initialize, so the lengths follow the tag in array order.
    header[idx++] = static_cast<uint8_t>(length);
    joined += entry;
  }
  // Nothing is stored until every string has passed the length check. "|" is not a Base64
  // character, so the first one in the text is the separator even when the strings contain more of
  // them.
  return Preferences::SetString(key, CindralXEncoding::Base64::Encode(header) + "|" + joined);
}

std::vector<std::string> CindralX::GetStringArray(const std::string& key) {
  if (!Preferences::HasKey(key)) return {};
  // The whole text is converted first so that positions and the stored lengths use the same unit.
  const std::u16string text = CindralXEncoding::Utf16::FromUtf8(Preferences::GetString(key));
  const size_t separator = text.find(u'|');
  // Even an empty array has a one-byte header, which takes four Base64 characters, so a separator
  // any earlier means damage.
  if (separator == std::u16string::npos || separator < 4) {
    LogCorrupt(key);
    return {};
  }
  Bytes header;
  if (!LoadBytes(key, CindralXEncoding::Utf16::ToUtf8(text.substr(0, separator)), header)) return {};
  if (header.empty()) {
    LogCorrupt(key);
    return {};
  }
  if (header[0] != static_cast<uint8_t>(ArrayType::String)) {
    Log::Error(key + " is not a string array");
    return {};
  }
  Initialize();
  std::vector<std::string> result;
  result.reserve(header.size() - 1);
  size_t position = separator + 1;
  // The loop variable only counts the entries; the shared cursor does the reading, and both start
  // at 1.
  for (size_t i = 1; i < header.size(); ++i) {
    const size_t length = header[idx++];
    // A length that runs past the end rejects the whole array, including the strings already cut
    // out. An empty string at the very end still passes, since its position may equal the text
    // size.
    if (position + length > text.size()) {
      LogCorrupt(key);
      return {};
    }
    result.push_back(CindralXEncoding::Utf16::ToUtf8(text.substr(position, length)));
    position += length;
  }
  return result;
}

std::vector<std::string> CindralX::GetStringArray(const std::string& key, const std::string& defaultValue,
                                                  int defaultSize) {
  return Preferences::HasKey(key) ? GetStringArray(key) : DefaultArray(key, defaultValue, defaultSize);
}

// ---- Diagnostics ----

void CindralX::ShowArrayType(const std::string& key) {
  if (!Preferences::HasKey(key)) return;
  std::string text = Preferences::GetString(key);
  // A string array's text is Base64 only up to its separator.
  const size_t separator = text.find('|');
  // Without this cut the decoder would refuse the text, since "|" is outside its alphabet.
  if (separator != std::string::npos) text.resize(separator);
  Bytes bytes;
  // LoadBytes has already logged text that does not decode, so there is nothing more to report
  // here.
  if (!LoadBytes(key, text, bytes) || bytes.empty()) return;
  // A single vector, quaternion or colour is reported as a Float array, because that is how it is
  // stored.
  Log::Info(key + " is a " + ArrayTypeName(bytes[0]) + " array");
}

std::string CindralX::ArrayTypeName(uint8_t type) {
  switch (static_cast<ArrayType>(type)) {
    case ArrayType::Float: return "Float";
    case ArrayType::Int32: return "Int32";
    case ArrayType::Bool: return "Bool";
    case ArrayType::String: return "String";
    case ArrayType::Vector2: return "Vector2";
    case ArrayType::Vector3: return "Vector3";
    case ArrayType::Quaternion: return "Quaternion";
    case ArrayType::Color: return "Color";
  }
  // A tag that matches no known type is shown as its number.
  return std::to_string(type);
}

// ---- Generic writer and reader ----

template <class T>
bool CindralX::SetValue(const std::string& key, const std::vector<T>& array, ArrayType arrayType, int vectorNumber,
                        ConvertFrom<T> convert) {
  // One tag byte plus four bytes for each slot: three Vector3 values need 4 * 3 * 3 + 1 = 37
  // bytes. An empty array still saves its tag, so its key exists and it reads back as empty, not
  // as the default.
  Bytes bytes(4 * static_cast<size_t>(vectorNumber) * array.size() + 1, 0);
  bytes[0] = static_cast<uint8_t>(arrayType);
  Initialize();
  // The index only picks the source element; where the bytes go depends on the cursor, so elements
  // must be converted in order.
  for (size_t i = 0; i < array.size(); ++i) convert(array, bytes, i);
  return SaveBytes(key, bytes);
}

// Decodes an entry and appends its elements to the list. On a missing key, bad text, a wrong size
// or a wrong tag it returns with the list unchanged.
template <class T>
void CindralX::GetValue(const std::string& key, std::vector<T>& list, ArrayType arrayType, int vectorNumber,
                        ConvertTo<T> convert) {
  if (!Preferences::HasKey(key)) return;
  Bytes bytes;
  if (!LoadBytes(key, Preferences::GetString(key), bytes)) return;
  const size_t elementSize = 4 * static_cast<size_t>(vectorNumber);
  // The empty test comes first because size() - 1 would wrap around at zero. The size is judged
  // before the tag: two stored floats take 8 bytes, so reading them as Vector3 (12 bytes each) is
  // logged as corrupt, while reading them as Vector2 passes here and fails on the tag.
  if (bytes.empty() || (bytes.size() - 1) % elementSize != 0) {
    LogCorrupt(key);
    return;
  }
  if (bytes[0] != static_cast<uint8_t>(arrayType)) {
    Log::Error(key + " is not a " + ArrayTypeName(static_cast<uint8_t>(arrayType)) + " array");
    return;
  }
  Initialize();
  // For 37 bytes and 12-byte elements this is 36 / 12 = 3. The division is exact after the check
  // above, so the converters stay inside the buffer.
  const size_t count = (bytes.size() - 1) / elementSize;
  list.reserve(list.size() + count);
  for (size_t i = 0; i < count; ++i) convert(list, bytes);
}

// The element types the generic writer and reader are built for.
template bool CindralX::SetValue<int32_t>(const std::string&, const std::vector<int32_t>&, ArrayType, int, ConvertFrom<int32_t>);
template bool CindralX::SetValue<float>(const std::string&, const std::vector<float>&, ArrayType, int, ConvertFrom<float>);
template bool CindralX::SetValue<Vector2>(const std::string&, const std::vector<Vector2>&, ArrayType, int, ConvertFrom<Vector2>);
template bool CindralX::SetValue<Vector3>(const std::string&, const std::vector<Vector3>&, ArrayType, int, ConvertFrom<Vector3>);
template bool CindralX::SetValue<Quaternion>(const std::string&, const std::vector<Quaternion>&, ArrayType, int,
                                             ConvertFrom<Quaternion>);
template bool CindralX::SetValue<Color>(const std::string&, const std::vector<Color>&, ArrayType, int, ConvertFrom<Color>);
template void CindralX::GetValue<int32_t>(const std::string&, std::vector<int32_t>&, ArrayType, int, ConvertTo<int32_t>);
template void CindralX::GetValue<float>(const std::string&, std::vector<float>&, ArrayType, int, ConvertTo<float>);
template void CindralX::GetValue<Vector2>(const std::string&, std::vector<Vector2>&, ArrayType, int, ConvertTo<Vector2>);
template void CindralX::GetValue<Vector3>(const std::string&, std::vector<Vector3>&, ArrayType, int, ConvertTo<Vector3>);
template void CindralX::GetValue<Quaternion>(const std::string&, std::vector<Quaternion>&, ArrayType, int,
                                             ConvertTo<Quaternion>);
template void CindralX::GetValue<Color>(const std::string&, std::vector<Color>&, ArrayType, int, ConvertTo<Color>);

template <class T>
std::vector<T> CindralX::DefaultArray(const std::string& key, const T& defaultValue, int defaultSize) {
  // A size of 0 is valid and gives an empty list. A negative one must be stopped before the cast
  // to size_t, where it would become a huge count.
  if (defaultSize < 0) {
    Log::Error("Negative default size " + std::to_string(defaultSize) + " when getting " + key);
    return {};
  }
  return std::vector<T>(static_cast<size_t>(defaultSize), defaultValue);
}

// Prepares a pass: picks the byte mapping for this machine and puts the cursor just after the tag.
// Skipping it would continue from wherever the last pass ended. The offsets 3 and 1 reverse the
// four bytes on a big-endian machine; zeros leave them in order.
void CindralX::Initialize() {
  const bool bigEndian = std::endian::native == std::endian::big;
  endianDiff1 = bigEndian ? 3 : 0;
  endianDiff2 = bigEndian ? 1 : 0;
  idx = 1;
}

bool CindralX::SaveBytes(const std::string& key, const Bytes& bytes) {
  return Preferences::SetString(key, CindralXEncoding::Base64::Encode(bytes));
}

// Decodes into bytes, which stays untouched on failure. The failure is logged here under the key,
// so callers just return.
bool CindralX::LoadBytes(const std::string& key, const std::string& text, Bytes& bytes) {
  std::optional<Bytes> decoded = CindralXEncoding::Base64::Decode(text);
  if (!decoded) {
    LogCorrupt(key);
    return false;
  }
  bytes = std::move(*decoded);
  return true;
}

void CindralX::LogCorrupt(const std::string& key) { Log::Error("Corrupt preference file for " + key); }

// ---- Element converters ----

void CindralX::ConvertFromInt(const std::vector<int32_t>& array, Bytes& bytes, size_t i) {
  ConvertInt32ToBytes(array[i], bytes);
}

void CindralX::ConvertFromFloat(const std::vector<float>& array, Bytes& bytes, size_t i) {
  ConvertFloatToBytes(array[i], bytes);
}

void CindralX::ConvertFromVector2(const std::vector<Vector2>& array, Bytes& bytes, size_t i) {
  // Each call moves the cursor on by four bytes, so the order of these lines is the stored order,
  // and ConvertToVector2 must read in the same one.
  ConvertFloatToBytes(array[i].x, bytes);
  ConvertFloatToBytes(array[i].y, bytes);
}

void CindralX::ConvertFromVector3(const std::vector<Vector3>& array, Bytes& bytes, size_t i) {
  ConvertFloatToBytes(array[i].x, bytes);
  ConvertFloatToBytes(array[i].y, bytes);
  ConvertFloatToBytes(array[i].z, bytes);
}

void CindralX::ConvertFromQuaternion(const std::vector<Quaternion>& array, Bytes& bytes, size_t i) {
  ConvertFloatToBytes(array[i].x, bytes);
  ConvertFloatToBytes(array[i].y, bytes);
  ConvertFloatToBytes(array[i].z, bytes);
  ConvertFloatToBytes(array[i].w, bytes);
}

void CindralX::ConvertFromColor(const std::vector<Color>& array, Bytes& bytes, size_t i) {
  // The order r, g, b, a is fixed by the saved data; ConvertToColor relies on it.
  ConvertFloatToBytes(array[i].r, bytes);
  ConvertFloatToBytes(array[i].g, bytes);
  ConvertFloatToBytes(array[i].b, bytes);
  ConvertFloatToBytes(array[i].a, bytes);
}

void CindralX::ConvertToInt(std::vector<int32_t>& list, const Bytes& bytes) { list.push_back(ConvertBytesToInt32(bytes)); }

void CindralX::ConvertToFloat(std::vector<float>& list, const Bytes& bytes) { list.push_back(ConvertBytesToFloat(bytes)); }

void CindralX::ConvertToVector2(std::vector<Vector2>& list, const Bytes& bytes) {
  // The values are read into locals first because C++ does not fix the order in which function
  // arguments are evaluated; reading inside the emplace_back call could swap x and y. The
  // converters below do the same.
  const float x = ConvertBytesToFloat(bytes);
  const float y = ConvertBytesToFloat(bytes);
  list.emplace_back(x, y);
}

void CindralX::ConvertToVector3(std::vector<Vector3>& list, const Bytes& bytes) {
  const float x = ConvertBytesToFloat(bytes);
  const float y = ConvertBytesToFloat(bytes);
  const float z = ConvertBytesToFloat(bytes);
  list.emplace_back(x, y, z);
}

void CindralX::ConvertToQuaternion(std::vector<Quaternion>& list, const Bytes& bytes) {
  const float x = ConvertBytesToFloat(bytes);
  const float y = ConvertBytesToFloat(bytes);
  const float z = ConvertBytesToFloat(bytes);
  // w is read last, matching the order in which ConvertFromQuaternion writes it.
  const float w = ConvertBytesToFloat(bytes);
  list.emplace_back(x, y, z, w);
}

void CindralX::ConvertToColor(std::vector<Color>& list, const Bytes& bytes) {
  const float r = ConvertBytesToFloat(bytes);
  const float g = ConvertBytesToFloat(bytes);
  const float b = ConvertBytesToFloat(bytes);
  const float a = ConvertBytesToFloat(bytes);
  list.emplace_back(r, g, b, a);
}

// ---- 32-bit values and byte order ----

void CindralX::ConvertInt32ToBytes(int32_t i, Bytes& bytes) {
  // Copies the raw bytes into the scratch block in the machine's own order; ConvertTo4Bytes then
  // puts them in the stored order.
  std::memcpy(byteBlock, &i, 4);
  ConvertTo4Bytes(bytes);
}

void CindralX::ConvertFloatToBytes(float f, Bytes& bytes) {
  // The bit pattern is copied, not the number converted, so the float comes back without rounding.
  std::memcpy(byteBlock, &f, 4);
  ConvertTo4Bytes(bytes);
}

int32_t CindralX::ConvertBytesToInt32(const Bytes& bytes) {
  // This fills the scratch block and moves the cursor, so calling it twice yields two successive
  // values.
  ConvertFrom4Bytes(bytes);
  int32_t value = 0;
  std::memcpy(&value, byteBlock, 4);
  return value;
}

float CindralX::ConvertBytesToFloat(const Bytes& bytes) {
  ConvertFrom4Bytes(bytes);
  float value = 0.0f;
  std::memcpy(&value, byteBlock, 4);
  return value;
}

// Writes the scratch block at the cursor, lowest byte first on either kind of machine. For the
// integer 1, a little-endian block is 1, 0, 0, 0 and is copied straight; a big-endian block is 0,
// 0, 0, 1 and is read from index 3 down to 0. Both store 1, 0, 0, 0. There is no bounds check, so
// the caller must have sized the buffer for four more bytes.
void CindralX::ConvertTo4Bytes(Bytes& bytes) {
  bytes[idx] = byteBlock[endianDiff1];
  bytes[idx + 1] = byteBlock[1 + endianDiff2];
  bytes[idx + 2] = byteBlock[2 - endianDiff2];
  bytes[idx + 3] = byteBlock[3 - endianDiff1];
  idx += 4;
}

// The inverse of ConvertTo4Bytes, with the same index mapping on the scratch side. The two must
// change together, or saved values would come back with their bytes mixed up. Four bytes must
// remain at the cursor, which the size checks in the readers ensure.
void CindralX::ConvertFrom4Bytes(const Bytes& bytes) {
  byteBlock[endianDiff1] = bytes[idx];
  byteBlock[1 + endianDiff2] = bytes[idx + 1];
  byteBlock[2 - endianDiff2] = bytes[idx + 2];
  byteBlock[3 - endianDiff1] = bytes[idx + 3];
  idx += 4;
}

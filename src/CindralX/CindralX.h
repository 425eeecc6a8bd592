#pragma once
// Stores in the preference store what it cannot hold directly: booleans, 64-bit integers, vectors,
// quaternions, colours, and arrays of these and of integers, floats and strings, as integer entries and
// Base64 texts under the caller's key. The layouts are a persisted format (a build must read what the
// previous one wrote):
//   boolean        integer 1 or 0 (only 1 reads as true)
//   64-bit integer key + "_lowBits" and key + "_highBits", the two signed 32-bit halves
//   typed array    Base64 of: type byte, then each component as 4 little-endian bytes
//   vector, quaternion, colour   a float array of 2, 3, 4 or 4 components
//   boolean array  Base64 of: 2, the count (int32, little-endian), the bits packed LSB first
//   string array   Base64 of: 3, one length byte per string (UTF-16 units), then "|", then the strings
// An absent key reads as the stated default; a present value that is rejected reads as the empty array
// (or the zero vector, the identity quaternion, transparent black) after an error line, never as the
// caller's default. Main thread only: the encoding cursor is shared.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class CindralX {
 public:
  // The first byte of every typed array blob.
  enum class ArrayType : uint8_t {
    Float = 0,
    Int32 = 1,
    Bool = 2,
    String = 3,
    Vector2 = 4,
    Vector3 = 5,
    Quaternion = 6,
    Color = 7,
  };

  // Booleans: false when the store refused the write.
  static bool SetBool(const std::string& name, bool value);
  static bool GetBool(const std::string& name);
  static bool GetBool(const std::string& name, bool defaultValue);

  // 64-bit integers, low half first. A refused half logs an error and leaves both halves as they were.
  static void SetLong(const std::string& key, int64_t value);
  static int64_t GetLong(const std::string& key);
  // A missing half takes the matching half of the default.
  static int64_t GetLong(const std::string& key, int64_t defaultValue);
  static void SplitLong(int64_t input, int32_t& lowBits, int32_t& highBits);

  // Single values, stored as float arrays. Too few stored floats read as the zero value (identity for
  // the quaternion).
  static bool SetVector2(const std::string& key, const engine::Vector2& value);
  static bool SetVector3(const std::string& key, const engine::Vector3& value);
  static bool SetQuaternion(const std::string& key, const engine::Quaternion& value);
  static bool SetColor(const std::string& key, const engine::Color& value);
  static engine::Vector2 GetVector2(const std::string& key);
  static engine::Vector3 GetVector3(const std::string& key);
  static engine::Quaternion GetQuaternion(const std::string& key);
  static engine::Color GetColor(const std::string& key);
  // The default only when the key is absent.
  static engine::Vector2 GetVector2(const std::string& key, const engine::Vector2& defaultValue);
  static engine::Vector3 GetVector3(const std::string& key, const engine::Vector3& defaultValue);
  static engine::Quaternion GetQuaternion(const std::string& key, const engine::Quaternion& defaultValue);
  static engine::Color GetColor(const std::string& key, const engine::Color& defaultValue);

  // Typed arrays: false when the store refused the write.
  static bool SetIntArray(const std::string& key, const std::vector<int32_t>& intArray);
  static bool SetFloatArray(const std::string& key, const std::vector<float>& floatArray);
  static bool SetVector2Array(const std::string& key, const std::vector<engine::Vector2>& vector2Array);
  static bool SetVector3Array(const std::string& key, const std::vector<engine::Vector3>& vector3Array);
  static bool SetQuaternionArray(const std::string& key, const std::vector<engine::Quaternion>& quaternionArray);
  static bool SetColorArray(const std::string& key, const std::vector<engine::Color>& colorArray);
  static bool SetBoolArray(const std::string& key, const std::vector<bool>& boolArray);
  // Refuses (nothing stored) a string of 256 UTF-16 units or more.
  static bool SetStringArray(const std::string& key, const std::vector<std::string>& stringArray);

  // Empty when the key is absent or the stored value is rejected.
  static std::vector<int32_t> GetIntArray(const std::string& key);
  static std::vector<float> GetFloatArray(const std::string& key);
  static std::vector<engine::Vector2> GetVector2Array(const std::string& key);
  static std::vector<engine::Vector3> GetVector3Array(const std::string& key);
  static std::vector<engine::Quaternion> GetQuaternionArray(const std::string& key);
  static std::vector<engine::Color> GetColorArray(const std::string& key);
  static std::vector<bool> GetBoolArray(const std::string& key);
  static std::vector<std::string> GetStringArray(const std::string& key);

  // When the key is absent: defaultSize copies of defaultValue (a negative size logs an error and gives
  // an empty array); otherwise as above.
  static std::vector<int32_t> GetIntArray(const std::string& key, int32_t defaultValue, int defaultSize);
  static std::vector<float> GetFloatArray(const std::string& key, float defaultValue, int defaultSize);
  static std::vector<engine::Vector2> GetVector2Array(const std::string& key, const engine::Vector2& defaultValue,
                                                      int defaultSize);
  static std::vector<engine::Vector3> GetVector3Array(const std::string& key, const engine::Vector3& defaultValue,
                                                      int defaultSize);
  static std::vector<engine::Quaternion> GetQuaternionArray(const std::string& key,
                                                            const engine::Quaternion& defaultValue, int defaultSize);
  static std::vector<engine::Color> GetColorArray(const std::string& key, const engine::Color& defaultValue,
                                                  int defaultSize);
  static std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, int defaultSize);
  static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue,
                                                 int defaultSize);

  // Logs key + " is a " + type name + " array" for a stored blob (nothing for an absent or empty one).
  static void ShowArrayType(const std::string& key);

  // A boolean array blob claiming more elements than this is corrupt: it could not be allocated.
  static constexpr int32_t c_maxBoolArrayCount = 16'000'000;

  // --- The helpers the typed arrays are built on, for encodings of other element types.
  using Bytes = std::vector<uint8_t>;

  template <class T>
  using ConvertFrom = void (*)(const std::vector<T>& array, Bytes& bytes, size_t i);
  template <class T>
  using ConvertTo = void (*)(std::vector<T>& list, const Bytes& bytes);

  // Generic writer and reader of the typed array blobs: convert moves one element at the cursor. Built
  // for elements of int32_t, float, Vector2, Vector3, Quaternion and Color.
  template <class T>
  static bool SetValue(const std::string& key, const std::vector<T>& array, ArrayType arrayType, int vectorNumber,
                       ConvertFrom<T> convert);
  template <class T>
  static void GetValue(const std::string& key, std::vector<T>& list, ArrayType arrayType, int vectorNumber,
                       ConvertTo<T> convert);

  // Sets the byte-order fields and puts the cursor just behind the type byte.
  static void Initialize();
  // Stores the bytes as Base64 text; false when the store refused it.
  static bool SaveBytes(const std::string& key, const Bytes& bytes);

  static void ConvertFromInt(const std::vector<int32_t>& array, Bytes& bytes, size_t i);
  static void ConvertFromFloat(const std::vector<float>& array, Bytes& bytes, size_t i);
  static void ConvertFromVector2(const std::vector<engine::Vector2>& array, Bytes& bytes, size_t i);
  static void ConvertFromVector3(const std::vector<engine::Vector3>& array, Bytes& bytes, size_t i);
  static void ConvertFromQuaternion(const std::vector<engine::Quaternion>& array, Bytes& bytes, size_t i);
  static void ConvertFromColor(const std::vector<engine::Color>& array, Bytes& bytes, size_t i);
  static void ConvertToInt(std::vector<int32_t>& list, const Bytes& bytes);
  static void ConvertToFloat(std::vector<float>& list, const Bytes& bytes);
  static void ConvertToVector2(std::vector<engine::Vector2>& list, const Bytes& bytes);
  static void ConvertToVector3(std::vector<engine::Vector3>& list, const Bytes& bytes);
  static void ConvertToQuaternion(std::vector<engine::Quaternion>& list, const Bytes& bytes);
  static void ConvertToColor(std::vector<engine::Color>& list, const Bytes& bytes);

  static void ConvertInt32ToBytes(int32_t i, Bytes& bytes);
  static void ConvertFloatToBytes(float f, Bytes& bytes);
  static int32_t ConvertBytesToInt32(const Bytes& bytes);
  static float ConvertBytesToFloat(const Bytes& bytes);
  // Move the 4 bytes of byteBlock to or from bytes at idx, little-endian in the blob; idx += 4.
  static void ConvertTo4Bytes(Bytes& bytes);
  static void ConvertFrom4Bytes(const Bytes& bytes);

 private:
  template <class T>
  static std::vector<T> DefaultArray(const std::string& key, const T& defaultValue, int defaultSize);

  // The enum name of a type ("Int32"), or its number for a byte outside the enum.
  static std::string ArrayTypeName(uint8_t type);
  // Decodes the stored text of key; false (after the corrupt-value error) when it is not Base64.
  static bool LoadBytes(const std::string& key, const std::string& text, Bytes& bytes);
  static void LogCorrupt(const std::string& key);

  static inline int endianDiff1 = 0;  // 0 on a little-endian machine, 3 on a big-endian one
  static inline int endianDiff2 = 0;  // 0 on a little-endian machine, 1 on a big-endian one
  static inline size_t idx = 1;       // cursor into the blob being written or read
  static inline uint8_t byteBlock[4] = {0, 0, 0, 0};  // native bytes of the one 32-bit value being moved
};

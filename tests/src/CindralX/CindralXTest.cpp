// The preference encodings: the persisted byte layouts, their readers' answers to damaged or mistyped
// values, and writes the store refuses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CindralX/Base64.h"
#include "CindralX/CindralX.h"
#include "src/CindralX/PreferenceScratch.h"

namespace {

using engine::Color;
using engine::LogType;
using engine::Preferences;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Checks the encodings from both sides: typed setters against the exact text they leave in the
// store, and typed getters against text or bytes planted by hand. An array is a type byte followed
// by its payload, kept as Base64 text; a string array keeps only its type and lengths in Base64,
// followed by a | and the characters. A long is two integer entries under suffixed keys. StoreBlob
// and StoredBlob step around the typed layer, and the captured log shows whether a read or write
// was reported as an error.
class CindralXTest : public preference_test::PreferenceTest {
 protected:
  // Stores raw blob bytes as the Base64 text a writer would have left.
  static void StoreBlob(const std::string& key, const std::vector<uint8_t>& bytes) {
    Preferences::SetString(key, CindralXEncoding::Base64::Encode(bytes));
  }
  static std::vector<uint8_t> StoredBlob(const std::string& key) {
    // Text that isn't Base64 becomes an empty vector, so a comparison with the expected bytes
    // fails instead of reading an empty optional.
    return CindralXEncoding::Base64::Decode(Preferences::GetString(key)).value_or(std::vector<uint8_t>{});
  }
};

TEST_F(CindralXTest, WorkedEncodingsAreStoredByteExact) {
  struct Case {
    const char* what;
    std::function<void()> write;
    const char* stored;
  };
  // Decoded, {1} is 01 | 01 00 00 00: the type, then a little-endian integer. The vector is type 0
  // and two floats. The bools are type 2, the count 3 in four bytes, then 05, which is bits 0 and
  // 2. The strings are 03 02 01: the type, then the lengths 2 and 1, with the characters run
  // together after the |.
  const std::vector<Case> cases = {
      {"int array {1}", [] { CindralX::SetIntArray("k", {1}); }, "AQEAAAA="},
      {"empty int array", [] { CindralX::SetIntArray("k", {}); }, "AQ=="},
      {"2D vector (1, 2)", [] { CindralX::SetVector2("k", {1.0f, 2.0f}); }, "AAAAgD8AAABA"},
      {"bool array t f t", [] { CindralX::SetBoolArray("k", {true, false, true}); }, "AgMAAAAF"},
      {"string array ab c", [] { CindralX::SetStringArray("k", {"ab", "c"}); }, "AwIB|abc"},
      {"empty string array", [] { CindralX::SetStringArray("k", {}); }, "Aw==|"},
      {"int array {-2}", [] { CindralX::SetIntArray("k", {-2}); }, "Af7///8="},
  };
  for (const Case& c : cases) {
    c.write();
    EXPECT_EQ(Preferences::GetString("k"), c.stored) << c.what;
  }
  EXPECT_TRUE(CindralX::GetIntArray("absent").empty());
  EXPECT_EQ(m_log.Count(LogType::Error), 0);
}

TEST_F(CindralXTest, EveryKindReadsBackWhatWasWritten) {
  // The minimum is written as a subtraction because 2147483648 doesn't fit an int before the minus
  // sign is applied.
  CindralX::SetIntArray("ints", {0, -1, 2147483647, -2147483647 - 1});
  CindralX::SetFloatArray("floats", {0.5f, -3.25f, 1e-30f});
  CindralX::SetVector3Array("v3", {{1, 2, 3}, {-4, 5.5f, 0}});
  CindralX::SetQuaternionArray("q", {{0.1f, 0.2f, 0.3f, 0.9f}});
  CindralX::SetColorArray("c", {{1, 0.5f, 0.25f, 0}});
  CindralX::SetQuaternion("q1", {0, 0.7071f, 0, 0.7071f});
  CindralX::SetColor("c1", {0.2f, 0.4f, 0.6f, 0.8f});
  // The | inside a string must survive: Base64 has no such character, so the first | is always the
  // separator and later ones are content.
  CindralX::SetStringArray("s", {"", "héllo", "a|b", "😀"});
  // Needs more than 32 bits and is negative, so both halves and the sign must be rejoined
  // correctly.
  CindralX::SetLong("l", -5000000000LL);

  EXPECT_EQ(CindralX::GetIntArray("ints"), (std::vector<int32_t>{0, -1, 2147483647, -2147483647 - 1}));
  EXPECT_EQ(CindralX::GetFloatArray("floats"), (std::vector<float>{0.5f, -3.25f, 1e-30f}));
  EXPECT_EQ(CindralX::GetVector3Array("v3"), (std::vector<Vector3>{{1, 2, 3}, {-4, 5.5f, 0}}));
  EXPECT_EQ(CindralX::GetQuaternionArray("q"), (std::vector<Quaternion>{{0.1f, 0.2f, 0.3f, 0.9f}}));
  EXPECT_EQ(CindralX::GetColorArray("c"), (std::vector<Color>{{1, 0.5f, 0.25f, 0}}));
  EXPECT_EQ(CindralX::GetQuaternion("q1"), Quaternion(0, 0.7071f, 0, 0.7071f));
  EXPECT_EQ(CindralX::GetColor("c1"), Color(0.2f, 0.4f, 0.6f, 0.8f));
  EXPECT_EQ(CindralX::GetStringArray("s"), (std::vector<std::string>{"", "héllo", "a|b", "😀"}));
  EXPECT_EQ(CindralX::GetLong("l"), -5000000000LL);
  EXPECT_EQ(m_log.Count(LogType::Error), 0);
}

TEST_F(CindralXTest, RejectedValuesLogTheirReasonAndReadEmpty) {
  struct Case {
    const char* what;
    std::function<void()> store;
    std::function<size_t()> readCount;  // elements read back
    const char* error;
  };
  // The default size of 3 makes a wrong fallback visible: it would count three elements, not zero.
  const auto intsOf = [] { return CindralX::GetIntArray("k", 7, 3).size(); };
  const auto boolsOf = [] { return CindralX::GetBoolArray("k", true, 3).size(); };
  const auto stringsOf = [] { return CindralX::GetStringArray("k", "d", 3).size(); };
  // Each entry breaks one rule. Six payload bytes aren't a whole number of 4-byte integers. The
  // oversized bool count is 0x00F42401, or 16,000,001, with no bit bytes behind it. "Aw=|" has its
  // separator at index 3, before a full Base64 group of four characters. "AwIB|ab" promises 2 + 1
  // characters and holds two.
  const std::vector<Case> cases = {
      {"1 + 6 bytes as ints", [] { StoreBlob("k", {1, 0, 0, 0, 0, 0, 0}); }, intsOf, "Corrupt preference file for k"},
      {"empty text", [] { Preferences::SetString("k", ""); }, intsOf, "Corrupt preference file for k"},
      {"not Base64", [] { Preferences::SetString("k", "A@==#"); }, intsOf, "Corrupt preference file for k"},
      {"padding inside", [] { Preferences::SetString("k", "AQ==AQ=="); }, intsOf, "Corrupt preference file for k"},
      {"an integer entry", [] { Preferences::SetInt("k", 5); }, intsOf, "Corrupt preference file for k"},
      {"floats as ints", [] { CindralX::SetFloatArray("k", {1.0f}); }, intsOf, "k is not a Int32 array"},
      {"floats as vectors", [] { CindralX::SetFloatArray("k", {1.0f, 2.0f}); },
       [] { return CindralX::GetVector2Array("k", {}, 3).size(); }, "k is not a Vector2 array"},
      {"bool blob of 4 bytes", [] { StoreBlob("k", {2, 1, 0, 0}); }, boolsOf, "Corrupt preference file for k"},
      {"ints as bools", [] { CindralX::SetIntArray("k", {1}); }, boolsOf, "k is not a boolean array"},
      {"negative bool count", [] { StoreBlob("k", {2, 0xFF, 0xFF, 0xFF, 0xFF}); }, boolsOf,
       "Corrupt preference file for k"},
      {"bool count too large", [] { StoreBlob("k", {2, 0x01, 0x24, 0xF4, 0x00}); }, boolsOf,
       "Corrupt preference file for k"},
      {"bool blob not Base64", [] { Preferences::SetString("k", "!!!!"); }, boolsOf, "Corrupt preference file for k"},
      {"strings without |", [] { Preferences::SetString("k", "AwIBabc"); }, stringsOf, "Corrupt preference file for k"},
      {"strings, | too early", [] { Preferences::SetString("k", "Aw=|"); }, stringsOf, "Corrupt preference file for k"},
      {"strings, bad header", [] { Preferences::SetString("k", "A*IB|abc"); }, stringsOf,
       "Corrupt preference file for k"},
      {"ints as strings", [] { Preferences::SetString("k", "AQEAAAA=|x"); }, stringsOf, "k is not a string array"},
      {"strings cut short", [] { Preferences::SetString("k", "AwIB|ab"); }, stringsOf, "Corrupt preference file for k"},
  };
  for (const Case& c : cases) {
    // Starting from an absent key means that a store step that did nothing would read as three
    // defaults and fail the count.
    Preferences::DeleteKey("k");
    c.store();
    // Drops whatever the store step logged, so the single error counted below belongs to the read.
    m_log.Clear();
    EXPECT_EQ(c.readCount(), 0u) << c.what;  // never the caller's default for a present value
    EXPECT_TRUE(m_log.Contains(LogType::Error, c.error)) << c.what;
    EXPECT_EQ(m_log.Count(LogType::Error), 1) << c.what;
  }
}

TEST_F(CindralXTest, AbsentKeysGiveTheStatedDefaultsSilently) {
  EXPECT_EQ(CindralX::GetIntArray("k", 7, 3), (std::vector<int32_t>{7, 7, 7}));
  EXPECT_EQ(CindralX::GetBoolArray("k", true, 2), (std::vector<bool>{true, true}));
  EXPECT_EQ(CindralX::GetStringArray("k", "d", 2), (std::vector<std::string>{"d", "d"}));
  EXPECT_TRUE(CindralX::GetFloatArray("k", 1.0f, 0).empty());
  EXPECT_EQ(CindralX::GetVector2("k", {3, 4}), Vector2(3, 4));
  EXPECT_EQ(CindralX::GetQuaternion("k"), Quaternion::Identity());
  EXPECT_EQ(CindralX::GetColor("k"), Color(0, 0, 0, 0));
  EXPECT_TRUE(CindralX::GetBool("k", true));
  EXPECT_FALSE(CindralX::GetBool("k"));
  EXPECT_EQ(CindralX::GetLong("k", -7), -7);
  // Counted before the negative size below, which is the one absent-key read here that logs an
  // error.
  EXPECT_EQ(m_log.Count(LogType::Error), 0);

  EXPECT_TRUE(CindralX::GetIntArray("k", 7, -1).empty());
  EXPECT_TRUE(m_log.Contains(LogType::Error, "Negative default size -1 when getting k"));
}

TEST_F(CindralXTest, SingleValuesWithTooFewFloatsReadAsTheirZeroValue) {
  CindralX::SetVector2("v", {1, 2});
  EXPECT_EQ(CindralX::GetVector3("v"), Vector3::Zero());
  // The key is present with two floats where three are needed, so the caller's 9s aren't used.
  EXPECT_EQ(CindralX::GetVector3("v", {9, 9, 9}), Vector3::Zero());
  // The fallback for a quaternion is the identity, not four zeros.
  EXPECT_EQ(CindralX::GetQuaternion("v", {1, 1, 1, 1}), Quaternion::Identity());
  EXPECT_EQ(CindralX::GetColor("v", Color::White()), Color(0, 0, 0, 0));
  // The same entry still reads whole as the type it was written for, so the failed reads didn't
  // alter it.
  EXPECT_EQ(CindralX::GetVector2("v", {9, 9}), Vector2(1, 2));
}

TEST_F(CindralXTest, BooleansReadTrueOnlyForOne) {
  Preferences::SetInt("b", 2);
  EXPECT_FALSE(CindralX::GetBool("b"));
  // A present 2 counts as false even when the caller's default is true.
  EXPECT_FALSE(CindralX::GetBool("b", true));
  EXPECT_TRUE(CindralX::SetBool("b", true));
  EXPECT_EQ(Preferences::GetInt("b"), 1);
  CindralX::SetBool("b", false);
  EXPECT_EQ(Preferences::GetInt("b"), 0);
}

TEST_F(CindralXTest, LongsAreTwoHalvesAndAMissingHalfTakesTheDefaultsHalf) {
  CindralX::SetLong("l", 0x123456789ABCDEF0LL);
  // The low half has its top bit set, so it is stored as a negative integer; rejoining must not
  // let that sign spill into the high half.
  EXPECT_EQ(Preferences::GetInt("l_lowBits"), static_cast<int32_t>(0x9ABCDEF0u));
  EXPECT_EQ(Preferences::GetInt("l_highBits"), 0x12345678);

  Preferences::SetInt("m_lowBits", 5);
  // The stored low half gives 5, and the default gives only its high half, 3; its low half, 9, is
  // ignored.
  EXPECT_EQ(CindralX::GetLong("m", 0x0000000300000009LL), 0x0000000300000005LL);
  EXPECT_EQ(CindralX::GetLong("m"), 5);

  int32_t low = 0;
  int32_t high = 0;
  CindralX::SplitLong(-1, low, high);
  // All 64 bits of -1 are set, so each half is -1 too.
  EXPECT_EQ(low, -1);
  EXPECT_EQ(high, -1);
}

TEST_F(CindralXTest, ALongWhoseHighHalfIsRefusedPutsTheLowHalfBack) {
  CindralX::SetLong("l", 0x0000000100000002LL);
  RefuseWritesOf("l_highBits");
  // The low half is written first, so without the restore the entry would mix the new 8 with the
  // old high 1 and read 0x0000000100000008.
  CindralX::SetLong("l", 0x0000000700000008LL);
  EXPECT_EQ(CindralX::GetLong("l"), 0x0000000100000002LL);
  EXPECT_TRUE(m_log.Contains(LogType::Error, "SetLong l failed: the high bits were refused; the low bits were restored"));

  // A first write that fails halfway leaves no half behind.
  RefuseWritesOf("n_highBits");
  CindralX::SetLong("n", 42);
  // There was no earlier low half to put back, so undoing the write has to delete the key; storing
  // 0 would leave it present.
  EXPECT_FALSE(Preferences::HasKey("n_lowBits"));

  RefuseWritesOf("l_lowBits");
  CindralX::SetLong("l", 3);
  // With the low half refused the high half must stay as it was too; a written high 0 would make
  // this read 2.
  EXPECT_EQ(CindralX::GetLong("l"), 0x0000000100000002LL);
  EXPECT_TRUE(m_log.Contains(LogType::Error, "SetLong l failed: the low bits were refused; nothing was changed"));
}

TEST_F(CindralXTest, ARefusedWriteReportsFalseAndKeepsThePreviousValue) {
  CindralX::SetIntArray("k", {1, 2});
  RefuseWritesOf("k");
  EXPECT_FALSE(CindralX::SetIntArray("k", {3}));
  // Refused writes of other kinds share the key on purpose: had one got through, the integer read
  // at the end would meet the wrong type and come back empty.
  EXPECT_FALSE(CindralX::SetBool("k", true));
  EXPECT_FALSE(CindralX::SetStringArray("k", {"x"}));
  EXPECT_EQ(CindralX::GetIntArray("k"), (std::vector<int32_t>{1, 2}));
}

TEST_F(CindralXTest, BooleanArraysPackBitsAndPadShortBlobsWithFalse) {
  const std::vector<bool> nine = {true, false, false, false, false, false, false, true, true};
  CindralX::SetBoolArray("b", nine);
  const std::vector<uint8_t> blob = StoredBlob("b");
  // The count 9 takes four little-endian bytes. Elements fill each byte from its lowest bit, so
  // elements 0 and 7 give 0x81 and element 8 starts the next byte as 0x01.
  EXPECT_EQ(blob, (std::vector<uint8_t>{2, 9, 0, 0, 0, 0x81, 0x01}));  // 7 bytes, unused bits 0
  EXPECT_EQ(CindralX::GetBoolArray("b"), nine);

  // Ten elements need two bytes of bits; 0x05 sets elements 0 and 2, and elements 8 and 9 have no
  // byte and read as false.
  StoreBlob("b", {2, 10, 0, 0, 0, 0x05});  // 10 elements claimed, 8 stored
  EXPECT_EQ(CindralX::GetBoolArray("b"),
            (std::vector<bool>{true, false, true, false, false, false, false, false, false, false}));
  // Two elements need only the lowest two bits of the first byte; the second byte is surplus.
  StoreBlob("b", {2, 2, 0, 0, 0, 0xFF, 0xFF});  // bits past the count are cut
  EXPECT_EQ(CindralX::GetBoolArray("b"), (std::vector<bool>{true, true}));
  // A bit area that is too short or too long is tolerated silently, whereas a blob too short for
  // its count is reported as corrupt.
  EXPECT_EQ(m_log.Count(LogType::Error), 0);
}

TEST_F(CindralXTest, StringLengthsAreCountedInUtf16UnitsUpTo255) {
  // The longest string allowed, since each length is stored in one byte.
  const std::string ascii255(255, 'a');
  EXPECT_TRUE(CindralX::SetStringArray("s", {ascii255}));
  EXPECT_EQ(CindralX::GetStringArray("s"), std::vector<std::string>{ascii255});

  std::string emoji128;  // 128 characters outside the basic plane: 256 UTF-16 units
  // Counting characters would give 128 and let this through; each one takes two UTF-16 units,
  // which makes 256, one over the limit.
  for (int i = 0; i < 128; ++i) emoji128 += "😀";
  const std::string before = Preferences::GetString("s");
  // The valid "ok" ahead of the long string checks that one bad element rejects the whole array,
  // not just itself.
  EXPECT_FALSE(CindralX::SetStringArray("s", {"ok", emoji128}));
  EXPECT_FALSE(CindralX::SetStringArray("s", {std::string(256, 'a')}));
  EXPECT_TRUE(m_log.Contains(LogType::Error, "Strings cannot be longer than 255 characters when setting s"));
  EXPECT_EQ(Preferences::GetString("s"), before);

  CindralX::SetStringArray("s", {"é😀", "x"});
  // The header decodes to 03 03 01, so the first string has length 3; its UTF-8 form is six bytes,
  // and a byte count would have stored 6.
  EXPECT_EQ(Preferences::GetString("s"), "AwMB|é😀x");  // é is 1 unit, 😀 is 2
}

TEST_F(CindralXTest, ShowArrayTypeNamesTheStoredType) {
  CindralX::SetIntArray("i", {1});
  CindralX::SetStringArray("s", {"a"});
  // 9 matches no named type, so the message shows the number instead.
  StoreBlob("odd", {9});
  CindralX::ShowArrayType("i");
  CindralX::ShowArrayType("s");
  CindralX::ShowArrayType("odd");
  CindralX::ShowArrayType("absent");
  EXPECT_TRUE(m_log.Contains(LogType::Log, "i is a Int32 array"));
  EXPECT_TRUE(m_log.Contains(LogType::Log, "s is a String array"));
  EXPECT_TRUE(m_log.Contains(LogType::Log, "odd is a 9 array"));
  // Four calls give three lines: the absent key adds none at this level.
  EXPECT_EQ(m_log.Count(LogType::Log), 3);
}

// The helpers behind the typed arrays are open to other encodings: a blob made with them by hand is
// the blob the typed writer makes, and the typed reader reads it.
TEST_F(CindralXTest, TheHelperOperationsBuildTheBlobsTheTypedArraysUse) {
  // One type byte and two integers of four bytes; the buffer gets its full size up front because
  // the converters fill it in place.
  CindralX::Bytes bytes(9, 0);
  bytes[0] = static_cast<uint8_t>(CindralX::ArrayType::Int32);
  // The converters take no offset, so the write position carries over from call to call. It has to
  // be reset before each new blob, or the first integer wouldn't land right after the type byte.
  CindralX::Initialize();
  // 258 is 0x0102, so its bytes come out as 2, 1, 0, 0, which makes the byte order visible.
  CindralX::ConvertInt32ToBytes(258, bytes);
  CindralX::ConvertInt32ToBytes(-1, bytes);
  EXPECT_EQ(bytes, (CindralX::Bytes{1, 2, 1, 0, 0, 255, 255, 255, 255}));  // little-endian after the type
  ASSERT_TRUE(CindralX::SaveBytes("byHand", bytes));
  EXPECT_EQ(CindralX::GetIntArray("byHand"), (std::vector<int32_t>{258, -1}));
  CindralX::SetIntArray("typed", {258, -1});
  EXPECT_EQ(StoredBlob("typed"), bytes);

  // The generic pair with the shipped converters round-trips an element type of several components.
  const std::vector<Vector3> points{{1.5f, -2, 0}, {0, 0, 7}};
  // The 3 is the number of floats in each element, so two points make six floats, or 24 bytes
  // after the type byte. The read below must pass the same type and count.
  ASSERT_TRUE(CindralX::SetValue<Vector3>("points", points, CindralX::ArrayType::Vector3, 3, &CindralX::ConvertFromVector3));
  std::vector<Vector3> read;
  CindralX::GetValue<Vector3>("points", read, CindralX::ArrayType::Vector3, 3, &CindralX::ConvertToVector3);
  EXPECT_EQ(read, points);
  // The typed reader accepts the same entry, so the generic pair and the typed arrays agree on the
  // layout.
  EXPECT_EQ(CindralX::GetVector3Array("points"), points);
}

}  // namespace

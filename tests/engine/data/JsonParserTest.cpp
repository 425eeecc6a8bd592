// The quick JSON reader against the library's parser: what it takes, it reads to the very same value
// (kinds of numbers, float bits, member order); what it declines, the library still decides.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/JsonParser.h"
#include "engine/data/JsonText.h"
#include "support/SameJson.h"

using engine::Json;
using engine::JsonParser;
using test_support::SameJson;

namespace {

// Checks that the quick reader takes `text` and reads the library's value from it.
void ExpectTakenAsTheLibraryReadsIt(const std::string& text) {
  Json quick;
  // ASSERT leaves this helper only; the calling test goes on with its next text.
  ASSERT_TRUE(JsonParser::TryParse(text, quick)) << text.substr(0, 200);
  const Json library = Json::parse(text);
  // The library's own == treats 1 and 1.0 as equal, which would hide a number read as the wrong
  // kind, so SameJson does the comparing.
  EXPECT_TRUE(SameJson(quick, library)) << text.substr(0, 200) << "\nquick:   " << quick.dump().substr(0, 200)
                                        << "\nlibrary: " << library.dump().substr(0, 200);
}

TEST(JsonParserTest, EveryContentFileIsTakenAndReadAsTheLibraryReadsIt) {
  int files = 0;
  // QEL_SOURCE_DIR has to be defined by the build as a string literal, since it is joined to
  // "/content" at compile time.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(QEL_SOURCE_DIR "/content")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Adds the file's path to the messages of failures inside the helper, which otherwise show
    // just the text.
    SCOPED_TRACE(entry.path().string());
    ExpectTakenAsTheLibraryReadsIt(text.str());
    ++files;
  }
  // Without this the test would pass on an empty content folder, having compared nothing.
  EXPECT_GT(files, 20);
}

TEST(JsonParserTest, PlainTextOfEveryKindIsReadAsTheLibraryReadsIt) {
  // The library reads integers without a minus as unsigned, up to 18446744073709551615, and those
  // with a minus as signed, down to -9223372036854775808. The list has both limits and the numbers
  // one step beyond, where the kind changes to double.
  const char* const texts[] = {
      "0", "-0", "7", "-7", "true", "false", "null", "\"\"", "[]", "{}", " \t\r\n[ ] \n",
      "9223372036854775807", "-9223372036854775808", "18446744073709551615",
      // Integers too large for their kind become doubles, as in the library.
      "9223372036854775808", "-9223372036854775809", "18446744073709551616", "123456789012345678901234567890",
      "0.0", "-0.0", "0e0", "-0E+7", "0.000", "1.5", "-2.25e-3", "1E5", "1e+5", "3.4028234663852886e38",
      "1.17549435e-38", "2.2250738585072014e-308", "1.7976931348623157e308", "0.1", "0.30000000000000004",
      "123.456e-7", "4.9406564584124654e-300",
      "\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\te\"", "\"~\x7f\"",
      "{\"b\":1,\"a\":[1,2,{\"c\":null}],\"\":\"\"}", "[[[[[]]]]]", "[1,-1,1.0,\"1\",true,null,{}]",
      "{ \"x\" : 1 , \"y\" :\t[ 2 ,3 ] }",
      // Containers at one depth after a longer one, of other kinds of values and sizes each time.
      "[[1,\"two\",[3],{\"four\":4}],[5],[],[null,true]]",
      "[{\"a\":[1,2,3],\"b\":{\"c\":\"a string too long to be kept inline\"}},{\"d\":[]},{},{\"e\":{\"f\":1}}]",
  };
  for (const char* text : texts) ExpectTakenAsTheLibraryReadsIt(text);
}

TEST(JsonParserTest, NumbersInEveryFormReadToTheSameBitsAsTheLibrary) {
  // The fixed seed repeats the same numbers on each run, so a failure can be reproduced.
  std::mt19937_64 random(25);
  char text[64];
  for (int i = 0; i < 20000; ++i) {
    // Random bits taken as a double spread over the whole range of exponents; a uniform
    // distribution of values would hardly produce very small ones.
    uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    // Infinities and NaN have no JSON form.
    if (!std::isfinite(value)) continue;
    const char* const formats[] = {"%.17g", "%.9g", "%.3e", "%.20f"};
    // %.20f writes a value near 1e300 with over 300 digits. snprintf cuts that to 63 characters,
    // and the shortened text is tested as a number of its own.
    std::snprintf(text, sizeof text, formats[i % 4], value);
    const std::string number(text);
    Json quick;
    // Underflows and numbers too long for the buffer are declined or cut; what is taken must match.
    if (!JsonParser::TryParse(number, quick)) continue;
    ASSERT_TRUE(SameJson(quick, Json::parse(number))) << number;
  }
  for (int i = 0; i < 5000; ++i) {
    const float value = std::uniform_real_distribution<float>(-1000.0f, 1000.0f)(random);
    // Nine significant digits are enough to tell any two floats apart. Unlike the loop above,
    // declining is a failure here, because these are the ordinary numbers that the quick reader
    // has to take.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    ExpectTakenAsTheLibraryReadsIt(text);
    // The cast turns half of the random values negative and gives integers of up to 19 digits.
    std::snprintf(text, sizeof text, "%" PRId64, static_cast<int64_t>(random()));
    ExpectTakenAsTheLibraryReadsIt(text);
  }
}

TEST(JsonParserTest, WhatItDeclinesTheLibraryDecides) {
  // One level more than the quick reader accepts. The text is well formed, so the refusal comes
  // from the depth alone.
  const std::string deep = std::string(JsonParser::c_maxDepth + 1, '[') + std::string(JsonParser::c_maxDepth + 1, ']');
  const std::string cases[] = {
      // Errors: the library's message names the place.
      "", " ", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "[1 2]", "01", "1.", ".5", "1e", "-", "+1", "tru", "nul",
      "\"open", "\"tab\there\"", "\"\\x\"", "[1]x", "{} {}", "/* */ 1", "NaN", "Infinity", "{\"open",
      "{\"key\\x\":1}", "{\"tab\there\":1}",
      // Valid, but left to the library.
      "{\"a\":1,\"a\":2}", "{\"line\\nbreak\":1}", "\"\\u00e9\"", "\"\xc3\xa9\"", "\xef\xbb\xbf{}", "1e400", "-1e400",
      "1e-400", "4.9e-324", deep,
  };
  for (const std::string& text : cases) {
    // Starts with a known value, so a partly written result is noticed when the text is declined.
    Json quick = Json("untouched");
    EXPECT_FALSE(JsonParser::TryParse(text, quick)) << text;
    EXPECT_EQ(quick, Json("untouched")) << "a declined text leaves the value alone: " << text;

    Json read;
    std::string error;
    const bool parsed = engine::JsonText::Parse(text, read, &error);
    // With exceptions turned off the library returns a discarded value for bad text. The expected
    // verdict is thus taken from the library itself and not listed per case.
    const Json library = Json::parse(text, nullptr, false);
    EXPECT_EQ(parsed, !library.is_discarded()) << text;
    if (parsed) {
      EXPECT_TRUE(SameJson(read, library)) << text;
    } else {
      EXPECT_FALSE(error.empty()) << text;
      // A failed Parse has to leave null behind as well as a message, not a half-read document.
      EXPECT_TRUE(read.is_null());
    }
  }
}

TEST(JsonParserTest, ReleaseEmptiesDocumentsOfAnyDepth) {
  // Deeper than the quick reader goes, as only the library's parser makes them.
  const int depth = 200000;
  const std::string deepText = std::string(depth, '[') + "1" + std::string(depth, ']');
  const std::string cases[] = {
      "{\"objects\": [{\"id\": 1, \"fields\": {\"a\": [1, \"two\", {\"b\": null}]}}], \"kind\": \"scene\"}",
      "[[], {}, [[[\"leaf\"]]], 1.5]", "\"text\"", deepText,
  };
  for (const std::string& text : cases) {
    Json document;
    ASSERT_TRUE(engine::JsonText::Parse(text, document)) << text.substr(0, 80);
    // Noted before Release, which keeps the kind and drops the contents: an object stays an object
    // with no members. For the plain string just the kind is checked.
    const Json::value_t kind = document.type();
    engine::JsonText::Release(document);
    EXPECT_EQ(document.type(), kind) << text.substr(0, 80);
    if (document.is_structured()) {
      EXPECT_TRUE(document.empty()) << text.substr(0, 80);
    }
  }
}

TEST(JsonParserTest, MemberFindsWhatTheLibrarysSearchFinds) {
  // The keys are easy to confuse: "id" is the start of "ids", "di" has the same letters and
  // length, and one key is empty. The lookups add near misses such as "d" and "idss".
  const Json object = Json::parse(R"({"ids": 2, "id": 1, "": 3, "i": 4, "di": 5})");
  for (const char* key : {"id", "ids", "", "i", "di", "d", "idss", "x"}) {
    const auto found = object.find(key);
    const Json* member = engine::JsonText::Member(object, key);
    if (found == object.end()) {
      EXPECT_EQ(member, nullptr) << key;
    } else {
      // Compares addresses, so Member has to return the element inside the object and not an equal
      // copy.
      EXPECT_EQ(member, &*found) << key;
    }
  }
  // An array containing "id", the string "id" and null are not objects, so the answer is nullptr
  // in place of an exception.
  for (const Json& other : {Json::parse("[\"id\"]"), Json("id"), Json()}) {
    EXPECT_EQ(engine::JsonText::Member(other, "id"), nullptr) << other.dump();
  }
}

}  // namespace

#pragma once
// UTF-8 text measured and cut in UTF-16 code units, the units in which the stored string lengths are
// counted. A byte that is not valid UTF-8 stands for one U+FFFD, so counting and cutting agree.
#include <string>

namespace CindralXEncoding {

class Utf16 {
 public:
  static std::u16string FromUtf8(const std::string& text);
  // A lone surrogate becomes U+FFFD.
  static std::string ToUtf8(const std::u16string& text);
  static size_t Length(const std::string& utf8) { return FromUtf8(utf8).size(); }
};

}  // namespace CindralXEncoding

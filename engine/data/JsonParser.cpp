#include "engine/data/JsonParser.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The object's members as the plain list they are stored in: appending there skips the search for an
// existing key that the object's own insert makes, since ReadObject has made that check already.
using MemberList = std::vector<std::pair<const std::string, Json>>;

// A member read and not yet placed in its object: the key is the text between its quotes, so that it
// is copied once, into the object.
struct PendingMember {
  std::string_view key;
  Json value;
};

// The members or items of the container being read at one depth, gathered before they are moved into
// it at its final size. The slots are kept from one container to the next and are emptied by moving
// their values out, so every slot past `count` holds null: a value is made in it in place (see Place),
// and no slot is ever destroyed or grown between containers.
template <class Slot>
class PendingList {
 public:
  Slot& Add() {
    if (m_count == m_slots.size()) m_slots.emplace_back();
    return m_slots[m_count++];
  }
  Slot* begin() { return m_slots.data(); }
  Slot* end() { return m_slots.data() + m_count; }
  size_t size() const { return m_count; }
  // Called once every value has been moved out (which leaves null behind).
  void Forget() { m_count = 0; }

 private:
  std::vector<Slot> m_slots;
  size_t m_count = 0;
};

// Makes a value in a slot that holds null. A null value owns nothing, so making the new one over it
// leaks nothing; an assignment would instead destroy the value it replaces, which the library does
// out of line, once for every value of a document.
template <class... Args>
void Place(Json& slot, Args&&... args) {
  assert(slot.is_null());
  std::construct_at(&slot, std::forward<Args>(args)...);
}

// What a byte can be, looked up once per byte in the two loops that see most of a file's bytes.
enum ByteClass : uint8_t {
  c_space = 1,  // the four white-space characters of JSON
  c_plain = 2,  // printable ASCII that a string holds as it stands (not '"' nor '\\')
};

constexpr std::array<uint8_t, 256> MakeByteClasses() {
  std::array<uint8_t, 256> classes{};
  for (const unsigned char c : {' ', '\n', '\r', '\t'}) classes[c] = c_space;
  for (int c = 0x20; c <= 0x7F; ++c) {
    if (c != '"' && c != '\\') classes[c] |= c_plain;
  }
  return classes;
}

constexpr std::array<uint8_t, 256> c_byteClasses = MakeByteClasses();

bool Is(char c, ByteClass byteClass) { return (c_byteClasses[static_cast<unsigned char>(c)] & byteClass) != 0; }

class Reader {
 public:
  explicit Reader(std::string_view text)
      : m_at(text.data()),
        m_end(text.data() + text.size()),
        m_members(JsonParser::c_maxDepth + 1),
        m_items(JsonParser::c_maxDepth + 1) {}

  // One value and nothing but white space after it, into `out` (null).
  bool ReadDocument(Json& out) {
    SkipSpace();
    if (!ReadValue(out, 0)) return false;
    SkipSpace();
    return m_at == m_end;
  }

 private:
  bool AtEnd() const { return m_at == m_end; }

  void SkipSpace() {
    while (!AtEnd() && Is(*m_at, c_space)) ++m_at;
  }

  // A value into `out`, which holds null (as every slot a value is read into does).
  bool ReadValue(Json& out, int depth) {
    if (AtEnd()) return false;
    switch (*m_at) {
      case '{':
        return ReadObject(out, depth + 1);
      case '[':
        return ReadArray(out, depth + 1);
      case '"':
        return ReadStringValue(out);
      case 't':
        return ReadLiteral("true") && (Place(out, true), true);
      case 'f':
        return ReadLiteral("false") && (Place(out, false), true);
      case 'n':
        return ReadLiteral("null");  // `out` holds null already
      default:
        return ReadNumber(out);
    }
  }

  bool ReadLiteral(const char* word) {
    const size_t length = std::strlen(word);
    if (static_cast<size_t>(m_end - m_at) < length || std::memcmp(m_at, word, length) != 0) return false;
    m_at += length;
    return true;
  }

  bool ReadObject(Json& out, int depth) {
    if (depth > JsonParser::c_maxDepth) return false;
    ++m_at;  // '{'
    // Members are gathered in a list kept for this depth and moved into the object once, at its final
    // size: growing the object itself would copy every key at each growth, since its keys are const.
    PendingList<PendingMember>& pending = m_members[depth];
    pending.Forget();
    SkipSpace();
    if (!AtEnd() && *m_at == '}') {
      ++m_at;
      Place(out, Json::value_t::object);
      return true;
    }
    while (true) {
      SkipSpace();
      if (AtEnd() || *m_at != '"') return false;
      // A key with an escape is declined: keys are names, which never need one.
      std::string_view key;
      if (!ReadPlainString(key)) return false;
      // A repeated key keeps its first place and takes the last value in the library; rare enough to
      // leave to it.
      for (const PendingMember& member : pending) {
        if (member.key == key) return false;
      }
      SkipSpace();
      if (AtEnd() || *m_at != ':') return false;
      ++m_at;
      SkipSpace();
      PendingMember& member = pending.Add();
      member.key = key;
      if (!ReadValue(member.value, depth)) return false;
      SkipSpace();
      if (AtEnd()) return false;
      if (*m_at == ',') {
        ++m_at;
        continue;
      }
      if (*m_at != '}') return false;
      ++m_at;
      MoveInto(pending, out);
      return true;
    }
  }

  // The gathered members, in their order, as the object `out`.
  static void MoveInto(PendingList<PendingMember>& pending, Json& out) {
    Place(out, Json::value_t::object);
    MemberList& members = *out.get_ptr<Json::object_t*>();
    members.reserve(pending.size());
    for (PendingMember& member : pending) members.emplace_back(member.key, std::move(member.value));
    pending.Forget();
  }

  bool ReadArray(Json& out, int depth) {
    if (depth > JsonParser::c_maxDepth) return false;
    ++m_at;  // '['
    // Gathered like an object's members, so the array is made at its final size.
    PendingList<Json>& pending = m_items[depth];
    pending.Forget();
    SkipSpace();
    if (!AtEnd() && *m_at == ']') {
      ++m_at;
      Place(out, Json::value_t::array);
      return true;
    }
    while (true) {
      SkipSpace();
      if (!ReadValue(pending.Add(), depth)) return false;
      SkipSpace();
      if (AtEnd()) return false;
      if (*m_at == ',') {
        ++m_at;
        continue;
      }
      if (*m_at != ']') return false;
      ++m_at;
      Place(out, Json::value_t::array);
      Json::array_t& items = *out.get_ptr<Json::array_t*>();
      items.reserve(pending.size());
      for (Json& item : pending) items.emplace_back(std::move(item));
      pending.Forget();
      return true;
    }
  }

  // A string value: one without escapes (most are) is copied from the text in one piece.
  bool ReadStringValue(Json& out) {
    std::string_view plain;
    if (ReadPlainString(plain)) {
      Place(out, Json::value_t::string);
      out.get_ptr<std::string*>()->assign(plain);
      return true;
    }
    std::string text;
    if (!ReadString(text)) return false;
    Place(out, std::move(text));
    return true;
  }

  // A string of printable ASCII only, as the text between its quotes; false (not moving) when it holds
  // anything else, an escape included.
  bool ReadPlainString(std::string_view& text) {
    const char* start = m_at + 1;  // after '"'
    const char* end = start;
    while (end != m_end && Is(*end, c_plain)) ++end;
    if (end == m_end || *end != '"') return false;
    text = std::string_view(start, static_cast<size_t>(end - start));
    m_at = end + 1;
    return true;
  }

  // Printable ASCII and the short escapes; a \u escape or any other byte is declined.
  bool ReadString(std::string& text) {
    ++m_at;  // '"'
    while (true) {
      const char* run = m_at;
      while (!AtEnd() && Is(*m_at, c_plain)) ++m_at;
      text.append(run, m_at);
      if (AtEnd()) return false;
      if (*m_at == '"') {
        ++m_at;
        return true;
      }
      if (*m_at != '\\' || m_end - m_at < 2) return false;
      const char escaped = ShortEscape(m_at[1]);
      if (escaped == 0) return false;
      text.push_back(escaped);
      m_at += 2;
    }
  }

  // The character a two-character escape stands for; 0 for \u and anything that is not an escape.
  static char ShortEscape(char c) {
    switch (c) {
      case '"':
        return '"';
      case '\\':
        return '\\';
      case '/':
        return '/';
      case 'b':
        return '\b';
      case 'f':
        return '\f';
      case 'n':
        return '\n';
      case 'r':
        return '\r';
      case 't':
        return '\t';
      default:
        return 0;
    }
  }

  // JSON's number grammar. As in the library: a number without fraction or exponent is a signed
  // integer when it starts with '-' and an unsigned one otherwise, and becomes a double only when it
  // does not fit; anything else is a double, correctly rounded (as the C library's strtod rounds).
  bool ReadNumber(Json& out) {
    const char* start = m_at;
    if (*m_at == '-') ++m_at;
    if (AtEnd()) return false;
    if (*m_at == '0') {
      ++m_at;
    } else if (!SkipDigits()) {
      return false;
    }
    bool integral = true;
    if (!AtEnd() && *m_at == '.') {
      ++m_at;
      if (!SkipDigits()) return false;
      integral = false;
    }
    if (!AtEnd() && (*m_at == 'e' || *m_at == 'E')) {
      ++m_at;
      if (!AtEnd() && (*m_at == '+' || *m_at == '-')) ++m_at;
      if (!SkipDigits()) return false;
      integral = false;
    }
    if (integral && ReadInteger(start, out)) return true;
    double value = 0;
    const auto [end, failure] = std::from_chars(start, m_at, value);
    if (failure != std::errc() || end != m_at) return false;
    // Overflow and underflow are left to the library, which keeps what strtod makes of them: a zero
    // is taken only when every digit before the exponent is one.
    if (value == 0 ? !MantissaIsZero(start) : !std::isnormal(value)) return false;
    Place(out, value);
    return true;
  }

  // Whether the number that starts at `start` (and ends at the reading position) has only zero digits
  // before its exponent.
  bool MantissaIsZero(const char* start) const {
    for (const char* c = start; c != m_at && *c != 'e' && *c != 'E'; ++c) {
      if (*c >= '1' && *c <= '9') return false;
    }
    return true;
  }

  bool ReadInteger(const char* start, Json& out) {
    if (*start == '-') {
      int64_t value = 0;
      const auto [end, failure] = std::from_chars(start, m_at, value);
      if (failure != std::errc() || end != m_at) return false;
      Place(out, value);
      return true;
    }
    uint64_t value = 0;
    const auto [end, failure] = std::from_chars(start, m_at, value);
    if (failure != std::errc() || end != m_at) return false;
    Place(out, value);
    return true;
  }

  // One or more decimal digits.
  bool SkipDigits() {
    const char* first = m_at;
    while (!AtEnd() && *m_at >= '0' && *m_at <= '9') ++m_at;
    return m_at != first;
  }

  const char* m_at;
  const char* m_end;
  // One list per depth, so that a nested container never moves the list of the one holding it.
  std::vector<PendingList<PendingMember>> m_members;
  std::vector<PendingList<Json>> m_items;
};

}  // namespace

bool JsonParser::TryParse(std::string_view text, Json& out) {
  Json value;
  if (!Reader(text).ReadDocument(value)) return false;
  out = std::move(value);
  return true;
}

}  // namespace engine

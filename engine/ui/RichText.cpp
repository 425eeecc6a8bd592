/*
 * Scans marked-up text from left to right and cuts it into runs of one style. A known tag changes
 * the style state or adds a run, and what is not a known tag stays as ordinary text. Characters
 * join the last run while the style is unchanged. Stripping uses the same parse and keeps just the
 * text of the runs.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

std::string Lower(std::string s) {
  // The parameter is an unsigned char because tolower is undefined for negative values, which
  // bytes above 127 would be where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Unquote(std::string s) {
  // Both ends must carry the same quote mark. The length test keeps a lone quote from counting as
  // both.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
  return s;
}

std::optional<float> ParseNumber(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(s.c_str(), &end);
  // The whole string must be a number, so "12abc" is refused instead of being read as 12.
  if (end != s.c_str() + s.size()) return std::nullopt;
  return value;
}

std::optional<Color> ParseColor(const std::string& raw) {
  const std::string value = Lower(Unquote(raw));
  if (!value.empty() && value[0] == '#') return Color::FromHex(value);
  struct Named {
    const char* name;
    Color color;
  };
  static const Named names[] = {
      {"black", Color::Black()},   {"white", Color::White()},   {"red", Color::Red()},
      {"green", Color::Green()},   {"blue", Color::Blue()},     {"yellow", Color::Yellow()},
      {"orange", Color(1.0f, 0.5f, 0.0f)}, {"purple", Color(0.627f, 0.125f, 0.941f)},
      {"grey", Color::Gray()},     {"gray", Color::Gray()},     {"cyan", Color::Cyan()},
      {"magenta", Color::Magenta()},
  };
  for (const Named& n : names) {
    if (value == n.name) return n.color;
  }
  return std::nullopt;
}

// Sizes and colours are stacks because closing a tag must bring back the value outside it. Bold
// and italic need just a nesting count.
struct StyleState {
  std::vector<float> sizes;
  std::vector<Color> colors;
  int bold = 0;
  int italic = 0;
};

class Parser {
 public:
  Parser(float baseSize, bool bold, bool italic) : m_baseSize(baseSize), m_baseBold(bold), m_baseItalic(italic) {}

  std::vector<TextRun> Run(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '<') {
        const size_t close = text.find('>', i + 1);
        // When this is no tag, just the bracket is kept as text and the scan goes on at the next
        // character. In "a < <b>x", the first bracket stays and the real tag is still found.
        if (close != std::string::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      Append(std::string(1, text[i]));
      ++i;
    }
    return std::move(m_runs);
  }

 private:
  TextRun Current() const {
    TextRun r;
    r.size = m_state.sizes.empty() ? m_baseSize : m_state.sizes.back();
    r.bold = m_baseBold || m_state.bold > 0;
    r.italic = m_baseItalic || m_state.italic > 0;
    if (!m_state.colors.empty()) r.color = m_state.colors.back();
    return r;
  }

  void Append(const std::string& chars) {
    TextRun style = Current();
    // Text after a sprite starts a new run even in the same style, which keeps the sprite in its
    // place.
    if (!m_runs.empty() && m_runs.back().sprite.empty() && m_runs.back().SameStyle(style)) {
      m_runs.back().text += chars;
      return;
    }
    style.text = chars;
    m_runs.push_back(std::move(style));
  }

  // Applies a tag's body (between the brackets); false when it is not a tag we know.
  bool ApplyTag(const std::string& body) {
    const std::string tag = Lower(body);
    if (tag == "b") return ++m_state.bold, true;
    if (tag == "i") return ++m_state.italic, true;
    // The floor of 0 lets a stray closing tag pass without effect. At -1, the next opening tag
    // would only bring the count back to 0.
    if (tag == "/b") return m_state.bold = std::max(0, m_state.bold - 1), true;
    if (tag == "/i") return m_state.italic = std::max(0, m_state.italic - 1), true;
    if (tag == "/size") {
      if (!m_state.sizes.empty()) m_state.sizes.pop_back();
      return true;
    }
    if (tag == "/color") {
      if (!m_state.colors.empty()) m_state.colors.pop_back();
      return true;
    }
    if (tag == "br" || tag == "br/") {
      Append("\n");
      return true;
    }
    // Size is read from the lowered text so "PX" works; sprite names below come from the original
    // body to keep their case.
    if (tag.rfind("size=", 0) == 0) return ApplySize(Unquote(tag.substr(5)));
    if (tag.rfind("color=", 0) == 0) {
      const std::optional<Color> color = ParseColor(body.substr(6));
      if (!color) return false;
      m_state.colors.push_back(*color);
      return true;
    }
    if (tag.rfind("sprite", 0) == 0) return ApplySprite(body.substr(6));
    return false;
  }

  bool ApplySize(const std::string& value) {
    // Relative sizes build on the innermost open size. With a base of 20, "150%" gives 30, and
    // "50%" inside that gives 15; "+4" on the base gives 24.
    const float current = m_state.sizes.empty() ? m_baseSize : m_state.sizes.back();
    std::optional<float> size;
    if (!value.empty() && value.back() == '%') {
      if (const auto percent = ParseNumber(value.substr(0, value.size() - 1))) size = current * *percent / 100.0f;
    } else if (!value.empty() && (value[0] == '+' || value[0] == '-')) {
      if (const auto delta = ParseNumber(value)) size = current + *delta;
    } else {
      size = ParseNumber(value.size() > 2 && value.substr(value.size() - 2) == "px" ? value.substr(0, value.size() - 2)
                                                                                    : value);
    }
    // A refused size is not pushed, and the tag then shows as text.
    if (!size || *size < 0.0f) return false;
    m_state.sizes.push_back(*size);
    return true;
  }

  // After "sprite": " name=X", "=N" or " name="X"".
  bool ApplySprite(const std::string& rest) {
    std::string name;
    const std::string lower = Lower(rest);
    if (!lower.empty() && lower[0] == '=') {
      name = Unquote(rest.substr(1));
      if (name.empty() || !std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); })) {
        return false;
      }
    } else {
      const size_t at = lower.find("name=");
      // Nothing but spaces may stand before "name=".
      if (at == std::string::npos || lower.find_first_not_of(' ') != at) return false;
      name = Unquote(rest.substr(at + 5));
      if (name.empty()) return false;
    }
    // The sprite run takes the current style but has no text, so stripping drops it.
    TextRun run = Current();
    run.sprite = name;
    m_runs.push_back(std::move(run));
    return true;
  }

  float m_baseSize;
  bool m_baseBold;
  bool m_baseItalic;
  StyleState m_state;
  std::vector<TextRun> m_runs;
};

}  // namespace

std::vector<TextRun> RichText::Parse(const std::string& text, float baseSize, bool baseBold, bool baseItalic) {
  return Parser(baseSize, baseBold, baseItalic).Run(text);
}

std::string RichText::StripTags(const std::string& text) {
  std::string out;
  for (const TextRun& run : Parse(text, 1.0f)) out += run.text;
  return out;
}

}  // namespace engine

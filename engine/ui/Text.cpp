/*
 * Turns a string and its style into runs, and measures them to give a preferred size. Runs builds
 * the list on demand and keeps it, and both measuring and drawing take it from there. Measuring
 * goes through a replaceable function shared by all texts, which starts as EstimateSize, a rough
 * layout that needs no font data. The setters call Invalidate after changing what the runs depend
 * on.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {
namespace {

// The static inside the function is set up on first use, so a measurer can be installed during
// start-up without depending on initialization order.
Text::MeasureFunction& Measurer() {
  static Text::MeasureFunction measure = &Text::EstimateSize;
  return measure;
}

int CodePoints(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) {
    // In UTF-8, bytes of the form 10xxxxxx continue a character, so counting the others counts
    // code points: a two-byte "é" counts once.
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

float GlyphWidth(const TextRun& run) { return run.size * (run.bold ? 0.6f : 0.55f); }

// Greedy line breaking of the estimate: words move to the next line when they do not fit.
class LineBuilder {
 public:
  LineBuilder(float maxWidth, float lineSpacing) : m_maxWidth(maxWidth), m_lineSpacing(lineSpacing) {}

  void AddWord(float width, float size) {
    // A word too wide for any line stays on an empty one and overflows, as breaking there would
    // only add an empty line.
    if (m_lineWidth > 0.0f && m_lineWidth + width > m_maxWidth) Break();
    m_lineWidth += width;
    m_lineSize = std::max(m_lineSize, size);
  }
  // A space never starts a new line, so one at the end of a line still counts in its width.
  void AddSpace(float width, float size) {
    m_lineWidth += width;
    m_lineSize = std::max(m_lineSize, size);
  }
  void Break() {
    m_width = std::max(m_width, m_lineWidth);
    // The tallest run sets the line's height: size 20 at spacing 1 adds 24.
    m_height += m_lineSize * 1.2f * m_lineSpacing;
    m_lineWidth = 0.0f;
    m_lineSize = 0.0f;
    ++m_lines;
  }
  void Remember(float size) { m_lastSize = size; }
  Vector2 Finish() {
    // A last line with nothing on it takes the size of the latest run, so text ending in a newline
    // still gets its extra line. With no runs at all the size is 0 and so is the height.
    if (m_lineSize == 0.0f) m_lineSize = m_lastSize;
    Break();
    return {m_width, m_height};
  }

 private:
  float m_maxWidth;
  float m_lineSpacing;
  float m_lineWidth = 0.0f;
  float m_lineSize = 0.0f;
  float m_lastSize = 0.0f;
  float m_width = 0.0f;
  float m_height = 0.0f;
  int m_lines = 0;
};

}  // namespace

void Text::Awake() {
  Graphic::Awake();
  // Applies the floor of SetFontSize to a size that was stored without going through it.
  m_fontSize = std::max(m_fontSize, 0.0f);
  Invalidate();
}

void Text::SetText(const std::string& text) {
  if (text == m_text) return;
  m_text = text;
  Invalidate();
}

void Text::SetFontSize(float size) {
  m_fontSize = std::max(size, 0.0f);
  Invalidate();
}

void Text::SetFontStyle(FontStyle style) {
  m_fontStyle = style;
  Invalidate();
}

void Text::SetSupportRichText(bool rich) {
  m_richText = rich;
  Invalidate();
}

// The reference points at the kept list, whose contents change when the runs are next rebuilt, so
// callers should not hold on to it.
const std::vector<TextRun>& Text::Runs() const {
  if (m_runsValid) return m_runs;
  const bool bold = m_fontStyle == FontStyle::Bold || m_fontStyle == FontStyle::BoldAndItalic;
  const bool italic = m_fontStyle == FontStyle::Italic || m_fontStyle == FontStyle::BoldAndItalic;
  if (m_richText) {
    m_runs = RichText::Parse(m_text, m_fontSize, bold, italic);
  } else {
    m_runs.clear();
    if (!m_text.empty()) {
      TextRun run;
      run.text = m_text;
      run.size = m_fontSize;
      run.bold = bold;
      run.italic = italic;
      m_runs.push_back(run);
    }
  }
  m_runsValid = true;
  return m_runs;
}

// Passing null brings the built-in estimate back.
void Text::SetMeasureFunction(MeasureFunction measure) { Measurer() = measure ? measure : &Text::EstimateSize; }

// Example: "ab cd" at size 10, not bold, with a maximum width of 15 has glyphs 5.5 wide. "ab" and
// its space take 16.5, "cd" does not fit and starts a second line, and the result is 16.5 by 24.
Vector2 Text::EstimateSize(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing) {
  LineBuilder lines(maxWidth, lineSpacing);
  for (const TextRun& run : runs) {
    lines.Remember(run.size);
    if (!run.sprite.empty()) {
      // A sprite counts as a square word as wide as the run's size.
      lines.AddWord(run.size, run.size);
      continue;
    }
    size_t start = 0;
    while (start < run.text.size()) {
      const size_t stop = run.text.find_first_of(" \n", start);
      const std::string word = run.text.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
      if (!word.empty()) lines.AddWord(static_cast<float>(CodePoints(word)) * GlyphWidth(run), run.size);
      if (stop == std::string::npos) break;
      if (run.text[stop] == '\n') {
        // The zero-width space gives the line a size, so an empty line between two newlines still
        // has height.
        lines.AddSpace(0.0f, run.size);
        lines.Break();
      } else {
        lines.AddSpace(GlyphWidth(run), run.size);
      }
      start = stop + 1;
    }
  }
  return lines.Finish();
}

Vector2 Text::Measure(float maxWidth) const { return Measurer()(Runs(), maxWidth, m_lineSpacing); }

// Unlimited width leaves newlines as the only line breaks in the estimate.
float Text::PreferredWidth() const { return Measure(std::numeric_limits<float>::infinity()).x; }

float Text::PreferredHeight() const {
  // With wrapping on, the height depends on the rect's current width, so the width has to be
  // settled before this is asked.
  const float width = m_horizontalOverflow == HorizontalWrapMode::Wrap ? GetRectTransform().Size().x
                                                                       : std::numeric_limits<float>::infinity();
  return Measure(width).y;
}

void Text::DescribeForDrawing(UiDrawItem& item) const {
  item.kind = UiDrawItem::Kind::Text;
  item.runs = Runs();
  item.font = m_font;
  item.fontSize = m_fontSize;
  item.alignment = m_alignment;
  item.lineSpacing = m_lineSpacing;
  item.wrap = m_horizontalOverflow == HorizontalWrapMode::Wrap;
  item.truncate = m_verticalOverflow == VerticalWrapMode::Truncate;
}

}  // namespace engine

#pragma once
// A text label: a string (rich text by default) at a font size, colour and alignment inside its rect.
// The renderer draws the parsed runs; layout reads the preferred size, which comes from a measuring
// function the renderer can replace with real glyph metrics (the built-in one estimates a plain sans font).
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

template <class T> class TypeBuilder;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public LayoutInput {
 public:
  LayoutInput* AsLayoutInput() override { return this; }
  // Size of the runs laid out in lines no wider than maxWidth (infinity: no wrapping).
  using MeasureFunction = std::function<Vector2(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing)>;

  const std::string& GetText() const { return m_text; }
  void SetText(const std::string& text);
  float FontSize() const { return m_fontSize; }
  void SetFontSize(float size);
  // A font resource name; empty for the default font.
  const std::string& Font() const { return m_font; }
  void SetFont(const std::string& font) { m_font = font; }
  FontStyle GetFontStyle() const { return m_fontStyle; }
  void SetFontStyle(FontStyle style);
  TextAnchor Alignment() const { return m_alignment; }
  void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }
  bool SupportRichText() const { return m_richText; }
  void SetSupportRichText(bool rich);
  float LineSpacing() const { return m_lineSpacing; }
  void SetLineSpacing(float spacing) { m_lineSpacing = spacing; }
  HorizontalWrapMode HorizontalOverflow() const { return m_horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode mode) { m_horizontalOverflow = mode; }
  VerticalWrapMode VerticalOverflow() const { return m_verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode mode) { m_verticalOverflow = mode; }

  // The text split into styled runs (one plain run when rich text is off).
  const std::vector<TextRun>& Runs() const;
  Vector2 Measure(float maxWidth) const;

  static void SetMeasureFunction(MeasureFunction measure);
  // The built-in estimate: glyphs 0.55 em wide (0.6 bold), sprites 1 em, lines 1.2 em times the spacing.
  static Vector2 EstimateSize(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing);

  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override;
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override;

  void DescribeForDrawing(UiDrawItem& item) const override;

  static void Describe(TypeBuilder<Text>& type);
 protected:
  // Repairs values read from a scene file and parses the text again.
  void Awake() override;

 private:
  void Invalidate() { m_runsValid = false; }

  std::string m_text;
  float m_fontSize = 14.0f;
  std::string m_font;
  FontStyle m_fontStyle = FontStyle::Normal;
  TextAnchor m_alignment = TextAnchor::UpperLeft;
  bool m_richText = true;
  float m_lineSpacing = 1.0f;
  HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
  mutable std::vector<TextRun> m_runs;
  mutable bool m_runsValid = false;
};

}  // namespace engine

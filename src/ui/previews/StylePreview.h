#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <memory>

#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class QPainter;
namespace Story {
class CColumn;
class CGlyphAttsDelta;
class CLayout;
class CParaAttsDelta;
class CRoot;
class CSelection;
class CStory;
} // namespace Story

// A small private story of the document's text root, typeset on one line
// and drawn into a rectangle: what the text style list and the style
// preview windows show a style with. Its story is temporary, so it is
// neither saved nor checked with the document's text.
class StylePreview
{
public:
    // Text units a pixel at 96 dpi.
    static constexpr int kUnitsPerPixel = 750;
    // How far apart the text and background luminances must lie.
    static constexpr int kLuminanceGap = 64;

    StylePreview();
    virtual ~StylePreview();
    StylePreview(const StylePreview&) = delete;
    StylePreview& operator=(const StylePreview&) = delete;

    // Makes the story, its layout, column and selection on the root.
    virtual void Init(Story::CRoot* root);
    // Pixels to text units: the first line (less a final paragraph end)
    // centred on the rectangle's middle, vertically.
    virtual V2DLtGeneral GetTransform(const QRect& rect) const;
    // An unbounded flow box, composed, caret at the start.
    virtual void Reset();

    // Lets go of the story (it leaves the root).
    void Free();
    bool IsInit() const { return m_story != nullptr; }

    void InsertText(const CString& text);
    // The delta over the whole text, as a text command on the selection;
    // then recomposed.
    void ApplyParaDelta(const Story::CParaAttsDelta& delta);
    void ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta);
    // The same over the paragraphs from the first to the second.
    void ApplyParaDelta(const Story::CParaAttsDelta& delta, int from, int to);
    void ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta, int from, int to);

    // The window colour, or, when the first visible glyph's colour lies
    // too near it in luminance, that colour moved 64 steps away.
    QColor GetBackground(const QColor& window) const;
    // Draws into the rectangle; nothing when there is no text.
    void Render(QPainter& painter, const QRect& rect, const QColor& window);
    // The drawing alone, at the size of the rectangle, on the background.
    QImage RenderImage(const QSize& size, const QColor& window);

    // The flow box in text units, composed again.
    void SetFlowBox(int width, int height);
    void Compose();
    bool IsEmpty() const;

    Story::CRoot* GetRoot() const { return m_pRoot; }
    Story::CStory* GetStory() const { return m_story.get(); }
    Story::CLayout* GetLayout() const { return m_layout.get(); }
    Story::CColumn* GetColumn() const { return m_column.get(); }
    Story::CSelection* GetSelection() const { return m_pSelection.get(); }
    // The first line's rectangle, less the width of a final paragraph end;
    // empty without lines.
    CRect GetFirstLineRect() const;
    // The same of any composed line; empty past the last.
    CRect GetLineRect(int index) const;
    int GetLineCount() const;
    int GetFirstBaseline() const;

    // A colour moved by 64 luminance steps away from its own (up below
    // 128, else down); the luminance on a 0 to 255 scale.
    static int Luminance(const QColor& colour);
    static QColor AdjustLuminosity(const QColor& colour, int luminance);

private:
    void SelectParagraphs(int from, int to);

    Story::CRoot* m_pRoot = nullptr;
    Kernel::CPtr<Story::CStory> m_story;
    Kernel::CPtr<Story::CLayout> m_layout;
    Kernel::CPtr<Story::CColumn> m_column;
    std::unique_ptr<Story::CSelection> m_pSelection;
};

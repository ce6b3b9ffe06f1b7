/*
 * Typesets a short sample story and paints it as a picture. Init puts a temporary story on the
 * given root and joins it to a layout, a column and a selection. InsertText and the delta methods
 * run text commands on that selection and compose again, and the line queries, the background
 * choice and the drawing read the column's composed lines. RenderImage changes the flow box, so
 * line queries made after it describe the box of the last drawing until Reset or SetFlowBox sets
 * another.
 */
#include "ui/previews/StylePreview.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

#include "model/text/attributes/ColourAtt.h"
#include "model/text/TextRenderer.h"
#include "model/text/TextStoryFactory.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {
// This is 2 to the power 30, less 1, so two such lengths still add up within a 32-bit int
// (2147483646).
constexpr int kUnbounded = 1073741823;
} // namespace

StylePreview::StylePreview() = default;

StylePreview::~StylePreview()
{
    // The root is held by a plain pointer, so if a story was put on it, it must still exist here.
    Free();
}

void StylePreview::Init(Story::CRoot* root)
{
    // A second Init starts over. The former story has to leave its root before m_pRoot is
    // overwritten, because Free removes it through that pointer.
    Free();
    m_pRoot = root;
    TextStoryFactory* factory = GetTextStoryFactory();
    m_story = factory->NewStory();
    m_story->SetIsTemporary(true);
    if (root)
        root->Append(m_story);
    m_layout = Kernel::CPtr<Story::CLayout>(new Story::CLayout);
    m_layout->SetFontProvider(factory->GetFontProvider());
    m_layout->SetStory(m_story.get());
    m_column = factory->NewColumn();
    m_layout->Insert(0, m_column.get());
    m_pSelection = std::make_unique<Story::CSelection>(root, false);
    // Reset is virtual, so a subclass's version runs here; it comes last because it needs the
    // column and the selection.
    Reset();
}

void StylePreview::Free()
{
    // The selection was given positions made from the story's pointer, so it goes before the story
    // does. The layout is then detached from the story before the references are dropped. Calling
    // Free twice does no harm to the root, since m_story is null the second time.
    m_pSelection.reset();
    if (m_story && m_pRoot)
        m_pRoot->Remove(m_story.get());
    if (m_layout)
        m_layout->SetStory(nullptr);
    m_column = nullptr;
    m_layout = nullptr;
    m_story = nullptr;
}

void StylePreview::Reset()
{
    if (!m_column)
        return;
    // SetFlowBox composes as well, so the text is already set when the caret is placed.
    SetFlowBox(kUnbounded, kUnbounded);
    m_pSelection->SetCaret(Story::CLogPos(m_story.get(), 0, 0));
}

void StylePreview::SetFlowBox(int width, int height)
{
    if (!m_column)
        return;
    m_column->SetFlowBox(CRect(0, 0, width, height));
    Compose();
}

void StylePreview::Compose()
{
    if (m_layout)
        m_layout->FullUpdate();
}

bool StylePreview::IsEmpty() const
{
    if (!m_column)
        return true;
    const auto composed = m_column->GetComposed();
    // Callers rely on this test: once it gives false, they use the composed column and its first
    // line without checking again.
    return !composed || composed->lines.empty() || !m_story || m_story->IsClientEmpty();
}

void StylePreview::InsertText(const CString& text)
{
    if (!m_pSelection)
        return;
    // The text goes to wherever the selection stands. That is the caret at the start after Reset,
    // but a delta applied earlier has replaced the caret with a range of paragraphs.
    Kernel::CPtr<Story::CCmdInsertText> insert(new Story::CCmdInsertText(text));
    insert->BaseDo(m_pSelection.get());
    Compose();
}

void StylePreview::SelectParagraphs(int from, int to)
{
    const int count = m_story->GetParagraphCount();
    // The second index is clamped against the first, so a reversed pair shrinks to one paragraph.
    // With 3 paragraphs, 0 to 9 becomes 0 to 2, and 2 to 0 becomes 2 to 2. The story must hold at
    // least one paragraph, as std::clamp needs an upper bound that is not below the lower one.
    from = std::clamp(from, 0, count - 1);
    to = std::clamp(to, from, count - 1);
    const Story::CParagraph* last = m_story->GetParagraph(to);
    // The range ends at the last paragraph's size less 1, so at 5 for a paragraph of 6 glyphs, and
    // at 0 for an empty one.
    m_pSelection->SetRange(Story::CLogPos(m_story.get(), from, 0),
                           Story::CLogPos(m_story.get(), to, last ? std::max(0, last->size() - 1) : 0));
}

void StylePreview::ApplyParaDelta(const Story::CParaAttsDelta& delta)
{
    if (m_story)
        ApplyParaDelta(delta, 0, m_story->GetParagraphCount() - 1);
}

void StylePreview::ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta)
{
    if (m_story)
        ApplyGlyphDelta(delta, 0, m_story->GetParagraphCount() - 1);
}

void StylePreview::ApplyParaDelta(const Story::CParaAttsDelta& delta, int from, int to)
{
    if (!m_story)
        return;
    // The command is run on the selection, so the range has to be set first. It is not put back
    // afterwards.
    SelectParagraphs(from, to);
    Kernel::CPtr<Story::CCmdApplyParaDelta> apply(new Story::CCmdApplyParaDelta(&delta));
    apply->BaseDo(m_pSelection.get());
    Compose();
}

void StylePreview::ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta, int from, int to)
{
    if (!m_story)
        return;
    SelectParagraphs(from, to);
    Kernel::CPtr<Story::CCmdApplyGlyphDelta> apply(new Story::CCmdApplyGlyphDelta(&delta));
    apply->BaseDo(m_pSelection.get());
    Compose();
}

CRect StylePreview::GetFirstLineRect() const
{
    return GetLineRect(0);
}

int StylePreview::GetLineCount() const
{
    return IsEmpty() ? 0 : int(m_column->GetComposed()->lines.size());
}

CRect StylePreview::GetLineRect(int index) const
{
    // Before Init, or without text, the line count is 0, so every index is turned away here.
    if (index < 0 || index >= GetLineCount())
        return CRect();
    const Story::CLinePart& line = m_column->GetComposed()->lines[size_t(index)];
    CRect rect = line.GetLineRect();
    const Story::CParagraph* paragraph = line.GetParagraph();
    // GetEnd lies one past the line's last glyph: a line of glyphs 0 to 5 has the end 6, and glyph
    // 5 is the one examined.
    const int last = line.GetEnd() - 1;
    if (paragraph && last >= line.GetFirst() && last < paragraph->size()) {
        // A paragraph end takes up width without showing anything, so the right edge moves back to
        // where that glyph starts. Taking the smaller value means the rectangle can shrink but not
        // grow.
        const Story::CGlyph* glyph = (*paragraph)[last].GetGlyph();
        if (glyph && glyph->IsEop())
            rect.right = std::min(rect.right, line.GetGlyphX(last));
    }
    return rect;
}

int StylePreview::GetFirstBaseline() const
{
    return IsEmpty() ? 0 : m_column->GetComposed()->lines.front().GetBaseline();
}

V2DLtGeneral StylePreview::GetTransform(const QRect& rect) const
{
    const double scale = 1.0 / kUnitsPerPixel;
    const CRect line = GetFirstLineRect();
    // A line without width still has a height to centre by, so plain scaling is left for a line
    // with no height, such as the empty rectangle given when there are no lines.
    if (line.IsRectEmpty() && line.Height() == 0)
        return V2DLtGeneral(scale, 0, 0, scale, 0, 0);
    // Vertically centred; the text starts at the rectangle's left edge.
    const double middle = (line.top + line.bottom) / 2.0 * scale;
    // For a line from 0 to 15000 units the middle is at 10 pixels; in a rectangle 30 pixels high
    // the text moves down by 15 - 10 = 5. The rectangle's own position is not used, just its
    // height.
    return V2DLtGeneral(scale, 0, 0, scale, -line.left * scale, rect.height() / 2.0 - middle);
}

int StylePreview::Luminance(const QColor& colour)
{
    return VorelGDI::GetGreyLevelOf(VorelGDI::MakeColourWord(BYTE(colour.red()), BYTE(colour.green()),
                                                             BYTE(colour.blue())));
}

QColor StylePreview::AdjustLuminosity(const QColor& colour, int luminance)
{
    // The same shift is added to each channel: a shift of 64 turns (10, 20, 30) into (74, 84, 94).
    // A channel that reaches 0 or 255 stops there, so the result can fall short of the luminance
    // asked for.
    const int shift = std::clamp(luminance, 0, 255) - Luminance(colour);
    const auto move = [shift](int channel) { return std::clamp(channel + shift, 0, 255); };
    return QColor(move(colour.red()), move(colour.green()), move(colour.blue()));
}

QColor StylePreview::GetBackground(const QColor& window) const
{
    if (IsEmpty())
        return window;
    // The colour of the first glyph that shows.
    const Story::CLinePart& line = m_column->GetComposed()->lines.front();
    const Story::CParagraph* paragraph = line.GetParagraph();
    if (!paragraph || line.GetFirst() >= paragraph->size())
        return window;
    const Story::CGlyphAtts* atts = (*paragraph)[line.GetFirst()].GetAtts();
    const auto* colourAtt = atts ? dynamic_cast<const ColourAtt*>(atts->Get(Story::GlyphAtt::Colour)) : nullptr;
    const VorelGDI::CColour* colour = colourAtt ? colourAtt->GetColour() : nullptr;
    if (!colour)
        return window;
    const DWORD word = colour->GetTintedRGB();
    const QColor text(VorelGDI::GetRedOf(word), VorelGDI::GetGreenOf(word), VorelGDI::GetBlueOf(word));
    const int textLuminance = Luminance(text);
    // Text of luminance 20 on a window of 255 keeps the window colour. Text of 230 on the same
    // window is just 25 away, so the background becomes the text's own colour taken down to 166.
    if (std::abs(textLuminance - Luminance(window)) >= kLuminanceGap)
        return window;
    return AdjustLuminosity(text, textLuminance < 128 ? textLuminance + kLuminanceGap
                                                      : textLuminance - kLuminanceGap);
}

QImage StylePreview::RenderImage(const QSize& size, const QColor& window)
{
    // A QImage with a zero side would be null, so each side is raised to at least 1 and the caller
    // gets a picture it can use.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(GetBackground(window));
    if (!m_column || size.isEmpty())
        return image;
    // A picture of 200 by 20 pixels gives a flow box of 150000 by 15000 units.
    SetFlowBox(kUnitsPerPixel * size.width(), kUnitsPerPixel * size.height());
    // A line taller than the rectangle would not be set at all, and a row
    // at the largest preview size would stay blank: the first line is then
    // set without a height limit, centred and cut to the rectangle.
    if (IsEmpty())
        SetFlowBox(kUnitsPerPixel * size.width(), kUnbounded);
    if (IsEmpty())
        return image;
    VorelGDI::CBitmapRC context(size.width(), size.height(), 32, true);
    context.SetViewTransform(GetTransform(QRect(QPoint(), size)));
    // The first pass draws highlights and rules, the second the text.
    {
        TextRenderer under(&context, Kernel::CPtr<ColourScheme>());
        under.drawText = false;
        under.drawHighlights = true;
        under.RenderColumn(*m_column);
    }
    {
        TextRenderer text(&context, Kernel::CPtr<ColourScheme>());
        text.SetSpellingMarks(false);
        text.RenderColumn(*m_column);
    }
    QPainter painter(&image);
    painter.drawImage(0, 0, context.GetBitmap()->GetImage());
    return image;
}

void StylePreview::Render(QPainter& painter, const QRect& rect, const QColor& window)
{
    // RenderImage returns at least one pixel even for an empty size, which would then be painted,
    // so that case ends here.
    if (rect.isEmpty())
        return;
    painter.drawImage(rect.topLeft(), RenderImage(rect.size(), window));
}

/*
 * Adapts text drawing to the editor's window: text whose colour would vanish into the background
 * is drawn in the window's text colour, and column, frame and page breaks become labelled dotted
 * lines. Breaks are handled in two steps. VisitBreak records each one in device points while the
 * lines are being rendered, and DrawBreaks later paints a list of such marks with a QPainter.
 */
#include "text/ui/StoryViewRenderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <cstdlib>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/layout/CLinePart.h"

namespace {
constexpr int kBreakGrey = 192;
}

StoryViewRenderer::StoryViewRenderer(VorelGDI::CRenderContextStack* stack, const QColor& window,
                                     const QColor& windowText)
    : TextRenderer(stack, Kernel::CPtr<ColourScheme>()), m_window(window), m_windowText(windowText)
{
}

QString StoryViewRenderer::BreakLabel(int type)
{
    switch (type) {
    case Story::Break::Column:
        return LoadResString(kStrColumnBreak).ToQString();
    case Story::Break::Frame:
        return LoadResString(kStrFrameBreak).ToQString();
    case Story::Break::Page:
        return LoadResString(kStrPageBreak).ToQString();
    // An empty label tells VisitBreak to leave this kind of break to the base class.
    default:
        return QString();
    }
}

bool StoryViewRenderer::IsNearWindowColour(const QColor& fill, const QColor& window)
{
    // Each channel has its own inclusive limit and all three must hold, so a fill that differs
    // strongly in just one channel still counts as readable.
    return std::abs(fill.red() - window.red()) <= kRedLimit && std::abs(fill.green() - window.green()) <= kGreenLimit &&
           std::abs(fill.blue() - window.blue()) <= kBlueLimit;
}

std::optional<DWORD> StoryViewRenderer::GetOverrideTextColour(const Story::CGlyphAtts* atts)
{
    // Only the marks of special characters keep the base's colour.
    if (!GetRCFlag(kShowSpecialMarks))
        return std::nullopt;
    return TextRenderer::GetOverrideTextColour(atts);
}

std::unique_ptr<VorelGDI::CFill> StoryViewRenderer::OverrideTextFill(const VorelGDI::CFill& fill)
{
    // Only a solid fill has a single colour to compare; any other kind returns null, meaning no
    // replacement.
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(&fill);
    if (!solid)
        return nullptr;
    const DWORD rgb = solid->GetColour().GetRGB();
    const QColor colour(VorelGDI::GetRedOf(rgb), VorelGDI::GetGreenOf(rgb), VorelGDI::GetBlueOf(rgb));
    if (!IsNearWindowColour(colour, m_window))
        return nullptr;
    // White text on a white window, for example, differs by 0 in each channel and so is drawn in
    // the window's text colour.
    return std::make_unique<VorelGDI::CFillSolid>(
        VorelGDI::MakeColourWord(BYTE(m_windowText.red()), BYTE(m_windowText.green()), BYTE(m_windowText.blue())));
}

void StoryViewRenderer::VisitBreak(const Story::CGlyphBreak& glyph, const Story::CLogGlyphState& state)
{
    const QString label = BreakLabel(glyph.GetBreakType());
    // Without a current line there is no rectangle to place the mark in, and without a stack no
    // way to convert it, so the base class handles those cases too.
    if (label.isEmpty() || !currentLine || !stack) {
        TextRenderer::VisitBreak(glyph, state);
        return;
    }
    Flush();
    // Across the line, halfway down it (the engine gives a break line no
    // advance of its own to centre on).
    const CRect& rect = currentLine->GetLineRect();
    const int y = (rect.top + rect.bottom) / 2;
    // The conversion has to happen now, while the stack still has this line's mapping; DrawBreaks
    // gets no stack and works with the finished points.
    const CPoint left = stack->LPtoDP(CPoint(rect.left, y));
    const CPoint right = stack->LPtoDP(CPoint(rect.right, y));
    m_breaks.push_back({QPoint(left.x, left.y), QPoint(right.x, right.y), label});
}

void StoryViewRenderer::DrawBreaks(QPainter& painter, const std::vector<BreakMark>& marks)
{
    const QColor grey(kBreakGrey, kBreakGrey, kBreakGrey);
    // The caller's pen is put back at the end, so drawing the marks does not affect what is
    // painted next.
    painter.save();
    // A width of 0 makes a cosmetic pen, which stays one pixel wide under any painter scale.
    QPen pen(grey, 0, Qt::DotLine);
    painter.setPen(pen);
    const QFontMetrics metrics(painter.font());
    for (const BreakMark& mark : marks) {
        const int width = metrics.horizontalAdvance(mark.label);
        // The label sits in a gap at the centre: for a line from 0 to 200 and a label 60 wide, the
        // middle is 100, the dotted parts run from 0 to 70 and from 130 to 200, and the text box
        // fills the space between.
        const int middle = (mark.left.x() + mark.right.x()) / 2;
        painter.drawLine(mark.left, QPoint(middle - width / 2, mark.left.y()));
        painter.drawLine(QPoint(middle + width / 2, mark.right.y()), mark.right);
        const QRect box(middle - width / 2, mark.left.y() - metrics.height() / 2, width, metrics.height());
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, mark.label);
    }
    painter.restore();
}

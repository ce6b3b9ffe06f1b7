#pragma once

// Stories composed into columns and drawn by a text renderer that keeps a
// log of what it drew.

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <vector>

#include "model/text/TextRenderer.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CFrame.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace RenderTest {

// Fixed-metrics glyphs of the default 12 points: 7,200 units wide.
constexpr int kAdvance = 7200;
// One 96-dpi pixel in document units.
constexpr int kPx = 750;

inline Kernel::CPtr<const Story::CGlyphAtts> Atts(const std::function<void(Story::CGlyphAttsDelta&)>& fill = {})
{
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphString::FontName, CString(u"DejaVu Sans"));
    if (fill)
        fill(delta);
    return Story::CGlyphAtts::GetDefault()->ApplyToCopy(delta);
}

inline Kernel::CPtr<const Story::CParaAtts> ParaAtts(const std::function<void(Story::CParaAttsDelta&)>& fill)
{
    Story::CParaAttsDelta delta;
    fill(delta);
    return Story::CParaAtts::GetDefault()->ApplyToCopy(delta);
}

struct Piece
{
    QString text;
    Kernel::CPtr<const Story::CGlyphAtts> atts = Atts();
};

// Pieces of text one after another; new lines end paragraphs.
inline Kernel::CPtr<Story::CStory> MakeStory(const std::vector<Piece>& pieces)
{
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(CString(), Atts());
    int offset = 0;
    for (const Piece& piece : pieces) {
        story->InsertText(offset, CString(piece.text), piece.atts);
        offset += int(piece.text.toUcs4().size());
    }
    return story;
}

class PlainFrame : public Story::CFrame
{
};

// A story laid out in columns of one layout, with the fixed-metrics fonts
// or the real ones.
struct Composed
{
    Composed(const std::vector<Piece>& pieces, std::vector<CRect> boxes, bool realFonts = false)
    {
        story = MakeStory(pieces);
        layout.SetStory(story.get());
        layout.SetFontProvider(realFonts ? static_cast<Story::FontProvider*>(&real) : &fixed);
        for (const CRect& box : boxes) {
            Kernel::CPtr<Story::CColumn> column(new Story::CColumn);
            column->SetFrame(&frame);
            column->SetFlowBox(box);
            layout.ClientAppend(column.get());
            columns.push_back(column);
        }
    }
    void SetParaAtts(int paragraph, const std::function<void(Story::CParaAttsDelta&)>& fill)
    {
        story->GetParagraph(paragraph)->SetAtts(ParaAtts(fill));
    }
    const std::vector<Story::CLinePart>& Lines(int column = 0) const { return columns[size_t(column)]->GetComposed()->lines; }

    Story::FixedMetricsFontProvider fixed;
    Story::QtHarfBuzzFontProvider real;
    PlainFrame frame;
    Kernel::CPtr<Story::CStory> story;
    Story::CLayout layout;
    std::vector<Kernel::CPtr<Story::CColumn>> columns;
};

// What the renderer drew, call by call.
struct Call
{
    enum Kind
    {
        Text,
        Leader,
        Rule,
        Spelling
    };
    Kind kind = Text;
    QString text;
    std::vector<int> advances;
    CPoint point;
    // Text: the font's underline byte, whether rectangles underline it,
    // the fill's kind and colour, the highlight shown behind it.
    int fontUnderline = 0;
    bool drawnUnderline = false;
    VorelGDI::CFill::Kind fillKind = VorelGDI::CFill::Kind::None;
    DWORD colour = 0;
    bool highlighted = false;
    DWORD highlight = 0;
    // The outline pen: its fill's kind and whether a line style is set.
    VorelGDI::CFill::Kind lineFillKind = VorelGDI::CFill::Kind::None;
    bool lineStyled = false;
    CRect clip;
    // Leader lines: thickness and offset; rules: the rectangle; spelling:
    // one range per entry as (start, end).
    int thickness = 0;
    int offset = 0;
    CRect rect;
    std::vector<std::pair<int, int>> ranges;
};

class RecordingRenderer : public TextRenderer
{
public:
    using TextRenderer::TextRenderer;

    std::vector<Call> calls;
    std::vector<std::vector<POINT>> oversetClips;

    std::vector<Call> Texts() const
    {
        std::vector<Call> texts;
        for (const Call& c : calls)
            if (c.kind == Call::Text)
                texts.push_back(c);
        return texts;
    }
    std::vector<Call> OfKind(Call::Kind kind) const
    {
        std::vector<Call> found;
        for (const Call& c : calls)
            if (c.kind == kind)
                found.push_back(c);
        return found;
    }

protected:
    void DrawTextRun(const CPoint& point, const CString& text, const std::vector<int>& advances) override
    {
        Call call;
        call.text = text.ToQString();
        call.advances = advances;
        call.point = point;
        call.fontUnderline = font.lfUnderline;
        call.drawnUnderline = IsUnderlined(currentAtts) && LineNeedsDrawnUnderline();
        call.fillKind = textFill->GetKind();
        if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(textFill.get()))
            call.colour = solid->GetColour().GetRGB();
        call.lineFillKind = lineFill->GetKind();
        call.lineStyled = !lineStyle->IsNone();
        call.highlighted = highlightOn;
        call.highlight = highlightFill->GetColour().GetRGB();
        call.clip = lineRect;
        calls.push_back(call);
        TextRenderer::DrawTextRun(point, text, advances);
    }
    void DrawLeaderLine(int thickness, int offset, const Story::CLogGlyphState& state) override
    {
        // The text before the leader is drawn first.
        TextRenderer::DrawLeaderLine(thickness, offset, state);
        Call call;
        call.kind = Call::Leader;
        call.thickness = thickness;
        call.offset = offset;
        call.point = pen;
        calls.push_back(call);
    }
    void DrawRuleLine(Story::CColumn& column, const CRect& rect, const LineAtt& line) override
    {
        Call call;
        call.kind = Call::Rule;
        call.rect = rect;
        calls.push_back(call);
        TextRenderer::DrawRuleLine(column, rect, line);
    }
    void DrawSpellingMarks() override
    {
        if (!spellingRanges.empty()) {
            Call call;
            call.kind = Call::Spelling;
            for (const auto& range : spellingRanges)
                call.ranges.emplace_back(range.start, range.end);
            calls.push_back(call);
        }
        TextRenderer::DrawSpellingMarks();
    }
    bool GetOversetClip(std::vector<POINT>& polygon) override
    {
        const bool clipped = TextRenderer::GetOversetClip(polygon);
        if (clipped)
            oversetClips.push_back(polygon);
        return clipped;
    }
};

// The pixels whose red channel clearly exceeds green: what the wavy lines
// and red rules drew.
inline int CountRedPixels(const QImage& image, const QRect& area)
{
    int red = 0;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 180 && qGreen(p) < 120)
                ++red;
        }
    return red;
}

} // namespace RenderTest

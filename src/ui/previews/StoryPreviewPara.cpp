/*
 * Fills a story with sample paragraphs whose length follows the window's width, then formats the
 * samples and their surroundings separately. Paragraph 0 and the one after the last sample are the
 * surroundings; the sample indices used by the setters rely on the order in which FillText inserts
 * them. A resize that changes the sample unit discards the formats, and sampleRebuilt asks the
 * owner for them again. GetTransform sets the column's width from the sample's text size and
 * scales the result into the window.
 */
#include "ui/previews/StoryPreviewPara.h"

#include <QPalette>

#include <algorithm>

#include "model/text/attributes/ColourAtt.h"
#include "model/text/TextStoryFactory.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/atts/CTabStop.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/atts/RtfDefaults.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {

enum : UINT
{
    IDS_FOLLOWING = 5332,
    IDS_PREVIOUS = 5333,
    IDS_SAMPLE = 5334,
};

constexpr int kFarRight = 1073741823;
constexpr int kTallFlow = 536870911;
constexpr WORD kHyphen = 45;

DWORD WordOf(const QColor& colour)
{
    return VorelGDI::MakeColourWord(BYTE(colour.red()), BYTE(colour.green()), BYTE(colour.blue()));
}

} // namespace

StoryPreviewPara::StoryPreviewPara(QWidget* parent) : StoryPreviewWnd(parent) {}

int StoryPreviewPara::GetSampleUnit() const
{
    // Whole steps of 35 pixels after a margin of 8: widths 708 to 742 give 20, and 743 gives 21. A
    // narrow window still gives 1.
    return std::max(1, (width() - 8) / 35);
}

QString StoryPreviewPara::Repeated(const QString& text, int limit)
{
    QString out;
    // An empty text would never reach the limit, and the loop below would not end.
    if (text.isEmpty())
        return out;
    // Only whole copies are added: a text of 4 characters with a limit of 10 gives 8, and one
    // longer than the limit gives nothing.
    while (out.size() + text.size() <= limit)
        out += text;
    return out;
}

QColor StoryPreviewPara::SurroundingGrey(const QColor& text)
{
    const int luminance = StylePreview::Luminance(text);
    // The shift goes towards the middle, so the grey differs from both dark and light text: 0
    // becomes 100 and 200 becomes 100.
    return StylePreview::AdjustLuminosity(text, luminance > 127 ? luminance - 100 : luminance + 100);
}

void StoryPreviewPara::resizeEvent(QResizeEvent* event)
{
    StoryPreviewWnd::resizeEvent(event);
    // Widths within the same unit keep the story and its formats. The signal comes before the
    // update so that directly connected owners have formatted the new sample by then.
    if (IsInitialised() && GetSampleUnit() != m_nFilledUnit) {
        Rebuild();
        emit sampleRebuilt();
        UpdatePreview();
    }
}

void StoryPreviewPara::FillText()
{
    const int n = GetSampleUnit();
    m_nFilledUnit = n;
    QStringList pieces;
    if (m_bList) {
        // The lone tabs make paragraphs 0 and 4, leaving the samples at 1 to 3 as GetLastSample
        // expects. Without a list the single sample is paragraph 1.
        pieces << QStringLiteral("\t");
        for (int i = 0; i < 3; ++i)
            pieces << Repeated(LoadResString(IDS_SAMPLE).ToQString(), 11 * n);
        pieces << QStringLiteral("\t");
    } else {
        pieces << Repeated(LoadResString(IDS_PREVIOUS).ToQString(), 12 * n)
               << Repeated(LoadResString(IDS_SAMPLE).ToQString(), 20 * n)
               << Repeated(LoadResString(IDS_FOLLOWING).ToQString(), 12 * n);
    }
    InsertText(CString(pieces.join(QLatin1Char('\n'))));
    // The engine's plain paragraph, with one right tab at the far edge.
    Story::CParaAttsDelta defaults;
    Story::SetToRtfDefault(defaults);
    ApplyParaDeltaToAll(defaults);
    Story::CTabStops stops;
    stops.Add(Story::CTabStop(kFarRight, Story::CTabStop::Right, 4, kHyphen));
    // The tab goes on after the defaults so that they cannot replace it.
    ApplyParaDeltaToAll(*Story::Delta(stops, Story::CTabStops()));
}

void StoryPreviewPara::SetParaAtts(const Story::CParaAttsFlat& atts)
{
    SetParaDelta(*Story::Delta(atts, Story::CParaAttsFlat()));
}

void StoryPreviewPara::SetParaDelta(const Story::CParaAttsDelta& delta)
{
    ApplyParaDelta(delta, GetFirstSample(), GetLastSample());
    UpdatePreview();
}

void StoryPreviewPara::SetCharAtts(const Story::CGlyphAttsFlat& atts, bool keepSurroundings)
{
    SetGlyphDelta(*Story::Delta(atts, Story::CGlyphAttsFlat()), keepSurroundings);
}

void StoryPreviewPara::SetGlyphDelta(const Story::CGlyphAttsDelta& delta, bool keepSurroundings)
{
    const QColor text = palette().color(QPalette::WindowText);
    const QColor grey = SurroundingGrey(text);
    TextStoryFactory* factory = GetTextStoryFactory();
    // The colour is added to a copy, as the caller's delta is also the starting point for the
    // surroundings below.
    Kernel::CPtr<Story::CGlyphAttsDelta> sample(new Story::CGlyphAttsDelta(delta));
    sample->Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(factory->NewColorAtt(WordOf(text)).get()));
    ApplyGlyphDelta(*sample, GetFirstSample(), GetLastSample());
    Kernel::CPtr<Story::CGlyphAttsDelta> around;
    if (keepSurroundings) {
        around = Kernel::CPtr<Story::CGlyphAttsDelta>(new Story::CGlyphAttsDelta(delta));
    } else {
        Story::CStyleSheet* sheet = m_pRoot ? m_pRoot->GetStyleSheet() : nullptr;
        const Kernel::CPtr<const Story::CGlyphAtts> defaults =
            sheet ? sheet->ResolveGlyphAtts(sheet->GetDefaultParaStyleName(), sheet->GetDefaultCharStyleName())
                  : Kernel::CPtr<const Story::CGlyphAtts>();
        // Without a sheet or resolved defaults the delta is empty, and the surroundings take just
        // the grey.
        around = defaults ? Story::Delta(Story::CGlyphAttsFlat(*defaults), Story::CGlyphAttsFlat())
                          : Kernel::CPtr<Story::CGlyphAttsDelta>(new Story::CGlyphAttsDelta);
    }
    around->Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(factory->NewColorAtt(WordOf(grey)).get()));
    ApplyGlyphDeltaToFirst(*around);
    const Story::CStory* story = m_story.GetStory();
    // The paragraph after the samples is 4 for a list and 2 otherwise; the count is checked
    // because the story may be missing or shorter.
    const int last = GetLastSample() + 1;
    if (story && last < story->GetParagraphCount())
        ApplyGlyphDelta(*around, last, last);
    UpdatePreview();
}

V2DLtGeneral StoryPreviewPara::GetTransform() const
{
    auto& story = const_cast<StylePreview&>(m_story);
    const Story::CStory* text = story.GetStory();
    int size = 12000;
    if (text && text->GetParagraphCount() > 1)
        if (const Story::CParagraph* paragraph = text->GetParagraph(1); paragraph && paragraph->size() > 0)
            if (const Story::CGlyphAtts* atts = (*paragraph)[0].GetAtts())
                size = std::max(1, atts->Get(Story::GlyphInt::Size));
    // The width grows with the text size, so larger text gets a wider column that is then scaled
    // down, not more line breaks: size 12000 and unit 20 give 2400000. The box must be set before
    // the composed column is read, as its height depends on it.
    story.SetFlowBox(std::max(1, size * GetSampleUnit() * 10), kTallFlow);
    const Story::CColumn* column = story.GetColumn();
    const auto composed = column ? column->GetComposed() : nullptr;
    if (!composed)
        return V2DLtGeneral();
    const CRect flow = column->GetFlowBox();
    const double blockWidth = std::max(1, flow.Width());
    const double blockHeight = std::max(1, composed->usedHeight);
    const double areaWidth = std::max(1, width() - 8);
    const double areaHeight = std::max(1, height() - 4);
    // The tighter direction decides the scale, with margins of 8 pixels across and 4 down in
    // total. The offsets then bring the block's centre onto the window's.
    const double scale = std::min(areaWidth / blockWidth, areaHeight / blockHeight);
    const double dx = width() / 2.0 - (flow.left + blockWidth / 2.0) * scale;
    const double dy = height() / 2.0 - (flow.top + blockHeight / 2.0) * scale;
    return V2DLtGeneral(scale, 0, 0, scale, dx, dy);
}

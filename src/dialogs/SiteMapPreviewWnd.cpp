/*
 * Formats a seven-paragraph sample of a site map's link levels and scales it to fill the window.
 * ShowLevels starts from the plain text that FillText inserts, lays character and paragraph deltas
 * over it level by level, and ends by asking for a redraw. GetTransform composes that same story
 * to measure it, and MakeRenderer hands the stored colour scheme to the renderer. SetColourScheme
 * only stores the scheme, so it takes effect with the next renderer made.
 */
#include "dialogs/SiteMapPreviewWnd.h"

#include <algorithm>

#include "model/ColourScheme.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/TextRenderer.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CAttValue.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {

enum : UINT
{
    IDS_SAMPLE = 3906,
    IDS_LINK = 3110,
};

constexpr int kMargin = 2;
// Bound for the fourth level's indent, 16777216 either way, well inside an int.
constexpr qint64 kLongestIndent = 1 << 24;

// The left indent the style sheet's plain paragraph has.
int SheetLeftIndent(Story::CRoot* root)
{
    // A missing root, style sheet or default paragraph format counts as no indent.
    Story::CStyleSheet* sheet = root ? root->GetStyleSheet() : nullptr;
    if (!sheet)
        return 0;
    const Kernel::CPtr<const Story::CParaAtts> atts = sheet->ResolveParaAtts(sheet->GetDefaultParaStyleName());
    return atts ? atts->Get(Story::ParaInt::LeftIndent) : 0;
}

} // namespace

SiteMapPreviewWnd::SiteMapPreviewWnd(QWidget* parent) : StoryPreviewWnd(parent) {}

SiteMapPreviewWnd::~SiteMapPreviewWnd() = default;

void SiteMapPreviewWnd::SetColourScheme(ColourScheme* scheme)
{
    m_pScheme = scheme;
}

void SiteMapPreviewWnd::FillText()
{
    InsertText(LoadResString(IDS_SAMPLE));
}

void SiteMapPreviewWnd::ShowLevels(const std::array<Level, kLevels>& levels, int extraIndent)
{
    if (!IsInitialised())
        return;
    // From plain text each time, so a format taken away leaves the sample.
    Rebuild();
    const Story::CStory* story = m_story.GetStory();
    // Paragraph indexes up to 6 are formatted below, so a shorter sample text stays plain.
    if (!story || story->GetParagraphCount() < kSampleParagraphs)
        return;
    for (int level = 0; level < kLevels; ++level) {
        const Level& style = levels[size_t(level)];
        // The caller's delta is const and stays as it was: the link attribute goes into a copy, or
        // into an empty delta when the level has none.
        Kernel::CPtr<Story::CGlyphAttsDelta> glyphs(style.glyphs ? new Story::CGlyphAttsDelta(*style.glyphs)
                                                                 : new Story::CGlyphAttsDelta);
        auto* link = new HyperLinkAttProxy(Story::GlyphHyperLink::Url);
        link->SetString(LoadResString(IDS_LINK));
        link->SetUsingHyperLinkColour(style.schemeColours);
        link->SetUnderlined(style.underlined);
        glyphs->Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link));
        // Level 0 takes paragraphs 0 and 1, level 1 takes 2 and 3, level 2 takes 4 and 5, which
        // leaves paragraph 6 for the fourth level.
        const int first = 2 * level;
        const int last = first + 1;
        // The fourth level's line takes the third level's characters.
        ApplyGlyphDelta(*glyphs, first, level == kLevels - 1 ? kSampleParagraphs - 1 : last);
        if (style.paras)
            ApplyParaDelta(*style.paras, first, last);
        if (level != kLevels - 1)
            continue;
        // The fourth level: the third's paragraph format, further in.
        Kernel::CPtr<Story::CParaAttsDelta> fourth(style.paras ? new Story::CParaAttsDelta(*style.paras)
                                                               : new Story::CParaAttsDelta);
        Story::CAttValue own;
        // The level's own left indent wins over the style sheet's. With an own indent of 9000 and
        // an extra indent of 7500, the last paragraph stands at 16500.
        const int base = fourth->Get(Story::CAttKey(Story::ParaInt::LeftIndent), own) ? own.GetInt()
                                                                                       : SheetLeftIndent(m_pRoot);
        // Added in 64 bits so that two large ints cannot overflow before the clamp, after which
        // the cast back to int loses nothing.
        const qint64 indent = std::clamp<qint64>(qint64(base) + extraIndent, -kLongestIndent, kLongestIndent);
        fourth->Add(Story::ParaInt::LeftIndent, static_cast<int>(indent));
        ApplyParaDelta(*fourth, kSampleParagraphs - 1, kSampleParagraphs - 1);
    }
    UpdatePreview();
}

V2DLtGeneral SiteMapPreviewWnd::GetTransform() const
{
    // Measuring needs a composed story, and Compose cannot be called through the const member.
    auto& preview = const_cast<StylePreview&>(m_story);
    preview.Compose();
    const auto* column = preview.GetColumn();
    const auto composed = column ? column->GetComposed() : nullptr;
    if (!composed || preview.GetLineCount() == 0)
        return V2DLtGeneral();
    // From the flow box's corner, so that indents show.
    int right = 1;
    // The width runs from the box's left edge to the furthest line end. Starting at 1 keeps the
    // division below away from zero.
    for (int line = 0; line < preview.GetLineCount(); ++line)
        right = std::max(right, preview.GetLineRect(line).right);
    const double blockWidth = right;
    const double blockHeight = std::max(1, composed->usedHeight);
    const double areaWidth = std::max(1, width() - 2 * kMargin);
    const double areaHeight = std::max(1, height() - 2 * kMargin);
    // The tighter direction decides. A 200 by 100 block in a 104 by 104 window has an area of 100
    // by 100, so the scale is min(0.5, 1) = 0.5, dx is 52 - 50 = 2 and dy is 52 - 25 = 27.
    const double scale = std::min(areaWidth / blockWidth, areaHeight / blockHeight);
    const double dx = width() / 2.0 - blockWidth / 2.0 * scale;
    const double dy = height() / 2.0 - blockHeight / 2.0 * scale;
    return V2DLtGeneral(scale, 0, 0, scale, dx, dy);
}

std::unique_ptr<TextRenderer> SiteMapPreviewWnd::MakeRenderer(VorelGDI::CRenderContextStack* context)
{
    return std::make_unique<TextRenderer>(context, m_pScheme);
}

// The site-map settings: columns clamped, the multi-column controls only
// with several columns, a one-column map keeping the default margin, and
// the new object built from the fields after OK.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

#include "dialogs/SiteMapNavBarDlg.h"
#include "dialogs/SiteMapPreviewWnd.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentFixture.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "web/objects/SiteMapNavBarObject.h"

namespace {

TEST(SiteMapNavBarDlg, ColumnsDecideTheMultiColumnControls)
{
    SiteMapNavBarDlg dialog(nullptr, nullptr, 1);
    // Fills the controls without a modal loop, so the test can work on them directly.
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Site Map"));
    EXPECT_EQ(dialog.GetColumnsEdit()->value(), 1);
    // With one column there are no blocks to keep together across columns and no margin between
    // them.
    EXPECT_FALSE(dialog.GetKeepTogetherCheck()->isEnabled());
    EXPECT_FALSE(dialog.GetMarginEdit()->isEnabled());
    dialog.GetColumnsEdit()->setValue(3);
    EXPECT_TRUE(dialog.GetKeepTogetherCheck()->isEnabled());
    EXPECT_TRUE(dialog.GetMarginEdit()->isEnabled());
    // Typed beyond the range: the edit stops at its ends.
    for (const auto& [typed, stored] : {std::pair{0, 1}, std::pair{25, 10}}) {
        // Below the range 0 becomes 1, above it 25 becomes 10.
        dialog.GetColumnsEdit()->setValue(typed);
        EXPECT_EQ(dialog.GetColumnsEdit()->value(), stored);
    }
    // The level styles can be modified.
    for (int level = 0; level < SiteMapNavBarDlg::kLevels; ++level)
        EXPECT_TRUE(dialog.GetModifyButton(level)->isEnabled());
}

TEST(SiteMapNavBarDlg, NewMapDefaultsAndTheBuiltObject)
{
    ScriptedDialogs script;
    SiteMapNavBarDlg dialog(nullptr, nullptr, 1);
    script.AnswerOK([](QWidget& window) {
        // A reference cast, so a window of another type throws instead of being misread.
        auto& d = dynamic_cast<SiteMapNavBarDlg&>(window);
        d.GetColumnsEdit()->setValue(2);
        d.GetKeepTogetherCheck()->setChecked(true);
        d.GetMarginEdit()->SetValue(15000);
        // Level 0 is left alone, so the built object must tell the two levels apart.
        d.GetSchemeCheck(1)->setChecked(true);
        d.GetUnderlineCheck(2)->setChecked(true);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The top level is bold and spaced; the lower levels are indented.
    ASSERT_NE(dialog.GetGlyphDelta(0), nullptr);
    ASSERT_NE(dialog.GetParaDelta(1), nullptr);
    // The caller owns the object that CreateObject returns.
    std::unique_ptr<SiteMapNavBarObject> map(dialog.CreateObject());
    EXPECT_EQ(map->GetNumColumns(), 2);
    EXPECT_TRUE(map->GetKeepBlocksTogether());
    EXPECT_EQ(map->GetColumnMargin(), 15000);
    // The indent was not edited, so the new map gets the default.
    EXPECT_EQ(map->GetIndent(), SiteMapNavBarDlg::kDefaultLength);
    EXPECT_FALSE(map->GetUseDefaultColour(0));
    EXPECT_TRUE(map->GetUseDefaultColour(1));
    EXPECT_TRUE(map->GetUseUnderline(2));
    // The map refers to the same delta as the dialog. The assertion above that it is not null
    // keeps two nulls from passing as equal.
    EXPECT_EQ(map->GetGlyphDelta(0), dialog.GetGlyphDelta(0));
    EXPECT_EQ(map->GetParaDelta(2), dialog.GetParaDelta(2));
}

TEST(SiteMapNavBarDlg, OneColumnMapKeepsTheDefaultMargin)
{
    SiteMapNavBarObject map;
    map.SetNumColumns(1);
    map.SetColumnMargin(99000);
    // Neither this nor the margin means anything in a single column, so the dialog is to ignore
    // both; the indent applies to any number of columns and is taken over.
    map.SetKeepBlocksTogether(true);
    map.SetIndent(3000);
    SiteMapNavBarDlg dialog(nullptr, nullptr, 1, nullptr, &map);
    EXPECT_EQ(dialog.GetColumnMargin(), SiteMapNavBarDlg::kDefaultLength);
    EXPECT_FALSE(dialog.GetKeepTogether());
    EXPECT_EQ(dialog.GetIndent(), 3000);
    // The same map with several columns: the margin and the flag were in it all along and now
    // count.
    map.SetNumColumns(4);
    SiteMapNavBarDlg several(nullptr, nullptr, 1, nullptr, &map);
    EXPECT_EQ(several.GetColumnMargin(), 99000);
    EXPECT_TRUE(several.GetKeepTogether());
    // Cancel leaves the fields as they came.
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) { dynamic_cast<SiteMapNavBarDlg&>(window).GetColumnsEdit()->setValue(7); });
    EXPECT_EQ(several.DoModal(), IDCANCEL);
    EXPECT_EQ(several.GetNumColumns(), 4);
}

// The sample's link on a paragraph's first character; null when none.
const Story::CHyperLinkAtt* LinkOf(const Story::CStory& story, int paragraph)
{
    const Story::CParagraph* text = story.GetParagraph(paragraph);
    // The tests stand in this order because the first character may be read only when the
    // paragraph exists and is not empty.
    if (!text || text->size() == 0 || !(*text)[0].GetAtts())
        return nullptr;
    return dynamic_cast<const Story::CHyperLinkAtt*>((*text)[0].GetAtts()->Get(Story::GlyphAtt::HyperLink));
}

// Unlike LinkOf this does not check the paragraph, so callers must first make sure that the story
// has it.
int LeftIndentOf(const Story::CStory& story, int paragraph)
{
    return story.GetParagraph(paragraph)->GetAtts()->Get(Story::ParaInt::LeftIndent);
}

// The preview shows two lines of each level and a fourth level, each a link
// in its level's style; the check boxes and the extra indent change the
// sample at once and the fields only with OK.
TEST(SiteMapNavBarDlg, ThePreviewShowsEachLevelAsTheControlsStand)
{
    DocumentFixture fixture;
    SiteMapNavBarDlg dialog(&fixture.GetDocument(), nullptr, 1);
    ASSERT_TRUE(dialog.InitDialog());
    SiteMapPreviewWnd* preview = dialog.GetPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->IsInitialised());
    // Asks the preview for its story at each use, so that the checks see the sample as it stands
    // after a control has changed.
    const auto story = [&]() -> const Story::CStory& { return *preview->GetStory().GetStory(); };
    ASSERT_GE(story().GetParagraphCount(), SiteMapPreviewWnd::kSampleParagraphs);
    for (int p = 0; p < SiteMapPreviewWnd::kSampleParagraphs; ++p) {
        const Story::CHyperLinkAtt* link = LinkOf(story(), p);
        ASSERT_NE(link, nullptr) << p;
        EXPECT_EQ(link->GetType(), Story::GlyphHyperLink::Url) << p;
        EXPECT_EQ(link->GetString(), CString(u"http://")) << p;
        EXPECT_FALSE(link->IsUnderlined()) << p;
    }
    // The top level is bold; the fourth goes the extra indent further than
    // the third.
    EXPECT_EQ((*story().GetParagraph(1))[0].GetAtts()->Get(Story::GlyphInt::Weight), 700);
    EXPECT_NE((*story().GetParagraph(2))[0].GetAtts()->Get(Story::GlyphInt::Weight), 700);
    // Paragraphs 0 and 1 are the top level, 2 and 3 the second, 4 and 5 the third, and 6 the
    // fourth. The indent is 7500 at the second level and 11250 at the third.
    EXPECT_EQ(LeftIndentOf(story(), 3), 7500);
    EXPECT_EQ(LeftIndentOf(story(), 5), 11250);
    EXPECT_EQ(LeftIndentOf(story(), 6), 11250 + SiteMapNavBarDlg::kDefaultLength);

    struct Case
    {
        int level;
        // Picks the box to tick: the underline box when true, the scheme colour box when false.
        bool underline;
        int firstParagraph;
        int lastParagraph;
    };
    // The last row runs to paragraph 6: the fourth level has no boxes of its own here and follows
    // the third.
    for (const Case& c : {Case{0, true, 0, 1}, Case{1, false, 2, 3}, Case{2, true, 4, 6}}) {
        SCOPED_TRACE(c.level);
        QCheckBox* box = c.underline ? dialog.GetUnderlineCheck(c.level) : dialog.GetSchemeCheck(c.level);
        box->setChecked(true);
        for (int p = 0; p < SiteMapPreviewWnd::kSampleParagraphs; ++p) {
            const bool inLevel = p >= c.firstParagraph && p <= c.lastParagraph;
            const Story::CHyperLinkAtt* link = LinkOf(story(), p);
            ASSERT_NE(link, nullptr) << p;
            // Looks at the whole sample, so a style that spills into another level fails as well
            // as one that is missing.
            EXPECT_EQ(c.underline ? link->IsUnderlined() : link->IsUsingHyperLinkColour(), inLevel) << p;
        }
        // Unticked again so that the next row starts from an unstyled sample.
        box->setChecked(false);
        EXPECT_FALSE(LinkOf(story(), c.firstParagraph)->IsUnderlined());
        EXPECT_FALSE(LinkOf(story(), c.firstParagraph)->IsUsingHyperLinkColour());
        // Only the sample changed.
        EXPECT_FALSE(dialog.GetUnderlined(c.level));
        EXPECT_FALSE(dialog.GetUseSchemeColours(c.level));
    }

    dialog.GetIndentEdit()->SetValue(3000);
    // Sent by hand to stand for the user finishing the edit, after which the sample takes the new
    // indent.
    emit dialog.GetIndentEdit()->editingFinished();
    EXPECT_EQ(LeftIndentOf(story(), 6), 11250 + 3000);
    // The extra indent belongs to the fourth level; the third must not move.
    EXPECT_EQ(LeftIndentOf(story(), 5), 11250);
    EXPECT_EQ(dialog.GetIndent(), SiteMapNavBarDlg::kDefaultLength);
}

// The whole sample fits inside the window less two pixels each side, and
// fills it in one direction.
TEST(SiteMapNavBarDlg, ThePreviewFitsTheSampleIntoItsWindow)
{
    DocumentFixture fixture;
    SiteMapNavBarDlg dialog(&fixture.GetDocument(), nullptr, 1);
    ASSERT_TRUE(dialog.InitDialog());
    SiteMapPreviewWnd* preview = dialog.GetPreview();
    // A wide, a tall and a square window, so that the fit is tried against differing proportions.
    for (const QSize& wanted : {QSize(300, 120), QSize(240, 400), QSize(500, 500)}) {
        SCOPED_TRACE(wanted.width());
        preview->resize(wanted);
        const QSize size = preview->size();
        ASSERT_EQ(size, wanted);
        // Read after the resize, as the scale and offset depend on the window's size.
        const V2DLtGeneral transform = preview->GetTransform();
        const StylePreview& sample = preview->GetStory();
        ASSERT_GT(sample.GetLineCount(), 0);
        // The widest line gives the sample's right edge; its height comes from the composed
        // column.
        int right = 0;
        for (int line = 0; line < sample.GetLineCount(); ++line)
            right = std::max(right, sample.GetLineRect(line).right);
        double left = 0;
        double top = 0;
        double x = right;
        double y = sample.GetColumn()->GetComposed()->usedHeight;
        // ApplyTo changes its arguments in place, so from here on both corners are in window
        // pixels.
        transform.ApplyTo(left, top);
        transform.ApplyTo(x, y);
        // The half pixel allows for rounding at the two-pixel border.
        EXPECT_GE(left, 2 - 0.5);
        EXPECT_GE(top, 2 - 0.5);
        EXPECT_LE(x, size.width() - 2 + 0.5);
        EXPECT_LE(y, size.height() - 2 + 0.5);
        // The border takes 4 pixels from each direction: a window of 300 by 120 leaves 296 by 116,
        // and the sample must reach one of the two.
        const bool fillsWidth = std::abs((x - left) - (size.width() - 4)) < 1;
        const bool fillsHeight = std::abs((y - top) - (size.height() - 4)) < 1;
        EXPECT_TRUE(fillsWidth || fillsHeight) << x - left << " x " << y - top;
        // Centred both ways.
        EXPECT_NEAR(left + x, size.width(), 1);
        // Equal margins make the two edges add up to the full size: in a height of 120, edges at
        // 10 and 110 do.
        EXPECT_NEAR(top + y, size.height(), 1);
    }
}

} // namespace

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLayout>
#include <QSpinBox>

#include <cmath>
#include <memory>
#include <numbers>

#include "commands/objects/OutlineEdgesCmd.h"
#include "commands/SelectionCmd.h"
#include "dialogs/object/PropertyOutline.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleCalligraphic.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/ui/swatches/CDashEdit.h"
#include "platform/ui/swatches/CLineStylesCombo.h"
#include "platform/ui/swatches/CTintComboCtrl.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "model/GoldenImage.h"
#include "support/document/DocumentFixture.h"
#include "ui/controls/EdgeSelectionButton.h"

namespace {

using VorelGDI::CLineStyleSolid;
constexpr int kPoint = 1000;
constexpr int kPixel = 750;

// The line page over the fixture's objects, each one's line merged in as
// the sheet does; OK applies what it decided to them.
class LineBorderSheetTest : public ::testing::Test
{
protected:
    void Give(const char16_t* label, const VorelGDI::CLineStyle& style, const VorelGDI::CFill& pen)
    {
        m_site.Find(label)->SetLineStyle(&style);
        m_site.Find(label)->SetPenFill(&pen);
    }
    PropertyOutline& Open(const std::vector<const char16_t*>& labels, bool html = false)
    {
        m_selection = std::make_unique<Selection>(m_site.Select(labels));
        m_page = std::make_unique<PropertyOutline>(&m_site.GetDocument(), m_selection.get(), true);
        for (const char16_t* label : labels) {
            m_page->MergeLineStyle(m_site.Find(label)->GetEffectiveLineStyle());
            m_page->MergePenFill(&m_site.Find(label)->GetEffectiveLineFill());
        }
        m_page->SetHtmlMode(html);
        EXPECT_TRUE(m_page->InitDialog());
        return *m_page;
    }
    // OK, and the queued commands run over the selection.
    size_t PressOk()
    {
        m_page->OnOK();
        m_page->ApplyToSelection();
        std::vector<std::unique_ptr<SelectionCmd>> commands = m_page->TakeCommands();
        for (const auto& command : commands)
            command->Do(m_selection.get());
        return commands.size();
    }
    static int IndexOf(VorelUiGdi::CLineStylesCombo* list, const CRuntimeClass* kind)
    {
        for (int i = 0; i < list->GetStyleCount(); ++i)
            if (list->GetStyle(i) && list->GetStyle(i)->GetRuntimeClass() == kind)
                return i;
        return -1;
    }
    static void Choose(PropertyOutline& page, int index)
    {
        page.GetStyleList()->setCurrentIndex(index);
        page.OnStyleChosen();
    }
    int WidthOf(const char16_t* label) { return m_site.Find(label)->GetEffectiveLineStyle().GetWidth(); }

    DocumentFixture m_site;
    std::unique_ptr<Selection> m_selection;
    std::unique_ptr<PropertyOutline> m_page;
};

const VorelGDI::CFillSolid kRed(0x0000FFu);

} // namespace

// Weights of 1, 1 and 2 points: the box is blank, and OK with another
// change leaves each object its own weight; a typed weight goes to all.
TEST_F(LineBorderSheetTest, DifferingWeightsLeaveTheBoxBlankAndTheWeightsAlone)
{
    Give(u"A", CLineStyleSolid(kPoint), kRed);
    Give(u"B", CLineStyleSolid(kPoint), kRed);
    Give(u"K", CLineStyleSolid(2 * kPoint), kRed);
    PropertyOutline& page = Open({u"A", u"B", u"K"});
    EXPECT_FALSE(page.GetMask() & PropertyOutline::BitWeight);
    EXPECT_TRUE(page.GetMask() & PropertyOutline::BitCap);
    EXPECT_TRUE(page.GetWeightEdit()->text().isEmpty());
    page.OnCap(0);
    PressOk();
    EXPECT_FALSE(page.GetMask() & PropertyOutline::BitWeight);
    EXPECT_EQ(WidthOf(u"A"), kPoint);
    EXPECT_EQ(WidthOf(u"K"), 2 * kPoint);
    EXPECT_EQ(m_site.Find(u"K")->GetEffectiveLineStyle().GetCap(), 2);

    PropertyOutline& again = Open({u"A", u"B", u"K"});
    again.GetWeightEdit()->setText(QStringLiteral("3pt"));
    again.ApplyControls();
    PressOk();
    for (const char16_t* label : {u"A", u"B", u"K"})
        EXPECT_EQ(WidthOf(label), 3 * kPoint) << QString::fromUtf16(label).toStdString();
}

// No line and a solid line: the page shows the solid line and nothing of
// the style is common.
TEST_F(LineBorderSheetTest, NoLineBesideASolidLineShowsTheSolidLineWithNothingCommon)
{
    Give(u"A", VorelGDI::CLineStyleNone(), VorelGDI::CFillNone());
    Give(u"B", CLineStyleSolid(2 * kPoint), kRed);
    PropertyOutline& page = Open({u"A", u"B"});
    ASSERT_NE(dynamic_cast<const CLineStyleSolid*>(page.GetLineStyle()), nullptr);
    EXPECT_EQ(page.GetMask() & PropertyOutline::StyleBits, 0u);
    EXPECT_EQ(page.GetStyleList()->currentIndex(), -1);
}

// A line style chosen while the weight is 0 takes one pixel, and a line
// showing no colour becomes black.
TEST_F(LineBorderSheetTest, ChoosingALineGivesAZeroWeightOnePixelAndNoColourBlack)
{
    Give(u"A", VorelGDI::CLineStyleNone(), VorelGDI::CFillNone());
    CLineStyleSolid thin(0);
    Give(u"B", thin, VorelGDI::CFillNone());
    // Only B: a solid line of no weight and no colour.
    PropertyOutline& page = Open({u"B"});
    Choose(page, IndexOf(page.GetStyleList(), RUNTIME_CLASS(CLineStyleSolid)));
    // The box shows the pixel in the document's unit, rounded.
    EXPECT_FALSE(page.GetWeightEdit()->text().isEmpty());
    EXPECT_EQ(page.GetLineStyle()->GetWidth(), kPixel);
    const auto* pen = dynamic_cast<const VorelGDI::CFillSolid*>(page.GetPenFill());
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->GetColour().GetRGB(), 0u);
    EXPECT_FALSE(page.GetColourButton()->IsColourNone());
}

// No line leaves only the style list and the dash editor to use, and OK
// takes the line away.
TEST_F(LineBorderSheetTest, NoLineDisablesThePageButTheStyleListAndDashEditor)
{
    Give(u"A", CLineStyleSolid(kPoint), kRed);
    PropertyOutline& page = Open({u"A"});
    EXPECT_TRUE(page.GetWeightEdit()->isEnabled());
    Choose(page, 0);
    EXPECT_TRUE(page.GetLineStyle()->IsNone());
    const QWidget* off[] = {page.GetTintBox(),     page.GetColourButton(),  page.GetWeightEdit(),
                            page.GetJoinButton(0), page.GetCapButton(1),    page.GetAlignButton(2),
                            page.GetEndScaleBox(), page.GetInternalEndsBox(), page.GetLimitBox(),
                            page.GetBehindBox(),   page.GetScaleBox(),      page.GetStartList(),
                            page.GetEndList()};
    for (const QWidget* control : off)
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(page.GetStyleList()->isEnabled());
    EXPECT_TRUE(page.GetDashEdit()->isEnabled());
    PressOk();
    EXPECT_TRUE(m_site.Find(u"A")->GetEffectiveLineStyle().IsNone());
}

// The mitre limit is only for join 0 and runs from 0 to 16.
TEST_F(LineBorderSheetTest, TheLimitIsOnlyForTheMitreJoin)
{
    Give(u"A", CLineStyleSolid(kPoint), kRed);
    PropertyOutline& page = Open({u"A"});
    page.OnJoin(1);
    EXPECT_FALSE(page.GetLimitBox()->isEnabled());
    EXPECT_TRUE(page.GetJoinButton(1)->GetPressed());
    page.OnJoin(0);
    EXPECT_TRUE(page.GetLimitBox()->isEnabled());
    EXPECT_EQ(page.GetLimitBox()->minimum(), 0);
    EXPECT_EQ(page.GetLimitBox()->maximum(), 16);
    page.GetLimitBox()->setValue(40);
    page.OnJoin(0);
    EXPECT_EQ(page.GetLineStyle()->GetCornerType(), 0);
    EXPECT_EQ(page.GetLineStyle()->GetCornerValue(), 16.0);
}

// The calligraphic angle box takes 0 to 179 degrees, and the nib follows it.
TEST_F(LineBorderSheetTest, TheCalligraphicAngleRunsFromZeroTo179Degrees)
{
    Give(u"A", CLineStyleSolid(kPoint), kRed);
    PropertyOutline& page = Open({u"A"});
    const int nib = IndexOf(page.GetStyleList(), RUNTIME_CLASS(VorelGDI::CLineStyleCalligraphic));
    ASSERT_GT(nib, 0);
    Choose(page, nib);
    EXPECT_FALSE(page.GetAngleBox()->isHidden());
    EXPECT_TRUE(page.GetDashEdit()->isHidden());
    const struct
    {
        int typed;
        int kept;
    } rows[] = {{0, 0}, {45, 45}, {179, 179}, {180, 179}, {-5, 0}};
    for (const auto& row : rows) {
        page.GetAngleBox()->setValue(row.typed);
        const auto* style = dynamic_cast<const VorelGDI::CLineStyleCalligraphic*>(page.GetLineStyle());
        ASSERT_NE(style, nullptr);
        EXPECT_NEAR(style->GetNibAngle(), row.kept * std::numbers::pi / 180, 1e-9) << row.typed;
    }
    EXPECT_EQ(page.GetLineStyle()->GetWidth(), kPoint);
    page.OnOK();
    EXPECT_TRUE(page.GetMask() & PropertyOutline::BitAngle);
}

// HTML text draws only a plain line: what it cannot show is unavailable.
TEST_F(LineBorderSheetTest, HtmlModeOffersOnlyWeightStyleAndColour)
{
    Give(u"A", CLineStyleSolid(kPoint), kRed);
    PropertyOutline& page = Open({u"A"}, true);
    const QWidget* off[] = {page.GetStartList(),    page.GetEndList(),       page.GetJoinButton(0),
                            page.GetCapButton(0),   page.GetAlignButton(0),  page.GetEndScaleBox(),
                            page.GetInternalEndsBox(), page.GetBehindBox(), page.GetLimitBox()};
    for (const QWidget* control : off)
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(page.GetDashEdit()->isHidden());
    EXPECT_TRUE(page.GetAngleBox()->isHidden());
    EXPECT_TRUE(page.GetWeightEdit()->isEnabled());
    EXPECT_TRUE(page.GetColourButton()->isEnabled());
}

// The edges are set only once the edge button has been used.
TEST_F(LineBorderSheetTest, EdgesAreQueuedOnlyOnceTheButtonIsUsed)
{
    Give(u"A", CLineStyleSolid(kPoint), kRed);
    Open({u"A"});
    EXPECT_EQ(PressOk(), 0u);
    const int before = m_site.Find(u"A")->GetOutlineApply();

    PropertyOutline& page = Open({u"A"});
    ASSERT_TRUE(page.GetEdgeButton()->isEnabled());
    page.GetEdgeButton()->OnCommand(EdgeSelectionButton::CmdTopEdge);
    page.OnEdgesNotified();
    EXPECT_TRUE(page.AreEdgesChanged());
    EXPECT_EQ(PressOk(), 1u);
    EXPECT_EQ(m_site.Find(u"A")->GetOutlineApply(), int(EdgeSelectionButton::Top));
    EXPECT_NE(before, int(EdgeSelectionButton::Top));
}

// A colour from the flyout keeps the tint box's tint; "none" for a line
// colour that is not solid changes nothing.
TEST_F(LineBorderSheetTest, APickedColourTakesTheTintAndIsApplied)
{
    Give(u"A", CLineStyleSolid(kPoint), kRed);
    PropertyOutline& page = Open({u"A"});
    page.GetTintBox()->SetTint(-50);
    page.OnTintChanged();
    const VorelGDI::CFillSolid blue(0xFF0000u);
    page.OnColourPicked(&blue);
    const auto* pen = dynamic_cast<const VorelGDI::CFillSolid*>(page.GetPenFill());
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->GetColour().GetRGB(), 0xFF0000u);
    EXPECT_EQ(pen->GetColour().GetTint(), -50);
    PressOk();
    const auto* applied = dynamic_cast<const VorelGDI::CFillSolid*>(&m_site.Find(u"A")->GetEffectiveLineFill());
    ASSERT_NE(applied, nullptr);
    EXPECT_EQ(applied->GetColour().GetRGB(), 0xFF0000u);
}

// The line page as it looks (tests/data/golden/objectdialogs).
TEST_F(LineBorderSheetTest, TheLinePageLooksAsBefore)
{
    Give(u"A", CLineStyleSolid(2 * kPoint), kRed);
    PropertyOutline& page = Open({u"A"});
    page.setFixedSize(560, 420);
    page.show();
    page.layout()->activate();
    ExpectMatchesGolden(page.grab().toImage(), "objectdialogs/line-page.png");
    page.hide();
}

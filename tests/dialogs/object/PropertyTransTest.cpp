/*
 * Opens the transparency dialog on a starting fill and box, then calls its handlers or works its
 * widgets as a user would. Tests that check the outcome accept the dialog first and read the fill,
 * and where needed the bounds, afterwards. Percentages run against the greys that the fills store:
 * 0 percent is grey 255 and 100 percent is grey 0. The gradient gallery outlives a single test, so
 * the test that adds to it also takes its entry out again.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "dialogs/object/PropertyTrans.h"
#include "dialogs/object/PropertyTransBitmap.h"
#include "dialogs/object/PropertyTransFountain.h"
#include "dialogs/object/PropertyTransSolid.h"
#include "dialogs/ObjectFill.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/fills/CTransparencyConical.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "settings/AppFillTables.h"
#include "support/document/DocumentFixture.h"
#include "ui/controls/TransSwatch.h"

namespace {

const CRect kBox(0, 0, 72000, 36000);

// Builds a two-stop horizontal gradient as wide as kBox. The stops sit at positions 0 and 10000,
// the two ends, and the levels are greys, so Gradient(255, 0) runs from 0 to 100 percent.
VorelGDI::CTransparencyLinear Gradient(BYTE from, BYTE to)
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CMonoColour(from));
    pairs.Add(10000, VorelGDI::CMonoColour(to));
    VorelGDI::CTransparencyLinear gradient(pairs);
    gradient.SetControlPoints(CPoint(0, 0), CPoint(72000, 0));
    return gradient;
}

class PropertyTransTest : public ::testing::Test
{
protected:
    // A null pointer is allowed and stands for no transparency. The fill and the box go in before
    // InitDialog, so the pages come up already showing them.
    std::unique_ptr<PropertyTrans> Open(const VorelGDI::CFill* transparency)
    {
        auto dialog = std::make_unique<PropertyTrans>(&m_site.GetDocument());
        dialog->SetTransparency(transparency, kBox);
        EXPECT_TRUE(dialog->InitDialog());
        return dialog;
    }
    // Accepts the dialog and takes ownership of the fill it returns. Tests read GetBounds after
    // this call, so that it describes the accepted result.
    static std::unique_ptr<VorelGDI::CFill> Result(PropertyTrans& dialog)
    {
        dialog.accept();
        EXPECT_EQ(dialog.GetEndResult(), IDOK);
        return std::unique_ptr<VorelGDI::CFill>(dialog.GetTransparency());
    }
    DocumentFixture m_site;
};

} // namespace

// p percent is grey 255 - round(p * 255 / 100); 50 % is grey 127 and grey
// 128 shows as 50 %.
TEST(PropertyTransPercent, PercentAndGreyConvertBothWays)
{
    // Rounding comes before the subtraction: 50 percent is 127.5, taken as 128, which leaves 127;
    // 1 percent is 2.55, taken as 3, which leaves 252.
    const struct
    {
        int percent;
        int grey;
    } cases[] = {{0, 255}, {100, 0}, {50, 127}, {1, 252}, {99, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(PropertyTrans::PercentToGrey(c.percent), c.grey) << c.percent;
    // Grey 128 is 127 * 100 / 255 = 49.8 percent, so the way back rounds to the nearest, and greys
    // 127 and 128 both read as 50.
    EXPECT_EQ(PropertyTrans::GreyToPercent(128), 50);
    EXPECT_EQ(PropertyTrans::GreyToPercent(255), 0);
    EXPECT_EQ(PropertyTrans::GreyToPercent(0), 100);
}

// Without a transparency (or a null one) the dialog opens on None with no
// page and Edit disabled; OK gives a none transparency and an empty box.
TEST_F(PropertyTransTest, NoTransparencyOpensOnNone)
{
    for (const bool null : {true, false}) {
        const VorelGDI::CTransparencyNone none;
        auto dialog = Open(null ? nullptr : &none);
        EXPECT_EQ(dialog->GetKind(), PropertyTrans::None);
        EXPECT_EQ(dialog->GetTypeBox()->currentIndex(), PropertyTrans::None);
        EXPECT_FALSE(dialog->GetEditButton()->isEnabled());
        EXPECT_TRUE(dialog->GetSolidPage()->isHidden());
        EXPECT_TRUE(dialog->GetGradientPage()->isHidden());
        EXPECT_TRUE(dialog->GetBitmapPage()->isHidden());
        std::unique_ptr<VorelGDI::CFill> result = Result(*dialog);
        // A null start still gives a real object back, whose kind can be asked for.
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->GetKind(), VorelGDI::CFill::Kind::TransparencyNone);
        EXPECT_TRUE(dialog->GetBounds().IsRectEmpty());
    }
}

// The solid page: 50 % is grey 127; a typed value above 100 is 100; the
// slider and the edit follow each other.
TEST_F(PropertyTransTest, TheSolidPageKeepsItsPercentage)
{
    // 25 percent is 63.75, taken as 64, so grey 191; that reads back as 25.1 and shows as 25
    // again.
    const VorelGDI::CTransparencyFlat quarter(PropertyTrans::PercentToGrey(25));
    auto dialog = Open(&quarter);
    PropertyTransSolid& page = *dialog->GetSolidPage();
    EXPECT_EQ(dialog->GetKind(), PropertyTrans::Solid);
    EXPECT_EQ(page.GetPercent(), 25);
    EXPECT_EQ(page.GetSlider()->value(), 25);
    page.GetPercentEdit()->setText(QStringLiteral("50"));
    // setText only fills the box; calling the handler stands for the user finishing the edit.
    page.OnPercentEdited();
    EXPECT_EQ(page.GetSlider()->value(), 50);
    EXPECT_EQ(page.GetTransparency().GetLevel(), 127);
    page.GetPercentEdit()->setText(QStringLiteral("150"));
    page.OnPercentEdited();
    EXPECT_EQ(page.GetPercent(), 100);
    // No handler is called this time: the slider's own change has to carry 40 over to the edit.
    page.GetSlider()->setValue(40);
    EXPECT_EQ(page.GetPercentEdit()->text(), QStringLiteral("40"));
    std::unique_ptr<VorelGDI::CFill> result = Result(*dialog);
    ASSERT_EQ(result->GetKind(), VorelGDI::CFill::Kind::TransparencyFlat);
    EXPECT_EQ(static_cast<VorelGDI::CTransparencyFlat&>(*result).GetLevel(), PropertyTrans::PercentToGrey(40));
    EXPECT_EQ(dialog->GetBounds(), kBox);
}

// The percentage takes digits only: typed letters leave the transparency
// as it was.
TEST_F(PropertyTransTest, ThePercentageRefusesLetters)
{
    const VorelGDI::CTransparencyFlat quarter(PropertyTrans::PercentToGrey(25));
    auto dialog = Open(&quarter);
    PropertyTransSolid& page = *dialog->GetSolidPage();
    page.GetPercentEdit()->selectAll();
    // Real key events are needed because setText bypasses the input checks of a Qt line edit. With
    // all the text selected, any letter let through would replace the 25.
    QTest::keyClicks(page.GetPercentEdit(), QStringLiteral("ab"));
    QTest::keyClick(page.GetPercentEdit(), Qt::Key_Return);
    EXPECT_EQ(page.GetPercent(), 25);
    EXPECT_EQ(page.GetTransparency().GetLevel(), PropertyTrans::PercentToGrey(25));
}

// The gradient page shows the ends' percentages; another kind keeps the key
// colours and the values; an edited end changes its key colour only.
TEST_F(PropertyTransTest, TheGradientPageKeepsItsEndsAcrossKinds)
{
    const VorelGDI::CTransparencyLinear gradient = Gradient(255, 0);
    auto dialog = Open(&gradient);
    PropertyTransFountain& page = *dialog->GetGradientPage();
    EXPECT_EQ(dialog->GetKind(), PropertyTrans::Gradient);
    EXPECT_TRUE(dialog->GetEditButton()->isEnabled());
    EXPECT_EQ(page.GetFrom(), 0);
    EXPECT_EQ(page.GetTo(), 100);
    page.OnTypeChanged(PropertyTransFountain::Conical);
    EXPECT_EQ(page.GetType(), PropertyTransFountain::Conical);
    EXPECT_EQ(page.GetTypeBox()->currentIndex(), PropertyTransFountain::Conical);
    EXPECT_EQ(page.GetFrom(), 0);
    EXPECT_EQ(page.GetTo(), 100);
    // The argument true picks the starting end. 250 is cut to 100 percent, which is grey 0.
    page.GetEdgeEdit(true)->setText(QStringLiteral("250"));
    page.OnEdgeEdited(true);
    EXPECT_EQ(page.GetFrom(), 100);
    std::unique_ptr<VorelGDI::CFill> result = Result(*dialog);
    ASSERT_EQ(result->GetKind(), VorelGDI::CFill::Kind::TransparencyConical);
    const VorelGDI::ColourIntPairs& pairs = static_cast<VorelGDI::CFillGradient&>(*result).GetColourIntPairs();
    ASSERT_EQ(pairs.GetCount(), 2);
    // The edit took the first stop from 255 to 0; the second was 0 from the start, so both levels
    // now match.
    EXPECT_EQ(static_cast<const VorelGDI::CMonoColour&>(pairs.GetColour(0)).GetLevel(), 0);
    EXPECT_EQ(static_cast<const VorelGDI::CMonoColour&>(pairs.GetColour(1)).GetLevel(), 0);
    EXPECT_EQ(dialog->GetBounds(), kBox);
}

// A gradient the page makes, on choosing Gradient or another kind, lies over
// the box the dialog reports, so that applied to an object it spans the
// object rather than running on far past it.
TEST_F(PropertyTransTest, ANewGradientSpansTheBoxItIsAppliedOver)
{
    // Lies away from the origin, so that a gradient left at (0, 0) would not fall inside it by
    // luck.
    const CRect objectBox(144000, 72000, 360000, 216000);
    const VorelGDI::CTransparencyNone none;
    struct Case
    {
        const VorelGDI::CFill* start;
        int type; // the kind chosen on the page, -1 for none
    };
    VorelGDI::CTransparencyLinear across = Gradient(255, 0);
    // Gradient draws its line for kBox, so it is moved to the top edge of this box to start out
    // fitting the object.
    across.SetControlPoints(CPoint(objectBox.left, objectBox.top), CPoint(objectBox.right, objectBox.top));
    for (const Case c : {Case{&none, -1}, Case{&across, PropertyTransFountain::Ellipse},
                         Case{&across, PropertyTransFountain::Conical}, Case{&none, PropertyTransFountain::Ellipse}}) {
        auto dialog = std::make_unique<PropertyTrans>(&m_site.GetDocument());
        dialog->SetTransparency(c.start, objectBox);
        ASSERT_TRUE(dialog->InitDialog());
        dialog->OnKindChanged(PropertyTrans::Gradient);
        if (c.type >= 0)
            dialog->GetGradientPage()->OnTypeChanged(c.type);
        std::unique_ptr<VorelGDI::CFill> result = Result(*dialog);
        // The control points are measured against the box the dialog reports rather than
        // objectBox, because fill and box are handed back as a pair.
        const CRect bounds = dialog->GetBounds();
        const std::vector<CPoint> controls = result->GetControls();
        ASSERT_FALSE(controls.empty()) << c.type;
        int reach = 0;
        for (const CPoint& point : controls) {
            EXPECT_TRUE(point.x >= bounds.left && point.x <= bounds.right && point.y >= bounds.top &&
                        point.y <= bounds.bottom)
                << c.type << ": " << point.x << "," << point.y;
            reach = std::max({reach, std::abs(point.x - controls[0].x), std::abs(point.y - controls[0].y)});
        }
        // Lying inside the box is not enough, as control points all in one spot would pass. The
        // farthest must also be half the shorter side away from the first, which is 72000 in a box
        // of 216000 by 144000.
        EXPECT_GE(reach, std::min(bounds.Width(), bounds.Height()) / 2) << c.type;
    }
}

// The none swatch gives a none transparency; a gallery swatch its gradient
// on the default box, its ends shown.
TEST_F(PropertyTransTest, SwatchesSetTheGradientPage)
{
    AppTransTableGradient& gallery = GetAppTransTableGradient();
    // Loaded before the new entry is added, so that the entry comes last and its index is the
    // count less one.
    gallery.EnsureLoaded();
    const VorelGDI::CTransparencyLinear mine = Gradient(200, 50);
    gallery.Add(mine);
    const int entry = gallery.GetCount() - 1;
    auto dialog = Open(&mine);
    PropertyTransFountain& page = *dialog->GetGradientPage();
    // Cell 0 is the none swatch, so gallery entry n sits in cell n + 1. Opening on a gradient
    // equal to an entry selects that entry's cell.
    EXPECT_EQ(page.GetSwatchSelection(), entry + 1);
    EXPECT_EQ(page.GetSwatch()->GetCellCount(), gallery.GetCount() + 1);
    page.OnSwatchPicked(0);
    EXPECT_TRUE(page.GetTransparency().IsNone());
    page.OnSwatchPicked(entry + 1);
    EXPECT_EQ(page.GetFrom(), PropertyTrans::GreyToPercent(200));
    EXPECT_EQ(page.GetTo(), PropertyTrans::GreyToPercent(50));
    EXPECT_EQ(page.GetBox(), CRect(0, 0, 1000, 1000));
    page.OnSwatchPicked(0);
    std::unique_ptr<VorelGDI::CFill> result = Result(*dialog);
    EXPECT_EQ(result->GetKind(), VorelGDI::CFill::Kind::TransparencyNone);
    // The gallery is shared across the program, so an entry left behind would change what later
    // tests find in it.
    gallery.RemoveAt(entry);
}

// Edit opens the gradient editor on the page's transparency; an elliptical
// or conical gradient keeps its kind and takes the edited colours.
TEST_F(PropertyTransTest, EditTakesTheEditorsColours)
{
    VorelGDI::CTransparencyConical conical;
    conical.SetColourIntPairs(Gradient(255, 0).GetColourIntPairs());
    auto dialog = Open(&conical);
    // Has to be in place before OnEdit, which opens the editor. The callback gets the editor's
    // window and changes it before the OK answer is given.
    ScriptedDialogs scripted;
    scripted.AnswerOK([](QWidget& window) {
        auto& editor = dynamic_cast<ObjectFill&>(window);
        EXPECT_TRUE(editor.IsTransparency());
        editor.SelectStop(0);
        editor.SetStopColour(VorelGDI::CMonoColour(100));
    });
    dialog->OnEdit();
    EXPECT_EQ(scripted.GetShown().back(), QStringLiteral("ObjectFill"));
    const VorelGDI::CFill& edited = dialog->GetGradientPage()->GetTransparency();
    EXPECT_EQ(edited.GetKind(), VorelGDI::CFill::Kind::TransparencyConical);
    // Only stop 0 was recoloured: grey 100 is 155 * 100 / 255 = 60.8, shown as 61 percent.
    EXPECT_EQ(dialog->GetGradientPage()->GetFrom(), PropertyTrans::GreyToPercent(100));
}

// With the kind locked the list cannot change it; the page's values can.
TEST_F(PropertyTransTest, ALockedKindStays)
{
    auto dialog = std::make_unique<PropertyTrans>(&m_site.GetDocument());
    dialog->SetKindLocked(true);
    const VorelGDI::CTransparencyFlat flat(255);
    dialog->SetTransparency(&flat, kBox);
    ASSERT_TRUE(dialog->InitDialog());
    EXPECT_FALSE(dialog->GetTypeBox()->isEnabled());
    // Called directly, past the disabled list, to show that the handler itself keeps the kind.
    dialog->OnKindChanged(PropertyTrans::Gradient);
    EXPECT_EQ(dialog->GetKind(), PropertyTrans::Solid);
    dialog->GetSolidPage()->OnSliderMoved(30);
    std::unique_ptr<VorelGDI::CFill> result = Result(*dialog);
    EXPECT_EQ(static_cast<VorelGDI::CTransparencyFlat&>(*result).GetLevel(), PropertyTrans::PercentToGrey(30));
}

// Changing the kind shows its page; the bitmap page with nothing chosen
// gives none.
TEST_F(PropertyTransTest, TheKindChoosesThePage)
{
    auto dialog = Open(nullptr);
    dialog->OnKindChanged(PropertyTrans::Gradient);
    EXPECT_FALSE(dialog->GetGradientPage()->isHidden());
    EXPECT_TRUE(dialog->GetEditButton()->isEnabled());
    dialog->OnKindChanged(PropertyTrans::Bitmap);
    EXPECT_FALSE(dialog->GetBitmapPage()->isHidden());
    EXPECT_TRUE(dialog->GetGradientPage()->isHidden());
    EXPECT_FALSE(dialog->GetEditButton()->isEnabled());
    std::unique_ptr<VorelGDI::CFill> result = Result(*dialog);
    EXPECT_EQ(result->GetKind(), VorelGDI::CFill::Kind::TransparencyNone);
    // The kBox given on opening is not kept: an empty bitmap page reports this default box, while
    // the None kind reports an empty one.
    EXPECT_EQ(dialog->GetBounds(), CRect(0, 0, 1000, 1000));
}

/*
 * Checks the built-in fill tables and the flyouts that offer fills as clickable swatches. A flyout
 * test usually passes the current choice to Init, queues an answer with ScriptedDialogs and then
 * calls TrackFlyout, which runs that answer and returns whether something was chosen. The answer
 * has to be queued first, since control comes back only once the flyout has closed. MixedTable
 * supplies entries of several kinds, and g_edited decides what the scripted gradient editor
 * returns.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/mfc/CException.h"
#include "platform/ui/services/DialogService.h"
#include "settings/AppFillTables.h"
#include "settings/SchemeColour.h"
#include "ui/controls/FillSwatch.h"
#include "ui/controls/FillSwatchCell.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "ui/GradientEditorHook.h"
#include "ui/LinearSwatchFlyout.h"

namespace {

// Takes a one-based entry number while GetFill counts from zero, so 19 reads index 18. The cast is
// unchecked, so the entry must be a CFillSolid.
CString NameAt(FillTable& table, int oneBased)
{
    return static_cast<VorelGDI::CFillSolid*>(table.GetFill(oneBased - 1))->GetColour().GetName();
}

// A table with entries of several kinds, as a gallery may hold.
class MixedTable : public FillTable
{
protected:
    // The order matters, because tests refer to entries by index: the solid at 0, a linear fill
    // with its own colours and points at 1, a transparency at 2 and a default linear fill at 3.
    void Load() override
    {
        Append(new VorelGDI::CFillSolid(0x0000FF));
        VorelGDI::ColourIntPairs pairs;
        pairs.Add(0, VorelGDI::CRGBColour(0x112233));
        pairs.Add(10000, VorelGDI::CRGBColour(0x445566));
        auto* linear = new VorelGDI::CFillLinear(pairs);
        linear->SetControlPoints(CPoint(10, 20), CPoint(30, 40));
        Append(linear);
        Append(new VorelGDI::CTransparencyLinear);
        Append(new VorelGDI::CFillLinear);
    }
};

// Borrowed from the test, which owns the fill. Null makes ScriptedEditor behave as if the user had
// cancelled.
VorelGDI::CFillLinear* g_edited = nullptr;

// Returns a clone, so the caller's object is separate from the one the test owns. It also checks
// that the flyout supplies a fill to start from even when Init was given none.
VorelGDI::CFillLinear* ScriptedEditor(DornelDoc*, QWidget*, const VorelGDI::CFillLinear* fill, bool)
{
    EXPECT_NE(fill, nullptr);
    return g_edited ? g_edited->Clone() : nullptr;
}

} // namespace

// Pins the order of the palette as well as its size. The names checked show runs of 18 that turn
// back: entries 19 to 36 go from 01-01 up to 01-18, then 37 to 54 go from 02-18 down to 02-01, so
// the two entries at the turn both end in 18.
TEST(AppFillTables, BuiltInContents)
{
    FillTable& palette = GetAppFillTableSolid();
    ASSERT_EQ(palette.GetCount(), 324);
    EXPECT_EQ(NameAt(palette, 1).ToQString(), QStringLiteral("Black"));
    EXPECT_EQ(static_cast<VorelGDI::CFillSolid*>(palette.GetFill(0))->GetColour().GetRGB(), 0u);
    EXPECT_EQ(static_cast<VorelGDI::CFillSolid*>(palette.GetFill(1))->GetColour().GetRGB(), 0xFFFFFFu);
    EXPECT_EQ(NameAt(palette, 10).ToQString(), QStringLiteral("10% Black"));
    EXPECT_EQ(NameAt(palette, 19).ToQString(), QStringLiteral("Vorel 01-01"));
    EXPECT_EQ(NameAt(palette, 36).ToQString(), QStringLiteral("Vorel 01-18"));
    EXPECT_EQ(NameAt(palette, 37).ToQString(), QStringLiteral("Vorel 02-18"));
    EXPECT_EQ(NameAt(palette, 54).ToQString(), QStringLiteral("Vorel 02-01"));
    EXPECT_EQ(NameAt(palette, 307).ToQString(), QStringLiteral("Warm Gray 01"));
    EXPECT_EQ(NameAt(palette, 316).ToQString(), QStringLiteral("Cool Gray 09"));
    EXPECT_EQ(NameAt(palette, 324).ToQString(), QStringLiteral("Cool Gray 01"));
    EXPECT_THROW(palette.GetFill(324), CInvalidArgException);

    FillTable& linear = GetAppFillTableLinear();
    ASSERT_EQ(linear.GetCount(), 10);
    for (int i = 0; i < linear.GetCount(); ++i) {
        const auto* fill = dynamic_cast<VorelGDI::CFillLinear*>(linear.GetFill(i));
        ASSERT_NE(fill, nullptr);
        const VorelGDI::ColourIntPairs& pairs = fill->GetColourIntPairs();
        ASSERT_EQ(pairs.GetCount(), 2);
        EXPECT_EQ(pairs.GetPosition(0), 1250);
        EXPECT_EQ(pairs.GetPosition(1), 3750);
        for (int p = 0; p < 2; ++p) {
            // Wants each of the three bytes below 255. The last shift has no mask, so a stray bit
            // above the third byte would fail too.
            const DWORD rgb = pairs.GetColour(p).GetRGB();
            EXPECT_LT(rgb & 0xFF, 255u);
            EXPECT_LT((rgb >> 8) & 0xFF, 255u);
            EXPECT_LT(rgb >> 16, 255u);
        }
    }
    // Twenty each of linear, elliptical and conical transparencies.
    FillTable& transparencies = GetAppTransTableGradient();
    ASSERT_EQ(transparencies.GetCount(), 60);
    EXPECT_NE(dynamic_cast<VorelGDI::CTransparencyLinear*>(transparencies.GetFill(0)), nullptr);
    EXPECT_EQ(dynamic_cast<VorelGDI::CTransparencyLinear*>(transparencies.GetFill(20)), nullptr);
}

// Equality is by value: blue is a separate object that matches entry 0. After Add the count is
// still 4 and Find gives 3, so the old entry went and the others moved down by one.
TEST(FillTable, AddMovesAnEqualEntryToTheEnd)
{
    MixedTable table;
    const VorelGDI::CFillSolid blue(0x0000FF);
    EXPECT_EQ(table.Find(blue), 0);
    table.Add(blue);
    EXPECT_EQ(table.GetCount(), 4);
    EXPECT_EQ(table.Find(blue), 3);
}

// The swatch at a grid position, clicked as the user clicks it.
static void ClickSwatch(FillSwatchFlyout& flyout, int position)
{
    FillSwatch* grid = flyout.GetGrid();
    ASSERT_NE(grid, nullptr);
    grid->SetCurSel(position); // scrolled into view
    // Clears the selection that was needed only for scrolling, so the pick has to come from the
    // click.
    grid->SetCurSel(-1);
    // Read after the scrolling, which decides where the cell lies in the viewport.
    const QPoint centre = grid->GetCellRect(position).center();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre);
}

// The return value and GetChosenColour must be read together: null after true means the none
// swatch was picked, while false leaves the initial colour in place.
TEST(FillSwatchFlyout, GivesThePickedColourOrNone)
{
    ScriptedDialogs script;
    const VorelGDI::CRGBColour initial(0x123456);
    {
        // The fourth and fifth arguments switch on the scheme colours and the none swatch. With
        // both 0 the cells are the palette alone, so cell 1 is its second entry.
        FillSwatchFlyout flyout(nullptr, 1, 1, 0, 0, 0);
        flyout.Init(1, CRect(0, 0, 136, 136), nullptr, &initial);
        ASSERT_NE(flyout.GetChosenColour(), nullptr);
        EXPECT_EQ(flyout.GetChosenColour()->GetRGB(), 0x123456u);
        UINT notified = 0;
        QObject::connect(&flyout, &FillSwatchFlyout::Chosen, [&](UINT id) { notified = id; });
        // The palette's white, clicked.
        script.AnswerOK([](QWidget& window) { ClickSwatch(static_cast<FillSwatchFlyout&>(window), 1); });
        EXPECT_TRUE(flyout.TrackFlyout(100, 100, nullptr));
        EXPECT_EQ(flyout.GetCellCount(), 324);
        ASSERT_NE(flyout.GetChosenColour(), nullptr);
        EXPECT_EQ(flyout.GetChosenColour()->GetRGB(), 0xFFFFFFu);
        EXPECT_EQ(notified, 1u);
        EXPECT_EQ(flyout.width(), 136);
        // The grid fills the flyout less its border, above the button.
        ASSERT_NE(flyout.GetGrid(), nullptr);
        // A border of 6 on both sides of 136 leaves 124 across. Downwards the grid ends at 6 + 101
        // = 107, a gap of 3 leads to the button at 110, and that ends at 130, again 6 from the
        // edge.
        EXPECT_EQ(flyout.GetGrid()->geometry(), QRect(6, 6, 124, 101));
        EXPECT_EQ(flyout.GetMoreButton()->geometry(), QRect(6, 110, 124, 20));
        EXPECT_EQ(flyout.GetGrid()->GetCellSize(), QSize(20, 20));
        // Tracking again shows the same grid, built once.
        FillSwatch* grid = flyout.GetGrid();
        script.AnswerCancel();
        EXPECT_FALSE(flyout.TrackFlyout(100, 100, nullptr));
        // The same pointer and a single child show that no second grid was built, and the
        // unchanged cell count that the palette was not appended again.
        EXPECT_EQ(flyout.GetGrid(), grid);
        EXPECT_EQ(flyout.findChildren<FillSwatch*>().size(), 1);
        EXPECT_EQ(flyout.GetCellCount(), 324);
    }
    {
        // Dismissed: the colour stays the initial one.
        FillSwatchFlyout flyout(nullptr, 1, 1, 0, 0, 0);
        flyout.Init(1, CRect(0, 0, 136, 136), nullptr, &initial);
        script.AnswerCancel();
        EXPECT_FALSE(flyout.TrackFlyout(0, 0, nullptr));
        EXPECT_EQ(flyout.GetChosenColour()->GetRGB(), 0x123456u);
    }
    {
        // The "none" swatch comes first and chooses no colour.
        FillSwatchFlyout flyout(nullptr, 1, 1, 0, 1, 0);
        flyout.Init(1, CRect(0, 0, 136, 136), nullptr, &initial);
        script.AnswerOK([](QWidget& window) { ClickSwatch(static_cast<FillSwatchFlyout&>(window), 0); });
        EXPECT_TRUE(flyout.TrackFlyout(0, 0, nullptr));
        EXPECT_EQ(flyout.GetCellCount(), 325);
        EXPECT_EQ(flyout.GetChosenColour(), nullptr);
        ASSERT_NE(flyout.GetMoreButton(), nullptr);
        EXPECT_EQ(flyout.GetMoreButton()->text(), QStringLiteral("More Colors..."));
    }
    {
        // Without the colour selector's library, "More Colors..." does
        // nothing and the flyout stays open.
        FillSwatchFlyout flyout(nullptr, 1, 1, 0, 0, 0);
        flyout.Init(1, CRect(0, 0, 136, 136), nullptr, &initial);
        // The scripted click runs before the cancel. Had it ended the flyout with a choice,
        // TrackFlyout would return true.
        script.AnswerCancel([](QWidget& window) { static_cast<FillSwatchFlyout&>(window).GetMoreButton()->click(); });
        EXPECT_FALSE(flyout.TrackFlyout(0, 0, nullptr));
        EXPECT_EQ(flyout.GetChosenColour()->GetRGB(), 0x123456u);
    }
}

// With show-scheme the site's scheme colours come first (after "none"):
// eleven in a site of kind 1, five otherwise; then the site's own palette.
TEST(FillSwatchFlyout, SchemeColoursThenTheSitesPalette)
{
    auto document = std::make_unique<DornelDoc>();
    ColourScheme scheme;
    // Gives each scheme entry its own grey, 0x010101 for entry 0 and 0x0B0B0B for entry 10, so the
    // colour tells which entry a cell shows.
    for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
        const VorelGDI::CRGBColour colour(0x010101u * (i + 1));
        scheme.SetColour(i, &colour);
    }
    document->ApplyColourScheme(scheme, 7);
    // A palette of its own: one entry fewer than the application's.
    document->GetColourTable()->RemoveAt(0);
    // The size tells the palettes apart: the cell totals below come out right only if the flyout
    // used the document's table.
    const int palette = document->GetColourTable()->GetCount();
    ASSERT_EQ(palette, GetAppFillTableSolid().GetCount() - 1);

    // One combination of switches and the scheme cells it should give. showNone is also added to
    // positions, so it must be 0 or 1.
    struct Row
    {
        int mode, showScheme, showNone, schemeCells;
    };
    for (const Row& row : {Row{1, 1, 0, 11}, Row{0, 1, 0, 5}, Row{2, 1, 1, 5}, Row{1, 0, 1, 0}, Row{1, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "mode " << row.mode << " scheme " << row.showScheme << " none "
                                        << row.showNone);
        // Has to be set before Init, because the scheme cell count that depends on it is checked
        // straight afterwards.
        document->GetKeyValues().m_nDocMode = row.mode;
        ScriptedDialogs script;
        FillSwatchFlyout flyout(document.get(), 1, 1, row.showScheme, row.showNone, 0);
        flyout.Init(7, CRect(0, 0, 136, 136), nullptr, nullptr);
        EXPECT_EQ(flyout.GetSchemeColourCount(), row.schemeCells);
        // For the row {2, 1, 1, 5} the none cell is 0, the scheme cells are 1 to 5 and the palette
        // starts at 6, giving 1 + 5 + 323 = 329 cells.
        const int firstScheme = row.showNone;
        const int firstPalette = firstScheme + row.schemeCells;
        // The last scheme cell, or the first palette cell when none.
        const int picked = row.schemeCells ? firstPalette - 1 : firstPalette;
        script.AnswerOK([&](QWidget& window) { ClickSwatch(static_cast<FillSwatchFlyout&>(window), picked); });
        EXPECT_TRUE(flyout.TrackFlyout(0, 0, nullptr));
        EXPECT_EQ(flyout.GetCellCount(), row.showNone + row.schemeCells + palette);
        if (row.showNone)
            EXPECT_NE(dynamic_cast<const VorelGDI::CFillNone*>(flyout.GetCellFill(0)), nullptr);
        for (int i = 0; i < row.schemeCells; ++i) {
            const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(flyout.GetCellFill(firstScheme + i));
            ASSERT_NE(solid, nullptr);
            // The cell holds the scheme entry itself: its index names the entry, and GetRGB gives
            // the colour the scheme has for it.
            const auto* entry = dynamic_cast<const SchemeColour*>(&solid->GetColour());
            ASSERT_NE(entry, nullptr) << "cell " << firstScheme + i;
            EXPECT_EQ(entry->GetIndex(), i);
            EXPECT_EQ(solid->GetColour().GetRGB(), 0x010101u * DWORD(i + 1));
        }
        for (int i : {0, palette - 1})
            EXPECT_TRUE(*flyout.GetCellFill(firstPalette + i) == *document->GetColourTable()->GetFill(i)) << i;
        ASSERT_NE(flyout.GetChosenColour(), nullptr);
        if (row.schemeCells) {
            const auto* chosen = dynamic_cast<const SchemeColour*>(flyout.GetChosenColour());
            ASSERT_NE(chosen, nullptr) << "a scheme swatch gives the scheme entry, not its colour";
            EXPECT_EQ(chosen->GetIndex(), row.schemeCells - 1);
        } else {
            EXPECT_EQ(dynamic_cast<const SchemeColour*>(flyout.GetChosenColour()), nullptr);
        }
    }
}

// A grid taller than the flyout scrolls; a click on its scroll bar is not a
// click outside.
TEST(FillSwatchFlyout, TheScrollBarIsPartOfTheFlyout)
{
    FillSwatchFlyout flyout(nullptr, 1, 1, 0, 0, 0);
    flyout.Init(1, CRect(0, 0, 136, 136), nullptr, nullptr);
    // InitModal prepares the flyout without waiting for an answer as TrackFlyout does, so the test
    // can examine it while open. Pending events are then processed before the scroll bar's
    // visibility and position are read.
    ASSERT_TRUE(flyout.InitModal());
    flyout.show();
    QCoreApplication::processEvents();
    FillSwatch* grid = flyout.GetGrid();
    ASSERT_NE(grid, nullptr);
    QScrollBar* bar = grid->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible()) << "324 swatches do not fit";
    EXPECT_TRUE(flyout.IsOnGridScrollBar(bar->mapToGlobal(bar->rect().center())));
    EXPECT_FALSE(flyout.IsOnGridScrollBar(grid->viewport()->mapToGlobal(grid->GetCellRect(0).center())));
    flyout.EndFlyout(false);
}

// Lays out the same mixed table in two ways. The fill flyout leaves cells 0 and 2 null, so callers
// must test what GetCellFill returns; the transparency flyout closes the gaps, so table entry 2
// becomes its cell 0.
TEST(LinearSwatchFlyout, ListsTheLinearEntriesOfItsKind)
{
    ScriptedDialogs script;
    MixedTable table;
    {
        LinearFillSwatchFlyout flyout(nullptr, &table, true, 0);
        VorelGDI::CFillLinear current; // equal to the table's last entry
        flyout.Init(1, CRect(0, 0, 224, 240), nullptr, &current);
        flyout.SetXPMode(true);
        script.AnswerOK([](QWidget& window) {
            EXPECT_TRUE(static_cast<LinearFillSwatchFlyout&>(window).ChooseCell(1));
        });
        EXPECT_TRUE(flyout.TrackFlyout(0, 0, nullptr));
        // Fills keep their table positions; other kinds leave gaps.
        EXPECT_EQ(flyout.GetCellCount(), 4);
        EXPECT_EQ(flyout.GetCellFill(0), nullptr);
        EXPECT_EQ(flyout.GetCellFill(2), nullptr);
        EXPECT_NE(flyout.GetCellFill(3), nullptr);
        // The mark is found by equality: current is a local object, yet cell 3, the default linear
        // fill, is marked.
        EXPECT_EQ(flyout.GetMarkedCell(), 3);
        const auto* chosen = dynamic_cast<const VorelGDI::CFillLinear*>(flyout.GetChosenFill());
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->GetColourIntPairs().GetColour(0).GetRGB(), 0x112233u);
        EXPECT_EQ(chosen->GetStart(), CPoint(10, 20));
    }
    {
        LinearTransSwatchFlyout flyout(nullptr, &table, false, 0);
        flyout.SetResetControls(true);
        flyout.Init(1, CRect(0, 0, 224, 240), nullptr, nullptr);
        script.AnswerCancel();
        EXPECT_FALSE(flyout.TrackFlyout(0, 0, nullptr));
        EXPECT_EQ(flyout.GetChosenFill(), nullptr);
        // Transparencies are packed from the first position.
        ASSERT_EQ(flyout.GetCellCount(), 1);
        const auto* cell = dynamic_cast<const VorelGDI::CTransparencyLinear*>(flyout.GetCellFill(0));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetStart(), CPoint(0, 0));
        EXPECT_EQ(cell->GetEnd(), CPoint(1000, 1000));
    }
}

TEST(LinearSwatchFlyout, MoreOpensTheGradientEditor)
{
    ScriptedDialogs script;
    MixedTable table;
    // The editor hook is global, so it is cleared again near the end, and the last part depends on
    // that cleared state.
    SetGradientEditor(&ScriptedEditor);
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0xABCDEF));
    pairs.Add(10000, VorelGDI::CRGBColour(0x000000));
    auto edited = std::make_unique<VorelGDI::CFillLinear>(pairs);
    g_edited = edited.get();
    {
        LinearFillSwatchFlyout flyout(nullptr, &table, false, 0);
        flyout.Init(1, CRect(0, 0, 224, 240), nullptr, nullptr);
        script.AnswerCancel([](QWidget& window) { static_cast<LinearFillSwatchFlyout&>(window).GetMoreButton()->click(); });
        // True although the script cancels: the editor returned a fill, and that ended the flyout
        // as a choice first.
        EXPECT_TRUE(flyout.TrackFlyout(0, 0, nullptr));
        ASSERT_NE(flyout.GetChosenFill(), nullptr);
        EXPECT_TRUE(*flyout.GetChosenFill() == *edited);
    }
    {
        // The editor cancelled: the flyout stays open until dismissed.
        g_edited = nullptr;
        LinearFillSwatchFlyout flyout(nullptr, &table, false, 0);
        flyout.Init(1, CRect(0, 0, 224, 240), nullptr, nullptr);
        script.AnswerCancel([](QWidget& window) { static_cast<LinearFillSwatchFlyout&>(window).GetMoreButton()->click(); });
        EXPECT_FALSE(flyout.TrackFlyout(0, 0, nullptr));
        EXPECT_EQ(flyout.GetChosenFill(), nullptr);
    }
    SetGradientEditor(nullptr);
    LinearFillSwatchFlyout without(nullptr, &table, false, 0);
    without.Init(1, CRect(0, 0, 224, 240), nullptr, nullptr);
    script.AnswerCancel();
    // The result is ignored. Tracking runs only so that the flyout has been set up before it is
    // asked for its button.
    without.TrackFlyout(0, 0, nullptr);
    EXPECT_EQ(without.GetMoreButton(), nullptr);
}

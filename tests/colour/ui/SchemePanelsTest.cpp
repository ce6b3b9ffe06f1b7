/*
 * These tests drive the colour scheme designer's panel widgets with simulated mouse input and read
 * back colours, pixels and notifications. A recording store takes the designer's place: the panels
 * report colour changes and drops to it, and it ends the drag itself before noting the drop point.
 * Most expectations rest on row arithmetic, so each widget is given a fixed size before any point
 * in it is probed. Flyouts opened by a click are answered by a script that must be in place before
 * the click. The last test compares rendered pictures with stored golden images.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <vector>

#include "colour/ui/BaseColourTransferStore.h"
#include "colour/ui/ColourPanel.h"
#include "colour/ui/SchemeMapPanel.h"
#include "colour/ui/SchemePanel.h"
#include "model/GoldenImage.h"
#include "model/ColourScheme.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/ui/services/DialogService.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

// What the panels tell their designer.
class RecordingStore : public BaseColourTransferStore
{
public:
    std::vector<DWORD> changed;
    std::vector<QPoint> drops;
    // The panel's value when OnColourChanged was called.
    std::vector<DWORD> valueAtChange;
    // Stays null in the tests that don't look at the order of notification; then only the colours
    // are recorded.
    const ColourPanel* panel = nullptr;

    void OnColourChanged(DWORD rgb) override
    {
        // Runs while the panel is still inside its setter, so reading the panel here shows whether
        // the new value has been stored yet.
        changed.push_back(rgb);
        if (panel)
            valueAtChange.push_back(panel->GetColour());
    }
    void CancelColourDrag() override { EndColourDrag(); }
    void DropColour(const QPoint& screen) override
    {
        // The store holds the drag state, so it has to end the drag here for IsDragging to be
        // false after the release.
        EndColourDrag();
        drops.push_back(screen);
    }
};

// An empty slot gives 0xFFFFFFFF, which no colour in these tests can equal because they all fit in
// 24 bits.
DWORD SlotOf(const ColourScheme& scheme, UINT slot)
{
    return scheme.GetColour(slot) ? scheme.GetColour(slot)->GetRGB() : 0xFFFFFFFFu;
}

TEST(ColourDrag, APanelTellsItsDesignerOnlyWhenSetAndDropsWhereReleased)
{
    RecordingStore store;
    ColourPanel panel(&store);
    store.panel = &panel;
    panel.resize(40, 20);
    panel.show();
    // This setter changes the value silently; SetColour below is the one that notifies.
    panel.SetColourValue(0x112233);
    EXPECT_TRUE(store.changed.empty());
    panel.SetColour(0x445566);
    EXPECT_EQ(store.changed, std::vector<DWORD>{0x445566});
    EXPECT_EQ(store.valueAtChange, std::vector<DWORD>{0x112233}) << "told before the value changes";
    EXPECT_EQ(panel.GetColour(), 0x445566u);

    // The press alone starts the drag and hands the store the panel's colour; no mouse move is
    // needed.
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(store.IsDragging());
    EXPECT_EQ(store.GetDraggedColour(), 0x445566u);
    EXPECT_EQ(store.GetDragKind(), ColourPanel::kDragKind);
    store.UpdateDragCursor();
    ASSERT_TRUE(store.GetCurrentCursor().has_value());
    EXPECT_EQ(store.GetCurrentCursor()->hotSpot(), QPoint(12, 12));
    EXPECT_EQ(store.GetCurrentCursor()->pixmap().size(), QSize(24, 24));
    // Red is in the low byte of a DWORD colour, so 0x445566 appears as red 0x66, green 0x55, blue
    // 0x44. The pixel probed is the cursor's hot spot, in the middle of the 24 by 24 picture.
    EXPECT_EQ(store.GetCurrentCursor()->pixmap().toImage().pixelColor(12, 12), QColor(0x66, 0x55, 0x44));
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(store.drops.size(), 1u);
    EXPECT_EQ(store.drops[0], panel.mapToGlobal(QPoint(10, 10)));
    EXPECT_FALSE(store.IsDragging());
    // A move with no drag shows the arrow.
    store.UpdateDragCursor();
    EXPECT_EQ(store.GetCurrentCursor()->shape(), Qt::ArrowCursor);
}

// The spread's columns tint by the contrast: an odd contrast tints the
// middle column too.
TEST(SchemePanels, SpreadColumnsTintByTheContrast)
{
    RecordingStore store;
    SchemePanel panel(&store);
    panel.resize(100, 60);
    const DWORD colour = 0x406080;
    const struct
    {
        // Tints start at minus the contrast and rise by half of it, rounded down. For 51 the step
        // is 25, giving -51, -26, -1, 24 and 49; for 50 the middle lands exactly on 0.
        int contrast;
        std::vector<int> tints;
    } rows[] = {
        {51, {-51, -26, -1, 24, 49}},
        {50, {-50, -25, 0, 25, 50}},
        {0, {0, 0, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        panel.SetContrast(row.contrast);
        for (int column = 0; column < SchemePanel::kColumns; ++column)
            EXPECT_EQ(panel.GetTintOf(colour, column), VorelGDI::CColour::GetTintedRGB(colour, row.tints[std::size_t(column)]))
                << row.contrast << " column " << column;
    }
    EXPECT_EQ(panel.GetColourAt(10, 10), 0u) << "no spread, no colour";
    // An even contrast leaves the middle column untinted. The panel is 100 wide with 20 pixels per
    // column, so x = 50 falls in column 2 and the checks below read the plain colours.
    panel.SetContrast(50);
    // Three colours take three rows of equal height; six take six.
    panel.SetColours({0x0000FF, 0x00FF00, 0xFF0000});
    EXPECT_EQ(panel.GetColourAt(50, 5), 0x0000FFu);
    EXPECT_EQ(panel.GetColourAt(50, 25), 0x00FF00u);
    EXPECT_EQ(panel.GetColourAt(50, 45), 0xFF0000u);
    // Six rows in a height of 60 are 10 pixels each: y = 59 is the last pixel of row 5 and y = 0
    // the first of row 0, so both outer edges are covered.
    panel.SetColours({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(panel.GetColourAt(50, 59), 6u);
    EXPECT_EQ(panel.GetColourAt(50, 0), 1u);
    // An empty spread paints nothing over the panel's background.
    panel.SetColours({});
    QImage picture(100, 60, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    // Empty render flags leave out the widget's background, which the default flags would draw
    // over the magenta.
    panel.render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(picture.pixelColor(50, 30), QColor(Qt::magenta));
}

TEST(SchemePanels, TheMapShowsSlotsInListOrderAndTakesDrops)
{
    RecordingStore store;
    SchemeMapPanel map(&store);
    map.resize(220, 220);
    map.show();
    // Rows show slots 0 to 6, then 8, 9, 7 and 10.
    const UINT rowSlots[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 7, 10};
    for (int row = 0; row < SchemeMapPanel::kRowCount; ++row) {
        // Each row gets its own value, 0x100 plus the row number, so a wrong slot order shows up
        // as a wrong colour.
        const VorelGDI::CRGBColour colour(0x100 + DWORD(row));
        map.GetScheme()->SetColour(rowSlots[row], &colour);
    }
    for (int row = 0; row < SchemeMapPanel::kRowCount; ++row)
        EXPECT_EQ(map.GetColourAt(5, row * 20 + 10), 0x100u + DWORD(row)) << row;
    // SetColourAt takes a screen position, as a drop delivers it. y = 183 lies in row 9 (180 to
    // 199), which shows slot 7, the background.
    map.SetColourAt(0xABCDEF, map.mapToGlobal(QPoint(5, 9 * 20 + 3)));
    EXPECT_EQ(SlotOf(*map.GetScheme(), ColourScheme::Background), 0xABCDEFu);

    // None of the scheme: the defaults under the name "Default".
    map.SetScheme(nullptr);
    EXPECT_EQ(map.GetScheme()->GetName(), CString(u"Default"));
    EXPECT_EQ(SlotOf(*map.GetScheme(), 10), 0xFFB0B0u);
    EXPECT_EQ(SlotOf(*map.GetScheme(), 7), 0xFFFFFFu);
}

// "None" for the background row: white is stored and the row shows the
// squares of a transparent background; the same colour again changes
// nothing but still drops on the row.
TEST(SchemePanels, TheArrowEditsTheRowThroughTheFlyout)
{
    RecordingStore store;
    SchemeMapPanel map(&store);
    map.resize(220, 220);
    map.show();
    // The default background is already white, so choosing "none" below leaves the stored colour
    // as it was and only the transparent flag tells the two states apart.
    map.SetScheme(nullptr);
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) { static_cast<FillSwatchFlyout&>(window).ChooseCell(0); });
        // The arrow is at the right edge of the row; y = 190 is the middle of row 9.
        QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(map.width() - 5, 9 * 20 + 10));
    }
    EXPECT_EQ(SlotOf(*map.GetScheme(), ColourScheme::Background), 0xFFFFFFu);
    EXPECT_TRUE(map.GetScheme()->GetTransparentBackground());
    EXPECT_EQ(store.drops.size(), 1u) << "the edited row counts as a drop on it";
    EXPECT_FALSE(map.IsBusy());
    QImage picture(220, 220, QImage::Format_RGB32);
    map.render(&picture);
    // y = 184 is just inside row 9, near its top left, where the chequered pattern begins.
    EXPECT_EQ(picture.pixelColor(30, 9 * 20 + 4), QColor(0xCC, 0xCC, 0xCC)) << "the first square is grey";

    // A colour for it again clears the flag.
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto& flyout = static_cast<FillSwatchFlyout&>(window);
            // Takes the first cell with a solid fill instead of a fixed index, so the test doesn't
            // depend on how many other cells come before the colours.
            for (int i = 0; i < flyout.GetCellCount(); ++i)
                if (dynamic_cast<const VorelGDI::CFillSolid*>(flyout.GetCellFill(i))) {
                    flyout.ChooseCell(i);
                    return;
                }
        });
        QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(map.width() - 5, 9 * 20 + 10));
    }
    EXPECT_FALSE(map.GetScheme()->GetTransparentBackground());
    EXPECT_EQ(store.drops.size(), 2u);
}

} // namespace

// The two panels as the designer shows them: the map with each row's
// colour and the chequered squares of a see-through background row, and
// the spread of five colours at contrast 51, its middle column tinted too.
TEST(SchemePanels, GoldenMapWithAClearBackgroundAndSpreadAtContrast51)
{
    RecordingStore store;
    SchemeMapPanel map(&store);
    map.resize(220, 220);
    // Listed by row from the top, not by slot: the white in row 9 goes to slot 7, the background.
    const DWORD rows[] = {0x1B2A41, 0x2F6690, 0x3A7CA5, 0xD9DCD6, 0x81C3D7, 0x6D597A,
                          0xB56576, 0xE56B6F, 0xEAAC8B, 0xFFFFFF, 0x355070};
    const UINT rowSlots[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 7, 10};
    for (int row = 0; row < SchemeMapPanel::kRowCount; ++row) {
        const VorelGDI::CRGBColour colour(rows[row]);
        map.GetScheme()->SetColour(rowSlots[row], &colour);
    }
    // Set after the colours, so the background slot holds white while the flag makes its row show
    // squares.
    map.GetScheme()->SetTransparentBackground(true);
    QImage mapPicture(map.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents and the empty render flags skip the widget background,
    // so without this fill unpainted pixels could differ from the golden picture between runs.
    mapPicture.fill(Qt::white);
    map.render(&mapPicture, QPoint(), QRegion(), QWidget::RenderFlags());
    ExpectMatchesGolden(mapPicture, "schemes/designer-map-clear-background.png");

    SchemePanel spread(&store);
    spread.resize(200, 100);
    // With an odd contrast the middle column is tinted by -1, so the picture also fixes that
    // rounding.
    spread.SetContrast(51);
    spread.SetColours({0x1B2A41, 0x2F6690, 0x3A7CA5, 0x81C3D7, 0xB56576});
    QImage spreadPicture(spread.size(), QImage::Format_RGB32);
    spreadPicture.fill(Qt::white);
    spread.render(&spreadPicture, QPoint(), QRegion(), QWidget::RenderFlags());
    ExpectMatchesGolden(spreadPicture, "schemes/designer-spread-contrast-51.png");
}

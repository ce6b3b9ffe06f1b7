/*
 * Exercises the fill and transparency swatch grids through real widgets: creation, cell
 * bookkeeping, names, context menus, notifications and drawing. Cells are 22 pixels square by
 * default, so the mouse positions used here translate directly into cell numbers. Where a main
 * window matters, a fixture registers one whose command target records the codes, ids and colours
 * it is sent, and the tests compare that record with what the grid's own command handler heard.
 * Drawing is checked by single pixels for the empty fill and by a golden image for whole grids.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <memory>
#include <vector>

#include "model/ColourScheme.h"
#include "model/GoldenImage.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"
#include "settings/SchemeColour.h"
#include "ui/controls/DNSwatchWnd.h"
#include "ui/controls/FillSwatch.h"
#include "ui/controls/FillSwatchCell.h"
#include "ui/controls/SwatchNotify.h"
#include "ui/controls/TransSwatch.h"
#include "ui/controls/TransSwatchCell.h"

namespace {

constexpr UINT kGridId = 31054;

VorelGDI::CFillSolid Solid(BYTE r, BYTE g, BYTE b)
{
    return VorelGDI::CFillSolid(VorelGDI::CRGBColour(r, g, b));
}

// The main window's command target: records every swatch code it hears
// with the fill's colour, and answers the drag cursor.
class MainTarget : public CCmdTarget
{
public:
    // The order of the tests matters, because extra has a different type for each kind of call. A
    // non-null info only asks whether a handler exists, so nothing is recorded and extra is not
    // touched. The update code is dealt with next, where extra is a CCmdUI. Only positive codes
    // get as far as the cast to CmdNotifyInfo.
    bool OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info) override
    {
        // The swatch menus' commands are handled (by the Swatches panel).
        const bool menuCommand = id == FillOrTranSwatch::ID_ADD || id == FillOrTranSwatch::ID_DELETE ||
                                 id == FillOrTranSwatch::ID_EDIT;
        if (info)
            return menuCommand && code <= 0;
        // This has to stand before the return for codes of zero or less: in MFC the update code is
        // -1, and the menu commands would otherwise never be enabled.
        if (code == CN_UPDATE_COMMAND_UI) {
            if (menuCommand)
                static_cast<CCmdUI*>(extra)->Enable(TRUE);
            return menuCommand;
        }
        if (code <= 0)
            return false;
        auto* notify = static_cast<CmdNotifyInfo*>(extra);
        const auto* record = static_cast<const SwatchNotify*>(notify->m_pData);
        // The three vectors grow together, so one position describes one notification in all of
        // them. A test that clears just some of them has to mind that the positions may no longer
        // match.
        heard.push_back(code);
        ids.push_back(id);
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(record->m_pFill);
        // A fill that is not solid, or a null fill pointer, makes the cast yield null and is
        // recorded as 0xFFFFFFFF, which keeps the vectors the same length.
        rgb.push_back(solid ? solid->GetColour().GetRGB() : 0xFFFFFFFF);
        // Only the drag-cursor code gets a result written back; for the others m_lResult stays as
        // the sender set it.
        if (code == VUISwatchWnd::SWN_DRAGCURSOR)
            notify->m_lResult = 17026;
        return true;
    }
    std::vector<int> heard;
    std::vector<UINT> ids;
    std::vector<DWORD> rgb;
};

// A main window whose bars build the named swatch menus.
struct MainWindowFixture
{
    MainWindowFixture() : bars(frame, target)
    {
        VUICommandBars::SetMain(&bars);
        VUIMenuMgr::Instance()->RegisterDefaultMenu(CString(u"DornelFillSwatch"), 1053, 0);
        VUIMenuMgr::Instance()->RegisterDefaultMenu(CString(u"DornelTransSwatch"), 1053, 1);
    }
    // The body of a destructor runs before the members are destroyed, so the main pointer is
    // cleared while bars still exists and no later test can reach a dead object through it.
    ~MainWindowFixture() { VUICommandBars::SetMain(nullptr); }
    // The order of declaration counts: bars is built from frame and target, so it must come after
    // both, and it is then also the first to be destroyed.
    QMainWindow frame;
    MainTarget target;
    VUICommandBars bars;
};

// Creating a second time changes nothing, not even the broadcast flag; the
// second form places the window at the position, whatever the size
// rectangle's corner.
TEST(DNSwatchWnd, IsCreatedOnceWhereAsked)
{
    QWidget parent;
    DNSwatchWnd swatch;
    // The position (5, 7) wins over the rectangle's corner (40, 50), which supplies only the 100
    // by 60 size. No cell size is passed, so the 22 by 22 default applies.
    EXPECT_EQ(swatch.Create(&parent, QPoint(5, 7), QRect(40, 50, 100, 60), 30, 2, kGridId, 1), 1);
    EXPECT_EQ(swatch.geometry(), QRect(5, 7, 100, 60));
    EXPECT_EQ(swatch.GetCellSize(), QSize(22, 22));
    EXPECT_EQ(swatch.GetBroadcast(), 1);
    // Both repeated calls use other forms of Create and pass 0 as the broadcast flag, so the 1
    // read afterwards shows that the refused calls stored nothing.
    EXPECT_EQ(swatch.Create(&parent, QPoint(0, 0), 4, 8, 3, kGridId, 0), 0);
    EXPECT_EQ(swatch.Create(&parent, QPoint(0, 0), QRect(0, 0, 50, 50), 8, 3, kGridId, QSize(20, 20), 0), 0);
    EXPECT_EQ(swatch.GetBroadcast(), 1);
    EXPECT_EQ(swatch.geometry(), QRect(5, 7, 100, 60));

    DNSwatchWnd sized;
    // The form that takes a cell size places the window differently: the rectangle's own corner
    // (10, 10) is kept and the position (1, 1) has no effect.
    EXPECT_EQ(sized.Create(&parent, QPoint(1, 1), QRect(10, 10, 136, 110), 266, 2, kGridId, QSize(20, 20), 0), 1);
    EXPECT_EQ(sized.geometry(), QRect(10, 10, 136, 110));
    EXPECT_EQ(sized.GetCellSize(), QSize(20, 20));
    EXPECT_EQ(sized.GetAppearance().nPositions, 266);
}

// Deleting the third of five cells renumbers the rest in order; finding a
// fill uses the cells' own equality.
TEST(FillSwatch, RenumbersAfterADeletionAndFindsFills)
{
    QWidget parent;
    FillSwatch fills;
    fills.Create(&parent, QPoint(0, 0), QRect(0, 0, 110, 44), 20, 2, kGridId, 0);
    // The cells get the reds 0, 50, 100, 150 and 200. Deleting index 2 removes red 100 and moves
    // red 150 from index 3 to 2, which is what the two searches below look for.
    for (int i = 0; i < 5; ++i)
        fills.AddFill(i, Solid(BYTE(i * 50), 0, 0));
    ASSERT_EQ(fills.DelCell(2), 1);
    std::vector<int> indices;
    // GetIndex reads the number kept in the cell itself, not its place in the grid, so this loop
    // would catch cells that moved up but kept their old numbers.
    for (int i = 0; i < fills.GetCellCount(); ++i)
        indices.push_back(static_cast<FillSwatchCell*>(fills.CellFromIndex(i))->GetIndex());
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(fills.FindFill(Solid(150, 0, 0)), 2);
    EXPECT_EQ(fills.FindFill(Solid(100, 0, 0)), -1);
    // Four cells are left, so index 9 is out of range and the call reports 0 instead of deleting.
    EXPECT_EQ(fills.DelCell(9), 0);
    EXPECT_EQ(fills.ReplaceCell(1, fills.CreateCell(1, Solid(0, 0, 255))), 1);
    EXPECT_EQ(fills.FindFill(Solid(0, 0, 255)), 1);

    TransSwatch trans;
    trans.Create(&parent, QPoint(0, 0), QRect(0, 0, 110, 44), 20, 2, kGridId, 0);
    trans.AddFill(0, VorelGDI::CTransparencyNone());
    trans.AddFill(1, VorelGDI::CTransparencyFlat(128));
    EXPECT_EQ(trans.FindFill(VorelGDI::CTransparencyFlat(128)), 1);
    // Deleting the front cell moves the flat transparency from index 1 to 0, and its stored number
    // has to follow.
    EXPECT_EQ(trans.DelCell(0), 1);
    EXPECT_EQ(static_cast<TransSwatchCell*>(trans.CellFromIndex(0))->GetIndex(), 0);
}

// Names and tooltips: a solid fill's colour name, "None" for no fill,
// nothing for a transparency.
TEST(FillSwatchCell, NamesItsFill)
{
    const FillSwatchCell named(0, VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x0000FF, CString(u"Red"))));
    QString tip;
    ASSERT_TRUE(named.ToolTip(tip));
    EXPECT_EQ(tip, QStringLiteral("Red"));
    const FillSwatchCell none(1, VorelGDI::CFillNone());
    ASSERT_TRUE(none.StatusHint(tip));
    EXPECT_EQ(tip, QStringLiteral("None"));
    CString name;
    // This solid colour was built without a name, so the call reports false; the return value
    // tells whether there is any text to show.
    EXPECT_FALSE(FillSwatchCell(2, Solid(1, 2, 3)).GetName(name));
    EXPECT_FALSE(TransSwatchCell(0, VorelGDI::CTransparencyFlat(10)).ToolTip(tip));
}

// Right-click menus: on the empty area Delete and Edit are grey; on a flat
// transparency Add and Edit are grey too; without a main window there is
// no menu at all.
TEST(FillSwatch, GreysTheContextMenuByWhatWasClicked)
{
    QWidget parent;
    parent.resize(200, 100);
    TransSwatch trans;
    trans.Create(&parent, QPoint(0, 0), QRect(0, 0, 110, 44), 20, 2, kGridId, 0);
    trans.AddFill(0, VorelGDI::CTransparencyFlat(100));
    parent.show();
    auto rightClick = [&trans](const QPoint& at) {
        // The event carries the point both in viewport coordinates and mapped to the screen.
        // sendEvent delivers it at once, so the caller can look at the menu straight afterwards.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, trans.viewport()->mapToGlobal(at));
        QApplication::sendEvent(trans.viewport(), &event);
    };
    // This click must come before the fixture below is built, since it relies on no main window
    // being set.
    rightClick(QPoint(11, 11));
    EXPECT_EQ(trans.GetShownMenu(), nullptr);

    MainWindowFixture main;
    // Each action keeps its command id in its data, so the menu can be checked by ids, in menu
    // order, without depending on the captions.
    auto enabled = [](QMenu* menu) {
        std::vector<UINT> on;
        for (QAction* action : menu->actions())
            if (action->isEnabled())
                on.push_back(action->data().toUInt());
        return on;
    };
    // With 22-pixel cells, (100, 30) is column 4 of row 1, position 9, while only position 0 holds
    // a cell. The click therefore counts as one on the empty area.
    rightClick(QPoint(100, 30));
    ASSERT_NE(trans.GetShownMenu(), nullptr);
    EXPECT_EQ(enabled(trans.GetShownMenu()), std::vector<UINT>{FillOrTranSwatch::ID_ADD});
    rightClick(QPoint(11, 11));
    EXPECT_EQ(enabled(trans.GetShownMenu()), std::vector<UINT>{FillOrTranSwatch::ID_DELETE});
    trans.GetShownMenu()->close();

    FillSwatch fills;
    fills.Create(&parent, QPoint(0, 50), QRect(0, 50, 110, 44), 20, 2, kGridId, 0);
    fills.AddFill(0, Solid(255, 0, 0));
    QContextMenuEvent onCell(QContextMenuEvent::Mouse, QPoint(11, 11), fills.viewport()->mapToGlobal(QPoint(11, 11)));
    QApplication::sendEvent(fills.viewport(), &onCell);
    ASSERT_NE(fills.GetShownMenu(), nullptr);
    // A solid fill can be added, deleted and edited, so all three commands stay enabled.
    EXPECT_EQ(enabled(fills.GetShownMenu()).size(), 3u);
    fills.GetShownMenu()->close();
}

// With the broadcast flag clear a drag over a fill grid still asks the
// main window for its cursor; a transparency grid does not. With it set,
// a click sends the clicked cell's fill.
TEST(FillSwatch, AsksTheMainWindowAboutItsCodes)
{
    MainWindowFixture main;
    QWidget parent;
    parent.resize(200, 100);
    FillSwatch fills;
    fills.Create(&parent, QPoint(0, 0), QRect(0, 0, 110, 44), 20, 2, kGridId, 0);
    fills.AddFill(0, Solid(255, 0, 0));
    fills.AddFill(1, Solid(0, 255, 0));
    TransSwatch trans;
    // The id differs from the fill grid's, so the ids recorded by the target can tell the two
    // grids apart.
    trans.Create(&parent, QPoint(0, 50), QRect(0, 50, 110, 44), 20, 2, kGridId + 1, 0);
    trans.AddFill(0, VorelGDI::CTransparencyFlat(100));
    parent.show();
    std::vector<int> owner;
    fills.SetCommandHandler([&owner](VUISwatchWnd&, int code, VUISwatchCell*) -> long {
        owner.push_back(code);
        return 0;
    });
    // The press lands in the middle of cell 0. Two moves carry the pointer 19 pixels to the right
    // before the drag state is checked, and the release ends the drag inside cell 1.
    auto drag = [](VUISwatchWnd& grid) {
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, QPoint(11, 11));
        QTest::mouseMove(grid.viewport(), QPoint(20, 11));
        QTest::mouseMove(grid.viewport(), QPoint(30, 11));
        EXPECT_TRUE(grid.IsDragging());
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, QPoint(30, 11));
    };
    drag(fills);
    // The parentheses make a vector of two equal codes; braces would make one holding the number 2
    // and the code.
    EXPECT_EQ(main.target.heard, std::vector<int>(2, VUISwatchWnd::SWN_DRAGCURSOR));
    EXPECT_EQ(main.target.rgb.front(), VorelGDI::MakeColourWord(255, 0, 0));
    // The cursor question goes past the owner to the main window, while the drop on release
    // reaches the owner in the usual way.
    EXPECT_EQ(std::count(owner.begin(), owner.end(), int(VUISwatchWnd::SWN_DRAGCURSOR)), 0);
    EXPECT_EQ(std::count(owner.begin(), owner.end(), int(VUISwatchWnd::SWN_DROP)), 1);
    main.target.heard.clear();
    drag(trans);
    EXPECT_TRUE(main.target.heard.empty());

    // The list of codes was emptied before the transparency drag and is still empty, so clearing
    // the colours here lines both up again for the lookup by position below. The ids are not
    // cleared, which is why only the last one is read.
    main.target.rgb.clear();
    fills.SetBroadcast(1);
    owner.clear();
    // x = 33 lies in the second 22-pixel column, so the click selects cell 1, the green one.
    QTest::mouseClick(fills.viewport(), Qt::LeftButton, {}, QPoint(33, 11));
    EXPECT_TRUE(owner.empty());
    EXPECT_EQ(fills.GetCurSel(), 1);
    const auto selection = std::find(main.target.heard.begin(), main.target.heard.end(), VUISwatchWnd::SWN_SELCHANGE);
    ASSERT_NE(selection, main.target.heard.end());
    EXPECT_EQ(main.target.rgb[std::size_t(selection - main.target.heard.begin())], VorelGDI::MakeColourWord(0, 255, 0));
    EXPECT_EQ(main.target.ids.back(), kGridId);
}

// The swatches as drawn: scheme colours labelled by entry (entry 3 "4",
// entry 9 "R"), the none swatch's quarters, a transparency dark where
// opaque.
TEST(FillSwatch, DrawsSwatchesAndSchemeLabels)
{
    // Schemes are shared by the colours that refer to them.
    const Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    // The three channels run over 0 to 200, 200 to 50 and 90 to 190, so none overflows a byte and
    // each entry has its own colour; entry 3 is (60, 155, 120).
    for (UINT i = 0; i < 11; ++i) {
        const VorelGDI::CRGBColour colour(BYTE(20 * i), BYTE(200 - 15 * i), BYTE(90 + 10 * i));
        scheme->SetColour(i, &colour);
    }
    QWidget parent;
    FillSwatch fills;
    fills.Create(&parent, QPoint(0, 0), QRect(0, 0, 110, 22), 10, 2, kGridId, 0);
    fills.AddFill(0, VorelGDI::CFillNone());
    fills.AddFill(1, VorelGDI::CFillSolid(SchemeColour(3, scheme.get())));
    fills.AddFill(2, VorelGDI::CFillSolid(SchemeColour(9, scheme.get())));
    fills.AddFill(3, Solid(255, 0, 0));
    parent.show();
    // The label is not simply the entry plus one: that holds for entry 3, but 5, 9 and 10 have
    // letters.
    EXPECT_EQ(FillSwatchCell::SchemeLabel(3).ToQString(), QStringLiteral("4"));
    EXPECT_EQ(FillSwatchCell::SchemeLabel(9).ToQString(), QStringLiteral("R"));
    EXPECT_EQ(FillSwatchCell::SchemeLabel(5).ToQString(), QStringLiteral("H"));
    EXPECT_EQ(FillSwatchCell::SchemeLabel(10).ToQString(), QStringLiteral("O"));

    // The image starts black, so the white and the grey found below must both come from the cell's
    // Paint.
    QImage none(22, 22, QImage::Format_ARGB32);
    none.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&none);
        fills.CellFromIndex(0)->Paint(painter, QRect(0, 0, 22, 22), {});
    }
    // The middle of the cell is at 11, so the coordinates 6 and 15 reach one point in each
    // quarter; quarters on a diagonal match.
    EXPECT_EQ(none.pixelColor(6, 6), QColor(Qt::white));
    EXPECT_EQ(none.pixelColor(15, 6), QColor(127, 127, 127));
    EXPECT_EQ(none.pixelColor(6, 15), QColor(127, 127, 127));
    EXPECT_EQ(none.pixelColor(15, 15), QColor(Qt::white));

    TransSwatch trans;
    trans.Create(&parent, QPoint(0, 30), QRect(0, 30, 66, 22), 10, 2, kGridId, 0);
    trans.AddFill(0, VorelGDI::CTransparencyNone());
    trans.AddFill(1, VorelGDI::CTransparencyFlat(0));
    trans.AddFill(2, VorelGDI::CTransparencyFlat(255));
    // The fill grid takes the upper 22 rows and the transparency grid the lower 22. The latter is
    // only 66 pixels wide, so the rest of its row stays white.
    QImage sheet(110, 44, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        painter.drawImage(0, 0, fills.viewport()->grab().toImage());
        painter.drawImage(0, 22, trans.viewport()->grab().toImage());
    }
    ExpectMatchesGolden(sheet, "controls/swatch-grids.png");
}

} // namespace

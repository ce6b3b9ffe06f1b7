#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include <vector>

#include "model/GoldenImage.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/mfc/CCmdTarget.h"
#include "ui/controls/DNBitmapGridCell.h"
#include "ui/controls/DNColourGridCell.h"
#include "ui/controls/DNGridCell.h"
#include "ui/controls/DNGridCtrl.h"
#include "ui/controls/PanelCtrl.h"

namespace {

// A cell with a number, for following cells through a reorder.
class NumberCell : public DNGridCell
{
public:
    NumberCell(VorelUiGdi::CGridCtrl* owner, int number, QString tip = QString())
        : DNGridCell(owner, true, false), m_nNumber(number), m_tip(std::move(tip))
    {
    }
    int Number() const { return m_nNumber; }
    QString GetToolTip() const override { return m_tip; }
    void Draw(QPainter& painter, const QRect& rect, bool) override
    {
        painter.fillRect(rect, QColor(40 * m_nNumber, 0, 0));
    }

private:
    int m_nNumber;
    QString m_tip;
};

// A grid of n number cells in a window, with every notification recorded.
struct GridFixture
{
    GridFixture(int cells, DWORD style, int rows, int cols, QSize client = QSize(80, 40), int cellHeight = 20)
    {
        window.resize(300, 200);
        grid = new DNGridCtrl(&window);
        grid->Create(&window, QRect(QPoint(10, 10), client), 31150, style);
        if (cellHeight > 0)
            grid->SetCellHeight(cellHeight);
        for (int i = 0; i < cells; ++i)
            grid->AddItem(new NumberCell(grid, i));
        grid->SetRowsCols(rows, cols);
        grid->SetNotifyHandler([this](VorelUiGdi::CGridCtrl&, const VorelUiGdi::CGridCtrl::Notify& notify) -> long {
            told.push_back(notify.code);
            if (notify.code == DNGridCtrl::DNGN_REORDERED) {
                reorderedAt = notify.index;
                moved = *notify.moved;
            }
            return 0;
        });
        window.show();
    }
    QWidget* Viewport() const { return grid->viewport(); }
    QPoint CentreOf(int index) const { return grid->GetItemRect(index).center(); }
    std::vector<int> Order() const
    {
        std::vector<int> order;
        for (int i = 0; i < grid->GetItemCount(); ++i)
            order.push_back(static_cast<NumberCell*>(grid->CellFromIndex(i))->Number());
        return order;
    }

    QWidget window;
    DNGridCtrl* grid;
    std::vector<int> told;
    int reorderedAt = -1;
    std::vector<int> moved;
};

// Fewer cells than columns share the width; the columns come back as cells
// are added. A fixed cell height takes the rows from the cells, and the
// scroll bar shows only when they do not fit.
TEST(DNGridCtrl, FitsTheColumnsAndRowsToTheCells)
{
    GridFixture f(3, 0, 2, 6, QSize(120, 40), 20);
    EXPECT_EQ(f.grid->GetCols(), 3);
    EXPECT_EQ(f.grid->GetItemRect(1), QRect(40, 0, 40, 20));
    EXPECT_EQ(f.grid->GetRows(), 1);
    EXPECT_FALSE(f.grid->verticalScrollBar()->isVisible());
    for (int i = 3; i < 15; ++i)
        f.grid->AddItem(new NumberCell(f.grid, i));
    EXPECT_EQ(f.grid->GetCols(), 6);
    EXPECT_EQ(f.grid->GetRows(), 3);
    EXPECT_TRUE(f.grid->verticalScrollBar()->isVisible());
    // Deleting down to two cells leaves two columns, not a grid that stays
    // narrow when cells come back.
    while (f.grid->GetItemCount() > 2)
        f.grid->DeleteItem(0);
    EXPECT_EQ(f.grid->GetCols(), 2);
    f.grid->AddItem(new NumberCell(f.grid, 20));
    EXPECT_EQ(f.grid->GetCols(), 3);
}

// Pressing on a selected cell of a multiple selection and releasing leaves
// only that cell; pressing and dragging carries the whole selection.
TEST(DNGridCtrl, KeepsAMultipleSelectionForADrag)
{
    GridFixture f(6, DNGridCtrl::DNGS_MULTISELECT | DNGridCtrl::DNGS_DRAG | DNGridCtrl::DNGS_REORDER, 2, 1,
                  QSize(80, 120));
    QTest::mouseClick(f.Viewport(), Qt::LeftButton, {}, f.CentreOf(1));
    QTest::mouseClick(f.Viewport(), Qt::LeftButton, Qt::ControlModifier, f.CentreOf(3));
    ASSERT_EQ(f.grid->GetSelectedItems(), (std::vector<int>{1, 3}));
    QTest::mouseClick(f.Viewport(), Qt::LeftButton, {}, f.CentreOf(3));
    EXPECT_EQ(f.grid->GetSelectedItems(), std::vector<int>{3});

    QTest::mouseClick(f.Viewport(), Qt::LeftButton, Qt::ControlModifier, f.CentreOf(1));
    const QPoint start = f.CentreOf(3);
    QTest::mousePress(f.Viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(f.Viewport(), start + QPoint(0, 6));
    EXPECT_TRUE(f.grid->IsDragging());
    EXPECT_EQ(f.grid->GetSelectedItems(), (std::vector<int>{1, 3}));
}

// Cells 1 and 3 of six dropped at insertion index 4 stand at 2 and 3; the
// owner hears the index after the adjustment and where the cells were.
TEST(DNGridCtrl, ReordersTheSelectedCellsByADrop)
{
    GridFixture f(6, DNGridCtrl::DNGS_MULTISELECT | DNGridCtrl::DNGS_DRAG | DNGridCtrl::DNGS_REORDER |
                         DNGridCtrl::DNGS_DRAGIMAGE,
                  6, 1, QSize(80, 120));
    QTest::mouseClick(f.Viewport(), Qt::LeftButton, {}, f.CentreOf(1));
    QTest::mouseClick(f.Viewport(), Qt::LeftButton, Qt::ControlModifier, f.CentreOf(3));
    const QPoint start = f.CentreOf(3);
    QTest::mousePress(f.Viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(f.Viewport(), start + QPoint(0, 6));
    ASSERT_TRUE(f.grid->IsDragging());
    EXPECT_TRUE(f.grid->IsAutoScrolling());
    // The upper half of cell 4 inserts before it.
    const QPoint drop = f.grid->GetItemRect(4).topLeft() + QPoint(10, 4);
    EXPECT_EQ(f.grid->ReorderHitTest(drop), 4);
    EXPECT_EQ(f.grid->ReorderHitTest(f.grid->GetItemRect(4).bottomLeft() + QPoint(10, -4)), 5);
    QTest::mouseMove(f.Viewport(), drop);
    EXPECT_EQ(f.grid->GetDropIndex(), 4);
    ASSERT_NE(f.grid->GetDragImage(), nullptr);
    EXPECT_TRUE(f.grid->GetDragImage()->isVisible());
    // The picture is one cell wide, from cell 1's top to cell 3's bottom.
    EXPECT_EQ(f.grid->GetDragImage()->size(), QSize(80, 60));
    // Outside the grid nothing takes the drop.
    QTest::mouseMove(f.Viewport(), QPoint(200, 5));
    EXPECT_FALSE(f.grid->GetDragImage()->isVisible());
    QTest::mouseMove(f.Viewport(), drop);
    QTest::mouseRelease(f.Viewport(), Qt::LeftButton, {}, drop);

    EXPECT_EQ(f.Order(), (std::vector<int>{0, 2, 1, 3, 4, 5}));
    EXPECT_EQ(f.reorderedAt, 2);
    EXPECT_EQ(f.moved, (std::vector<int>{1, 3}));
    EXPECT_EQ(f.grid->GetSelectedItems(), (std::vector<int>{2, 3}));
    EXPECT_EQ(f.grid->GetCurrentItem(), 3) << "the current cell moved with it";
    EXPECT_FALSE(f.grid->IsAutoScrolling());
    EXPECT_EQ(f.grid->GetDropIndex(), -1);
    const std::vector<int> tail(f.told.end() - 2, f.told.end());
    EXPECT_EQ(tail, (std::vector<int>{DNGridCtrl::DNGN_REORDERED, DNGridCtrl::DNGN_DROP}));
}

// A drag resting in the bottom strip scrolls a row down, in the top strip
// a row back; elsewhere nothing moves.
TEST(DNGridCtrl, ScrollsWhileADragRestsNearAnEdge)
{
    GridFixture f(10, DNGridCtrl::DNGS_DRAG | DNGridCtrl::DNGS_REORDER, 2, 1, QSize(80, 40));
    ASSERT_EQ(f.grid->GetTopLine(), 0);
    const QPoint bottom = f.Viewport()->mapToGlobal(QPoint(10, f.Viewport()->height() - 3));
    const QPoint middle = f.Viewport()->mapToGlobal(QPoint(10, f.Viewport()->height() / 2));
    const QPoint top = f.Viewport()->mapToGlobal(QPoint(10, 2));
    f.grid->AutoScroll(bottom);
    EXPECT_EQ(f.grid->GetTopLine(), 1);
    f.grid->AutoScroll(middle);
    EXPECT_EQ(f.grid->GetTopLine(), 1);
    f.grid->AutoScroll(top);
    f.grid->AutoScroll(top);
    EXPECT_EQ(f.grid->GetTopLine(), 0);
}

// The tooltip is the cell's text, cut to 119 characters.
TEST(DNGridCtrl, CutsALongTooltip)
{
    GridFixture f(0, 0, 1, 1);
    f.grid->AddItem(new NumberCell(f.grid, 0, QString(150, QLatin1Char('x'))));
    f.grid->SetRowsCols(1, 1);
    QHelpEvent help(QEvent::ToolTip, f.CentreOf(0), f.Viewport()->mapToGlobal(f.CentreOf(0)));
    QApplication::sendEvent(f.Viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QString(119, QLatin1Char('x')));
    QToolTip::hideText();
}

// Colour cells: a grid of four columns with the second cell selected, and
// one column where each swatch carries its name; a list grid without cells
// is all button face.
TEST(DNGridCtrl, DrawsColourCells)
{
    const VorelGDI::CRGBColour colours[] = {
        VorelGDI::CRGBColour(VorelGDI::MakeColourWord(255, 0, 0), CString(u"Red")),
        VorelGDI::CRGBColour(VorelGDI::MakeColourWord(250, 240, 90), CString(u"Pale yellow")),
        VorelGDI::CRGBColour(VorelGDI::MakeColourWord(10, 30, 120), CString(u"Navy blue of the night sky")),
    };
    QImage sheet(200, 100, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (const int cols : {4, 1}) {
        QWidget window;
        auto* grid = new DNGridCtrl(&window);
        grid->Create(&window, cols == 4 ? QRect(0, 0, 100, 25) : QRect(0, 0, 100, 75), 1, 0);
        grid->SetCellHeight(25);
        for (const auto& colour : colours)
            grid->AddItem(new DNColourGridCell(grid, &colour));
        grid->AddItem(new DNColourGridCell(grid, nullptr));
        grid->SetRowsCols(1, cols);
        grid->SelectItem(1);
        window.resize(100, 100);
        window.show();
        painter.drawImage(cols == 4 ? QPoint(0, 0) : QPoint(100, 0), grid->grab().toImage());
        // Colour cells are equal by colour.
        const DNColourGridCell red(grid, &colours[0]);
        EXPECT_EQ(grid->FindCell(red, 2), 0);
        EXPECT_EQ(grid->CellFromIndex(2)->GetToolTip(), QStringLiteral("Navy blue of the night sky"));
    }
    painter.end();
    ExpectMatchesGolden(sheet, "controls/dn-colour-grid.png");

    QWidget window;
    auto* list = new DNGridCtrl(&window);
    list->Create(&window, QRect(0, 0, 60, 40), 1, DNGridCtrl::DNGS_LIST);
    window.show();
    const QImage empty = list->grab().toImage();
    const QColor face = list->palette().color(QPalette::Button);
    EXPECT_EQ(empty.pixelColor(0, 0), face);
    EXPECT_EQ(empty.pixelColor(59, 39), face);
}

// A bitmap cell: caption under the picture, which sits centred above it;
// the hot arrow and its gradient only with both flags.
TEST(DNBitmapGridCell, DrawsItsPictureAndCaption)
{
    QImage blue(10, 10, QImage::Format_ARGB32_Premultiplied);
    blue.fill(Qt::blue);
    const Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap(blue));
    QWidget window;
    auto* grid = new DNGridCtrl(&window);
    grid->Create(&window, QRect(0, 0, 60, 60), 1, 0);
    grid->SetGradientColours(QColor(255, 255, 255), QColor(0, 200, 0));
    const QRect box(0, 0, 60, 60);
    struct Case
    {
        bool withBitmap;
        bool flags;
        bool selected;
    };
    for (const Case c : {Case{true, false, false}, Case{false, false, false}, Case{true, true, false},
                         Case{true, false, true}}) {
        DNBitmapGridCell cell(grid, c.withBitmap ? bitmap : Kernel::CPtr<VorelGDI::CLtBitmap>(),
                              QStringLiteral("Caption"), c.flags, c.flags);
        QImage image(60, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        cell.Draw(painter, box, c.selected);
        painter.end();
        // The picture's centre is the shortened cell's (bottom raised by 3).
        EXPECT_EQ(image.pixelColor(30, 28) == QColor(Qt::blue), c.withBitmap);
        EXPECT_EQ(image.pixelColor(25, 24) == QColor(Qt::blue), c.withBitmap);
        EXPECT_NE(image.pixelColor(30, 22), QColor(Qt::blue)) << "drawn at its own size";
        const bool ground = c.flags || c.selected;
        EXPECT_EQ(image.pixelColor(3, 3) != QColor(Qt::white), ground);
        EXPECT_EQ(cell.IsHotClick(box, VorelUiGdi::CGridCell::GetHotArrowRect(box).center()), c.flags);
        EXPECT_EQ(cell.GetToolTip(), QStringLiteral("Caption"));
        // The caption is inked near the bottom.
        bool inked = false;
        for (int x = 0; x < 60 && !inked; ++x)
            for (int y = 40; y < 57 && !inked; ++y)
                inked = qGray(image.pixel(x, y)) < 60;
        EXPECT_TRUE(inked);
    }
}

// The panel pane is a light panel in a grey frame; commands it does not
// take go to its parent, and the parent's answer is the pane's.
TEST(PanelCtrl, PaintsAFramedPanelAndPassesCommandsOn)
{
    struct Parent : QWidget, CCmdTarget
    {
    };
    Parent parent;
    int ran = 0;
    parent.GetMessageMap().OnCommand(34000, [&ran] { ++ran; });
    CObject* made = CRuntimeClass::FromName("PanelCtrl") ? CRuntimeClass::FromName("PanelCtrl")->CreateObject()
                                                          : nullptr;
    auto* pane = dynamic_cast<PanelCtrl*>(made);
    ASSERT_NE(pane, nullptr);
    pane->setParent(&parent);
    pane->resize(40, 30);
    parent.show();
    EXPECT_EQ(pane->GetClientRect(), QRect(0, 0, 40, 30));
    const QImage image = pane->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(39, 29), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(20, 15), QColor(249, 249, 247));
    EXPECT_TRUE(pane->OnCmdMsg(34000, CN_COMMAND));
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(pane->OnCmdMsg(34001, CN_COMMAND));
    PanelCtrl orphan;
    EXPECT_FALSE(orphan.OnCmdMsg(34000, CN_COMMAND));
    EXPECT_EQ(ran, 1);
}

} // namespace

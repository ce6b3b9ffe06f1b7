#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QTest>

#include <memory>
#include <vector>

#include "StartedStudio.h"
#include "app/studio/COpacityPropertiesDlg.h"
#include "dialogs/ObjectFill.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "platform/gdi/fills/FillSample.h"
#include "platform/ui/FlexiDlgButton.h"
#include "settings/AppFillTables.h"
#include "ui/panels/DNDockPane.h"

namespace {

constexpr UINT kUndo = 57643;
using Panel = COpacityPropertiesDlg;

// The started program's new site with two boxes, A and B, on its first
// page, A selected, and the Transparency tab in front of its group. The
// application's transparency tables are put back as they were after each
// test.
class TransparencyPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        m_solid.CopyEntriesFrom(GetAppTransTableSolid());
        m_gradient.CopyEntriesFrom(GetAppTransTableGradient());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        Spread* spread = m_studio.View()->GetCurrentSpread();
        ASSERT_NE(spread, nullptr);
        m_layer = spread->GetNextLayer();
        m_boxes = {AddBox(u"A", 36000), AddBox(u"B", 150000)};
        m_document->GetCmdStack()->Clear();
        DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(Panel::kCommandId);
        ASSERT_NE(pane, nullptr);
        m_studio.TabManager().SetFrontPane(pane);
        m_panel = dynamic_cast<Panel*>(m_studio.TabManager().FindPanelByCommand(Panel::kCommandId));
        ASSERT_NE(m_panel, nullptr);
        m_panel->resize(251, 146);
        QCoreApplication::processEvents();
        ASSERT_TRUE(m_panel->isVisible());
        m_studio.View()->SelectObject(m_boxes[0], true);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        m_env.m_boxes.Answer(IDNO);
        GetAppTransTableSolid().CopyEntriesFrom(m_solid);
        GetAppTransTableGradient().CopyEntriesFrom(m_gradient);
    }

    PolyCurveObject* AddBox(const char16_t* label, LONG left)
    {
        V2DPolyCurve curves;
        curves.AddCurve(ShapeTest::Square(left, 100000, 60000));
        auto* box = new PolyCurveObject;
        box->SetCurve(curves);
        box->SetLabel(CString(label));
        ShapeTest::SetSolidBrush(*box, 0x0000FF);
        m_layer->AddObject(box, true);
        return box;
    }
    VorelUiGdi::CGridCtrl& Grid() const { return *m_panel->GetGrid(); }
    void ClickCell(int index)
    {
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Grid().GetItemRect(index).center());
        QCoreApplication::processEvents();
    }
    void ClickCategory(int category)
    {
        QTest::mouseClick(m_panel->GetCategoryButton(category), Qt::LeftButton, {}, QPoint(4, 4));
        QCoreApplication::processEvents();
    }
    std::vector<QString> UndoSteps() const
    {
        std::vector<QString> steps;
        VCCmdStack& stack = *m_document->GetCmdStack();
        for (int i = 0; i < stack.UndoSize(); ++i)
            steps.push_back(stack.GetUndoDescription(i, 100).ToQString());
        return steps;
    }
    static bool HasNoTransparency(const DrawObject* object)
    {
        const VorelGDI::CFill* own = object->GetBrushTransparency();
        return !own || own->IsNone();
    }

    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    FillTable m_solid;
    FillTable m_gradient;
    DornelDoc* m_document = nullptr;
    Layer* m_layer = nullptr;
    std::vector<DrawObject*> m_boxes;
    Panel* m_panel = nullptr;
};

// A click gives the selection the cell's transparency as one step; the
// first cell of Gradient takes it off again; Undo brings back what was.
TEST_F(TransparencyPanel, AClickAppliesTheSwatchAsOneStep)
{
    ClickCategory(Panel::kSolid);
    ASSERT_EQ(Grid().GetItemCount(), GetAppTransTableSolid().GetCount());
    ClickCell(3);
    ASSERT_NE(m_boxes[0]->GetBrushTransparency(), nullptr);
    EXPECT_EQ(*m_boxes[0]->GetBrushTransparency(), *GetAppTransTableSolid().GetFill(3));
    EXPECT_TRUE(HasNoTransparency(m_boxes[1])) << "only the selection takes it";
    EXPECT_EQ(UndoSteps(), std::vector<QString>{QStringLiteral("Object Transparency")});
    EXPECT_EQ(m_panel->GetPendingCell(), 3);

    // The first Gradient cell is no transparency at all.
    ClickCategory(Panel::kGradient);
    ASSERT_EQ(Grid().GetItemCount(), GetAppTransTableGradient().GetCount() + 1);
    ClickCell(0);
    EXPECT_TRUE(HasNoTransparency(m_boxes[0]));
    ClickCell(2);
    const VorelGDI::CFill* gradient = m_boxes[0]->GetBrushTransparency();
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->GetKind(), GetAppTransTableGradient().GetFill(1)->GetKind());
    // Placed on the object rather than on the gallery's box.
    EXPECT_NE(gradient->GetControls(), GetAppTransTableGradient().GetFill(1)->GetControls());
    EXPECT_EQ(UndoSteps().size(), 3u);

    for (int step = 0; step < 3; ++step)
        m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_TRUE(HasNoTransparency(m_boxes[0]));
}

// A swatch dropped on the page goes to the object under the point alone;
// the view's selection stays.
TEST_F(TransparencyPanel, ADropAppliesToTheObjectUnderThePoint)
{
    DornelView* view = m_studio.View();
    QWidget* page = view->GetWidget();
    // The boxes in view, whatever room the studio's groups leave the page.
    view->ZoomToRect(CRect(0, 0, 300000, 250000), true);
    QCoreApplication::processEvents();
    const CPoint client = view->PaperToClient(CPoint(150000 + 30000, 100000 + 30000));
    ASSERT_TRUE(page->rect().contains(QPoint(client.x, client.y)));
    const QPoint target = Grid().viewport()->mapFromGlobal(page->mapToGlobal(QPoint(client.x, client.y)));
    const QPoint start = Grid().GetItemRect(5).center();
    QTest::mousePress(Grid().viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(Grid().viewport(), start + QPoint(8, 0));
    QTest::mouseMove(Grid().viewport(), target);
    QTest::mouseRelease(Grid().viewport(), Qt::LeftButton, {}, target);
    QCoreApplication::processEvents();
    ASSERT_NE(m_boxes[1]->GetBrushTransparency(), nullptr);
    EXPECT_EQ(*m_boxes[1]->GetBrushTransparency(), *GetAppTransTableSolid().GetFill(5));
    EXPECT_TRUE(HasNoTransparency(m_boxes[0]));
    ASSERT_EQ(view->GetSelection()->GetCount(), 1);
    EXPECT_EQ(view->GetSelection()->GetAt(0), m_boxes[0]);
    EXPECT_EQ(UndoSteps(), std::vector<QString>{QStringLiteral("Object Transparency")});
}

// The selection's transparency is marked in the grid; one no cell holds
// marks none.
TEST_F(TransparencyPanel, TheSelectionsTransparencyIsMarked)
{
    ClickCell(7);
    EXPECT_EQ(Grid().GetSelectedItems(), std::vector<int>{7});
    m_studio.View()->SelectObject(m_boxes[1], true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Grid().GetSelectedItems().empty());
    const VorelGDI::CTransparencyFlat odd(1);
    ASSERT_EQ(GetAppTransTableSolid().Find(odd), -1);
    m_boxes[0]->SetBrushTransparency(&odd);
    m_studio.View()->SelectObject(m_boxes[0], true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Grid().GetSelectedItems().empty());
}

// The sizes by category: Bitmap cells never go below 32; the size query
// answers for the shown category.
TEST_F(TransparencyPanel, SwatchSizesFollowTheCategory)
{
    struct Case
    {
        int category;
        UINT command;
        int cellSize;
        bool list;
        int kind;
    };
    const Case cases[] = {
        {Panel::kSolid, Panel::ID_LARGE_SWATCHES, 32, false, DNDockDialogSwatches::kLargeSwatches},
        {Panel::kSolid, Panel::ID_LIST_VIEW, 16, true, DNDockDialogSwatches::kListView},
        {Panel::kGradient, Panel::ID_SMALL_SWATCHES, 19, false, DNDockDialogSwatches::kSmallSwatches},
        {Panel::kBitmap, Panel::ID_LARGE_SWATCHES, 32, false, DNDockDialogSwatches::kLargeSwatches},
        {Panel::kBitmap, Panel::ID_SMALL_SWATCHES, 32, false, DNDockDialogSwatches::kSmallSwatches},
    };
    for (const Case& c : cases) {
        ClickCategory(c.category);
        m_panel->OnSwatchCommand(c.command);
        EXPECT_EQ(m_panel->GetShownCellSize(), c.cellSize) << c.category << " " << c.command;
        EXPECT_EQ(m_panel->IsListShown(c.category), c.list);
        EXPECT_TRUE(m_panel->IsSwatchSize(c.kind)) << c.category << " " << c.command;
        EXPECT_FALSE(m_panel->IsSwatchSize(DNDockDialogSwatches::kTinySwatches));
    }
    // Each category keeps its own.
    ClickCategory(Panel::kSolid);
    EXPECT_TRUE(m_panel->IsSwatchSize(DNDockDialogSwatches::kListView));
}

// Adding a gradient through its editor appends it; editing one replaces it
// in its place; deleting takes the entry out; the grid follows each.
TEST_F(TransparencyPanel, AddEditAndDeleteChangeTheTables)
{
    ClickCategory(Panel::kGradient);
    AppTransTableGradient& gradients = GetAppTransTableGradient();
    const int count = gradients.GetCount();
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) {
            if (auto* editor = dynamic_cast<ObjectFill*>(&window)) {
                editor->SelectStop(0);
                editor->SetStopPosition(500);
            }
        });
        m_panel->SetPendingCell(1);
        m_panel->OnCommand(Panel::ID_ADD);
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }
    ASSERT_EQ(gradients.GetCount(), count + 1);
    EXPECT_EQ(Grid().GetItemCount(), count + 2) << "the grid refills when the table tells";
    const auto* added = dynamic_cast<const VorelGDI::CTransparencyLinear*>(gradients.GetFill(count));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetColourIntPairs().GetPosition(0), 500);

    // Editing the second entry keeps its place.
    const VorelGDI::CFill* second = gradients.GetFill(1);
    ASSERT_EQ(second->GetKind(), VorelGDI::CFill::Kind::TransparencyLinear);
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) {
            if (auto* editor = dynamic_cast<ObjectFill*>(&window)) {
                editor->SelectStop(0);
                editor->SetStopPosition(700);
            }
        });
        m_panel->SetPendingCell(2);
        m_panel->OnCommand(Panel::ID_EDIT);
    }
    ASSERT_EQ(gradients.GetCount(), count + 1);
    EXPECT_EQ(static_cast<const VorelGDI::CFillGradient*>(gradients.GetFill(1))->GetColourIntPairs().GetPosition(0),
              700);

    // Delete in Solid: the cell's entry goes, the pending cell is cleared.
    ClickCategory(Panel::kSolid);
    AppTransTableSolid& flats = GetAppTransTableSolid();
    const int flatCount = flats.GetCount();
    const VorelGDI::CTransparencyFlat fourth(*static_cast<const VorelGDI::CTransparencyFlat*>(flats.GetFill(4)));
    m_panel->SetPendingCell(3);
    m_panel->OnCommand(Panel::ID_DELETE);
    ASSERT_EQ(flats.GetCount(), flatCount - 1);
    EXPECT_EQ(*flats.GetFill(3), fourth);
    EXPECT_EQ(Grid().GetItemCount(), flatCount - 1);
    EXPECT_EQ(m_panel->GetPendingCell(), -1);
    // The first cell of a category cannot be edited or deleted.
    m_panel->SetPendingCell(0);
    m_panel->OnCommand(Panel::ID_DELETE);
    EXPECT_EQ(flats.GetCount(), flatCount - 1);
    EXPECT_EQ(UndoSteps(), std::vector<QString>{}) << "the gallery is not an undoable step";
}

// The context menu: Edit greyed in Bitmap; no cell, no menu; and the tab
// menu's commands follow the grid's current cell.
TEST_F(TransparencyPanel, MenusOfferWhatTheCategoryAllows)
{
    std::unique_ptr<QMenu> menu(m_panel->BuildContextMenu(2));
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* action : menu->actions())
        items << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    EXPECT_EQ(items, (QStringList{QStringLiteral("Add"), QStringLiteral("Edit"), QStringLiteral("Delete")}));
    EXPECT_EQ(m_panel->BuildContextMenu(-1), nullptr);
    ClickCategory(Panel::kBitmap);
    menu.reset(m_panel->BuildContextMenu(0));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->actions()[1]->isEnabled());

    ClickCategory(Panel::kGradient);
    ClickCell(0);
    EXPECT_TRUE(m_panel->IsSwatchCommandEnabled(Panel::ID_NEW_SWATCH));
    EXPECT_FALSE(m_panel->IsSwatchCommandEnabled(Panel::ID_EDIT_SWATCH));
    EXPECT_FALSE(m_panel->IsSwatchCommandEnabled(Panel::ID_DELETE_SWATCH));
    ClickCell(3);
    EXPECT_TRUE(m_panel->IsSwatchCommandEnabled(Panel::ID_EDIT_SWATCH));
}

// Without a page view every control is off and the grid is empty; objects
// that take no transparency turn the panel off too.
TEST_F(TransparencyPanel, WithoutAViewThePanelIsEmptyAndOff)
{
    EXPECT_TRUE(m_panel->GetCategoryButton(Panel::kSolid)->isEnabled());
    m_panel->OnViewDeactivate(m_studio.View());
    EXPECT_EQ(Grid().GetItemCount(), 0);
    for (int category : {Panel::kSolid, Panel::kGradient, Panel::kBitmap})
        EXPECT_FALSE(m_panel->GetCategoryButton(category)->isEnabled()) << category;
    EXPECT_FALSE(Grid().isEnabled());
    m_panel->OnViewActivate(m_studio.View());
    EXPECT_GT(Grid().GetItemCount(), 0);
    EXPECT_TRUE(Grid().isEnabled());
}

// The gradient transparencies are made on a 1000-unit box: each swatch
// shows its whole gradient, as it lies on that box, not its last level alone.
TEST_F(TransparencyPanel, AGradientSwatchShowsItsWholeGradient)
{
    const CRect galleryBox(0, 0, 1000, 1000);
    ClickCategory(Panel::kGradient);
    FillTable& table = GetAppTransTableGradient();
    ASSERT_EQ(Grid().GetItemCount(), table.GetCount() + 1);
    const auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    int checked = 0;
    const QImage grid = Grid().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < table.GetCount() && checked < 3; ++i) {
        const QRect swatch = Grid().GetItemRect(i + 1).adjusted(3, 3, -3, -3);
        if (!grid.rect().contains(swatch))
            continue;
        const QImage expected =
            RenderTransparencySample(*table.GetFill(i), swatch.size(), galleryBox).convertToFormat(QImage::Format_RGB32);
        const QPoint last(expected.width() - 1, expected.height() - 1);
        // Only gradients whose corners differ tell a whole gradient from one level.
        if (distance(expected.pixel(0, 0), expected.pixel(last)) < 90 &&
            distance(expected.pixel(last.x(), 0), expected.pixel(0, last.y())) < 90)
            continue;
        const QImage shown = grid.copy(swatch);
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += distance(shown.pixel(x, y), expected.pixel(x, y)) > 24 ? 1 : 0;
        EXPECT_LT(differing, shown.width() * shown.height() / 10) << "entry " << i;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "the built-in gradients have ends of other levels";
}

} // namespace

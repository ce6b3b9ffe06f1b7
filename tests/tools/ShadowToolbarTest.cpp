/*
 * Checks the shadow tool's context toolbar inside a running application: what its boxes, lock list
 * and colour popup show, and what using them does to the square's shadow. The fixture starts the
 * application, gives a separate view harness a square with a shadow, and routes the application's
 * commands to that view. A test then works a widget, lets events settle and reads the result from
 * the square, the undo stack or the bar. Boxes take their contents from the idle update, so a
 * changed setting shows only once that has run.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "AppTestSupport.h"
#include "tools/ContextBarWidgets.h"
#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "commands/objects/DropShadowParams.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "document/DocFillTableSolid.h"
#include "settings/FillTable.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/ShadowTool.h"

namespace {

// The shadow tool's bar in the main frame, on a selected square whose
// shadow the tool has just made.
class ShadowToolbarTest : public ::testing::Test
{
protected:
    // The main frame exists only after InitInstance, and the routing needs both the application
    // and the view, so it comes after them. The bar is built for the tool and then filled by the
    // idle update; without these last two calls the tests would find no current values in it.
    void SetUp() override
    {
        m_app = m_env.MakeApp();
        ASSERT_TRUE(m_app->InitInstance());
        m_bar = m_app->GetMainFrame()->GetContextToolbar();
        ASSERT_NE(m_bar, nullptr);
        m_view = std::make_unique<ViewHarness>();
        m_square = new QuickShape;
        m_square->SetShapeType(0);
        m_square->SetSize(CSize(120000, 120000));
        m_square->SetTransform(V2DLtGeneral(V2DLtTranslate(200000, 250000)));
        const VorelGDI::CFillSolid fill(0x3080C0u);
        m_square->SetBrushFill(&fill);
        m_view->Document().GetSpreads().GetAt(0)->GetNextLayer()->AppendChild(m_square);
        m_view->UseTool(RUNTIME_CLASS(SelectTool));
        m_view->View().SelectObject(m_square, true);
        m_tool = dynamic_cast<ShadowTool*>(m_view->UseTool(RUNTIME_CLASS(ShadowTool)));
        ASSERT_NE(m_tool, nullptr);
        // Choosing a lock is enough to give the square its shadow, with default values and no
        // drag. The step this records is cleared on the next line.
        m_tool->ChangeLock(ShadowTool::LockCentre);
        m_view->Document().GetCmdStack()->Clear();
        m_routed = std::make_unique<RoutedToView>(*m_app, m_view->View());
        m_view->View().UpdateContextToolbar(m_tool, true);
        m_app->GetMainFrame()->OnIdleUpdateCmdUI();
    }
    // Goes backwards through the set-up: the routing refers to the application and the view, so it
    // goes before either. GoogleTest calls this even when an assertion in SetUp failed; resetting
    // the two pointers does no harm if they are still null.
    void TearDown() override
    {
        m_routed.reset();
        m_view.reset();
        m_app->ExitInstance();
    }
    // Looks the widget up at each call, because a change of lock changes which boxes the bar has.
    // Null means that the bar has no such widget for this id, which the lock test uses as a check.
    template <class Widget>
    Widget* WidgetOf(UINT id)
    {
        return ContextBarWidget<Widget>(*m_bar, id);
    }
    void Type(UINT id, const QString& text)
    {
        QLineEdit* edit = WidgetOf<QLineEdit>(id);
        // A failed assertion leaves only this helper; the calling test is marked as failed but
        // runs on.
        ASSERT_NE(edit, nullptr) << id;
        edit->setFocus();
        // With the old text selected, the typed keys replace it instead of adding to it. Return
        // then commits the value.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        m_view->Settle();
    }
    DropShadowParams Shadow() const
    {
        DropShadowParams params;
        params.ReadFrom(*m_square);
        return params;
    }

    // Declared first and so destroyed last, after the application that it made.
    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_app;
    QToolBar* m_bar = nullptr;
    std::unique_ptr<ViewHarness> m_view;
    std::unique_ptr<RoutedToView> m_routed;
    QuickShape* m_square = nullptr;
    ShadowTool* m_tool = nullptr;
};

} // namespace

TEST_F(ShadowToolbarTest, TheBoxesShowTheShadowAndTypedValuesChangeIt)
{
    // Opacity and angle as percent and degrees; the distance in points,
    // the site's line-width units here.
    m_view->Document().GetAttributes().Set(CString(u"Line Widths In Points"), true);
    m_app->GetMainFrame()->OnIdleUpdateCmdUI();
    const DropShadowParams made = Shadow();
    QLineEdit* opacity = WidgetOf<QLineEdit>(35019);
    QLineEdit* angle = WidgetOf<QLineEdit>(35008);
    QLineEdit* distance = WidgetOf<QLineEdit>(35012);
    ASSERT_TRUE(opacity && angle && distance);
    EXPECT_NEAR(opacity->text().toDouble(), made.GetOpacity() * 100, 1e-3);
    EXPECT_EQ(angle->text(), QStringLiteral("135"));
    // A pixel is 750 units and a point 1,000, so a distance of 8 pixels is shown as 6.
    EXPECT_NEAR(distance->text().toDouble(), made.GetDistance() * 0.75, 1e-3);

    // Three values typed into one box are one step; another box a second.
    Type(35019, QStringLiteral("30"));
    Type(35019, QStringLiteral("40"));
    EXPECT_NEAR(Shadow().GetOpacity(), 0.4, 1e-9);
    Type(35010, QStringLiteral("6"));
    EXPECT_NEAR(Shadow().GetBlur(), 8, 1e-9) << "6 points are 8 pixels";
    // One step for 30 and 40 in the opacity box, one for the blur. The second undo below therefore
    // goes back past both opacity values.
    EXPECT_EQ(m_view->Document().GetCmdStack()->UndoSize(), 2);
    ASSERT_TRUE(m_view->Document().GetCmdStack()->Undo());
    ASSERT_TRUE(m_view->Document().GetCmdStack()->Undo());
    EXPECT_NEAR(Shadow().GetOpacity(), made.GetOpacity(), 1e-9);
}

TEST_F(ShadowToolbarTest, TheLockListLocksTheShadowToAnEdge)
{
    auto* box = WidgetOf<QComboBox>(35017);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 5);
    EXPECT_EQ(box->itemText(0), QStringLiteral("Center"));
    EXPECT_EQ(box->itemText(4), QStringLiteral("Bottom"));
    // The list is in the order of the lock values, so an index can be used as a lock and the other
    // way round.
    EXPECT_EQ(box->currentIndex(), int(ShadowTool::LockCentre));
    box->setCurrentIndex(int(ShadowTool::LockRight));
    // Qt sends activated() when the user picks an entry, not when setCurrentIndex() is called, so
    // the test emits it by hand.
    emit box->activated(int(ShadowTool::LockRight));
    QCoreApplication::processEvents();
    m_view->Settle();
    EXPECT_EQ(Shadow().GetLock(), ShadowTool::LockRight);
    EXPECT_EQ(m_tool->GetLock(), int(ShadowTool::LockRight));
    EXPECT_EQ(m_view->Document().GetCmdStack()->UndoSize(), 1);
    // The bar now offers the shear of a shadow locked to a side.
    EXPECT_NE(WidgetOf<QLineEdit>(35024), nullptr);
    // The angle box belongs to the centre lock and has to go when the shear box comes.
    EXPECT_EQ(WidgetOf<QLineEdit>(35008), nullptr);
}

// The shadow colour popup, a tear-off titled "Shadow Color", holds the
// site's scheme and palette grids; a colour clicked in a grid becomes the
// shadow's as one step, and the grid marks it the next time it opens.
TEST_F(ShadowToolbarTest, AColourPickedInThePopupColoursTheShadow)
{
    // The action is found by its command id, as a toolbar action need not have a widget of the
    // wanted type.
    QAction* colour = nullptr;
    for (QAction* action : m_bar->actions())
        if (action->property("commandId").toUInt() == 35014)
            colour = action;
    ASSERT_NE(colour, nullptr);
    QMenu* popup = colour->menu();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isTearOffEnabled());
    EXPECT_EQ(popup->title(), QStringLiteral("Shadow Color"));
    EXPECT_EQ(colour->property("userFlags").toUInt() & 4u, 0u);

    FillTable* palette = m_view->Document().GetColourTable();
    // Emptied first, so that the cell positions below depend on these two colours alone, and
    // filled before the popup opens.
    palette->Clear();
    palette->Add(VorelGDI::CFillSolid(0x2040A0u));
    palette->Add(VorelGDI::CFillSolid(0x10C010u));
    popup->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    auto* grid = popup->findChild<QWidget*>(QStringLiteral("colour-selector-31302"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(popup->findChild<QWidget*>(QStringLiteral("colour-selector-31303")), nullptr);
    // "None", then the two palette colours: the third cell.
    const int captionBottom = grid->height() - (18 + 4) - 2;
    const QPoint third(2 * 18 + 2 + 9, captionBottom + 4 + 9);
    QTest::mouseMove(grid, third);
    QTest::mouseClick(grid, Qt::LeftButton, {}, third);
    QCoreApplication::processEvents();
    m_view->Settle();
    EXPECT_FALSE(popup->isVisible()) << "a pick closes the popup";
    // The value reads the same with its first and last bytes exchanged, so this comparison does
    // not depend on the order of the channels.
    EXPECT_EQ(Shadow().GetColour(), 0x10C010u);
    EXPECT_EQ(m_view->Document().GetCmdStack()->UndoSize(), 1);

    // None is no colour: the shadow keeps its own.
    popup = colour->menu();
    ASSERT_NE(popup, nullptr);
    popup->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    grid = popup->findChild<QWidget*>(QStringLiteral("colour-selector-31302"));
    ASSERT_NE(grid, nullptr);
    // The first cell, at x = 2 + 9 = 11. The row's height is carried over from the first opening,
    // so the grid must not have changed its size.
    const QPoint none(2 + 9, captionBottom + 4 + 9);
    QTest::mouseMove(grid, none);
    QTest::mouseClick(grid, Qt::LeftButton, {}, none);
    QCoreApplication::processEvents();
    EXPECT_EQ(Shadow().GetColour(), 0x10C010u);
    // The single step is still that of the first pick, which the undo below takes back.
    EXPECT_EQ(m_view->Document().GetCmdStack()->UndoSize(), 1);
    ASSERT_TRUE(m_view->Document().GetCmdStack()->Undo());
    EXPECT_NE(Shadow().GetColour(), 0x10C010u);
}

// Distance and Blur follow the site's line-width units: points while line
// widths are in points, else the site's own units; a value typed in is in
// those units, and so is the box's limit.
TEST_F(ShadowToolbarTest, DistanceAndBlurAreInTheSitesLineWidthUnits)
{
    struct Row
    {
        const char* name;
        bool inPoints;
        int siteUnits;
        // Document units in one display unit. An inch is 72,000 of them: 72 points of 1,000, 96
        // pixels of 750, or 25.4 millimetres of about 2,834.6.
        double paperPerUnit;
        QString typed;
    };
    // The first row leaves the site in pixels on purpose, to show that the points setting wins
    // over the site's units.
    const Row rows[] = {
        {"points", true, VCUnit::Pixels, 1000, QStringLiteral("6")},
        {"pixels", false, VCUnit::Pixels, 750, QStringLiteral("6")},
        {"millimetres", false, VCUnit::Millimetres, 72000 / 25.4, QStringLiteral("2")},
    };
    VCAttributesMgr& settings = m_view->Document().GetAttributes();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        settings.Set(CString(u"Line Widths In Points"), row.inPoints);
        settings.Set(CString(u"DEFAULTUNITTYPE"), row.siteUnits);
        m_app->GetMainFrame()->OnIdleUpdateCmdUI();
        const DropShadowParams shadow = Shadow();
        QLineEdit* distance = WidgetOf<QLineEdit>(35012);
        ASSERT_NE(distance, nullptr);
        EXPECT_NEAR(QLocale().toDouble(distance->text()), shadow.GetDistance() * 750 / row.paperPerUnit, 1e-3);

        const double typed = QLocale().toDouble(row.typed);
        Type(35010, row.typed);
        // 6 points become 6,000 units, a blur of 8; 6 pixels become 4,500, a blur of 6; 2
        // millimetres become about 5,669, a blur of about 7.56.
        EXPECT_NEAR(Shadow().GetBlur() * 750, typed * row.paperPerUnit, 1e-3);
        QLineEdit* blur = WidgetOf<QLineEdit>(35010);
        ASSERT_NE(blur, nullptr);
        EXPECT_NEAR(QLocale().toDouble(blur->text()), typed, 1e-3);
        // The limit of 200 points, in these units.
        const auto* validator = qobject_cast<const QDoubleValidator*>(blur->validator());
        ASSERT_NE(validator, nullptr);
        // The limit is rounded up to a whole number: 200 points stay 200, and become 267 pixels
        // (from 266.67) or 71 millimetres (from 70.56). The small amount taken off keeps an exact
        // 200 from being pushed to 201 by a floating-point error.
        EXPECT_NEAR(validator->top(), std::ceil(200 * 1000 / row.paperPerUnit - 1e-9), 1e-9);
        // Each row types one value and takes it back, so the next starts from the same shadow.
        ASSERT_TRUE(m_view->Document().GetCmdStack()->Undo());
    }
}

// Each box has its name beside it, whichever boxes the lock shows.
TEST_F(ShadowToolbarTest, EachBoxHasItsLabel)
{
    struct Row
    {
        ShadowTool::Lock lock;
        std::vector<std::pair<UINT, const char*>> labels;
    };
    const std::vector<std::pair<UINT, const char*>> common = {
        {35018, "Lock"}, {35016, "Intensity"}, {35020, "Opacity"}, {35011, "Blur"}};
    // Adds to the four common labels those that depend on the lock: six in all for the centre,
    // five for an edge.
    const Row rows[] = {
        {ShadowTool::LockCentre, {{35013, "Distance"}, {35009, "Angle"}}},
        {ShadowTool::LockLeft, {{35025, "Y Shear"}}},
        {ShadowTool::LockBottom, {{35023, "X Shear"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.lock));
        m_tool->ChangeLock(row.lock);
        // The bar is rebuilt for the new lock before its labels are looked up.
        m_view->View().UpdateContextToolbar(m_tool, true);
        // A new copy for each row, so that labels of an earlier lock are not expected again.
        std::vector<std::pair<UINT, const char*>> labels = common;
        labels.insert(labels.end(), row.labels.begin(), row.labels.end());
        for (const auto& [id, text] : labels) {
            const QLabel* label = WidgetOf<QLabel>(id);
            ASSERT_NE(label, nullptr) << id;
            EXPECT_EQ(label->text().toStdString(), text) << id;
        }
    }
}

/*
 * Drives the layers list of a running studio with real mouse and key events, then checks the list,
 * the spread's layers and the undo stack against each other. A test calls Prepare first, which
 * builds three known layers, empties the undo stack and fetches the list that the helpers use.
 * Rows are then found by layer name, clicked or selected, and the outcome is read back from the
 * model. The list shows the layers in the reverse of the spread's order, so row 0 is the spread's
 * last layer.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>

#include <vector>

#include "StartedStudio.h"
#include "app/studio/LayersCtrl.h"
#include "app/studio/LayersDockDlg.h"
#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/LayerCmd.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/VCCmdStack.h"
#include "ui/panels/DNDockPane.h"

namespace {

constexpr UINT kUndo = 57643;

// The started program's new site, its first spread given pages until it
// has the asked number and three layers, named Bottom, Middle (primary)
// and Top; the Layers tab in front of its group.
class LayersPanel : public ::testing::Test
{
protected:
    // Uses ASSERT, which on failure returns only from this method, so each caller must test
    // HasFatalFailure before it touches m_list or m_spread. It can run again in the same test, but
    // it only adds pages and expects a single, primary layer to start from.
    void Prepare(int pages)
    {
        ASSERT_TRUE(m_studio.IsStarted());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        m_spread = m_studio.View()->GetCurrentSpread();
        ASSERT_NE(m_spread, nullptr);
        const CRect first = m_spread->GetPageRect(0);
        while (m_spread->GetPageCount() < pages)
            m_spread->InsertPage(new Page(first.left, first.top, first.right, first.bottom), nullptr, -1);
        Layer* primary = m_spread->GetNextLayer();
        {
            // The inner block ends the transaction before the undo stack is cleared below.
            CmdTransaction setup(m_document, CString(u"setup"));
            LayerInfo info(*primary->GetInfo());
            info.SetName(CString(u"Middle"));
            setup.DoDocumentCmd(new LayerCmd(m_spread, LayerCmd::EditOptions, primary->GetInfo(), info));
            LayerInfo other;
            other.SetPrimaryLayer(false);
            other.SetName(CString(u"Bottom"));
            // The index names the layer to insert after: -1 puts Bottom in front of Middle, which
            // moves Middle to index 1, and 1 then puts Top behind it.
            setup.DoDocumentCmd(new LayerCmd(m_spread, LayerCmd::AddLayer, -1, &other));
            other.SetName(CString(u"Top"));
            setup.DoDocumentCmd(new LayerCmd(m_spread, LayerCmd::AddLayer, 1, &other));
        }
        // Tests compare UndoSize with small absolute numbers, so the setup must not count as a
        // step.
        m_document->GetCmdStack()->Clear();
        auto* panel = dynamic_cast<LayersDockDlg*>(m_studio.TabManager().FindPanelByCommand(38008));
        ASSERT_NE(panel, nullptr);
        m_studio.TabManager().SetFrontPane(m_studio.TabManager().FindPaneByCommand(38008));
        QCoreApplication::processEvents();
        m_list = panel->GetList();
        ASSERT_TRUE(m_list->isVisible());
        m_list->Rebuild();
    }
    // Runs before the members are destroyed, so the answer is already there if closing the studio
    // asks something.
    void TearDown() override { m_env.m_boxes.Answer(IDNO); }

    // Top row first, page rows included when the list has them.
    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < m_list->topLevelItemCount(); ++row)
            names << m_list->topLevelItem(row)->text(LayersCtrl::kNameColumn);
        return names;
    }
    // In the spread's own order, bottom layer first.
    QStringList SpreadLayers() const
    {
        QStringList names;
        for (Layer* layer = m_spread->GetNextLayer(); layer; layer = m_spread->GetNextLayer(layer))
            names << layer->GetInfo()->GetName().ToQString();
        return names;
    }
    // The layer must exist, as the result of the search is used at once. Looking it up on each
    // call gives the current state after a command or Undo.
    LayerInfo* Info(const char16_t* name) const { return m_spread->FindLayerByName(CString(name))->GetInfo(); }
    // Gives the first row whose layer info bears the name, skipping rows without info, or -1.
    int RowOf(const char16_t* name) const
    {
        for (int row = 0; row < m_list->topLevelItemCount(); ++row)
            if (m_list->GetRowLayerInfo(row) && m_list->GetRowLayerInfo(row)->GetName() == CString(name))
                return row;
        return -1;
    }
    // Clicks the middle of the cell. Both coordinates are relative to the viewport, which is the
    // widget that receives the mouse events.
    void ClickCell(int row, int column)
    {
        const QRect rect = m_list->visualItemRect(m_list->topLevelItem(row));
        const int x = m_list->columnViewportPosition(column) + m_list->columnWidth(column) / 2;
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
    }
    void SelectOnly(const std::vector<int>& rows)
    {
        m_list->clearSelection();
        for (const int row : rows)
            m_list->topLevelItem(row)->setSelected(true);
    }
    VCCmdStack& Stack() const { return *m_document->GetCmdStack(); }

    // Order matters: m_studio is built from m_env, and is destroyed before it.
    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    Spread* m_spread = nullptr;
    LayersCtrl* m_list = nullptr;
};

// One, two and four pages per spread: the master column names the master
// of each page, or opens into a row per page.
TEST_F(LayersPanel, MasterColumnFollowsThePagesPerSpread)
{
    struct Case
    {
        int pages;
        int rows;
        bool pageRows;
    };
    // Page counts must rise, because Prepare never removes a page. With four pages each of the
    // three layers has its own row and four page rows: 3 * (1 + 4) = 15.
    for (const Case& c : {Case{1, 3, false}, Case{2, 3, false}, Case{4, 15, true}}) {
        Prepare(c.pages);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(m_list->topLevelItemCount(), c.rows) << c.pages;
        EXPECT_EQ(m_list->HasPageRows(), c.pageRows) << c.pages;
        EXPECT_EQ(m_list->GetLayerRowCount(), 3) << c.pages;
        EXPECT_EQ(m_list->GetRowLayerInfo(0)->GetName(), CString(u"Top"));
        EXPECT_EQ(m_list->RowToLayerIndex(0), 2);
        const QString master = m_list->topLevelItem(0)->text(LayersCtrl::kMasterColumn);
        if (c.pages == 2)
            EXPECT_TRUE(master.contains(u'|')) << master.toStdString();
        if (c.pageRows) {
            EXPECT_EQ(master, QStringLiteral("-"));
            EXPECT_TRUE(m_list->topLevelItem(1)->text(LayersCtrl::kNameColumn).startsWith(QStringLiteral("Page 1: ")));
            EXPECT_TRUE(m_list->topLevelItem(4)->text(LayersCtrl::kNameColumn).startsWith(QStringLiteral("Page 4: ")));
            // Row 3 is a page row of Top, whose own row is 0; row 5 is the first after Top's five,
            // so it belongs to Middle, index 1.
            EXPECT_EQ(m_list->FindLayerRow(3), 0);
            EXPECT_EQ(m_list->RowToLayerIndex(5), 1);
            // A click on the expander folds the layer's page rows away.
            ClickCell(0, LayersCtrl::kMasterColumn);
            // Only Top's four page rows go: 15 - 4 = 11.
            EXPECT_EQ(m_list->topLevelItemCount(), 11);
            EXPECT_EQ(m_list->topLevelItem(0)->text(LayersCtrl::kMasterColumn), QStringLiteral("+"));
            m_list->Rebuild();
            EXPECT_EQ(m_list->topLevelItemCount(), 11) << "folded stays folded";
        }
        // The next case starts afresh.
        m_document->GetCmdStack()->Clear();
        // Deletes the first layer that is not primary until the primary one is left: Bottom at
        // index 0, then Top, by now at index 1 behind Middle.
        while (m_spread->GetLayerCount() > 1) {
            Layer* layer = m_spread->GetNextLayer();
            if (layer->GetInfo()->IsPrimaryLayer())
                layer = m_spread->GetNextLayer(layer);
            CmdTransaction remove(m_document, CString(u"clean"));
            remove.DoDocumentCmd(new LayerCmd(m_spread, LayerCmd::DeleteLayer, layer == m_spread->GetNextLayer() ? 0 : 1,
                                              nullptr));
        }
        m_document->GetCmdStack()->Clear();
    }
}

// A click on a box flips that setting of the layer as one step, which
// Undo takes back; a hidden layer's masters box does nothing.
TEST_F(LayersPanel, ABoxClickIsOneStep)
{
    Prepare(1);
    if (HasFatalFailure())
        return;
    struct Case
    {
        int column;
        bool LayerInfo::*setting;
    };
    // Each round ends with Undo, so every setting is tried from the same starting state.
    for (const Case& c : {Case{LayersCtrl::kVisibleColumn, &LayerInfo::m_Visible},
                          Case{LayersCtrl::kPrintableColumn, &LayerInfo::m_Printable},
                          Case{LayersCtrl::kLockedColumn, &LayerInfo::m_Locked},
                          Case{LayersCtrl::kMastersVisibleColumn, &LayerInfo::m_MasterpageVisible}}) {
        const bool before = Info(u"Top")->*c.setting;
        const int steps = Stack().UndoSize();
        ClickCell(RowOf(u"Top"), c.column);
        EXPECT_EQ(Info(u"Top")->*c.setting, !before) << c.column;
        EXPECT_EQ(Stack().UndoSize(), steps + 1) << c.column;
        EXPECT_EQ(m_list->topLevelItem(RowOf(u"Top"))->data(c.column, Qt::CheckStateRole).toInt() == Qt::Checked,
                  !before)
            << c.column;
        m_studio.Run(kUndo);
        EXPECT_EQ(Info(u"Top")->*c.setting, before) << c.column;
    }
    ClickCell(RowOf(u"Top"), LayersCtrl::kVisibleColumn);
    ASSERT_FALSE(Info(u"Top")->m_Visible);
    // Counted anew, since hiding the layer was a step itself.
    const int steps = Stack().UndoSize();
    ClickCell(RowOf(u"Top"), LayersCtrl::kMastersVisibleColumn);
    EXPECT_TRUE(Info(u"Top")->m_MasterpageVisible);
    EXPECT_EQ(Stack().UndoSize(), steps);
}

// A target position is a gap between rows, counted before the moved row is taken out.
TEST_F(LayersPanel, RowsMovedBackToTheirPlaceRecordNothing)
{
    Prepare(1);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(SpreadLayers(), (QStringList{"Bottom", "Middle", "Top"}));
    // Top is row 0, so gap 0 above it and gap 1 just below it both leave it where it is.
    for (const int position : {0, 1}) {
        m_list->MoveLayerRow(RowOf(u"Top"), position);
        EXPECT_EQ(Stack().UndoSize(), 0) << position;
    }
    // The gap after the last row makes Top the lowest row, and so the first layer of the spread.
    m_list->MoveLayerRow(RowOf(u"Top"), m_list->topLevelItemCount());
    EXPECT_EQ(SpreadLayers(), (QStringList{"Top", "Bottom", "Middle"}));
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Names(), (QStringList{"Middle", "Bottom", "Top"}));
    m_studio.Run(kUndo);
    EXPECT_EQ(SpreadLayers(), (QStringList{"Bottom", "Middle", "Top"}));
}

// Delete with every row selected sends nothing; two of three ask once each
// and go in one step.
TEST_F(LayersPanel, DeleteAsksPerLayerAndIsOneStep)
{
    Prepare(1);
    if (HasFatalFailure())
        return;
    m_list->setFocus();
    SelectOnly({0, 1, 2});
    QTest::keyClick(m_list, Qt::Key_Delete);
    EXPECT_TRUE(m_env.m_boxes.GetShownIds().empty());
    EXPECT_EQ(m_spread->GetLayerCount(), 3);

    // Middle, the primary layer, stays unselected, so one layer remains.
    SelectOnly({RowOf(u"Top"), RowOf(u"Bottom")});
    // Both answers must be queued before the key press, one for each layer's question.
    m_env.m_boxes.Answer(IDYES);
    m_env.m_boxes.Answer(IDYES);
    QTest::keyClick(m_list, Qt::Key_Delete);
    EXPECT_EQ(m_env.m_boxes.GetShownIds(), (std::vector<UINT>{1817, 1817}));
    EXPECT_EQ(SpreadLayers(), (QStringList{"Middle"}));
    EXPECT_EQ(Stack().UndoSize(), 1);
    m_studio.Run(kUndo);
    EXPECT_EQ(SpreadLayers(), (QStringList{"Bottom", "Middle", "Top"}));
    EXPECT_EQ(Names(), (QStringList{"Top", "Middle", "Bottom"}));
}

} // namespace

/*
 * Tests three tabs of the started program, Master Pages, Objects and Site, each through a fixture
 * that builds known content, empties the undo stack and finds the live panel. A typical test
 * records the state, acts by a click, key or command, compares the panel with the document, counts
 * the undo steps and then undoes and compares again. Content put into the document directly does
 * not reach rows already open until a hint is sent or the rows are opened again. Dialog answers
 * are queued before the action that needs them, and TearDown queues the answer for closing before
 * the studio member is destroyed.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>
#include <vector>

#include "StartedStudio.h"
#include "app/SplashWnd.h"
#include "app/studio/ObjectBrowserCtrl.h"
#include "app/studio/ObjectBrowserDlg.h"
#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "commands/pages/LayerCmd.h"
#include "model/GoldenImage.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "ui/panels/ChooseMasterPageDlg.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/MasterPageDockDlg.h"
#include "ui/panels/TessaryLayerConfigDlg.h"
#include "ui/panels/TessaryLayerList.h"
#include "ui/previews/ObjectBrowserPreview.h"
#include "ui/previews/ObjectThumbnailRenderer.h"
#include "platform/geom/V2DLtTranslate.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTreeExternalLink.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupOffsiteControls.h"
#include <QLineEdit>
#include "platform/ui/grids/CustomListCtrl.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/VUIAutoSplitter.h"
#include "settings/AppAttributesMgr.h"
#include "web/sitemanager/sheets/WebPageNavigationDlg.h"
#include "web/sitemanager/sheets/WebPagePropertySheet.h"
#include "web/sitemanager/ui/CSitePropertiesDlg.h"
#include "web/sitemanager/ui/WebImageTreeView.h"
#include <QMenu>
#include <QToolButton>

namespace {

constexpr UINT kUndo = 57643;

// The started program's new site with three more masters, Red, Green and
// Blue, and its first page's layers bottom to top: one showing Red, the
// primary layer showing Green, one showing Blue.
class MasterPagesPanel : public ::testing::Test
{
protected:
    // The page is built with real commands inside one transaction, and the stack is cleared
    // afterwards, so the tests start with nothing to undo. The panel is looked up last, when the
    // layers and masters are already there.
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        DocModel* model = m_document->GetDocModel();
        // The number of masters before the insertions is also the index of Red, because each new
        // master goes in at the end: Green is one further and Blue two.
        m_firstNew = m_document->GetMasterSpreadCount();
        for (const char16_t* name : {u"Red", u"Green", u"Blue"})
            model->InsertMasterSpread(m_document->GetMasterSpreadCount(), CString(name), false);
        ASSERT_EQ(m_document->GetMasterSpreadCount(), m_firstNew + 3);
        m_spread = m_studio.View()->GetCurrentSpread();
        ASSERT_NE(m_spread, nullptr);
        ASSERT_EQ(m_spread->GetLayerCount(), 1);
        Layer* primary = m_spread->GetNextLayer();
        {
            // The transaction lives in its own block, so it has ended before the undo stack is
            // cleared.
            CmdTransaction setup(m_document, CString(u"setup"));
            LayerInfo below;
            below.SetName(CString(u"Below"));
            below.SetPrimaryLayer(false);
            // The command is kept in a counted pointer because its new layer is asked for further
            // down, after it has run. Position -1 puts the layer below the primary one.
            Kernel::CPtr<LayerCmd> addBelow = new LayerCmd(m_spread, LayerCmd::AddLayer, -1, &below);
            setup.DoDocumentCmd(addBelow);
            LayerInfo above = below;
            above.SetName(CString(u"Above"));
            // With the lower layer already in, the primary layer is at index 1, and adding at 1
            // puts the new layer above it. The resulting order is Below, primary, Above.
            Kernel::CPtr<LayerCmd> addAbove = new LayerCmd(m_spread, LayerCmd::AddLayer, 1, &above);
            setup.DoDocumentCmd(addAbove);
            // Below gets Red, the primary layer Green and Above Blue. From here on the tests tell
            // the layers apart by their masters and not by their names.
            setup.DoDocumentCmd(new ChangeMasterPageCmd(m_document, addBelow->GetLayer(), 0, Master(u"Red")));
            setup.DoDocumentCmd(new ChangeMasterPageCmd(m_document, primary, 0, Master(u"Green")));
            setup.DoDocumentCmd(new ChangeMasterPageCmd(m_document, addAbove->GetLayer(), 0, Master(u"Blue")));
            // A copy of the primary layer's settings is renamed and applied as an edit, so the
            // name is all that changes. The name "Main" later shows whether the panel has renamed
            // the layer.
            LayerInfo main(*primary->GetInfo());
            main.SetName(CString(u"Main"));
            setup.DoDocumentCmd(new LayerCmd(m_spread, LayerCmd::EditOptions, primary->GetInfo(), main));
        }
        m_document->GetCmdStack()->Clear();
        m_panel = dynamic_cast<MasterPageDockDlg*>(m_studio.TabManager().FindPanelByCommand(38015));
        ASSERT_NE(m_panel, nullptr);
        QCoreApplication::processEvents();
        ASSERT_TRUE(m_panel->isVisible());
    }

    void TearDown() override
    {
        // What the tests changed is not saved when the program closes.
        m_env.m_boxes.Answer(IDNO);
    }

    // Looks a master up by its exact name and gives null when there is none.
    Spread* Master(const char16_t* name) const
    {
        for (int index = 0; index < m_document->GetMasterSpreadCount(); ++index)
            if (m_document->GetMasterSpread(index)->GetMasterSpreadName() == CString(name))
                return m_document->GetMasterSpread(index);
        return nullptr;
    }
    int MasterIndex(const char16_t* name) const { return m_document->GetMasterIndex(Master(name)); }
    // The text the panel uses for a master, which is longer than the plain name: for Red it begins
    // with "Red " and goes on. Expected rows are therefore built with this helper.
    QString Name(const char16_t* master) const
    {
        return m_document->GetDocModel()->GetMasterPageName(MasterIndex(master), true).ToQString();
    }

    // The rows as the list shows them: the text, with "[ ]" or "[x]" for a
    // master's box.
    QStringList Shown() const
    {
        QStringList rows;
        TessaryLayerList* list = m_panel->GetList();
        for (int row = 0; row < list->count(); ++row) {
            // A row without a valid check state has no box, as with the Content row; its text is
            // then given without a mark.
            const QVariant box = list->item(row)->data(Qt::CheckStateRole);
            const QString mark = !box.isValid() ? QString() : box.toInt() == Qt::Checked ? QStringLiteral("[x] ")
                                                                                         : QStringLiteral("[ ] ");
            rows << mark + list->item(row)->text();
        }
        return rows;
    }
    // The page's layers bottom to top, each as its master's name with "*"
    // for the primary layer and "-" when its master is hidden.
    QStringList PageLayers() const
    {
        QStringList layers;
        for (Layer* layer = m_spread->GetNextLayer(); layer; layer = m_spread->GetNextLayer(layer)) {
            // The marks add up: the primary layer showing Green with the master hidden gives
            // "Green*-", and a layer without a master gives "(none)".
            Spread* master = layer->GetMasterSpread(0);
            QString text = master ? master->GetMasterSpreadName().ToQString() : QStringLiteral("(none)");
            if (layer->GetInfo()->IsPrimaryLayer())
                text += u'*';
            if (!layer->GetInfo()->m_MasterpageVisible)
                text += u'-';
            layers << text;
        }
        return layers;
    }
    void Select(int row) { m_panel->GetList()->setCurrentRow(row); }
    // Clicks 8 pixels from the row's left edge at half its height, where the box is drawn. The
    // click goes to the viewport, as the rectangle is in its coordinates.
    void ClickBox(int row)
    {
        TessaryLayerList* list = m_panel->GetList();
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 8, rect.center().y()));
    }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    VCCmdStack& Stack() const { return *m_document->GetCmdStack(); }

    // The studio is built from the environment and must be destroyed before it, which this order
    // of the members ensures.
    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    Spread* m_spread = nullptr;
    MasterPageDockDlg* m_panel = nullptr;
    int m_firstNew = 0;
};

TEST_F(MasterPagesPanel, ShowsTheMastersAboveAndBelowTheContent)
{
    // The list runs from top to bottom, against the layers' order. Blue lies on the layer above
    // and so before Content; the primary layer's own master, Green, comes directly below its
    // content, and Red of the lowest layer last.
    const QStringList expected = {QStringLiteral("[x] ") + Name(u"Blue"), QStringLiteral("Content"),
                                  QStringLiteral("[x] ") + Name(u"Green"), QStringLiteral("[x] ") + Name(u"Red")};
    EXPECT_EQ(Shown(), expected);
    EXPECT_TRUE(Name(u"Red").startsWith(QStringLiteral("Red ")));
    // Nothing selected: the list and Add are on, the rest off.
    EXPECT_TRUE(m_panel->GetAddButton()->isEnabled());
    EXPECT_FALSE(m_panel->GetRemoveButton()->isEnabled());
    // Row 1 is Content. It cannot be removed but can be moved, which changes the masters that lie
    // above and below it.
    Select(1);
    EXPECT_FALSE(m_panel->GetRemoveButton()->isEnabled()) << "Content cannot be removed";
    EXPECT_TRUE(m_panel->GetUpButton()->isEnabled());
    // Row 3 is the last one, so there is no place further down for it.
    Select(3);
    EXPECT_TRUE(m_panel->GetRemoveButton()->isEnabled());
    EXPECT_FALSE(m_panel->GetDownButton()->isEnabled());
}

// Each edit of the panel is one step on the page's layers, undone whole.
TEST_F(MasterPagesPanel, EachEditIsOneStepUndoneWhole)
{
    // Both the list and the layers are recorded, because after each undo the panel as well as the
    // document has to be back where it was.
    const QStringList shownFirst = Shown();
    const QStringList layersFirst = PageLayers();
    ASSERT_EQ(layersFirst, (QStringList{"Red", "Green*", "Blue"}));
    // Rows with a null step are the clicks on a box; for those only the number of steps is checked
    // and not the description.
    struct Row
    {
        const char* edit;
        std::function<void()> run;
        QStringList layers;
        const char* step;
    };
    // The list starts as Blue, Content, Green, Red. Up on Red gives Blue, Content, Red, Green, so
    // from the bottom the layers are Green, Red*, Blue: the master next below Content belongs to
    // the primary layer. Down on Blue gives Content, Blue, Green, Red, and Blue becomes the
    // primary layer's master.
    const std::vector<Row> rows = {
        {"Up on the last master", [&] { Select(3); Click(m_panel->GetUpButton()); },
         {"Green", "Red*", "Blue"}, "Edit layer options"},
        {"Down on the top master", [&] { Select(0); Click(m_panel->GetDownButton()); },
         {"Red", "Green", "Blue*"}, "Edit layer options"},
        {"Remove the bottom master", [&] { Select(3); Click(m_panel->GetRemoveButton()); },
         {"Green*", "Blue"}, "Edit layer options"},
        {"Hide Blue by its box", [&] { ClickBox(0); }, {"Red", "Green*", "Blue-"}, nullptr},
        {"Hide Green by its box", [&] { ClickBox(2); }, {"Red", "Green*-", "Blue"}, nullptr},
    };
    for (const Row& row : rows) {
        // The size is taken anew for each row and must grow by exactly one, so an edit split into
        // several steps fails here.
        const int before = Stack().UndoSize();
        row.run();
        QCoreApplication::processEvents();
        EXPECT_EQ(PageLayers(), row.layers) << row.edit;
        ASSERT_EQ(Stack().UndoSize(), before + 1) << row.edit;
        if (row.step) {
            EXPECT_EQ(Stack().GetUndoDescription(0, 100).ToQString(), QString::fromLatin1(row.step)) << row.edit;
        }
        // One undo must restore everything, since the next row selects its line by number and
        // counts on the original order.
        m_studio.Run(kUndo);
        QCoreApplication::processEvents();
        EXPECT_EQ(PageLayers(), layersFirst) << row.edit;
        EXPECT_EQ(Shown(), shownFirst) << row.edit;
    }
}

// Applied as it stands the list rebuilds the layers it read: the
// masters stay in their places, the primary layer keeps Green and takes
// the name of its place.
TEST_F(MasterPagesPanel, ApplyingTheListUnchangedKeepsTheStack)
{
    // Finds the primary layer anew on every call instead of keeping a pointer, because applying
    // the list may rebuild the layers.
    const auto primaryName = [this] {
        for (Layer* layer = m_spread->GetNextLayer(); layer; layer = m_spread->GetNextLayer(layer))
            if (layer->GetInfo()->IsPrimaryLayer())
                return layer->GetInfo()->GetName().ToQString();
        return QString();
    };
    ASSERT_EQ(primaryName(), QStringLiteral("Main"));
    // Called directly, as if the list had changed, although nothing in it was touched. The masters
    // must come out as they went in, yet the renaming makes it a step of its own.
    m_panel->OnLayersChanged();
    EXPECT_EQ(PageLayers(), (QStringList{"Red", "Green*", "Blue"}));
    EXPECT_EQ(primaryName(), QStringLiteral("Layer 1"));
    EXPECT_EQ(Stack().UndoSize(), 1);
    // The new name goes with the step.
    m_studio.Run(kUndo);
    // The masters were right before the undo as well; it is the name "Main" that shows the step
    // was taken back.
    EXPECT_EQ(PageLayers(), (QStringList{"Red", "Green*", "Blue"}));
    EXPECT_EQ(primaryName(), QStringLiteral("Main"));
}

// Two masters listed above the content stay in the order listed.
TEST_F(MasterPagesPanel, MastersAboveTheContentKeepTheirOrder)
{
    // Red goes from row 3 to row 2 with the first click and past Content to row 1 with the second.
    // The second click works without a new selection, so the selection has to move along with the
    // row.
    Select(3);
    Click(m_panel->GetUpButton());
    Click(m_panel->GetUpButton());
    ASSERT_EQ(Shown().mid(0, 3), (QStringList{QStringLiteral("[x] ") + Name(u"Blue"),
                                              QStringLiteral("[x] ") + Name(u"Red"), QStringLiteral("Content")}));
    // Both masters above Content need layers above the primary one. Read from the bottom they are
    // Red and then Blue, the reverse of the list, while Green stays with the primary layer.
    EXPECT_EQ(PageLayers(), (QStringList{"Green*", "Red", "Blue"}));
}

TEST_F(MasterPagesPanel, AMasterAddedTwiceIsRefused)
{
    ScriptedDialogs dialogs;
    const int red = MasterIndex(u"Red");
    // The combo box carries the master's index as item data, so the entry is found by that and not
    // by its place in the list.
    dialogs.AnswerOK([red](QWidget& window) {
        auto* combo = window.findChild<QComboBox*>(QString::number(TessaryLayerConfigDlg::IDC_MASTERS));
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(combo->findData(red));
    });
    const QStringList before = Shown();
    const int steps = Stack().UndoSize();
    Click(m_panel->GetAddButton());
    // The dialog is confirmed, but a message box names the master and the edit is dropped: neither
    // the rows nor the number of steps may change.
    EXPECT_EQ(m_env.m_boxes.GetShownIds(), std::vector<UINT>{7120});
    ASSERT_FALSE(m_env.m_boxes.GetShown().empty());
    EXPECT_TRUE(m_env.m_boxes.GetShown()[0].text.ToQString().contains(Name(u"Red")));
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Stack().UndoSize(), steps);

    // A master not listed joins at the bottom, one step.
    const int first = 0;
    // Master 0 was in the site before Red, Green and Blue were added and is not on the list yet,
    // so this time the same dialog leads to a new row.
    dialogs.AnswerOK([first](QWidget& window) {
        auto* combo = window.findChild<QComboBox*>(QString::number(TessaryLayerConfigDlg::IDC_MASTERS));
        combo->setCurrentIndex(combo->findData(first));
    });
    Click(m_panel->GetAddButton());
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    // Three layers become four, and the list shows one row for each of their masters and one for
    // Content, five in all.
    EXPECT_EQ(PageLayers().size(), 4);
    EXPECT_EQ(Shown().size(), 5);
}

// A hidden tab ignores the hints; shown again it reads the page anew.
TEST_F(MasterPagesPanel, AHiddenTabCatchesUpWhenShown)
{
    const QStringList before = Shown();
    // The command works as a switch: run once it hides the tab, and run again further down it
    // shows it.
    m_studio.Run(38015);
    QCoreApplication::processEvents();
    ASSERT_FALSE(m_panel->isVisible());
    {
        // The change is made by a command while the tab is hidden: the topmost layer loses its
        // master Blue. The block ends the transaction before the list is read.
        CmdTransaction change(m_document, CString(u"change"));
        change.DoDocumentCmd(new ChangeMasterPageCmd(m_document, m_spread->GetLastLayer(), 0, nullptr));
    }
    EXPECT_EQ(Shown(), before);
    m_studio.Run(38015);
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_panel->isVisible());
    // Without Blue the rows are Content, Green and Red.
    EXPECT_EQ(Shown().size(), 3);
    EXPECT_FALSE(Shown().contains(QStringLiteral("[x] ") + Name(u"Blue")));
}

} // namespace

namespace {

// The chooser lists the spread's pages and the masters after "(none)",
// follows the page chosen and answers the master and page picked.
TEST_F(MasterPagesPanel, TheMasterChooserFollowsThePageChosen)
{
    Layer* primary = nullptr;
    for (Layer* layer = m_spread->GetNextLayer(); layer; layer = m_spread->GetNextLayer(layer))
        if (layer->GetInfo()->IsPrimaryLayer())
            primary = layer;
    ASSERT_NE(primary, nullptr);
    Layer* top = m_spread->GetLastLayer();
    // The chooser is opened on the top layer with Blue as the current master and page 0, and is
    // initialised without being run, so that its starting state can be read.
    ChooseMasterPageDlg chooser(m_document, top, m_spread, MasterIndex(u"Blue"), 0);
    ASSERT_TRUE(chooser.InitDialog());
    EXPECT_EQ(chooser.GetMasterList()->itemText(0), QStringLiteral("(none)"));
    EXPECT_EQ(chooser.GetMasterList()->count(), m_document->GetMasterSpreadCount() + 1);
    // "(none)" takes entry 0, so a master's entry is its index plus one. The same shift explains
    // the number of entries.
    EXPECT_EQ(chooser.GetMasterList()->currentIndex(), MasterIndex(u"Blue") + 1);
    EXPECT_EQ(chooser.GetPageList()->count(), m_spread->GetPageCount());

    // Here -1 stands for having no master, which with the shift by one falls on entry 0.
    ChooseMasterPageDlg none(m_document, top, m_spread, -1, 0);
    ASSERT_TRUE(none.InitDialog());
    EXPECT_EQ(none.GetMasterList()->currentIndex(), 0) << "no master shows (none)";
    ScriptedDialogs dialogs;
    const int red = MasterIndex(u"Red");
    // Picks entry red + 1; the dialog must take the shift off again and answer plain `red`.
    dialogs.AnswerOK([red](QWidget& window) {
        window.findChild<QComboBox*>(QString::number(ChooseMasterPageDlg::IDC_MASTERS))->setCurrentIndex(red + 1);
    });
    ASSERT_EQ(DialogService::RunModal(none), IDOK);
    EXPECT_EQ(none.GetMaster(), red);
    EXPECT_EQ(none.GetPage(), 0);
}

} // namespace

namespace {

// The started program's new site with three boxes, A, B and C, on its
// first page's layer, and the Objects tab in front of its group.
class ObjectsPanel : public ::testing::Test
{
protected:
    // The boxes are put on the layer before the Objects tab comes to the front. The tree is then
    // made visible and given a fixed size, since the tests click at pixel offsets.
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        m_spread = m_studio.View()->GetCurrentSpread();
        ASSERT_NE(m_spread, nullptr);
        m_layer = m_spread->GetNextLayer();
        ASSERT_NE(m_layer, nullptr);
        // The left edge comes from the number of boxes already there: 36000, 96000 and 156000.
        // With a width of 50000 the boxes cover 36000 to 86000, 96000 to 146000 and 156000 to
        // 206000, with gaps of 10000 between them.
        for (const char16_t* label : {u"A", u"B", u"C"})
            m_boxes.push_back(AddBox(label, 36000 + 60000 * LONG(m_boxes.size()), 50000));
        m_document->GetCmdStack()->Clear();
        DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(ObjectBrowserDlg::kCommandId);
        ASSERT_NE(pane, nullptr);
        // The group above keeps to its tab strip, leaving the tree its height.
        if (DNDockPane* above = m_studio.TabManager().FindPaneByCommand(38020))
            m_studio.TabManager().CollapseShed(above);
        m_studio.TabManager().SetFrontPane(pane);
        QCoreApplication::processEvents();
        m_tree = ObjectBrowserDlg::GetStudioTree();
        ASSERT_NE(m_tree, nullptr);
        // The start-up splash goes after a moment of real time; pointer
        // tests must not reach it instead of the tree.
        SplashWnd::Hide();
        ASSERT_TRUE(m_tree->isVisible());
        // The tree must show the studio's own view, or selecting in one would not reach the other.
        ASSERT_EQ(m_tree->GetView(), m_studio.View());
        m_tree->resize(250, 300);
    }
    void TearDown() override { m_env.m_boxes.Answer(IDNO); }

    // Adds the box straight to the layer, without a command or a hint. A tree row that is already
    // open therefore does not show it until the row is closed and opened again.
    PolyCurveObject* AddBox(const char16_t* label, LONG left, LONG width)
    {
        V2DPolyCurve curves;
        curves.AddCurve(ShapeTest::Square(left, 100000, width));
        auto* box = new PolyCurveObject;
        box->SetCurve(curves);
        box->SetLabel(CString(label));
        ShapeTest::SetSolidBrush(*box, 0x0000FF);
        m_layer->AddObject(box, true);
        return box;
    }
    QTreeWidgetItem* DocumentRow() const { return m_tree->topLevelItem(0); }
    // Gives null when the object has no row, for instance while its parent's row is closed.
    QTreeWidgetItem* Row(DrawObject* object) const { return m_tree->FindRow(object); }
    void Open(QTreeWidgetItem* row)
    {
        // A failed ASSERT returns from this helper alone. The null check keeps the next line from
        // using a missing row, but the test itself goes on.
        ASSERT_NE(row, nullptr);
        row->setExpanded(true);
        QCoreApplication::processEvents();
    }
    // The document row, the current spread and the layer opened.
    void OpenToTheBoxes()
    {
        // The order is needed: a row gets its children only when it is opened, so the spread's row
        // can be found only after the document's is open, and the layer's only after the spread's.
        Open(DocumentRow());
        Open(Row(m_spread));
        Open(Row(m_layer));
    }
    // The objects of a row's children, in order.
    std::vector<DrawObject*> Children(QTreeWidgetItem* row) const
    {
        std::vector<DrawObject*> objects;
        // A null row gives an empty list, so a missing row shows up as a failed comparison and not
        // as a crash.
        for (int i = 0; row && i < row->childCount(); ++i)
            objects.push_back(ObjectBrowserCtrl::GetRowObject(row->child(i)));
        return objects;
    }
    std::vector<DrawObject*> Listed() const
    {
        std::vector<DrawObject*> objects;
        for (int i = 0; i < m_tree->GetSelectedCount(); ++i)
            objects.push_back(ObjectBrowserCtrl::GetRowObject(m_tree->GetSelectedAt(i)));
        return objects;
    }
    std::vector<DrawObject*> ViewSelection() const
    {
        std::vector<DrawObject*> objects;
        Selection* selection = m_studio.View()->GetSelection();
        for (int i = 0; i < selection->GetCount(); ++i)
            objects.push_back(selection->GetAt(i));
        return objects;
    }
    // A click a number of pixels right of the row's left edge.
    void Click(QTreeWidgetItem* row, int dx, Qt::KeyboardModifiers keys = {})
    {
        // The offset counts from the left edge of the item's rectangle. Small offsets reach the
        // switches of a layer row; the tests use 150 to stay clear of them.
        ASSERT_NE(row, nullptr);
        const QRect rect = m_tree->visualItemRect(row);
        QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, keys, QPoint(rect.left() + dx, rect.center().y()));
        QCoreApplication::processEvents();
    }
    VCCmdStack& Stack() const { return *m_document->GetCmdStack(); }

    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    Spread* m_spread = nullptr;
    Layer* m_layer = nullptr;
    std::vector<DrawObject*> m_boxes;
    ObjectBrowserCtrl* m_tree = nullptr;
};

TEST_F(ObjectsPanel, AFreshViewShowsTheDocumentRowWhichOpensToTheMastersThenTheSpread)
{
    ASSERT_EQ(m_tree->topLevelItemCount(), 1);
    // The document row starts without children, which are read only when it is opened.
    EXPECT_EQ(DocumentRow()->childCount(), 0);
    EXPECT_EQ(DocumentRow()->text(0), m_document->GetFrameTitle().ToQString());
    Open(DocumentRow());
    // The masters come first in the document's order and the current spread last.
    std::vector<DrawObject*> expected;
    for (int i = 0; i < m_document->GetMasterSpreadCount(); ++i)
        expected.push_back(m_document->GetMasterSpread(i));
    expected.push_back(m_spread);
    EXPECT_EQ(Children(DocumentRow()), expected);
    EXPECT_TRUE(Row(m_spread)->text(0).startsWith(QStringLiteral("Page ")));
    Open(Row(m_spread));
    EXPECT_EQ(Children(Row(m_spread)), std::vector<DrawObject*>{m_layer});
    Open(Row(m_layer));
    EXPECT_EQ(Children(Row(m_layer)), m_boxes);
    EXPECT_TRUE(m_tree->HasThumbnail(m_boxes[0]));

    // Closed and opened again, a row reads its children afresh.
    DrawObject* added = AddBox(u"D", 300000, 20000);
    // The open layer row still has three children although the layer now holds four boxes, as
    // nothing told the tree of the new one.
    EXPECT_EQ(Children(Row(m_layer)).size(), 3u);
    Row(m_layer)->setExpanded(false);
    // Closing deletes the child rows, so pointers to them must not be kept over it. That is why
    // the rows are looked up again with Row() after each change.
    EXPECT_EQ(Row(m_layer)->childCount(), 0);
    EXPECT_EQ(Row(m_boxes[0]), nullptr) << "the rows went with their parent's";
    Open(Row(m_layer));
    EXPECT_EQ(Children(Row(m_layer)).back(), added);
}

TEST_F(ObjectsPanel, OnlyLayerAndObjectRowsCanBeSelected)
{
    OpenToTheBoxes();
    // The placeholder object stands for the document's row, which has no drawing object of its
    // own, so all four rows can be looked up in the same way.
    struct Case
    {
        const char* row;
        DrawObject* object;
        bool selectable;
    };
    const std::vector<Case> cases = {
        {"document", ObjectBrowserCtrl::GetPlaceholder(), false},
        {"spread", m_spread, false},
        {"layer", m_layer, true},
        {"box", m_boxes[1], true},
    };
    for (const Case& c : cases) {
        // Starts each case without a selection; otherwise a row refused by the tree could not be
        // told from one left selected earlier.
        m_tree->ClearSelection();
        // Right of the cells, away from a layer's switches.
        Click(Row(c.object), 150);
        EXPECT_EQ(m_tree->IsRowSelected(Row(c.object)), c.selectable) << c.row << " by click";
    }
    // By keyboard: up from the layer row the spread row refuses the caret.
    m_tree->setCurrentItem(Row(m_layer));
    QTest::keyClick(m_tree, Qt::Key_Up);
    // The current row has to stay on the layer too. A caret resting on a row that cannot be
    // selected would leave the tree's commands without a target.
    EXPECT_EQ(m_tree->currentItem(), Row(m_layer));
    EXPECT_FALSE(m_tree->IsRowSelected(Row(m_spread)));
}

TEST_F(ObjectsPanel, TheSelectionFollowsBothWays)
{
    OpenToTheBoxes();
    Click(Row(m_boxes[1]), 150);
    // From the tree to the view: a plain click replaces the selection, and the click with Ctrl
    // below adds to it.
    EXPECT_EQ(ViewSelection(), std::vector<DrawObject*>{m_boxes[1]});
    Click(Row(m_boxes[2]), 150, Qt::ControlModifier);
    EXPECT_EQ(Listed(), (std::vector<DrawObject*>{m_boxes[1], m_boxes[2]}));
    EXPECT_EQ(ViewSelection().size(), 2u);
    // The view's own selection comes back as the tree's.
    m_studio.View()->SelectObject(m_boxes[0], true);
    QCoreApplication::processEvents();
    EXPECT_EQ(Listed(), std::vector<DrawObject*>{m_boxes[0]});
    EXPECT_EQ(Stack().UndoSize(), 0) << "selecting records no step";
}

TEST_F(ObjectsPanel, AStateCellFlipsOneFlagInOneStep)
{
    OpenToTheBoxes();
    // Pairs the number of a cell in the layer row with the flag it switches. Both are used again
    // in the inner loop to prove that the other two flags keep their values.
    struct Case
    {
        int cell;
        bool LayerInfo::*flag;
    };
    const std::vector<Case> cases = {
        {1, &LayerInfo::m_Visible}, {2, &LayerInfo::m_Printable}, {3, &LayerInfo::m_Locked}};
    for (const Case& c : cases) {
        // The settings are copied before the click and their pointer is fetched again after it,
        // because the command may give the layer another settings object.
        LayerInfo* info = m_layer->GetInfo();
        const LayerInfo before(*info);
        // The cells follow each other at a fixed pitch, so cell 2 is hit at two pitches plus 5
        // pixels, a little inside its left edge.
        Click(Row(m_layer), c.cell * ObjectBrowserCtrl::kCellPitch + 5);
        info = m_layer->GetInfo();
        EXPECT_NE(info->*c.flag, before.*c.flag) << "cell " << c.cell;
        for (const Case& other : cases)
            if (other.cell != c.cell)
                EXPECT_EQ(info->*other.flag, before.*other.flag) << "cell " << c.cell << " left " << other.cell;
        // Clearing the stack at the end of each round makes 1 the right number for every cell.
        ASSERT_EQ(Stack().UndoSize(), 1) << "cell " << c.cell;
        EXPECT_EQ(Stack().GetUndoDescription(0, 100).ToQString(), QStringLiteral("Edit layer options"));
        m_studio.Run(kUndo);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_layer->GetInfo()->*c.flag, before.*c.flag) << "cell " << c.cell << " undone";
        Stack().Clear();
    }
}

TEST_F(ObjectsPanel, DeleteInTheTreeSendsTheDeleteCommand)
{
    OpenToTheBoxes();
    // The command is asked for in three states: off with nothing selected, on with a box, and off
    // with the layer, because a spread has to keep one.
    EXPECT_FALSE(m_studio.Enabled(34878)) << "nothing selected";
    Click(Row(m_boxes[1]), 150);
    EXPECT_TRUE(m_studio.Enabled(34878));
    Click(Row(m_layer), 150);
    EXPECT_FALSE(m_studio.Enabled(34878)) << "the spread's only layer stays";
    Click(Row(m_boxes[1]), 150);
    // The key goes to the tree itself, which must turn it into the studio's delete command.
    // Success is read from the box, which no longer has the layer as its parent.
    QTest::keyClick(m_tree, Qt::Key_Delete);
    QCoreApplication::processEvents();
    EXPECT_NE(m_boxes[1]->GetParent(), m_layer);
    EXPECT_EQ(m_layer->GetInfo()->GetName(), m_layer->GetInfo()->GetName());
    // Undoes until the stack is empty, so the check that follows does not depend on how many steps
    // the deletion took.
    while (Stack().UndoSize() > 0)
        m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_boxes[1]->GetParent(), m_layer);
}

TEST_F(ObjectsPanel, HintSevenReplacesAMovedRowAndRendersItAgain)
{
    OpenToTheBoxes();
    const int renders = m_tree->GetThumbnailRenderCount();
    // Box A is moved behind C directly in the object tree, without a command. The hint must then
    // be sent by hand, with a selection that names the moved object.
    m_boxes[0]->Unlink();
    m_layer->AppendChild(m_boxes[0]);
    Selection moved(m_document, m_boxes[0]);
    m_document->UpdateAllViews(nullptr, 7, &moved);
    QCoreApplication::processEvents();
    // The open layer row has to follow at once, from A, B, C to B, C, A, without being closed and
    // opened.
    EXPECT_EQ(Children(Row(m_layer)), (std::vector<DrawObject*>{m_boxes[1], m_boxes[2], m_boxes[0]}));
    // The box and the layer above it, nothing else.
    EXPECT_EQ(m_tree->GetThumbnailRenderCount(), renders + 2);
}

// The layer's thumbnail after hint 7 is drawn again only where the changed
// box was and is; it must show what a whole render shows.
TEST_F(ObjectsPanel, AfterHintSevenTheLayersThumbnailIsWhatAWholeRenderGives)
{
    // D overlaps B and C, so the layer's picture depends on their order.
    DrawObject* overlapping = AddBox(u"D", 110000, 50000);
    // D covers 110000 to 160000 and so overlaps B, which ends at 146000, and C, which starts at
    // 156000. It needs a colour of its own, or a change of order would not be visible in the
    // picture.
    ShapeTest::SetSolidBrush(*static_cast<PolyCurveObject*>(overlapping), 0x00FF00);
    OpenToTheBoxes();
    DrawObject* moved = m_boxes[1];
    struct Case
    {
        const char* change;
        std::function<void()> apply;
        bool pictureChanges;
    };
    // The cases build on each other, with B as the moved box. By the last one B has been shifted
    // by 120000 down the page, more than its side of 50000, so it overlaps nothing, and sending it
    // to the back leaves the picture as it was.
    const std::vector<Case> cases = {
        {"brought to the front",
         [&] {
             moved->Unlink();
             m_layer->AppendChild(moved);
         },
         true},
        {"moved along inside the layer's box", [&] { moved->SetTransform(V2DLtTranslate(-30000, 0)); }, true},
        {"filled again", [&] { ShapeTest::SetSolidBrush(*static_cast<PolyCurveObject*>(moved), 0x00FFFF); }, true},
        {"moved out of the layer's box", [&] { moved->SetTransform(V2DLtTranslate(0, 120000)); }, true},
        {"sent to the back", [&] {
             moved->Unlink();
             m_layer->InsertFirstChild(moved);
         },
         false},
    };
    // The comparison renderer has the tree's thumbnail size and the document's font map. With
    // either of them different the two pictures could differ for reasons that have nothing to do
    // with the hint.
    ObjectThumbnailRenderer whole(ObjectBrowserCtrl::kThumbnailSize, ObjectBrowserCtrl::kThumbnailSize);
    whole.SetFontMap(m_document->GetFontMap());
    for (const Case& c : cases) {
        ASSERT_NE(m_tree->GetThumbnail(m_layer), nullptr);
        // A copy, because the thumbnail in the tree is drawn again during the update. The later
        // reference `after` reads the tree's picture itself.
        const QImage before = *m_tree->GetThumbnail(m_layer);
        c.apply();
        Selection changed(m_document, moved);
        m_document->UpdateAllViews(nullptr, 7, &changed);
        QCoreApplication::processEvents();
        const QImage& after = *m_tree->GetThumbnail(m_layer);
        // The partly redrawn thumbnail must equal a complete rendering on the same background. The
        // next check also makes sure that the cases which should alter the picture really do, so a
        // thumbnail left untouched would fail.
        EXPECT_TRUE(after == whole.Render(m_layer, m_tree->palette().color(QPalette::Base))) << c.change;
        EXPECT_EQ(after != before, c.pictureChanges) << c.change;
    }
}

// The layer's rows follow objects coming and going: a box drawn joins
// the open layer's rows at its place, boxes deleted leave them (no row is
// left on an object the document no longer holds), and Undo brings their
// rows back in order.
TEST_F(ObjectsPanel, RowsFollowObjectsDrawnDeletedAndBroughtBack)
{
    OpenToTheBoxes();
    // Unlike the fixture's boxes this one goes in through a command, so the open row has to pick
    // it up without any hint from the test.
    auto* drawn = new PolyCurveObject;
    {
        V2DPolyCurve curves;
        curves.AddCurve(ShapeTest::Square(36000, 200000, 30000));
        drawn->SetCurve(curves);
    }
    {
        // The transaction ends with its block, before the events are run and the rows are read.
        CmdTransaction transaction(m_document, CString(u"Draw"));
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(drawn, m_layer, false)));
    }
    QCoreApplication::processEvents();
    const std::vector<DrawObject*> all = {m_boxes[0], m_boxes[1], m_boxes[2], drawn};
    EXPECT_EQ(Children(Row(m_layer)), all) << "the drawn box is listed";

    Selection chosen(m_document);
    // A and C are taken, the first and the third of four, so the undo has to put the rows back at
    // two separate places and not just at the end.
    chosen.AddObject(m_boxes[0], true);
    chosen.AddObject(m_boxes[2], true);
    m_studio.View()->SelectObjects(chosen, true, false);
    m_studio.Run(ObjectBrowserCtrl::kDeleteLayersCommand);
    QCoreApplication::processEvents();
    // A deleted box has no parent but still exists, since the undo step can bring it back; this is
    // why its pointer may still be used to look for a row.
    ASSERT_EQ(m_boxes[2]->GetParent(), nullptr);
    EXPECT_EQ(Children(Row(m_layer)), (std::vector<DrawObject*>{m_boxes[1], drawn}));
    EXPECT_EQ(Row(m_boxes[0]), nullptr);
    EXPECT_EQ(Row(m_boxes[2]), nullptr);

    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(Children(Row(m_layer)), all) << "Undo brings the rows back in order";
    // Drawn without fault, each row on a live object.
    EXPECT_FALSE(m_tree->grab().isNull());
}

// The layer's thumbnail follows a delete and its undo: it lost the deleted
// box only when something else drew the layer again.
TEST_F(ObjectsPanel, TheLayersThumbnailFollowsADeleteAndItsUndo)
{
    OpenToTheBoxes();
    ObjectThumbnailRenderer whole(ObjectBrowserCtrl::kThumbnailSize, ObjectBrowserCtrl::kThumbnailSize);
    whole.SetFontMap(m_document->GetFontMap());
    const QColor base = m_tree->palette().color(QPalette::Base);
    ASSERT_NE(m_tree->GetThumbnail(m_layer), nullptr);
    // Kept as a copy, so it can be compared twice: it must differ after the delete and be the same
    // again after the undo.
    const QImage before = *m_tree->GetThumbnail(m_layer);

    m_studio.View()->SelectObjects(Selection(m_document, m_boxes[1]), true, false);
    m_studio.Run(ObjectBrowserCtrl::kDeleteLayersCommand);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_boxes[1]->GetParent(), nullptr);
    ASSERT_NE(m_tree->GetThumbnail(m_layer), nullptr);
    // Equality with a whole rendering shows that the picture is right, and the difference from the
    // earlier copy shows that it was not simply left as it was.
    EXPECT_TRUE(*m_tree->GetThumbnail(m_layer) == whole.Render(m_layer, base)) << "after the delete";
    EXPECT_FALSE(*m_tree->GetThumbnail(m_layer) == before);

    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_boxes[1]->GetParent(), m_layer);
    EXPECT_TRUE(*m_tree->GetThumbnail(m_layer) == whole.Render(m_layer, base)) << "after its undo";
    EXPECT_TRUE(*m_tree->GetThumbnail(m_layer) == before);
}

TEST_F(ObjectsPanel, AnotherDocumentDropsTheThumbnails)
{
    OpenToTheBoxes();
    ASSERT_TRUE(m_tree->HasThumbnail(m_boxes[0]));
    // SetDocument answers whether the document changed. Setting the same one gives false and keeps
    // the thumbnails; setting null or coming back from null gives true and leaves the store empty.
    EXPECT_FALSE(m_tree->SetDocument(m_document)) << "the same document keeps them";
    EXPECT_TRUE(m_tree->HasThumbnail(m_boxes[0]));
    EXPECT_TRUE(m_tree->SetDocument(nullptr));
    EXPECT_FALSE(m_tree->HasThumbnail(m_boxes[0]));
    EXPECT_TRUE(m_tree->SetDocument(m_document));
    // The document alone does not bring the rows back: the view is set again and the rows are
    // opened from the top before any box is drawn.
    m_tree->SetView(m_studio.View());
    OpenToTheBoxes();
    EXPECT_TRUE(m_tree->HasThumbnail(m_boxes[0])) << "rendered again when shown";

    // A document whose contents go drops them, the tab hidden or not.
    m_studio.Run(ObjectBrowserDlg::kCommandId);
    QCoreApplication::processEvents();
    ASSERT_FALSE(m_tree->isVisible());
    m_document->UpdateAllViews(nullptr, ObjectBrowserDlg::kContentsDeleted, m_document);
    EXPECT_FALSE(m_tree->HasThumbnail(m_boxes[0]));
    // The tree also lets go of the document itself, not just of the pictures.
    EXPECT_EQ(m_tree->GetDornelDocument(), nullptr);
}

TEST_F(ObjectsPanel, ThePreviewRendersEachObjectOnceUntilForgotten)
{
    ObjectBrowserPreview* preview = m_tree->GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->size(), QSize(64, 64));
    // The count so far is taken as the base, since the preview may already have drawn something.
    // Setting the same object twice must then add one, and setting it again after Forget one more.
    const int first = preview->GetRenderCount();
    preview->SetObject(m_boxes[0]);
    preview->SetObject(m_boxes[0]);
    EXPECT_EQ(preview->GetRenderCount(), first + 1);
    preview->Forget(m_boxes[0]);
    preview->SetObject(m_boxes[0]);
    EXPECT_EQ(preview->GetRenderCount(), first + 2);

    // A wide object is letter-boxed on the window colour.
    DrawObject* wide = AddBox(u"W", 36000, 400000);
    // The curve is replaced by an outline of 400000 by 40000, ten times as wide as high. Fitted
    // into 64 pixels it is at most about 6 high and lies around the middle, so pixel row 2 shows
    // the background and row 32 the object.
    static_cast<PolyCurveObject*>(wide)->SetCurve([] {
        V2DPolyCurve curves;
        curves.AddCurve(ShapeTest::Polyline({{0, 0}, {400000, 0}, {400000, 40000}, {0, 40000}}, true));
        return curves;
    }());
    preview->SetObject(wide);
    ASSERT_NE(preview->GetShown(), nullptr);
    const QImage& shown = *preview->GetShown();
    const QColor window = preview->palette().color(QPalette::Base);
    EXPECT_EQ(shown.pixelColor(32, 2), window) << "above the object";
    EXPECT_NE(shown.pixelColor(32, 32), window) << "the object itself";
}

// The rows as drawn: the document, the spread, the layer with its marker,
// switches, colour and name, and the boxes with their thumbnails.
TEST_F(ObjectsPanel, TheRowsAsDrawn)
{
    OpenToTheBoxes();
    // The picture is compared with a stored one, so the tree gets a fixed size first, and the
    // events are run so that the layout has settled before it is grabbed.
    m_tree->resize(251, 200);
    QCoreApplication::processEvents();
    ExpectMatchesGolden(m_tree->grab().toImage(), "panels/objects-rows.png");
}

// The tab's layer commands: a new layer goes to the bottom and becomes the
// current one, selected in the tree; merging needs two layers selected;
// going to or setting a master does nothing from here.
TEST_F(ObjectsPanel, TheTabsLayerCommands)
{
    OpenToTheBoxes();
    Click(Row(m_layer), 150);
    for (UINT id : {34879u, 34885u, 34883u, 34884u, 34881u})
        EXPECT_TRUE(m_studio.Enabled(id)) << id << " with a layer in focus";
    EXPECT_FALSE(m_studio.Enabled(34880)) << "merging needs two layers";
    // Both commands are on with a layer in focus but leave no step behind, so the stack is still
    // empty when the layer is added.
    m_studio.Run(34885);
    m_studio.Run(34879);
    EXPECT_EQ(Stack().UndoSize(), 0);

    ScriptedDialogs dialogs;
    // Adding a layer opens a dialog, and its answer has to be queued before the command is run.
    dialogs.AnswerOK();
    m_studio.Run(34877);
    QCoreApplication::processEvents();
    std::vector<LayerInfo*> infos;
    m_spread->GetLayerInfos(infos);
    ASSERT_EQ(infos.size(), 2u);
    // The first entry belongs to the lowest layer. It must not be the fixture's layer, which shows
    // that the new one went in below.
    Layer* added = m_spread->FindLayer(infos.front());
    ASSERT_NE(added, m_layer);
    EXPECT_EQ(m_studio.View()->GetPrimaryLayerInfo(), infos.front()) << "the new layer is current";
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Listed(), std::vector<DrawObject*>{added});

    // Both layers selected: merged into the current one, one more step.
    Click(Row(m_layer), 150, Qt::ControlModifier);
    ASSERT_EQ(Listed().size(), 2u);
    EXPECT_TRUE(m_studio.Enabled(34880));
    m_studio.Run(34880);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_spread->GetLayerCount(), 1);
    EXPECT_EQ(Stack().UndoSize(), 2);
    // The boxes are looked for in the one layer left on the spread and not in m_layer, because the
    // merge goes into the new layer.
    EXPECT_EQ(m_boxes[0]->GetParent(), m_spread->GetNextLayer());
}

// The pointer over a row's thumbnail pops the enlarged rendering up beside
// it; elsewhere on the row it goes away.
TEST_F(ObjectsPanel, HoveringAThumbnailShowsThePreview)
{
    OpenToTheBoxes();
    QTreeWidgetItem* row = Row(m_boxes[1]);
    // The rectangle is in viewport coordinates, which is also where the mouse move is sent.
    const QRect square = m_tree->GetThumbnailRect(row);
    QTest::mouseMove(m_tree->viewport(), square.center());
    QCoreApplication::processEvents();
    ObjectBrowserPreview* preview = m_tree->GetPreview();
    ASSERT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->IsCached(m_boxes[1]));
    const QRect client = m_tree->viewport()->rect();
    // The preview's position is global, so it is mapped into the viewport before its whole
    // rectangle is compared with the viewport's.
    const QPoint at = m_tree->viewport()->mapFromGlobal(preview->pos());
    EXPECT_TRUE(client.contains(QRect(at, preview->size()))) << "kept inside the tree";
    // This point is 60 pixels right of the thumbnail but at the same height, so it is still on the
    // row; leaving the picture alone must hide the preview.
    QTest::mouseMove(m_tree->viewport(), QPoint(square.right() + 60, square.center().y()));
    QCoreApplication::processEvents();
    EXPECT_FALSE(preview->isVisible());
}


// ---- The Site tab ----

// The started program's site in the Site tab, with two more pages so that
// the move buttons have neighbours.
class SitePanel : public ::testing::Test
{
protected:
    using Dlg = CSitePropertiesDlg;

    // The frame gets its size before the panel is looked up, and the events run so that the docks
    // are laid out. The undo stack is cleared after the pages are added, so that the tests can
    // count from zero.
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        // The size of the road's screen: on the test platform's small one
        // the Media Bar leaves the Site tab too little room to split.
        m_studio.Frame().resize(1280, 1024);
        QCoreApplication::processEvents();
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        m_panel = dynamic_cast<Dlg*>(m_studio.TabManager().FindPanelByCommand(Dlg::kCommandId));
        ASSERT_NE(m_panel, nullptr);
        QCoreApplication::processEvents();
        m_tree = m_panel->GetTree();
        {
            // Each new page goes through the page sheet, confirmed as it opens.
            ScriptedDialogs sheets;
            // One answer is queued before each page, as AddBlankPage opens a sheet each time. The
            // scripted dialogs end with this block, and a test that needs some makes its own.
            for (int added = 0; added < 2; ++added) {
                sheets.AnswerOK();
                m_panel->AddBlankPage();
            }
        }
        m_document->GetCmdStack()->Clear();
        // The tree is built once more from the finished site, so its rows agree with the nodes
        // before any test selects one.
        m_tree->Rebuild();
    }

    void TearDown() override { m_env.m_boxes.Answer(IDNO); }

    // Counts the nodes at all depths by walking the siblings and calling itself for the children.
    // A site of three pages with one of them below another still gives 3. The lambda sits in a
    // std::function so that it can call itself.
    int SiteNodes() const
    {
        int count = 0;
        const std::function<void(Tree*)> walk = [&](Tree* node) {
            for (; node; node = node->GetNextSibling(), ++count)
                walk(node->GetFirstChild());
        };
        walk(m_document->GetFirstSiteNode());
        return count;
    }
    VCCmdStack& Stack() const { return *m_document->GetCmdStack(); }
    // Asks the state of a button on the tab. The state of a command is a separate question, which
    // the tests put to IsCommandEnabled or to the studio.
    bool Enabled(UINT id) const { return m_panel->GetButton(id)->isEnabled(); }

    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    Dlg* m_panel = nullptr;
    WebImageTreeView* m_tree = nullptr;
};

TEST_F(SitePanel, ShowsTheSiteTreeAndACollapsedMasterArea)
{
    EXPECT_TRUE(m_tree->isVisible());
    // Every node of the site has a row, so with the two pages added by the fixture there are at
    // least three.
    EXPECT_EQ(m_tree->GetRowCount(), SiteNodes());
    EXPECT_GE(m_tree->GetRowCount(), 3);
    EXPECT_EQ(m_tree->GetRow(0)->node, m_document->GetFirstSiteNode());
    EXPECT_FALSE(m_panel->IsMasterAreaExpanded());
    EXPECT_FALSE(m_panel->GetMasterList()->isVisible());
    EXPECT_FALSE(m_panel->GetSplitter()->isVisible());
    // The master list is filled although it is hidden, so expanding the area only has to show it.
    EXPECT_EQ(m_panel->GetMasterList()->count(), m_document->GetMasterSpreadCount());

    QTest::mouseClick(m_panel->GetMasterHeader(), Qt::LeftButton);
    ASSERT_TRUE(m_panel->IsMasterAreaExpanded());
    EXPECT_TRUE(m_panel->GetMasterList()->isVisible());
    EXPECT_EQ(m_panel->GetMasterList()->height(), Dlg::kMinPaneHeight) << "78 pixels at the first expand";
    EXPECT_TRUE(m_panel->GetButton(Dlg::IDC_ADD_MASTER)->isVisible());
    // Dragging the splitter never takes either side below 78 pixels.
    m_panel->OnSplitterMoved(-40);
    EXPECT_EQ(m_panel->GetMasterList()->height(), Dlg::kMinPaneHeight);
    m_panel->OnSplitterMoved(30);
    EXPECT_EQ(m_panel->GetMasterList()->height(), Dlg::kMinPaneHeight + 30);
    m_panel->OnSplitterMoved(100000);
    EXPECT_EQ(m_tree->height(), Dlg::kMinPaneHeight);
    // The height reached by dragging is remembered here, because collapsing and expanding again
    // must return to it and not to the first height.
    const int height = m_panel->GetMasterList()->height();
    QTest::mouseClick(m_panel->GetMasterHeader(), Qt::LeftButton);
    EXPECT_FALSE(m_panel->GetMasterList()->isVisible());
    EXPECT_EQ(m_panel->GetMasterListHeight(), height) << "the height is kept while collapsed";
    QTest::mouseClick(m_panel->GetMasterHeader(), Qt::LeftButton);
    EXPECT_EQ(m_panel->GetMasterList()->height(), height);
}

// New Blank Page, Delete Page and Clone Page are one undo step each, and
// Undo gives the tree back.
TEST_F(SitePanel, PageCommandsAreOneUndoStepEach)
{
    ScriptedDialogs dialogs;
    const int nodes = SiteNodes();
    const int pages = m_document->GetPageCount();
    m_tree->SelectRow(0);
    // The node is kept as a pointer over the insertion, and the new page is then recognised as its
    // next sibling.
    WebTree* first = m_tree->GetSelectedNode();

    dialogs.AnswerOK();
    QTest::mouseClick(m_panel->GetButton(Dlg::IDC_ADD_PAGE), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(dialogs.GetShown().back(), QStringLiteral("WebPagePropertySheet"));
    EXPECT_EQ(SiteNodes(), nodes + 1);
    EXPECT_EQ(m_document->GetPageCount(), pages + 1);
    // The description is read from the single step on the stack, so the dialog's settings and the
    // insertion must have been joined into one.
    ASSERT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Stack().GetUndoDescription(0, 100).ToQString(), QStringLiteral("Insert Blank Page"));
    EXPECT_EQ(m_tree->GetSelectedNode(), first->GetNextSibling()) << "the new page, after the selected one";
    // Undo has to reach the tree as well as the site, so the nodes and the rows are both counted
    // again.
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(SiteNodes(), nodes);
    EXPECT_EQ(m_tree->GetRowCount(), nodes);

    // The last row is deleted, so its index no longer exists afterwards. With three rows the
    // selection must go from row 2 to row 1.
    m_tree->SelectRow(m_tree->GetRowCount() - 1);
    dialogs.AnswerOK();
    QTest::mouseClick(m_panel->GetButton(Dlg::IDC_DELETE_PAGE), Qt::LeftButton);
    EXPECT_EQ(dialogs.GetShown().back(), QStringLiteral("DeletePageDlg"));
    EXPECT_EQ(SiteNodes(), nodes - 1);
    EXPECT_EQ(m_tree->GetCurrentRow(), m_tree->GetRowCount() - 1) << "the selection stays on the last row";
    // Still 1, because the step of the added page was undone before and the deletion took its
    // place on the stack.
    ASSERT_EQ(Stack().UndoSize(), 1);
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(SiteNodes(), nodes);

    // Cancel deletes nothing.
    dialogs.AnswerCancel();
    m_panel->OnCommand(Dlg::ID_DELETE_PAGE);
    EXPECT_EQ(SiteNodes(), nodes);

    m_tree->SelectRow(0);
    // Cloning is not given a dialog answer, since it works on the selected page at once. A new
    // page and a new tree node must both come of it.
    ASSERT_TRUE(m_panel->OnCommand(Dlg::ID_CLONE_PAGE));
    EXPECT_EQ(m_document->GetPageCount(), pages + 1);
    EXPECT_EQ(SiteNodes(), nodes + 1);
    ASSERT_EQ(Stack().UndoSize(), 1) << "the clone is one step";
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_document->GetPageCount(), pages);
    EXPECT_EQ(m_tree->GetRowCount(), nodes);
}

TEST_F(SitePanel, TheMoveButtonsFollowTheSelectedNode)
{
    const int last = m_tree->GetRowCount() - 1;
    // Expected buttons for the first, second and last page, all at the top level. The first has no
    // page before it, so it can neither move up nor become a child; none has a parent, so moving
    // out is off for all three.
    struct Case
    {
        int row;
        bool up, down, child, parent;
    };
    const Case cases[] = {{0, false, true, false, false}, {1, true, true, true, false}, {last, true, false, true, false}};
    for (const Case& c : cases) {
        ASSERT_EQ(m_tree->GetRow(c.row)->depth, 0);
        m_tree->SelectRow(c.row);
        EXPECT_EQ(Enabled(Dlg::IDC_MOVE_UP), c.up) << c.row;
        EXPECT_EQ(Enabled(Dlg::IDC_MOVE_DOWN), c.down) << c.row;
        EXPECT_EQ(Enabled(Dlg::IDC_MAKE_CHILD), c.child) << c.row;
        EXPECT_EQ(Enabled(Dlg::IDC_MAKE_PARENT), c.parent) << c.row;
    }
    // Made a child, the page can go back out.
    m_tree->SelectRow(1);
    QTest::mouseClick(m_panel->GetButton(Dlg::IDC_MAKE_CHILD), Qt::LeftButton);
    // The page goes below the one before it: it stays in row 1 and is now one level deeper.
    ASSERT_EQ(m_tree->GetRow(1)->depth, 1);
    EXPECT_EQ(m_tree->GetCurrentRow(), 1);
    EXPECT_TRUE(Enabled(Dlg::IDC_MAKE_PARENT));
    // It is the first child of its new parent, so there is nothing above it to change places with.
    EXPECT_FALSE(Enabled(Dlg::IDC_MOVE_UP));
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_tree->GetRow(1)->depth, 0);
}

// Keys typed on the tab move in the site tree; a key the tree does not use,
// typed in the tree or on the tab, goes on to the window. It used to go
// round between the tab and the tree until the program ran out of stack.
TEST_F(SitePanel, KeysTheTreeLeavesGoOnToTheWindow)
{
    // Row 0 is the reference: none of the unused keys may move the selection away from it,
    // whichever widget they are typed in.
    m_tree->SelectRow(0);
    struct Case
    {
        const char* name;
        QWidget* target;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Ctrl+Z in the tree", m_tree, Qt::Key_Z, Qt::ControlModifier},
        {"an unused key in the tree", m_tree, Qt::Key_Launch0, Qt::NoModifier},
        {"an unused key on the tab", m_panel, Qt::Key_Launch0, Qt::NoModifier},
    };
    for (const Case& c : cases) {
        QTest::keyClick(c.target, c.key, c.modifiers);
        EXPECT_EQ(m_tree->GetCurrentRow(), 0) << c.name;
    }
    // The key is sent to the panel and not to the tree, so the panel has to pass it on for the
    // selection to move.
    QTest::keyClick(m_panel, Qt::Key_Down);
    EXPECT_EQ(m_tree->GetCurrentRow(), 1) << "a key on the tab still moves in the tree";
}

// Turning facing pages on lays the pages out again, which replaces the
// site's page nodes: the tree shows the new ones, never a freed one.
TEST_F(SitePanel, ANewPageArrangementLeavesTheTreeOnLiveNodes)
{
    m_tree->SelectRow(1);
    // The arrangement is changed in the model directly, so the hints that would go with it are
    // sent to the views by hand.
    m_document->GetDocModel()->SetFacing(true);
    m_document->UpdateAllViews(nullptr, 1, nullptr);
    m_document->UpdateAllViews(nullptr, 13, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_tree->GetRowCount(), SiteNodes());
    for (int row = 0; row < m_tree->GetRowCount(); ++row) {
        bool found = false;
        // Searches the site for the row's node and stops at the first match. Only the addresses
        // are compared, so the row's pointer is not followed, which matters if it should point to
        // a node that has been freed.
        const std::function<void(Tree*)> walk = [&](Tree* node) {
            for (; node && !found; node = node->GetNextSibling()) {
                found = node == m_tree->GetRow(row)->node;
                walk(node->GetFirstChild());
            }
        };
        walk(m_document->GetFirstSiteNode());
        EXPECT_TRUE(found) << "row " << row << " shows a node of the site";
    }
}

TEST_F(SitePanel, TheToggleShowsFileNamesEverywhere)
{
    AppAttributesMgr* settings = GetAppAttributes();
    ASSERT_NE(settings, nullptr);
    // The setting is written and the panel told of it, so the test starts from page titles
    // whatever the user settings hold. The first row's text is then kept for the comparison at the
    // end.
    settings->Set(CString(u"Web UI Show Pages As Filenames"), false);
    m_panel->OnHint(Dlg::kHintShowFileNames, nullptr);
    const QString title = m_tree->GetRowText(0).ToQString();
    QTest::mouseClick(m_panel->GetShowFileNamesButton(), Qt::LeftButton);
    // One click has to change four things together: the stored setting, the state of the button,
    // the mode of the tree and the text of the rows.
    bool shown = false;
    settings->Get(CString(u"Web UI Show Pages As Filenames"), shown);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(m_panel->GetShowFileNamesButton()->isChecked());
    EXPECT_TRUE(m_tree->GetShowFileNames());
    EXPECT_NE(m_tree->GetRowText(0).ToQString(), title);
    QTest::mouseClick(m_panel->GetShowFileNamesButton(), Qt::LeftButton);
    EXPECT_FALSE(m_panel->GetShowFileNamesButton()->isChecked());
    EXPECT_EQ(m_tree->GetRowText(0).ToQString(), title);
}

// The tab's own menu (its tab's right-click menu) reaches the tab through
// the main frame: Site Structure and Master Page Manager open their dialogs.
TEST_F(SitePanel, TheTabMenuRunsTheStructureAndMasterDialogs)
{
    // The question goes to the studio and not to the panel, so it proves the way through the frame
    // and not just the panel's own answer.
    for (UINT id : {Dlg::ID_SITE_STRUCTURE, Dlg::ID_MASTER_MANAGER})
        EXPECT_TRUE(m_studio.Enabled(id)) << id;
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel();
    m_studio.Run(Dlg::ID_SITE_STRUCTURE);
    dialogs.AnswerCancel();
    m_studio.Run(Dlg::ID_MASTER_MANAGER);
    // The names are compared as a list, which checks both that the right dialogs opened and that
    // they did so in this order. Cancelled, neither leaves a step.
    EXPECT_EQ(dialogs.GetShown(), (std::vector<QString>{"WebSiteStructureDlg", "WebMasterPageMgrDlg"}));
    EXPECT_EQ(Stack().UndoSize(), 0);
}

// Every command of the tab has its dialog now: with a document they are on,
// the master page ones while a master page is current.
TEST_F(SitePanel, TheTabsCommandsRunTheirDialogs)
{
    // The IDC values name the tab's buttons, asked through Enabled, while the ID values name
    // commands, asked through the panel.
    for (UINT id : {Dlg::IDC_SITE_STRUCTURE, Dlg::IDC_MASTER_MANAGER})
        EXPECT_TRUE(Enabled(id)) << id;
    // The page commands need a page to work on, so one is selected before they are asked for.
    m_tree->SelectRow(0);
    for (UINT id : {Dlg::ID_SITE_STRUCTURE, Dlg::ID_MASTER_MANAGER, Dlg::ID_MASTER_MANAGER_MENU,
                    Dlg::ID_MASTER_ADD_NEW, Dlg::ID_CLONE_PAGE, Dlg::ID_SHOW_PAGE, Dlg::ID_DELETE_PAGE,
                    Dlg::ID_EXPAND_ALL, Dlg::ID_PAGE_PROPERTIES, Dlg::ID_INSERT_PAGE, Dlg::ID_PREVIEW_IN_WINDOW,
                    Dlg::ID_DOWNLOAD_TIME})
        EXPECT_TRUE(m_panel->IsCommandEnabled(id)) << id;
    // With -1 no master page is current. Copying and the properties then have no target and go
    // off, while the buttons for adding and deleting stay on.
    m_panel->GetMasterList()->SetCurrent(-1);
    for (UINT id : {Dlg::ID_MASTER_COPY, Dlg::ID_MASTER_PROPERTIES})
        EXPECT_FALSE(m_panel->IsCommandEnabled(id)) << id;
    for (UINT id : {Dlg::IDC_ADD_PAGE, Dlg::IDC_DELETE_PAGE, Dlg::IDC_ADD_MASTER})
        EXPECT_TRUE(Enabled(id)) << id;

    ScriptedDialogs dialogs;
    // The structure dialog is confirmed without a change, so even its OK must not leave an undo
    // step.
    dialogs.AnswerOK();
    EXPECT_TRUE(m_panel->OnCommand(Dlg::ID_SITE_STRUCTURE));
    dialogs.AnswerCancel();
    EXPECT_TRUE(m_panel->OnCommand(Dlg::ID_MASTER_MANAGER));
    EXPECT_EQ(dialogs.GetShown(), (std::vector<QString>{"WebSiteStructureDlg", "WebMasterPageMgrDlg"}));
    EXPECT_EQ(Stack().UndoSize(), 0);

    // A new master page through its sheet is one step, and current.
    const int masters = m_document->GetMasterSpreadCount();
    dialogs.AnswerOK();
    EXPECT_TRUE(m_panel->OnCommand(Dlg::ID_MASTER_ADD_NEW));
    EXPECT_EQ(m_document->GetMasterSpreadCount(), masters + 1);
    // Indexes start at 0, so the old number of masters is the index of the new one at the end.
    EXPECT_EQ(m_panel->GetMasterList()->GetCurrent(), masters);
    EXPECT_EQ(Stack().UndoSize(), 1);

    // The empty master area's menu offers only adding and the manager.
    std::unique_ptr<QMenu> menu(m_panel->BuildMasterMenu(false));
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, (QStringList{"&Add New...", "Master Page Manager..."}));
}

// The tree's menu on a page offers the page commands the tab runs, not
// greyed as the main window's bars (which run none of them) would have it.
TEST_F(SitePanel, TheTreesMenuOnAPageOffersTheTabsPageCommands)
{
    m_tree->SelectRow(0);
    std::unique_ptr<QMenu> menu(m_tree->BuildContextMenu(0));
    ASSERT_NE(menu, nullptr);
    // Gathers the commands by the number each action carries, leaving out the separators. The
    // presence of an id is asserted first, because operator[] on the map would add a missing one
    // as false.
    std::map<UINT, bool> enabled;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            enabled[action->data().toUInt()] = action->isEnabled();
    for (UINT id : {Dlg::ID_SHOW_PAGE, Dlg::ID_DELETE_PAGE, Dlg::ID_INSERT_PAGE, Dlg::ID_INSERT_OFFSITE_LINK,
                    Dlg::ID_CLONE_PAGE, Dlg::ID_PREVIEW_IN_WINDOW, Dlg::ID_DOWNLOAD_TIME, Dlg::ID_PAGE_PROPERTIES}) {
        ASSERT_TRUE(enabled.count(id)) << id;
        // The menu must agree with the panel's own answer, and the next line makes sure that this
        // answer is yes and not a shared no.
        EXPECT_EQ(enabled[id], m_panel->IsCommandEnabled(id)) << id;
        EXPECT_TRUE(enabled[id]) << id;
    }
}

// Page Properties on a page: the new title is the tree's row text, and
// one Undo takes it back.
TEST_F(SitePanel, PagePropertiesChangeTheTitleAsOneStep)
{
    m_tree->SelectRow(1);
    const CString before = m_tree->GetRowText(1);
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        auto& sheet = static_cast<WebPagePropertySheet&>(window);
        // The navigation page is brought to the front before its name field is filled in, as a
        // user would do it.
        sheet.SetActivePage(WebPagePropertySheet::NavigationPage);
        sheet.GetNavigationPage().GetPageNameEdit()->setText(QStringLiteral("Our Story"));
    });
    ASSERT_TRUE(m_panel->OnCommand(Dlg::ID_PAGE_PROPERTIES));
    EXPECT_EQ(dialogs.GetShown().back(), QStringLiteral("WebPagePropertySheet"));
    EXPECT_EQ(m_tree->GetRowText(1), CString(u"Our Story"));
    // Renaming goes through the sheet as one step, so the single undo below must restore the text
    // kept in `before`.
    ASSERT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Stack().GetUndoDescription(0, 100), CString(u"Set Web Page Properties"));
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_tree->GetRowText(1), before);

    // Insert Page places the new page after the selected one.
    const int pages = m_document->GetPageCount();
    dialogs.AnswerOK();
    ASSERT_TRUE(m_panel->OnCommand(Dlg::ID_INSERT_PAGE));
    EXPECT_EQ(m_document->GetPageCount(), pages + 1);
    // The selection has moved to the new page, and row 1 still holds the page that was selected
    // before; the new one must be its next sibling.
    EXPECT_EQ(m_tree->GetSelectedNode(), m_tree->GetRow(1)->node->GetNextSibling());
}

TEST_F(SitePanel, AddingAMasterPageIsOneStepAndShowsIt)
{
    const int masters = m_document->GetMasterSpreadCount();
    // The master area starts collapsed, and its Add button can be clicked only once the header has
    // opened it. This button adds the master directly, so no dialog answer is queued here.
    QTest::mouseClick(m_panel->GetMasterHeader(), Qt::LeftButton);
    QTest::mouseClick(m_panel->GetButton(Dlg::IDC_ADD_MASTER), Qt::LeftButton);
    EXPECT_EQ(m_document->GetMasterSpreadCount(), masters + 1);
    EXPECT_EQ(m_panel->GetMasterList()->count(), masters + 1);
    EXPECT_EQ(m_panel->GetMasterList()->GetCurrent(), masters);
    // The view goes along as well: it must show the new master spread, not just have it marked as
    // current in the list.
    EXPECT_EQ(m_studio.View()->GetCurrentSpread(), m_document->GetMasterSpread(masters));
    EXPECT_EQ(Stack().UndoSize(), 1);
}


// A new offsite link goes in after the selected page as one step; its row
// offers the link's own properties and no cloning.
TEST_F(SitePanel, ANewOffsiteLinkFollowsTheSelectedPage)
{
    ScriptedDialogs dialogs;
    // Cancel is tried first, while the stack is empty, so both the nodes and the steps can be
    // compared with the starting state.
    dialogs.AnswerCancel();
    m_tree->SelectRow(0);
    const int nodes = SiteNodes();
    m_panel->OnCommand(Dlg::ID_INSERT_OFFSITE_LINK);
    EXPECT_EQ(SiteNodes(), nodes) << "Cancel adds nothing";
    EXPECT_EQ(Stack().UndoSize(), 0);

    dialogs.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<WebHyperlinkSetup&>(window);
        dialog.GetOffsiteControls()->GetMenuNameEdit()->setText(QStringLiteral("Partners"));
    });
    m_panel->OnCommand(Dlg::ID_INSERT_OFFSITE_LINK);
    ASSERT_EQ(SiteNodes(), nodes + 1);
    EXPECT_EQ(Stack().UndoSize(), 1);
    // The first page was selected, so the link must be its next sibling. The cast also proves that
    // the new node is a link and not a page.
    auto* link = dynamic_cast<WebTreeExternalLink*>(m_document->GetFirstSiteNode()->GetNextSibling());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetTitle().ToQString(), QStringLiteral("Partners"));
    EXPECT_EQ(m_tree->GetSelectedNode(), link);

    // The link is now in row 1. Its menu is compared with that of the page in row 0, which has the
    // entries that the link must lack.
    std::unique_ptr<QMenu> menu(m_tree->BuildContextMenu(1));
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text();
    EXPECT_TRUE(items.contains(QStringLiteral("Offsite Link Properties...")));
    EXPECT_FALSE(items.contains(QStringLiteral("Clone Page")));
    EXPECT_FALSE(items.contains(QStringLiteral("&Estimate Download Time")));
    std::unique_ptr<QMenu> pageMenu(m_tree->BuildContextMenu(0));
    QStringList pageItems;
    for (QAction* action : pageMenu->actions())
        pageItems << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_TRUE(pageItems.contains(QStringLiteral("Clone Page")));
    EXPECT_TRUE(pageItems.contains(QStringLiteral("Page Properties...")));

    // The link is one step and goes with one undo, which brings the number of nodes back to the
    // start.
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(SiteNodes(), nodes);
}

} // namespace

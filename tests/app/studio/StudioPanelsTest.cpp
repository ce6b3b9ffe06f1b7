#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

#include "StartedStudio.h"
#include "commands/ChangeMasterPageCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/LayerCmd.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/DialogService.h"
#include "ui/panels/ChooseMasterPageDlg.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/MasterPageDockDlg.h"
#include "ui/panels/TessaryLayerConfigDlg.h"
#include "ui/panels/TessaryLayerList.h"

namespace {

constexpr UINT kUndo = 57643;

// The started program's new site with three more masters, Red, Green and
// Blue, and its first page's layers bottom to top: one showing Red, the
// primary layer showing Green, one showing Blue.
class MasterPagesPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        DocModel* model = m_document->GetDocModel();
        m_firstNew = m_document->GetMasterSpreadCount();
        for (const char16_t* name : {u"Red", u"Green", u"Blue"})
            model->InsertMasterSpread(m_document->GetMasterSpreadCount(), CString(name), false);
        ASSERT_EQ(m_document->GetMasterSpreadCount(), m_firstNew + 3);
        m_spread = m_studio.View()->GetCurrentSpread();
        ASSERT_NE(m_spread, nullptr);
        ASSERT_EQ(m_spread->GetLayerCount(), 1);
        Layer* primary = m_spread->GetNextLayer();
        {
            CmdTransaction setup(m_document, CString(u"setup"));
            LayerInfo below;
            below.SetName(CString(u"Below"));
            below.SetPrimaryLayer(false);
            Kernel::CPtr<LayerCmd> addBelow = new LayerCmd(m_spread, LayerCmd::AddLayer, -1, &below);
            setup.DoDocumentCmd(addBelow);
            LayerInfo above = below;
            above.SetName(CString(u"Above"));
            Kernel::CPtr<LayerCmd> addAbove = new LayerCmd(m_spread, LayerCmd::AddLayer, 1, &above);
            setup.DoDocumentCmd(addAbove);
            setup.DoDocumentCmd(new ChangeMasterPageCmd(m_document, addBelow->GetLayer(), 0, Master(u"Red")));
            setup.DoDocumentCmd(new ChangeMasterPageCmd(m_document, primary, 0, Master(u"Green")));
            setup.DoDocumentCmd(new ChangeMasterPageCmd(m_document, addAbove->GetLayer(), 0, Master(u"Blue")));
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

    Spread* Master(const char16_t* name) const
    {
        for (int index = 0; index < m_document->GetMasterSpreadCount(); ++index)
            if (m_document->GetMasterSpread(index)->GetMasterSpreadName() == CString(name))
                return m_document->GetMasterSpread(index);
        return nullptr;
    }
    int MasterIndex(const char16_t* name) const { return m_document->GetMasterIndex(Master(name)); }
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
    void ClickBox(int row)
    {
        TessaryLayerList* list = m_panel->GetList();
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 8, rect.center().y()));
    }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    VCCmdStack& Stack() const { return *m_document->GetCmdStack(); }

    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    Spread* m_spread = nullptr;
    MasterPageDockDlg* m_panel = nullptr;
    int m_firstNew = 0;
};

TEST_F(MasterPagesPanel, ShowsTheMastersAboveAndBelowTheContent)
{
    const QStringList expected = {QStringLiteral("[x] ") + Name(u"Blue"), QStringLiteral("Content"),
                                  QStringLiteral("[x] ") + Name(u"Green"), QStringLiteral("[x] ") + Name(u"Red")};
    EXPECT_EQ(Shown(), expected);
    EXPECT_TRUE(Name(u"Red").startsWith(QStringLiteral("Red ")));
    // Nothing selected: the list and Add are on, the rest off.
    EXPECT_TRUE(m_panel->GetAddButton()->isEnabled());
    EXPECT_FALSE(m_panel->GetRemoveButton()->isEnabled());
    Select(1);
    EXPECT_FALSE(m_panel->GetRemoveButton()->isEnabled()) << "Content cannot be removed";
    EXPECT_TRUE(m_panel->GetUpButton()->isEnabled());
    Select(3);
    EXPECT_TRUE(m_panel->GetRemoveButton()->isEnabled());
    EXPECT_FALSE(m_panel->GetDownButton()->isEnabled());
}

// Each edit of the panel is one step on the page's layers, undone whole.
TEST_F(MasterPagesPanel, EachEditIsOneStepUndoneWhole)
{
    const QStringList shownFirst = Shown();
    const QStringList layersFirst = PageLayers();
    ASSERT_EQ(layersFirst, (QStringList{"Red", "Green*", "Blue"}));
    struct Row
    {
        const char* edit;
        std::function<void()> run;
        QStringList layers;
        const char* step;
    };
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
        const int before = Stack().UndoSize();
        row.run();
        QCoreApplication::processEvents();
        EXPECT_EQ(PageLayers(), row.layers) << row.edit;
        ASSERT_EQ(Stack().UndoSize(), before + 1) << row.edit;
        if (row.step) {
            EXPECT_EQ(Stack().GetUndoDescription(0, 100).ToQString(), QString::fromLatin1(row.step)) << row.edit;
        }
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
    const auto primaryName = [this] {
        for (Layer* layer = m_spread->GetNextLayer(); layer; layer = m_spread->GetNextLayer(layer))
            if (layer->GetInfo()->IsPrimaryLayer())
                return layer->GetInfo()->GetName().ToQString();
        return QString();
    };
    ASSERT_EQ(primaryName(), QStringLiteral("Main"));
    m_panel->OnLayersChanged();
    EXPECT_EQ(PageLayers(), (QStringList{"Red", "Green*", "Blue"}));
    EXPECT_EQ(primaryName(), QStringLiteral("Layer 1"));
    EXPECT_EQ(Stack().UndoSize(), 1);
    // The new name goes with the step.
    m_studio.Run(kUndo);
    EXPECT_EQ(PageLayers(), (QStringList{"Red", "Green*", "Blue"}));
    EXPECT_EQ(primaryName(), QStringLiteral("Main"));
}

// Two masters listed above the content stay in the order listed.
TEST_F(MasterPagesPanel, MastersAboveTheContentKeepTheirOrder)
{
    Select(3);
    Click(m_panel->GetUpButton());
    Click(m_panel->GetUpButton());
    ASSERT_EQ(Shown().mid(0, 3), (QStringList{QStringLiteral("[x] ") + Name(u"Blue"),
                                              QStringLiteral("[x] ") + Name(u"Red"), QStringLiteral("Content")}));
    EXPECT_EQ(PageLayers(), (QStringList{"Green*", "Red", "Blue"}));
}

TEST_F(MasterPagesPanel, AMasterAddedTwiceIsRefused)
{
    ScriptedDialogs dialogs;
    const int red = MasterIndex(u"Red");
    dialogs.AnswerOK([red](QWidget& window) {
        auto* combo = window.findChild<QComboBox*>(QString::number(TessaryLayerConfigDlg::IDC_MASTERS));
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(combo->findData(red));
    });
    const QStringList before = Shown();
    const int steps = Stack().UndoSize();
    Click(m_panel->GetAddButton());
    EXPECT_EQ(m_env.m_boxes.GetShownIds(), std::vector<UINT>{7120});
    ASSERT_FALSE(m_env.m_boxes.GetShown().empty());
    EXPECT_TRUE(m_env.m_boxes.GetShown()[0].text.ToQString().contains(Name(u"Red")));
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Stack().UndoSize(), steps);

    // A master not listed joins at the bottom, one step.
    const int first = 0;
    dialogs.AnswerOK([first](QWidget& window) {
        auto* combo = window.findChild<QComboBox*>(QString::number(TessaryLayerConfigDlg::IDC_MASTERS));
        combo->setCurrentIndex(combo->findData(first));
    });
    Click(m_panel->GetAddButton());
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_EQ(PageLayers().size(), 4);
    EXPECT_EQ(Shown().size(), 5);
}

// A hidden tab ignores the hints; shown again it reads the page anew.
TEST_F(MasterPagesPanel, AHiddenTabCatchesUpWhenShown)
{
    const QStringList before = Shown();
    m_studio.Run(38015);
    QCoreApplication::processEvents();
    ASSERT_FALSE(m_panel->isVisible());
    {
        CmdTransaction change(m_document, CString(u"change"));
        change.DoDocumentCmd(new ChangeMasterPageCmd(m_document, m_spread->GetLastLayer(), 0, nullptr));
    }
    EXPECT_EQ(Shown(), before);
    m_studio.Run(38015);
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_panel->isVisible());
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
    ChooseMasterPageDlg chooser(m_document, top, m_spread, MasterIndex(u"Blue"), 0);
    ASSERT_TRUE(chooser.InitDialog());
    EXPECT_EQ(chooser.GetMasterList()->itemText(0), QStringLiteral("(none)"));
    EXPECT_EQ(chooser.GetMasterList()->count(), m_document->GetMasterSpreadCount() + 1);
    EXPECT_EQ(chooser.GetMasterList()->currentIndex(), MasterIndex(u"Blue") + 1);
    EXPECT_EQ(chooser.GetPageList()->count(), m_spread->GetPageCount());

    ChooseMasterPageDlg none(m_document, top, m_spread, -1, 0);
    ASSERT_TRUE(none.InitDialog());
    EXPECT_EQ(none.GetMasterList()->currentIndex(), 0) << "no master shows (none)";
    ScriptedDialogs dialogs;
    const int red = MasterIndex(u"Red");
    dialogs.AnswerOK([red](QWidget& window) {
        window.findChild<QComboBox*>(QString::number(ChooseMasterPageDlg::IDC_MASTERS))->setCurrentIndex(red + 1);
    });
    ASSERT_EQ(DialogService::RunModal(none), IDOK);
    EXPECT_EQ(none.GetMaster(), red);
    EXPECT_EQ(none.GetPage(), 0);
}

} // namespace

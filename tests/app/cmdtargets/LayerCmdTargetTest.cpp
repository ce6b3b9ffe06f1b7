#include <gtest/gtest.h>

#include <QByteArray>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/controls/FillSwatchFlyout.h"
#include "../clipboard/MessageBoxApp.h"
#include "app/cmdtargets/ILayersList.h"
#include "app/cmdtargets/LayerCmdHelper.h"
#include "app/dialogs/LayerOptionsDlg.h"
#include "app/dialogs/LayerPropertiesDlg.h"
#include "dialogs/LayerPreviewDlg.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadRect.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "support/ArchiveBytes.h"
#include "support/view/ViewHarness.h"

namespace {

// The Layers tab's list as the commands see it: one row per layer of the
// view's current spread, top layer first, with, when page rows are shown,
// one master row per page under each layer row; the rows the test selects.
class StudioLayersList : public ILayersList
{
public:
    explicit StudioLayersList(DornelView& view) : m_view(view) { SetStudioList(this); }
    ~StudioLayersList() override { SetStudioList(nullptr); }

    std::vector<LayerInfo*> Rows()
    {
        std::vector<LayerInfo*> infos;
        Spread* spread = m_view.GetCurrentSpread();
        if (spread)
            spread->GetLayerInfos(infos);
        std::reverse(infos.begin(), infos.end());
        std::vector<LayerInfo*> rows;
        for (LayerInfo* info : infos) {
            rows.push_back(info);
            if (pageRows)
                rows.insert(rows.end(), static_cast<std::size_t>(spread->GetPageCount()), nullptr);
        }
        return rows;
    }
    // The rows of the named layers, or with page the page-th master row
    // under each.
    void SelectNames(const std::vector<CString>& names, int page = -1)
    {
        selected.clear();
        const std::vector<LayerInfo*> rows = Rows();
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (rows[row] && std::find(names.begin(), names.end(), rows[row]->GetName()) != names.end())
                selected.push_back(static_cast<int>(row) + page + 1);
    }

    void GetSelectedLayerInfos(std::vector<LayerInfo*>& infos) override
    {
        const std::vector<LayerInfo*> rows = Rows();
        for (int row : selected)
            if (LayerInfo* info = rows[static_cast<std::size_t>(row)])
                infos.push_back(info);
    }
    DornelView* GetView() override { return &m_view; }
    int GetSelectedLayerCount() override
    {
        std::vector<LayerInfo*> infos;
        GetSelectedLayerInfos(infos);
        return static_cast<int>(infos.size());
    }
    int GetLayerRowCount() override
    {
        const std::vector<LayerInfo*> rows = Rows();
        return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](LayerInfo* info) { return info; }));
    }
    bool HasPageRows() override { return pageRows; }
    int GetFirstSelectedRow() override { return selected.empty() ? -1 : selected.front(); }
    int GetFirstSelectedLayerRow() override
    {
        for (int row : selected)
            if (GetRowLayerInfo(row))
                return row;
        return -1;
    }
    int FindLayerRow(int row) override
    {
        while (row >= 0 && !GetRowLayerInfo(row))
            --row;
        return row;
    }
    LayerInfo* GetRowLayerInfo(int row) override { return Rows()[static_cast<std::size_t>(row)]; }
    void InsertLayerAtSelection() override { InsertLayer(insertAt); }
    void DeleteSelectedLayers() override { calls.push_back("delete"); }
    void MergeSelectedLayers() override { calls.push_back("merge"); }
    void SetMasterPageOfSelection() override { calls.push_back("set master"); }

    std::vector<int> selected;
    bool pageRows = false;
    int insertAt = 0;
    std::vector<std::string> calls;

private:
    DornelView& m_view;
};

// Puts an application setting back as it was.
class SettingScope
{
public:
    SettingScope(const char16_t* key, int value) : m_key(key)
    {
        GetAppAttributes()->Get(m_key, m_previous);
        GetAppAttributes()->Set(m_key, value);
    }
    ~SettingScope() { GetAppAttributes()->Set(m_key, m_previous); }

private:
    CString m_key;
    CVariant m_previous;
};

QLineEdit* NameEdit(QWidget& dialog)
{
    return dialog.findChild<QLineEdit*>(QString::number(LayerOptionsDlg::IDC_NAME));
}

QCheckBox* Check(QWidget& dialog, UINT id)
{
    return dialog.findChild<QCheckBox*>(QString::number(id));
}

void ClickOK(QWidget& dialog)
{
    dialog.findChild<QPushButton*>(QString::number(IDOK))->click();
}

// The layers of the current spread with these names and settings, bottom
// first; the first is the primary one.
struct LayerSetup
{
    const char16_t* name;
    bool visible = true;
    bool printable = true;
    bool locked = false;
    bool masters = true;
};

class LayerCmdTargetTest : public ::testing::Test
{
protected:
    DornelDoc& Doc() { return m_view.Document(); }
    DornelView& View() { return m_view.View(); }
    Spread& Current() { return *View().GetCurrentSpread(); }
    VCCmdStack& Stack() { return *Doc().GetCmdStack(); }
    bool Run(UINT id) { return View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    CCmdUI Update(UINT id)
    {
        CCmdUI ui(id);
        View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui;
    }
    CString LastStep() { return Stack().CanUndo() ? Stack().GetUndoDescription(0, 100) : CString(); }
    // Every spread as stored: what a step must give back on Undo.
    QByteArray SiteBytes()
    {
        return StoredBytes([this](CArchive& ar) {
            for (int i = 0; i < Doc().GetSpreadCount(); ++i)
                Doc().GetSpread(i)->Serialize(ar);
            for (int i = 0; i < Doc().GetMasterSpreadCount(); ++i)
                Doc().GetMasterSpread(i)->Serialize(ar);
        });
    }
    void ExpectUndoGivesBack(const QByteArray& before)
    {
        const QByteArray after = SiteBytes();
        ASSERT_TRUE(Stack().Undo());
        EXPECT_EQ(SiteBytes(), before) << "Undo";
        ASSERT_TRUE(Stack().Redo());
        EXPECT_EQ(SiteBytes(), after) << "Redo";
    }
    // Replaces the current spread's layers by new ones (not through
    // commands: this is the set-up).
    void MakeLayers(const std::vector<LayerSetup>& setups)
    {
        Spread& spread = Current();
        View().ClearSelection(false);
        while (Layer* layer = spread.GetNextLayer())
            layer->DisconnectAndDelete();
        bool first = true;
        for (const LayerSetup& setup : setups) {
            LayerInfo info;
            info.SetName(CString(setup.name));
            info.SetVisible(setup.visible);
            info.SetPrintable(setup.printable);
            info.SetLocked(setup.locked);
            info.SetMasterpageVisible(setup.masters);
            info.SetPrimaryLayer(first);
            first = false;
            spread.AppendChild(new Layer(info, spread.GetPageCount()));
        }
    }
    LayerInfo* Info(const char16_t* name)
    {
        Layer* layer = Current().FindLayerByName(CString(name));
        return layer ? layer->GetInfo() : nullptr;
    }
    std::vector<CString> Names()
    {
        std::vector<LayerInfo*> infos;
        Current().GetLayerInfos(infos);
        std::vector<CString> names;
        for (LayerInfo* info : infos)
            names.push_back(info->GetName());
        return names;
    }
    void Select(const std::vector<const char16_t*>& labels)
    {
        View().SelectObjects(m_view.Site().Select(labels), true, false);
    }
    std::vector<CString> SelectedLabels()
    {
        std::vector<CString> labels;
        Selection* selection = View().GetSelection();
        for (int i = 0; selection && i < selection->GetCount(); ++i)
            labels.push_back(selection->GetAt(i)->GetLabel());
        std::sort(labels.begin(), labels.end());
        return labels;
    }

    ViewHarness m_view;
    MessageBoxApp m_app;
    ScriptedMessageBoxes m_boxes;
    ScriptedDialogs m_dialogs;
};

// Each "all layers" command: with the layers in two minds the setting goes
// on for all of them, then off again, each time as one step of its own
// name that Undo takes back.
TEST_F(LayerCmdTargetTest, AllLayersCommandsTurnAMixedSettingOnThenOff)
{
    struct Row
    {
        UINT id;
        int setting;
        const char16_t* description;
    };
    const Row rows[] = {
        {34776, LayerCmdHelper::SettingVisible, u"Toggle All Layers Visible"},
        {34775, LayerCmdHelper::SettingPrintable, u"Toggle All Layers Printable"},
        {34774, LayerCmdHelper::SettingLocked, u"Toggle Lock All layers"},
        {34777, LayerCmdHelper::SettingMasterpageVisible, u"Toggle View Master Pages for All Layers"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        MakeLayers({{u"Bottom"}, {u"Middle"}, {u"Top"}});
        // Two of three have it on.
        for (const char16_t* name : {u"Bottom", u"Top"})
            LayerCmdHelper::SetSetting(*Info(name), row.setting, true);
        LayerCmdHelper::SetSetting(*Info(u"Middle"), row.setting, false);
        EXPECT_EQ(LayerCmdHelper::GetAllLayersState(&Current(), row.setting), LayerCmdHelper::kMixed);
        EXPECT_EQ(Update(row.id).GetCheck(), 0);
        const QByteArray before = SiteBytes();
        const int steps = Stack().UndoSize();

        ASSERT_TRUE(Run(row.id));
        EXPECT_EQ(Stack().UndoSize(), steps + 1);
        EXPECT_EQ(LastStep(), CString(row.description));
        for (const char16_t* name : {u"Bottom", u"Middle", u"Top"})
            EXPECT_TRUE(LayerCmdHelper::GetSetting(*Info(name), row.setting)) << QString::fromUtf16(name).toStdString();
        EXPECT_EQ(Update(row.id).GetCheck(), 1);
        ExpectUndoGivesBack(before);

        const QByteArray allOn = SiteBytes();
        ASSERT_TRUE(Run(row.id));
        for (const char16_t* name : {u"Bottom", u"Middle", u"Top"})
            EXPECT_FALSE(LayerCmdHelper::GetSetting(*Info(name), row.setting));
        EXPECT_EQ(Update(row.id).GetCheck(), 0);
        ExpectUndoGivesBack(allOn);
    }
}

// The current layer's switches show the primary layer's settings.
TEST_F(LayerCmdTargetTest, SwitchesShowThePrimaryLayer)
{
    MakeLayers({{u"Primary", false, true, true, false}, {u"Other", true, false, false, true}});
    EXPECT_EQ(View().GetPrimaryLayerInfo(), Info(u"Primary"));
    struct Row
    {
        UINT id;
        int checked;
    };
    for (const Row& row : {Row{34768, 1}, Row{34778, 0}, Row{34773, 1}, Row{34769, 0}}) {
        const CCmdUI ui = Update(row.id);
        EXPECT_EQ(ui.GetCheck(), row.checked) << row.id;
        EXPECT_TRUE(ui.IsEnabled()) << row.id;
    }
    Info(u"Primary")->SetMasterpageVisible(true);
    EXPECT_EQ(Update(34769).GetCheck(), 1);
}

TEST_F(LayerCmdTargetTest, MasterPageSwitchesAreOffOnAMasterSpread)
{
    for (UINT id : {34769u, 34777u})
        EXPECT_EQ(Update(id).GetCheck(), 1) << id;
    View().GetTileEngine()->ShowMasterOfLayer(Current().GetNextLayer());
    ASSERT_NE(View().GetCurrentSpread(), nullptr);
    ASSERT_TRUE(View().GetCurrentSpread()->IsMasterSpread());
    for (UINT id : {34769u, 34777u}) {
        const CCmdUI ui = Update(id);
        EXPECT_FALSE(ui.IsEnabled()) << id;
        EXPECT_EQ(ui.GetCheck(), 0) << id;
    }
}

// Turning "Edit All Layers" off keeps only the primary layer's objects
// selected; turning it on drops nothing.
TEST_F(LayerCmdTargetTest, EditAllLayersOffKeepsOnlyThePrimaryLayersObjects)
{
    SettingScope setting(u"Edit All Layers", 1);
    EXPECT_EQ(Update(34767).GetCheck(), 1);
    Select({u"A", u"N", u"B"});
    ASSERT_EQ(SelectedLabels().size(), 3u);

    ASSERT_TRUE(Run(34767));
    int value = -1;
    GetAppAttributes()->Get(CString(u"Edit All Layers"), value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Update(34767).GetCheck(), 0);
    EXPECT_EQ(SelectedLabels(), (std::vector<CString>{CString(u"A"), CString(u"B")}));

    ASSERT_TRUE(Run(34767));
    EXPECT_EQ(Update(34767).GetCheck(), 1);
    EXPECT_EQ(SelectedLabels().size(), 2u);
}

TEST_F(LayerCmdTargetTest, PasteToSourceLayerTogglesItsSetting)
{
    SettingScope setting(u"Paste To Source Layer", 0);
    const int steps = Stack().UndoSize();
    EXPECT_EQ(Update(34771).GetCheck(), 0);
    ASSERT_TRUE(Run(34771));
    EXPECT_EQ(Update(34771).GetCheck(), 1);
    ASSERT_TRUE(Run(34771));
    EXPECT_EQ(Update(34771).GetCheck(), 0);
    EXPECT_EQ(Stack().UndoSize(), steps) << "a setting is no step of the document";
}

// Which commands on the list's rows are enabled, by what is selected.
TEST_F(LayerCmdTargetTest, ListCommandsFollowTheSelectedRows)
{
    MakeLayers({{u"Layer 1"}, {u"Layer 2"}, {u"Layer 3"}});
    const UINT ids[] = {34779, 34765, 34780, 34782, 34785, 34783, 34786};
    struct Row
    {
        const char* name;
        bool list;
        std::vector<CString> selected;
        // In the order of ids.
        std::vector<bool> enabled;
    };
    const Row rows[] = {
        {"no list", false, {}, {false, false, false, false, false, false, false}},
        {"nothing selected", true, {}, {true, true, false, false, false, false, false}},
        {"one layer", true, {CString(u"Layer 2")}, {true, true, true, true, true, true, true}},
        {"two layers", true, {CString(u"Layer 1"), CString(u"Layer 3")}, {true, true, true, true, true, false, false}},
        {"every layer",
         true,
         {CString(u"Layer 1"), CString(u"Layer 2"), CString(u"Layer 3")},
         {true, true, false, true, true, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<StudioLayersList> list;
        if (row.list) {
            list = std::make_unique<StudioLayersList>(View());
            list->SelectNames(row.selected);
        }
        for (std::size_t i = 0; i < std::size(ids); ++i)
            EXPECT_EQ(Update(ids[i]).IsEnabled(), row.enabled[i]) << ids[i];
        // The active layer's preview needs no list; the selected row's
        // needs exactly one layer row.
        EXPECT_TRUE(Update(34772).IsEnabled());
        EXPECT_EQ(Update(34784).IsEnabled(), row.list && row.selected.size() == 1);
    }
}

// Delete, merge and choosing a master page are the list's own operations;
// the commands hand them over.
TEST_F(LayerCmdTargetTest, ListOperationsReachTheList)
{
    StudioLayersList list(View());
    list.SelectNames({CString(u"Notes")});
    for (UINT id : {34780u, 34782u, 34787u})
        ASSERT_TRUE(Run(id));
    EXPECT_EQ(list.calls, (std::vector<std::string>{"delete", "merge", "set master"}));
}

TEST_F(LayerCmdTargetTest, MakeActiveMakesTheSelectedLayerPrimary)
{
    StudioLayersList list(View());
    ASSERT_EQ(View().GetPrimaryLayerInfo()->GetName(), CString(u"Layer 1"));
    Select({u"A"});
    list.SelectNames({CString(u"Notes")});
    ASSERT_TRUE(Run(34786));
    EXPECT_EQ(View().GetPrimaryLayerInfo(), Info(u"Notes"));
    EXPECT_FALSE(Info(u"Layer 1")->IsPrimaryLayer());
    EXPECT_EQ(m_view.Hints().Count(59), 1);
}

// Select Layer Objects: the first layer's objects replace the selection,
// the next ones' join them.
TEST_F(LayerCmdTargetTest, SelectLayerObjectsSelectsTheLayersObjects)
{
    StudioLayersList list(View());
    Select({u"B"});
    list.SelectNames({CString(u"Notes")});
    ASSERT_TRUE(Run(34785));
    EXPECT_EQ(SelectedLabels(), std::vector<CString>{CString(u"N")});

    list.SelectNames({CString(u"Notes"), CString(u"Layer 1")});
    ASSERT_TRUE(Run(34785));
    EXPECT_EQ(SelectedLabels(),
              (std::vector<CString>{CString(u"A"), CString(u"B"), CString(u"G"), CString(u"N")}));
}

// Go to master page goes to the master the selected layer shows; a layer
// without one leaves it disabled.
TEST_F(LayerCmdTargetTest, GotoMasterShowsTheLayersMaster)
{
    StudioLayersList list(View());
    LayerInfo bare;
    bare.SetName(CString(u"Bare"));
    bare.SetPrimaryLayer(false);
    Current().AppendChild(new Layer(bare, Current().GetPageCount()));
    list.SelectNames({CString(u"Bare")});
    EXPECT_FALSE(Update(34781).IsEnabled());

    list.SelectNames({CString(u"Layer 1")});
    Spread* master = Current().FindLayerByName(CString(u"Layer 1"))->GetMasterSpread(0u);
    ASSERT_NE(master, nullptr);
    ASSERT_TRUE(Update(34781).IsEnabled());
    ASSERT_TRUE(Run(34781));
    EXPECT_EQ(View().GetCurrentSpread(), master);
}

// Go to and set the master page with master rows shown: a master row
// names the page whose master is shown; a layer row among master rows
// names none.
TEST_F(LayerCmdTargetTest, MasterRowsChooseThePageOfTheMaster)
{
    StudioLayersList list(View());
    LayerInfo bare;
    bare.SetName(CString(u"Bare"));
    bare.SetPrimaryLayer(false);
    Current().AppendChild(new Layer(bare, Current().GetPageCount()));
    struct Row
    {
        const char* name;
        bool pageRows;
        const char16_t* layer;
        // -1 the layer's own row, else its master row of that page.
        int page;
        bool gotoEnabled, setEnabled;
    };
    const Row rows[] = {
        {"layer row, no master rows", false, u"Layer 1", -1, true, true},
        {"layer without a master", false, u"Bare", -1, false, true},
        {"master row", true, u"Layer 1", 0, true, true},
        {"layer row among master rows", true, u"Layer 1", -1, false, false},
        {"master row of a layer without a master", true, u"Bare", 0, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        list.pageRows = row.pageRows;
        list.SelectNames({CString(row.layer)}, row.page);
        EXPECT_EQ(Update(34781).IsEnabled(), row.gotoEnabled);
        EXPECT_EQ(Update(34787).IsEnabled(), row.setEnabled);
    }

    list.pageRows = true;
    list.SelectNames({CString(u"Layer 1")}, 0);
    Spread* master = Current().FindLayerByName(CString(u"Layer 1"))->GetMasterSpread(0u);
    ASSERT_TRUE(Run(34781));
    EXPECT_EQ(View().GetCurrentSpread(), master);
    EXPECT_FALSE(Update(34787).IsEnabled()) << "no master page is set on a master spread";
}

// Inserting proposes the first free "Layer n" and the first unused colour;
// Cancel adds nothing, OK adds the layer above the given one and makes it
// current, as one step Undo takes back.
TEST_F(LayerCmdTargetTest, InsertProposesTheFirstFreeNameAndBecomesCurrent)
{
    MakeLayers({{u"Layer 1"}, {u"Layer 3"}});
    StudioLayersList list(View());
    list.insertAt = 0;
    const QByteArray before = SiteBytes();
    const int steps = Stack().UndoSize();

    QString proposed;
    COLORREF colour = 0;
    m_dialogs.AnswerCancel([&](QWidget& dialog) {
        proposed = NameEdit(dialog)->text();
        colour = static_cast<LayerOptionsDlg&>(dialog).GetColour();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert Layer"));
    });
    ASSERT_TRUE(Run(34779));
    EXPECT_EQ(proposed, QStringLiteral("Layer 2"));
    EXPECT_EQ(colour, LayerCmdHelper::GetLayerColour(1)) << "both layers use the first colour";
    EXPECT_EQ(Stack().UndoSize(), steps);
    EXPECT_EQ(SiteBytes(), before);

    m_dialogs.AnswerOK();
    ASSERT_TRUE(Run(34765));
    EXPECT_EQ(Names(), (std::vector<CString>{CString(u"Layer 1"), CString(u"Layer 2"), CString(u"Layer 3")}));
    EXPECT_EQ(View().GetPrimaryLayerInfo(), Info(u"Layer 2"));
    EXPECT_EQ(Info(u"Layer 2")->m_Colour, LayerCmdHelper::GetLayerColour(1));
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_EQ(LastStep(), CString(u"Add new layer 'Layer 2'"));
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(SiteBytes(), before);
    EXPECT_EQ(Names(), (std::vector<CString>{CString(u"Layer 1"), CString(u"Layer 3")}));
    EXPECT_EQ(View().GetPrimaryLayerInfo(), Info(u"Layer 1")) << "the current layer comes back with Undo";
    ASSERT_TRUE(Stack().Redo());
    EXPECT_EQ(View().GetPrimaryLayerInfo(), Info(u"Layer 2"));
}

// The colour offered to a new layer: the first of the table no layer
// uses, and once all sixteen are used the entry for the number of layers.
TEST_F(LayerCmdTargetTest, NewLayerColourIsTheFirstUnusedOne)
{
    struct Row
    {
        const char* name;
        std::vector<int> used;
        int expected;
    };
    std::vector<int> all(LayerCmdHelper::kLayerColourCount);
    for (int i = 0; i < LayerCmdHelper::kLayerColourCount; ++i)
        all[static_cast<std::size_t>(i)] = i;
    std::vector<int> allAndOne = all;
    allAndOne.push_back(5);
    const Row rows[] = {
        {"grey and red used", {0, 1}, 2},
        {"a gap", {0, 2, 1, 4}, 3},
        {"all sixteen", all, 0},
        {"seventeen layers", allAndOne, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<LayerSetup> setups;
        std::vector<std::u16string> names;
        for (std::size_t i = 0; i < row.used.size(); ++i)
            names.push_back(u"L" + std::u16string(1, char16_t(u'a' + i)));
        for (const std::u16string& name : names)
            setups.push_back({name.c_str()});
        MakeLayers(setups);
        std::vector<LayerInfo*> infos;
        Current().GetLayerInfos(infos);
        for (std::size_t i = 0; i < infos.size(); ++i)
            infos[i]->SetColour(LayerCmdHelper::GetLayerColour(row.used[i]));
        EXPECT_EQ(LayerCmdHelper::ProposeLayerColour(&Current()), LayerCmdHelper::GetLayerColour(row.expected));
    }
    EXPECT_EQ(LayerCmdHelper::GetLayerColour(3), 0xFF0000u) << "blue, as the system stores it";
}

// Layer Options on one layer: Cancel changes nothing; OK renames it,
// locks it and gives it the colour picked from the flyout, as one step.
TEST_F(LayerCmdTargetTest, LayerOptionsEditsOneLayer)
{
    StudioLayersList list(View());
    list.SelectNames({CString(u"Notes")});
    const QByteArray before = SiteBytes();
    const int steps = Stack().UndoSize();

    m_dialogs.AnswerCancel([](QWidget& dialog) { NameEdit(dialog)->setText(QStringLiteral("Changed")); });
    ASSERT_TRUE(Run(34783));
    EXPECT_EQ(SiteBytes(), before);
    EXPECT_EQ(Stack().UndoSize(), steps);

    m_dialogs.AnswerOK([this](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Layer Options"));
        EXPECT_EQ(NameEdit(dialog)->text(), QStringLiteral("Notes"));
        EXPECT_FALSE(NameEdit(dialog)->isReadOnly());
        NameEdit(dialog)->setText(QStringLiteral("Remarks"));
        Check(dialog, LayerOptionsDlg::IDC_LOCKED)->setChecked(true);
        // The colour button opens the flyout; the script picks white.
        m_dialogs.AnswerOK([](QWidget& flyout) { static_cast<FillSwatchFlyout&>(flyout).ChooseCell(1); });
        dialog.findChild<QPushButton*>(QString::number(LayerOptionsDlg::IDC_COLOUR))->click();
    });
    ASSERT_TRUE(Run(34783));
    EXPECT_EQ(m_dialogs.GetRemaining(), 0);
    LayerInfo* remarks = Info(u"Remarks");
    ASSERT_NE(remarks, nullptr);
    EXPECT_TRUE(remarks->m_Locked);
    EXPECT_EQ(remarks->m_Colour, 0xFFFFFFu);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_EQ(LastStep(), CString(u"Edit layer options"));
    ExpectUndoGivesBack(before);
}

// Two layers that differ: Visible shows checked, Locked unchecked, the
// colour white and the names joined, read-only; OK then unlocks both and
// keeps their names.
TEST_F(LayerCmdTargetTest, LayerOptionsOnTwoLayersShowsWhatTheyShare)
{
    MakeLayers({{u"Front", true, true, false}, {u"Back", false, false, true}});
    Info(u"Back")->SetColour(LayerCmdHelper::GetLayerColour(2));
    StudioLayersList list(View());
    list.SelectNames({CString(u"Front"), CString(u"Back")});
    const QByteArray before = SiteBytes();

    m_dialogs.AnswerOK([](QWidget& dialog) {
        EXPECT_EQ(NameEdit(dialog)->text(), QStringLiteral("Back, Front"));
        EXPECT_TRUE(NameEdit(dialog)->isReadOnly());
        EXPECT_TRUE(Check(dialog, LayerOptionsDlg::IDC_VISIBLE)->isChecked());
        EXPECT_TRUE(Check(dialog, LayerOptionsDlg::IDC_PRINTABLE)->isChecked());
        EXPECT_FALSE(Check(dialog, LayerOptionsDlg::IDC_LOCKED)->isChecked());
        EXPECT_EQ(static_cast<LayerOptionsDlg&>(dialog).GetColour(), 0xFFFFFFu);
    });
    // The command wants exactly one row; the list itself edits several.
    EXPECT_FALSE(Update(34783).IsEnabled());
    list.OnLayerOptions();
    ASSERT_EQ(m_dialogs.GetRemaining(), 0);
    for (const char16_t* name : {u"Front", u"Back"}) {
        ASSERT_NE(Info(name), nullptr) << "names stay";
        EXPECT_TRUE(Info(name)->m_Visible);
        EXPECT_TRUE(Info(name)->m_Printable);
        EXPECT_FALSE(Info(name)->m_Locked);
        EXPECT_EQ(Info(name)->m_Colour, 0xFFFFFFu);
    }
    ExpectUndoGivesBack(before);
}

// A single layer's name may be neither empty nor another layer's; each
// refusal says so and keeps the dialog open. Its own name stays allowed.
TEST_F(LayerCmdTargetTest, LayerOptionsRefusesAnEmptyOrTakenName)
{
    StudioLayersList list(View());
    list.SelectNames({CString(u"Notes")});
    m_dialogs.AnswerOK([](QWidget& dialog) {
        auto& options = static_cast<LayerOptionsDlg&>(dialog);
        NameEdit(dialog)->setText(QString());
        ClickOK(dialog);
        EXPECT_FALSE(options.IsEnded());
        NameEdit(dialog)->setText(QStringLiteral("Layer 1"));
        ClickOK(dialog);
        EXPECT_FALSE(options.IsEnded());
        NameEdit(dialog)->setText(QStringLiteral("Notes"));
        Check(dialog, LayerOptionsDlg::IDC_PRINTABLE)->setChecked(true);
    });
    ASSERT_TRUE(Run(34783));
    ASSERT_EQ(m_boxes.GetShown().size(), 2u);
    EXPECT_EQ(m_boxes.GetShown()[0].stringId, 3565u);
    EXPECT_EQ(m_boxes.GetShown()[0].type & MB_ICONMASK, UINT(MB_ICONWARNING));
    EXPECT_EQ(m_boxes.GetShown()[1].stringId, 3570u);
    EXPECT_EQ(m_boxes.GetShown()[1].text,
              CString(u"There is already a layer called \"Layer 1\".  Please specify a different name."));
    EXPECT_NE(Info(u"Notes"), nullptr);
    EXPECT_TRUE(Info(u"Notes")->m_Printable);
}

// "Apply to all layers with the same name": the layer of that name on
// every other page and master spread takes the settings too, in the same
// step.
TEST_F(LayerCmdTargetTest, LayerOptionsAppliesToLayersOfTheSameName)
{
    // Each spread's Notes layer gets settings of its own.
    std::vector<Spread*> spreads;
    for (int i = 0; i < Doc().GetSpreadCount(); ++i)
        spreads.push_back(Doc().GetSpread(i));
    for (int i = 0; i < Doc().GetMasterSpreadCount(); ++i)
        spreads.push_back(Doc().GetMasterSpread(i));
    for (Spread* spread : spreads)
        if (Layer* notes = spread->FindLayerByName(CString(u"Notes")))
            notes->SetInfo(new LayerInfo(*notes->GetInfo()));
    StudioLayersList list(View());
    list.SelectNames({CString(u"Notes")});
    const QByteArray before = SiteBytes();
    const int steps = Stack().UndoSize();

    m_dialogs.AnswerOK([](QWidget& dialog) {
        Check(dialog, LayerOptionsDlg::IDC_LOCKED)->setChecked(true);
        Check(dialog, LayerOptionsDlg::IDC_APPLY_TO_SAME_NAME)->setChecked(true);
    });
    ASSERT_TRUE(Run(34783));
    int changed = 0;
    for (Spread* spread : spreads)
        if (Layer* notes = spread->FindLayerByName(CString(u"Notes"))) {
            EXPECT_TRUE(notes->GetInfo()->m_Locked);
            ++changed;
        }
    EXPECT_GT(changed, 2);
    EXPECT_FALSE(spreads.back()->FindLayerByName(CString(u"Layer 1"))->GetInfo()->m_Locked);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    ExpectUndoGivesBack(before);
}

// A control may edit through the object browser's dialog instead: the
// same dialog under its own name and caption.
TEST_F(LayerCmdTargetTest, AHelperMayEditThroughTheLayerPropertiesDialog)
{
    class BrowserRows : public StudioLayersList
    {
    public:
        using StudioLayersList::StudioLayersList;

    protected:
        std::unique_ptr<LayerOptionsDlg> MakeOptionsDialog(DornelDoc* document,
                                                           const std::vector<LayerInfo*>& spreadLayers,
                                                           const std::vector<LayerInfo*>& edited) override
        {
            return std::make_unique<LayerPropertiesDlg>(document, spreadLayers, edited, CString(u"Layer Properties"));
        }
    };
    BrowserRows list(View());
    list.SelectNames({CString(u"Notes")});
    m_dialogs.AnswerOK([](QWidget& dialog) { Check(dialog, LayerOptionsDlg::IDC_LOCKED)->setChecked(true); });
    list.OnLayerOptions();
    ASSERT_EQ(m_dialogs.GetShown().size(), 1u);
    EXPECT_EQ(m_dialogs.GetShown().front(), QStringLiteral("LayerPropertiesDlg"));
    EXPECT_TRUE(Info(u"Notes")->m_Locked);
}

// A layer's own switch flips as one step and redraws the spread.
TEST_F(LayerCmdTargetTest, ToggleFlipsOneSettingOfALayer)
{
    StudioLayersList list(View());
    const QByteArray before = SiteBytes();
    m_view.Hints().Clear();
    list.ToggleLocked(Info(u"Notes"));
    EXPECT_TRUE(Info(u"Notes")->m_Locked);
    EXPECT_FALSE(Info(u"Layer 1")->m_Locked);
    EXPECT_GE(m_view.Hints().Count(SpreadRect::RedrawHint), 1);
    ExpectUndoGivesBack(before);
    list.ToggleVisible(Info(u"Notes"));
    EXPECT_FALSE(Info(u"Notes")->m_Visible);
}

} // namespace

// Preview Layer shows the panel for the list's selected layer, not the
// primary one; a second use for the same layer closes it.
TEST_F(LayerCmdTargetTest, PreviewLayerShowsTheSelectedRowsLayer)
{
    MakeLayers({{u"Layer 1"}, {u"Layer 2"}, {u"Layer 3"}});
    StudioLayersList list(View());
    list.SelectNames({CString(u"Layer 2")});
    Layer* second = nullptr;
    for (Layer* layer = Current().GetNextLayer(); layer; layer = Current().GetNextLayer(layer))
        if (layer->GetInfo()->GetName() == CString(u"Layer 2"))
            second = layer;
    ASSERT_NE(second, nullptr);
    ASSERT_NE(View().GetPrimaryLayer(&Current()), second);

    ASSERT_TRUE(Run(34784));
    auto* panel = dynamic_cast<LayerPreviewDlg*>(View().FindDialog(LayerPreviewDlg::kTemplateId));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetLayer(), second);
    ASSERT_TRUE(Run(34784));
    EXPECT_EQ(View().FindDialog(LayerPreviewDlg::kTemplateId), nullptr) << "the same layer again closes it";
}

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <ostream>
#include <vector>

#include "RunningProgram.h"
#include "app/CMainFrame.h"
#include "app/Tool.h"
#include "app/cmdtargets/UndoCmdTarget.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "platform/common/VCCmd.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/selection/CSelection.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/CXTPControlListBox.h"
#include "platform/ui/commandbars/CXTPControlPopup.h"
#include "platform/ui/commandbars/CXTPControlStatic.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "support/ArchiveBytes.h"
#include "support/document/FixtureBox.h"
#include "support/view/ViewHarness.h"

// A tool that refuses undo or redo while the test says so.
class VetoingTool : public Tool
{
    DECLARE_DYNCREATE(VetoingTool)

public:
    bool AllowsUndo() override { return s_allowUndo; }
    bool AllowsRedo() override { return s_allowRedo; }
    static bool s_allowUndo;
    static bool s_allowRedo;
};
IMPLEMENT_DYNCREATE(VetoingTool, Tool)
bool VetoingTool::s_allowUndo = true;
bool VetoingTool::s_allowRedo = true;

// Texts as they read in failure messages.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

constexpr UINT kUndo = 57643;
constexpr UINT kRedo = 57644;

// The document as its archive stores it.
QByteArray Bytes(DornelDoc& document)
{
    return StoredBytes([&](CArchive& ar) { document.Serialize(ar); });
}

// One step that puts a new box on the labelled object's layer.
void InsertAsStep(DocumentFixture& site, const char16_t* beside, const CString& description)
{
    auto* box = new FixtureBox(10000, 8000);
    box->SetTransform(V2DLtTranslate(60000, 90000));
    CmdTransaction transaction(&site.GetDocument(), description);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
        new InsertObject(box, dynamic_cast<Layer*>(site.Find(beside)->GetParent()), false)));
}

// One step that takes the labelled object out of the document, under the
// description given.
void DeleteAsStep(DocumentFixture& site, const char16_t* label, const CString& description)
{
    Selection selection = site.Select({label});
    CmdTransaction transaction(&site.GetDocument(), description);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd()), &selection);
}

// A text command that may be repeated on any text selection; it records the
// targets it was done on.
class RepeatableTextCmd : public VCCmd
{
public:
    explicit RepeatableTextCmd(std::vector<CObject*>& targets) : m_targets(targets) {}
    CString GetDescription(int) const override { return CString(u"Bold"); }
    bool IsEdit() const override { return true; }
    bool CanClone() const override { return true; }
    bool CanRepeat(CObject* target) const override { return dynamic_cast<Story::CSelection*>(target) != nullptr; }
    void BaseDo(CObject* target) override { m_targets.push_back(target); }
    void Undo() override {}
    void Redo() override {}
    VCCmd* CloneForRepeat() const override { return new RepeatableTextCmd(m_targets); }

private:
    std::vector<CObject*>& m_targets;
};


// The page view of the fixture site with its command targets, driven by
// command ids as the menus send them.
class UndoCmdTargetTest : public ::testing::Test
{
protected:
    UndoCmdTargetTest()
    {
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        CRuntimeClass::Register(RUNTIME_CLASS(VetoingTool));
    }

    DornelDoc& Doc() { return m_view.Document(); }
    VCCmdStack& Stack() { return *Doc().GetCmdStack(); }
    bool Run(UINT id) { return m_view.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    CCmdUI Update(UINT id)
    {
        CCmdUI ui(id);
        m_view.View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui;
    }

    ViewHarness m_view;
};

TEST_F(UndoCmdTargetTest, UndoAndRedoThroughTheViewGiveBackTheDocumentBytes)
{
    const QByteArray start = Bytes(Doc());
    InsertAsStep(m_view.Site(), u"A", CString(u"Insert"));
    const QByteArray one = Bytes(Doc());
    InsertAsStep(m_view.Site(), u"B", CString(u"Insert"));
    const QByteArray two = Bytes(Doc());
    ASSERT_NE(start, one);
    ASSERT_NE(one, two);

    ASSERT_TRUE(Run(kUndo));
    EXPECT_EQ(Bytes(Doc()), one);
    ASSERT_TRUE(Run(kUndo));
    EXPECT_EQ(Bytes(Doc()), start);
    // Nothing left to undo: the command is answered and changes nothing.
    EXPECT_FALSE(Update(kUndo).IsEnabled());
    ASSERT_TRUE(Run(kUndo));
    EXPECT_EQ(Bytes(Doc()), start);

    ASSERT_TRUE(Run(kRedo));
    EXPECT_EQ(Bytes(Doc()), one);
    ASSERT_TRUE(Run(kRedo));
    EXPECT_EQ(Bytes(Doc()), two);
    EXPECT_FALSE(Update(kRedo).IsEnabled());
}

// The item's text and, on a command bar, the control's tip and prompt.
TEST_F(UndoCmdTargetTest, TheItemsNameTheStepWithAShortenedDescriptionAndLiteralAmpersands)
{
    struct Case
    {
        const char16_t* description; // null: nothing to undo
        QString undoText;
        QString tooltip;
        QString redoText; // once the step is undone
    } cases[] = {
        {nullptr, QStringLiteral("Can't &Undo "), QStringLiteral("Undo"), QStringLiteral("Can't &Redo")},
        {u"Move", QStringLiteral("&Undo Move"), QStringLiteral("Undo Move"), QStringLiteral("&Redo Move")},
        {u"Rotate the selected objects", QStringLiteral("&Undo Rotate the selected objec"),
         QStringLiteral("Undo Rotate the selected objec"), QStringLiteral("&Redo Rotate the selected objec")},
        {u"Cut & Paste", QStringLiteral("&Undo Cut && Paste"), QStringLiteral("Undo Cut & Paste"),
         QStringLiteral("&Redo Cut && Paste")},
    };
    const char16_t* labels[] = {u"A", u"B", u"K", u"P"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.undoText.toStdString());
        if (c.description)
            DeleteAsStep(m_view.Site(), labels[i], CString(c.description));

        CXTPControlPopup button(kUndo);
        button.SetType(CXTPControl::kTypeSplitButtonPopup);
        QAction face;
        button.SetAction(&face);
        CXTPControlCmdUI ui(button);
        m_view.View().OnCmdMsg(kUndo, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        EXPECT_EQ(ui.IsEnabled(), c.description != nullptr);
        EXPECT_EQ(ui.GetText().ToQString(), c.undoText);
        EXPECT_EQ(face.text(), c.undoText);
        EXPECT_EQ(face.toolTip(), c.tooltip);
        EXPECT_EQ(face.statusTip(), QStringLiteral("Undo the last action"));
        EXPECT_EQ(Update(kUndo).GetText().ToQString(), c.undoText);

        if (c.description) {
            ASSERT_TRUE(Run(kUndo));
            EXPECT_EQ(Update(kRedo).GetText().ToQString(), c.redoText);
            ASSERT_TRUE(Run(kRedo));
        } else {
            EXPECT_EQ(Update(kRedo).GetText().ToQString(), c.redoText);
        }
    }
}

// With nothing to redo, Redo repeats the last repeatable command on the
// view's text selection.
TEST_F(UndoCmdTargetTest, RedoRepeatsOnTheTextSelectionWhenNothingIsLeftToRedo)
{
    std::vector<CObject*> targets;
    Story::CSelection scratch;
    Stack().Open(CString(u"Bold"));
    Stack().AddDo(&scratch, Kernel::CPtr<VCCmd>(new RepeatableTextCmd(targets)));
    Stack().Close();
    ASSERT_EQ(targets.size(), 1u);

    m_view.View().GetSelection()->EnsureTextSelection();
    Story::CSelection* text = m_view.View().GetTextSelection();
    ASSERT_NE(text, nullptr);
    CCmdUI repeat = Update(kRedo);
    EXPECT_TRUE(repeat.IsEnabled());
    EXPECT_EQ(repeat.GetText().ToQString(), QStringLiteral("&Repeat Bold"));

    const int steps = Stack().UndoSize();
    ASSERT_TRUE(Run(kRedo));
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets.back(), text);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
}

// Executing a bar control: the split button undoes one step, a list as
// many as it has rows chosen; any other control is left to its command.
TEST_F(UndoCmdTargetTest, AnExecutedControlUndoesAsManyStepsAsItStandsFor)
{
    for (const char16_t* label : {u"A", u"B", u"K", u"P"})
        InsertAsStep(m_view.Site(), label, CString(u"Insert"));
    CXTPCommandBar bar(CXTPCommandBar::Type::Popup);
    auto& list = bar.Add<CXTPControlListBox>(kUndo);
    list.SetMultiplSel(true);
    list.SetEntries({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    list.SetLastSelected(1);
    CXTPControlPopup split(kUndo);
    split.SetType(CXTPControl::kTypeSplitButtonPopup);
    CXTPControl plain(kUndo);
    struct Case
    {
        CXTPControl* control;
        bool handled;
        int undone;
    } cases[] = {{&split, true, 1}, {&list, true, 2}, {&plain, false, 0}};
    for (const Case& c : cases) {
        const int before = Stack().UndoSize();
        CmdNotifyInfo info;
        info.m_pData = c.control;
        m_view.View().OnCmdMsg(kUndo, UndoCmdTarget::kControlExecuted, &info, nullptr);
        EXPECT_EQ(info.m_lResult != 0, c.handled);
        EXPECT_EQ(before - Stack().UndoSize(), c.undone);
    }
    // Redo the same way: the list's two rows come back.
    CmdNotifyInfo info;
    info.m_pData = static_cast<CXTPControl*>(&list);
    m_view.View().OnCmdMsg(kRedo, UndoCmdTarget::kControlExecuted, &info, nullptr);
    EXPECT_EQ(Stack().RedoSize(), 1);
}

TEST_F(UndoCmdTargetTest, TheCurrentToolMayRefuseUndoAndRedo)
{
    DeleteAsStep(m_view.Site(), u"A", CString(u"Delete A"));
    DeleteAsStep(m_view.Site(), u"B", CString(u"Delete B"));
    ASSERT_TRUE(Run(kUndo));
    m_view.UseTool(RUNTIME_CLASS(VetoingTool));
    struct Case
    {
        bool allowUndo, allowRedo;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        VetoingTool::s_allowUndo = c.allowUndo;
        VetoingTool::s_allowRedo = c.allowRedo;
        CCmdUI undo = Update(kUndo);
        EXPECT_EQ(undo.IsEnabled(), c.allowUndo);
        // The text still names the step the tool holds back.
        EXPECT_EQ(undo.GetText().ToQString(), QStringLiteral("&Undo Delete A"));
        EXPECT_EQ(Update(kRedo).IsEnabled(), c.allowRedo);
    }
    VetoingTool::s_allowUndo = VetoingTool::s_allowRedo = true;
}

// Undo back to the saved position leaves the document unmodified for
// auto-save and the caption; Redo makes it modified again.
TEST_F(UndoCmdTargetTest, TheModifiedStateFollowsUndoBackToTheSavedPosition)
{
    DeleteAsStep(m_view.Site(), u"A", CString(u"Delete A"));
    Doc().RememberSavedCmdPosition();
    Doc().UpdateModifiedFlag();
    Doc().SetTitleText(CString(u"Site"));
    ASSERT_FALSE(Doc().IsModified());
    DeleteAsStep(m_view.Site(), u"B", CString(u"Delete B"));
    Doc().UpdateModifiedFlag();
    ASSERT_TRUE(Doc().GetAutoSave().IsModified());

    ASSERT_TRUE(Run(kUndo));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(Doc().GetAutoSave().IsModified());
    EXPECT_EQ(Doc().GetFrameTitle().ToQString(), QStringLiteral("Site"));

    ASSERT_TRUE(Run(kRedo));
    EXPECT_TRUE(Doc().GetAutoSave().IsModified());
    EXPECT_EQ(Doc().GetFrameTitle().ToQString(), QStringLiteral("Site *"));

    // Undoing past the saved position is a change again.
    ASSERT_TRUE(Run(kUndo));
    ASSERT_TRUE(Run(kUndo));
    EXPECT_TRUE(Doc().GetAutoSave().IsModified());
}

// The program as started: the Standard bar's Undo split button and its
// drop-down list over the active site window's document.
class UndoButtonTest : public ::testing::Test
{
protected:
    UndoButtonTest()
    {
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        EXPECT_TRUE(m_program.IsStarted());
        m_frame = m_program.Frame();
    }

    DornelView* View() { return m_program.View(); }
    DornelDoc& Doc() { return *m_program.Document(); }
    CXTPControlPopup* Button(UINT id)
    {
        VUICommandBars* bars = m_frame->GetCommandBars();
        QToolBar* bar = bars->GetToolBar(CMainFrame::kStandardBar);
        CXTPCommandBar* commandBar = bar ? bars->GetCommandBar(*bar) : nullptr;
        return commandBar ? dynamic_cast<CXTPControlPopup*>(commandBar->FindControl(id)) : nullptr;
    }
    // A new box on the current page, as one step of that name.
    void InsertAsStep(const CString& description)
    {
        auto* box = new FixtureBox(10000, 8000);
        box->SetTransform(V2DLtTranslate(60000, 90000));
        Layer* layer = View()->GetPrimaryLayer(View()->GetCurrentSpread());
        ASSERT_NE(layer, nullptr);
        CmdTransaction transaction(&Doc(), description);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(box, layer, false)));
    }

    RunningProgram m_program;
    CMainFrame* m_frame = nullptr;
};

TEST_F(UndoButtonTest, ThreeRowsChosenInTheListUndoExactlyThreeSteps)
{
    ASSERT_NE(View(), nullptr);
    CXTPControlPopup* undo = Button(kUndo);
    ASSERT_NE(undo, nullptr);
    CXTPCommandBar* popup = undo->GetCommandBar();
    ASSERT_NE(popup, nullptr);
    auto* list = dynamic_cast<CXTPControlListBox*>(popup->GetAt(0));
    auto* caption = dynamic_cast<CXTPControlStatic*>(popup->GetAt(1));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(caption, nullptr);

    InsertAsStep(CString(u"First"));
    const QByteArray afterFirst = Bytes(Doc());
    for (const char16_t* name : {u"Second", u"Third", u"Fourth"})
        InsertAsStep(CString(name));
    const int steps = Doc().GetCmdStack()->UndoSize();

    // Opening the popup lists the steps, newest first.
    auto* menu = static_cast<QMenu*>(popup->GetWidget());
    menu->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    ASSERT_GE(list->GetEntries().size(), 4);
    EXPECT_EQ(list->GetEntries().mid(0, 4),
              (QStringList{QStringLiteral("Fourth"), QStringLiteral("Third"), QStringLiteral("Second"),
                           QStringLiteral("First")}));
    EXPECT_EQ(caption->GetText(), QStringLiteral("Cancel"));

    // Pointing at the third row chooses three, and says so below.
    list->PointAt(2);
    EXPECT_EQ(list->GetSelCount(), 3);
    EXPECT_EQ(caption->GetText(), QStringLiteral("Undo 3 Actions"));
    // Pointing at the line below chooses nothing.
    auto* label = qobject_cast<QLabel*>(caption->GetWidget());
    ASSERT_NE(label, nullptr);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(label, &enter);
    EXPECT_EQ(list->GetSelCount(), 0);
    EXPECT_EQ(caption->GetText(), QStringLiteral("Cancel"));

    // Back on the third row, a click undoes three steps and closes the list.
    list->PointAt(2);
    QListWidget* rows = list->GetList();
    ASSERT_NE(rows, nullptr);
    emit rows->itemClicked(rows->item(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), steps - 3);
    EXPECT_EQ(Bytes(Doc()), afterFirst);
    EXPECT_FALSE(menu->isVisible());

    // The Redo list offers the three steps back, the oldest undone last.
    CXTPControlPopup* redo = Button(kRedo);
    ASSERT_NE(redo, nullptr);
    auto* redoMenu = static_cast<QMenu*>(redo->GetCommandBar()->GetWidget());
    redoMenu->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    auto* redoList = dynamic_cast<CXTPControlListBox*>(redo->GetCommandBar()->GetAt(0));
    ASSERT_NE(redoList, nullptr);
    EXPECT_EQ(redoList->GetEntries(), (QStringList{QStringLiteral("Second"), QStringLiteral("Third"),
                                                  QStringLiteral("Fourth")}));
    redoList->PointAt(0);
    auto* redoCaption = dynamic_cast<CXTPControlStatic*>(redo->GetCommandBar()->GetAt(1));
    ASSERT_NE(redoCaption, nullptr);
    EXPECT_EQ(redoCaption->GetText(), QStringLiteral("Redo 1 Actions"));
    redoMenu->close();
}

TEST_F(UndoButtonTest, TheButtonUndoesOneStepAndItsTipNamesIt)
{
    ASSERT_NE(View(), nullptr);
    CXTPControlPopup* undo = Button(kUndo);
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(undo->GetButton(), nullptr);
    InsertAsStep(CString(u"First"));
    InsertAsStep(CString(u"Second"));
    const int steps = Doc().GetCmdStack()->UndoSize();
    Doc().SetTitleText(CString(u"Site"));

    m_frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(undo->GetAction()->isEnabled());
    EXPECT_EQ(undo->GetButton()->toolTip(), QStringLiteral("Undo Second"));
    undo->GetButton()->click();
    EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), steps - 1);

    // The Edit menu's item names the next step; the window's caption keeps
    // the modified mark while steps remain.
    QAction* item = m_frame->GetCommandBars()->GetAction(kUndo);
    m_frame->OnIdleUpdateCmdUI();
    QMenu edit;
    edit.addAction(item);
    m_frame->GetCommandBars()->UpdateMenu(edit);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->text(), QStringLiteral("&Undo First"));
    EXPECT_TRUE(m_frame->MDIGetActive()->windowTitle().endsWith(QStringLiteral(" *")));

    // The Redo item had nothing to redo when the menu last opened; its
    // shortcut works once there is, without the menu opening again.
    QAction* redo = m_frame->GetCommandBars()->GetAction(kRedo);
    edit.addAction(redo);
    InsertAsStep(CString(u"Third"));
    m_frame->GetCommandBars()->UpdateMenu(edit);
    ASSERT_FALSE(redo->isEnabled());
    undo->GetButton()->click();
    m_frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->text(), QStringLiteral("&Redo Third"));
}

} // namespace

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "platform/common/AcceleratorTable.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/commandbars/VUIAcceleratorKeys.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuResource.h"

using namespace VorelACC;

TEST(AcceleratorKeys, KeyEventsReadAsVirtualKeys)
{
    struct Case
    {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        Key key;
    } cases[] = {
        {Qt::Key_A, Qt::ControlModifier, {'A', kControl}},
        {Qt::Key_F7, Qt::NoModifier, {0x76, 0}},
        // The number row's shifted symbols are their digits.
        {Qt::Key_Exclam, Qt::AltModifier | Qt::ShiftModifier, {'1', kAlt | kShift}},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, {0xBB, kControl | kShift}},
        {Qt::Key_Equal, Qt::ControlModifier, {0xBB, kControl}},
        // The keypad is its own.
        {Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier, {0x63, kControl}},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, {0x6B, kControl}},
        {Qt::Key_PageDown, Qt::ControlModifier, {0x22, kControl | kExtended}},
        {Qt::Key_Return, Qt::ShiftModifier, {0x0D, kShift}},
        {Qt::Key_Backtab, Qt::ShiftModifier, {0x09, kShift}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qtKey);
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers);
        EXPECT_EQ(KeyOfEvent(event), c.key);
    }
    // A key shows as the menus write it.
    EXPECT_EQ(SequenceOf({'A', kControl}), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(SequenceOf({0x74, 0}), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(SequenceOf({0x6B, kControl}), QKeySequence(Qt::CTRL | Qt::KeypadModifier | Qt::Key_Plus));
    EXPECT_TRUE(SequenceOf({0xFF, 0}).isEmpty());
}

namespace {

class Frame : public CMDIFrameWnd
{
public:
    Frame()
    {
        SetMdiArea(new QMdiArea(this));
        m_pBars = new VUICommandBars(*this, *this);
    }
    VUICommandBars* m_pBars;
};

// A main window whose contexts bind Ctrl+A (select all), Ctrl+B only while
// text is edited, F7 (a disabled command) and F8 (a command nobody takes).
class AcceleratorWindow : public ::testing::Test
{
protected:
    AcceleratorWindow()
    {
        m_page[0].AddDefaultKey('A', kControl);
        m_page[1].AddDefaultKey(0x76, 0);
        m_page[2].AddDefaultKey(0x77, 0);
        m_page[3].AddDefaultKey('Z', kControl);
        m_page[4].AddDefaultKey(0x78, 0);
        m_text[0].AddDefaultKey('B', kControl);
        m_contexts.push_back(new ContextDef(1, 0, -1, m_pageGroups, -1, nullptr, 0));
        m_contexts.push_back(new ContextDef(2, 1, -1, m_textGroups, 0, nullptr, 1));
        m_frame.GetMessageMap().OnCommand(34283, [this] { ++m_selectAll; });
        m_frame.GetMessageMap().OnCommand(34224, [this] { ++m_bold; });
        m_frame.GetMessageMap().OnCommand(35269, [this] { ++m_spell; });
        m_frame.GetMessageMap().OnUpdate(35269, [](CCmdUI* ui) { ui->Enable(FALSE); });
        m_frame.GetMessageMap().OnCommand(57643, [this] { ++m_undo; });
        m_frame.GetMessageMap().OnCommand(34247, [] {});
        m_pEdit = new QLineEdit(&m_frame);
        m_pEdit->setGeometry(20, 40, 100, 20);
        m_frame.m_pBars->SetMenu(CString(u"Menu Bar"), 101);
        InitAccelerators(m_contexts, m_frame, m_frame);
        m_previous = SetContext(0);
        m_frame.show();
        m_frame.activateWindow();
        (void)QTest::qWaitForWindowActive(&m_frame);
        m_focus = new QWidget(&m_frame);
        m_focus->setFocusPolicy(Qt::StrongFocus);
        m_focus->setGeometry(0, 0, 10, 10);
        m_focus->show();
        m_focus->setFocus();
    }
    ~AcceleratorWindow() override
    {
        ReleaseAccelerators();
        SetContext(m_previous);
    }

    AcceleratorDef m_page[6] = {{-1, u"EDIT_SELECTALL", 34283},
                                {-1, u"TOOLS_SPELLCHECKER", 35269},
                                {-1, u"NOBODY", 35999},
                                {-1, u"EDIT_UNDO", 57643},
                                {-1, u"EDIT_FINDREPLACE", 34247},
                                {}};
    AcceleratorDef m_text[2] = {{-1, u"EDIT_BOLD", 34224}, {}};
    SubContextDef m_pageGroups[2] = {{10, m_page}, {}};
    SubContextDef m_textGroups[3] = {{11, m_text}, {}, {}};
    Contexts m_contexts;
    Frame m_frame;
    QLineEdit* m_pEdit = nullptr;
    QWidget* m_focus = nullptr;
    int m_previous = 0;
    int m_selectAll = 0, m_bold = 0, m_spell = 0, m_undo = 0;
};

} // namespace

TEST_F(AcceleratorWindow, AKeyOfTheCurrentContextSendsItsCommandOnce)
{
    QTest::keyClick(m_focus, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(m_selectAll, 1);
    // Ctrl+Z is also the menu's own shortcut: still one undo.
    QTest::keyClick(m_focus, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_undo, 1);
    // Bold is text editing's.
    QTest::keyClick(m_focus, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(m_bold, 0);
    SetContext(1);
    QTest::keyClick(m_focus, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(m_focus, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(m_bold, 1);
    EXPECT_EQ(m_selectAll, 2);
}

TEST_F(AcceleratorWindow, KeysNobodyTakesReachTheFocusedWidget)
{
    // A disabled command and one without a handler leave the key alone.
    int seen = 0;
    struct Counter : QObject
    {
        int& seen;
        explicit Counter(int& s) : seen(s) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            // The modifier's own press is not the key.
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() != Qt::Key_Control)
                ++seen;
            return false;
        }
    } counter(seen);
    m_focus->installEventFilter(&counter);
    QTest::keyClick(m_focus, Qt::Key_F7);
    QTest::keyClick(m_focus, Qt::Key_F8);
    EXPECT_EQ(m_spell, 0);
    EXPECT_EQ(seen, 2);
    // A key that sends its command never reaches it.
    QTest::keyClick(m_focus, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(m_selectAll, 1);
    EXPECT_EQ(seen, 2);
    m_focus->removeEventFilter(&counter);
}

TEST_F(AcceleratorWindow, ALineEditKeepsItsOwnKeysAndADialogItsWindow)
{
    m_pEdit->setText(QStringLiteral("some words"));
    m_pEdit->setFocus();
    QTest::keyClick(m_pEdit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(m_selectAll, 0);
    EXPECT_EQ(m_pEdit->selectedText(), QStringLiteral("some words"));
    // A key the line edit has no use for is the window's.
    QTest::keyClick(m_pEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_undo, 0) << "Ctrl+Z is the line edit's undo";

    // A floating panel is the window's; a modal dialog is not.
    auto* dock = new QDockWidget(&m_frame);
    auto* inDock = new QWidget;
    inDock->setFocusPolicy(Qt::StrongFocus);
    dock->setWidget(inDock);
    dock->setFloating(true);
    dock->show();
    EXPECT_EQ(CommandForKey(inDock, QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier)), 34283);
    QDialog dialog(&m_frame);
    auto* inDialog = new QWidget(&dialog);
    // A modeless dialog keeps its letters; its function keys are the
    // window's.
    dialog.show();
    EXPECT_EQ(CommandForKey(inDialog, QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier)), 0);
    EXPECT_EQ(CommandForKey(inDialog, QKeyEvent(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier)), 34247);
    dialog.hide();
    int inModal = -1;
    QTimer::singleShot(0, &dialog, [&] {
        inModal = CommandForKey(inDialog, QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier));
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(inModal, 0);
    ExemptDialog(dock);
    EXPECT_EQ(CommandForKey(inDock, QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier)), 0);
    UnexemptDialog(dock);
}

TEST_F(AcceleratorWindow, MenuItemsShowTheirCommandsKeys)
{
    QAction* selectAll = m_frame.m_pBars->GetAction(34283);
    // Shown once the contexts change.
    RefreshContext(&m_contexts[0]);
    EXPECT_EQ(selectAll->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(selectAll->shortcutContext(), Qt::WidgetShortcut);
}

// The menu shows the keys the tables give now, not the ones menus.txt wrote:
// a key the user takes off or changes shows so on its item.
TEST_F(AcceleratorWindow, MenuItemsShowOnlyTheKeysTheTablesGive)
{
    QAction* undo = m_frame.m_pBars->GetAction(57643);
    QAction* open = m_frame.m_pBars->GetAction(57601);
    QAction* selectAll = m_frame.m_pBars->GetAction(34283);
    struct Case
    {
        const char* what;
        std::vector<Key> undoKeys;
        QList<QKeySequence> undoShown;
    } cases[] = {
        {"as the tables came", {{'Z', kControl}}, {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {"the key taken off", {}, {}},
        {"another key given", {{'Y', kControl | kShift}}, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y)}},
        {"two keys", {{'Z', kControl}, {0x08, kAlt}},
         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {"the menu's own key given back", {{'Z', kControl}}, {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_page[3].m_defaultKeys = c.undoKeys;
        RefreshContext(&m_contexts[0]);
        EXPECT_EQ(undo->shortcuts(), c.undoShown);
        // The menu writes Ctrl+O on Open, which no table here sends.
        EXPECT_TRUE(open->shortcuts().isEmpty()) << open->shortcut().toString().toStdString();
        EXPECT_EQ(selectAll->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_A)});
    }
}

TEST_F(AcceleratorWindow, AFrameWindowOfItsOwnSendsTheContextsKeysToItsOwnTarget)
{
    // A second frame the main window owns (the story editor's kind).
    Frame editor;
    editor.setParent(&m_frame, Qt::Window);
    int editorUndo = 0;
    editor.GetMessageMap().OnCommand(57643, [&editorUndo] { ++editorUndo; });
    auto* focus = new QWidget(&editor);
    focus->setFocusPolicy(Qt::StrongFocus);
    focus->setGeometry(0, 0, 10, 10);
    editor.show();
    focus->show();
    editor.activateWindow();
    (void)QTest::qWaitForWindowActive(&editor);
    QApplication::setActiveWindow(&editor);
    focus->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusObject(), focus);
    // Before it is registered only its function keys are the main window's.
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editorUndo, 0);
    EXPECT_EQ(m_undo, 0);
    AddFrameWindow(&editor, editor);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editorUndo, 1) << "its own target takes the command";
    EXPECT_EQ(m_undo, 0) << "the main window's does not";
    // A command only the main window handles is not sent from there.
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(m_selectAll, 0);
    RemoveFrameWindow(&editor);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editorUndo, 1);
    editor.setParent(nullptr);
}

// The story editor's kind of frame shows on its menus the keys of its own
// context, and follows a key changed later.
TEST_F(AcceleratorWindow, AFrameWindowsMenusShowItsContextsKeys)
{
    Frame editor;
    editor.setParent(&m_frame, Qt::Window);
    QAction* selectAll = editor.m_pBars->GetAction(34283);
    QAction* bold = editor.m_pBars->GetAction(34224);
    AddFrameWindow(&editor, editor, 0);
    EXPECT_EQ(selectAll->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_A)});
    EXPECT_EQ(selectAll->shortcutContext(), Qt::WidgetShortcut) << "shown only: the contexts send the keys";
    EXPECT_TRUE(bold->shortcuts().isEmpty()) << "its context gives bold no key";
    m_page[0].m_defaultKeys = {{'A', kControl | kShift}};
    RefreshContext(&m_contexts[0]);
    EXPECT_EQ(selectAll->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)});
    EXPECT_TRUE(bold->shortcuts().isEmpty());
    RemoveFrameWindow(&editor);
    editor.setParent(nullptr);
}

namespace {

void CollectShownKeys(const std::vector<VUIMenuResource::Item>& items,
                      std::vector<std::pair<UINT, QString>>& shown)
{
    for (const VUIMenuResource::Item& item : items) {
        if (item.m_kind == VUIMenuResource::Item::Command && !item.m_strShortcut.isEmpty())
            shown.emplace_back(item.m_nID, item.m_strShortcut);
        CollectShownKeys(item.m_children, shown);
    }
}

} // namespace

// A key a menu item shows is one its window's table sends to that item's
// command: the menus that have a table of the same number.
TEST(AcceleratorKeys, EveryKeyAMenuShowsSendsThatItemsCommand)
{
    int checked = 0;
    for (const VUIMenuResource& menu : VUIMenuResource::All()) {
        const std::vector<AcceleratorTable::Entry> table = AcceleratorTable::Load(int(menu.GetId()));
        if (table.empty())
            continue;
        std::vector<std::pair<UINT, QString>> shown;
        CollectShownKeys(menu.GetItems(), shown);
        for (const auto& [id, text] : shown) {
            SCOPED_TRACE(QStringLiteral("menu %1, command %2, %3").arg(menu.GetId()).arg(id).arg(text).toStdString());
            const std::optional<Key> key = AcceleratorTable::ParseKey(text);
            ASSERT_TRUE(key.has_value());
            bool sent = false;
            for (const AcceleratorTable::Entry& entry : table)
                sent = sent || (entry.m_nCommand == id && entry.m_nKey == key->m_nKey &&
                                (AcceleratorTable::ModifiersOf(entry) & ~kExtended) == (key->m_nModifiers & ~kExtended));
            EXPECT_TRUE(sent);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "the main window's menu shows keys";
}

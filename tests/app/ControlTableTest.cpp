/*
 * Checks the table of records that command bar controls are made from, together with the main
 * frame's lookups and rules for those controls. The first tests read the records and popup
 * toolbars as plain data and build single controls on a bare toolbar. Two later ones start the
 * whole application and work a flyout and an edit on its live bars, and the last two use a main
 * frame alone to see which controls it hides and which flags it sets. A command id links a record
 * with its icon and tip. Counts and ids are written out here, so a change to the table needs the
 * matching change in these tests.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <functional>
#include <map>
#include <set>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CommandBarControlTable.h"
#include "app/DNXTPControlBrowserList.h"
#include "app/DNXTPControlLayerList.h"
#include "app/DNXTPControlWindowList.h"
#include "app/DNXTPLineWidthComboBox.h"
#include "platform/ui/commandbars/CXTPLineStylesComboBox.h"
#include "platform/ui/commandbars/CXTPUnitComboBox.h"
#include "app/DNXTPPageSizeComboBox.h"
#include "app/DNXTPPrintLayoutFlyout.h"
#include "app/DNXTPZoomComboBox.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/commandbars/CXTPControlButton.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"
#include "platform/ui/commandbars/CXTPControlEdit.h"
#include "platform/ui/commandbars/CXTPControlLabel.h"
#include "platform/ui/commandbars/CXTPControlListBox.h"
#include "platform/ui/commandbars/CXTPControlPopup.h"
#include "platform/ui/commandbars/CXTPControlStatic.h"
#include "platform/ui/commandbars/CXTPNumericEdit.h"
#include "platform/ui/commandbars/CXTPUnitEdit.h"
#include "platform/ui/commandbars/VUICommandBars.h"

namespace {

using Table = CommandBarControlTable;
using Kind = Table::Kind;

// Whether the control is of the class the kind stands for.
bool IsOfKind(const CXTPControl& control, Kind kind)
{
    // A dynamic_cast also accepts derived classes, so the edit kinds rule out the more special
    // class as well. Other kinds need just the one cast.
    switch (kind) {
    case Kind::Popup:
        return dynamic_cast<const CXTPControlPopup*>(&control) != nullptr;
    case Kind::PrintLayoutFlyout:
        return dynamic_cast<const DNXTPPrintLayoutFlyout*>(&control) != nullptr;
    case Kind::Label:
        return dynamic_cast<const CXTPControlLabel*>(&control) != nullptr;
    case Kind::NumericEdit:
        return dynamic_cast<const CXTPNumericEdit*>(&control) != nullptr;
    case Kind::UnitEdit:
        // The second cast turns down a numeric edit, which would otherwise hide that the wrong
        // edit was made for the record.
        return dynamic_cast<const CXTPUnitEdit*>(&control) && !dynamic_cast<const CXTPNumericEdit*>(&control);
    case Kind::Edit:
        return dynamic_cast<const CXTPControlEdit*>(&control) && !dynamic_cast<const CXTPUnitEdit*>(&control);
    case Kind::BrowserList:
        return dynamic_cast<const DNXTPControlBrowserList*>(&control) != nullptr;
    case Kind::WindowList:
        return dynamic_cast<const DNXTPControlWindowList*>(&control) != nullptr;
    case Kind::LayerList:
        return dynamic_cast<const DNXTPControlLayerList*>(&control) != nullptr;
    // Four kinds share one check: a font combo passes as any combo box, and the specialised combos
    // below have checks of their own.
    case Kind::ComboBox:
    case Kind::FontStyleCombo:
    case Kind::FontFaceCombo:
    case Kind::FontSizeCombo:
        return dynamic_cast<const CXTPControlComboBox*>(&control) != nullptr;
    case Kind::LineWidthCombo:
        return dynamic_cast<const DNXTPLineWidthComboBox*>(&control) != nullptr;
    case Kind::LineStylesCombo:
        return dynamic_cast<const CXTPLineStylesComboBox*>(&control) != nullptr;
    case Kind::UnitComboBox:
        return dynamic_cast<const CXTPUnitComboBox*>(&control) != nullptr;
    case Kind::ZoomComboBox:
        return dynamic_cast<const DNXTPZoomComboBox*>(&control) != nullptr;
    case Kind::PageSizeComboBox:
        return dynamic_cast<const DNXTPPageSizeComboBox*>(&control) != nullptr;
    // The two list kinds are held to being buttons, no more.
    case Kind::Button:
    case Kind::RecentFileList:
    case Kind::OnlineResourceList:
        return dynamic_cast<const CXTPControlButton*>(&control) != nullptr;
    }
    // A kind without a case ends here, so a record of a new kind fails the test until it gets one.
    return false;
}

} // namespace

// Builds a control from each record and compares it with what the record says. The totals at the
// end catch a record that changed its kind while its control still matches.
TEST(ControlTable, EveryRecordMakesItsClass)
{
    const auto records = Table::GetRecords();
    ASSERT_EQ(records.size(), 229u);
    std::map<Kind, int> counts;
    // Declared outside the loop, the bar outlives the controls, each of which is destroyed at the
    // end of its own pass.
    CXTPCommandBar bar(CXTPCommandBar::Type::Toolbar);
    for (const Table::ControlRecord& record : records) {
        ++counts[record.kind];
        const std::unique_ptr<CXTPControl> control = Table::CreateControl(record, bar, true);
        // Must stop the test, since the checks after it dereference the control.
        ASSERT_NE(control, nullptr) << record.id;
        EXPECT_EQ(control->GetID(), record.id);
        EXPECT_TRUE(IsOfKind(*control, record.kind)) << record.id;
        // A zero type or style in a record sets no expectation, so only other values are compared
        // with the control's.
        if (record.type)
            EXPECT_EQ(control->GetType(), record.type) << record.id;
        if (record.style)
            EXPECT_EQ(control->GetStyle(), record.style) << record.id;
    }
    // These five kinds make 34 + 93 + 38 + 32 + 11 = 208 of the 229 records; the other 21 are
    // checked one by one above but not counted by kind.
    EXPECT_EQ(counts[Kind::Popup], 34);
    EXPECT_EQ(counts[Kind::Button], 93);
    EXPECT_EQ(counts[Kind::Label], 38);
    EXPECT_EQ(counts[Kind::UnitEdit], 32);
    EXPECT_EQ(counts[Kind::ComboBox], 11);
}

// A button or flyout that shows an icon (every style but caption only) has
// its icon and its tip, so a context bar never shows bare words. Waiting
// are the logo designer's (no bar shows it yet) and five records that no
// bar, menu or command names.
TEST(ControlTable, ButtonsThatShowAnIconHaveOneAndATip)
{
    // Ids listed here are skipped outright, so one that has gained its icon and tip is checked
    // only after it leaves the set.
    const std::set<UINT> waiting = {35150, 35151, 35296, 34805, 34334, 34333};
    constexpr int kCaptionOnly = 1;
    for (const Table::ControlRecord& record : Table::GetRecords()) {
        // A record with style 0 is not caption only, so it has to have an icon too.
        if ((record.kind != Kind::Popup && record.kind != Kind::Button) || record.style == kCaptionOnly ||
            waiting.count(record.id))
            continue;
        // An icon object can exist and still draw nothing, so the test paints it at 16 by 16 and
        // wants at least 8 painted pixels.
        EXPECT_GE(CommandIcons::PaintedPixels(CommandIcons::Icon(record.id).pixmap(QSize(16, 16)).toImage()), 8)
            << record.id;
        const QString tip = VUICommandBars::CommandTip(record.id);
        // toUInt sets the flag only when the whole text is a number. A tip of "35150" therefore
        // counts as missing, while "3 pages" passes.
        bool number = false;
        tip.toUInt(&number);
        EXPECT_TRUE(!tip.isEmpty() && !number) << record.id;
    }
}

// A flyout leaves out a command without a tip or an icon, so a missing
// entry would take its item off the flyout without a word.
TEST(ControlTable, EveryPopupToolbarItemHasATipAndAnIconAndIsOffered)
{
    // Gathers the commands of each popup toolbar in order, then compares them with what the flyout
    // code would offer for the same list.
    for (const Table::PopupToolbarRecord& popup : Table::GetPopupToolbars()) {
        std::vector<UINT> commands;
        for (const UINT id : popup.buttons) {
            // A 0 in the list is no command, so it has neither tip nor icon to look for.
            if (id == 0)
                continue;
            commands.push_back(id);
            EXPECT_GE(CommandIcons::PaintedPixels(CommandIcons::Icon(id).pixmap(QSize(16, 16)).toImage()), 8)
                << popup.id << " " << id;
            const QString tip = VUICommandBars::CommandTip(id);
            bool number = false;
            tip.toUInt(&number);
            EXPECT_TRUE(!tip.isEmpty() && !number) << popup.id << " " << id;
        }
        // The full list goes in, zeros included, and the zeros are taken out of the answer to
        // match the list gathered above. Comparing whole vectors notices a command that moved as
        // well as one that was dropped.
        std::vector<UINT> offered = VUICommandBars::KnownCommands(popup.buttons);
        std::erase(offered, 0u);
        EXPECT_EQ(offered, commands) << popup.id;
    }
    // The texts the path-text and warp presets are known by.
    for (const auto& [id, tip] : std::initializer_list<std::pair<UINT, const char*>>{
             {38300, "Path - None"}, {38307, "Path - 'C' Path"}, {38308, "Path - Reversed 'C'"},
             {38273, "Mesh Warp - Rectangle"}, {38286, "Mesh Warp - Squeeze Up Down"},
             {38296, "Mesh Warp - Wave Invert"}})
        EXPECT_EQ(VUICommandBars::CommandTip(id), QString::fromUtf8(tip)) << id;
}

TEST(ControlTable, TheFirstOfTwoRecordsWins)
{
    const auto records = Table::GetRecords();
    // These ids each stand in the table twice, so a lookup by id has to choose.
    for (const UINT id : {35265u, 35352u, 34563u}) {
        int first = -1;
        // The count goes up at each match, but its old value is 0 only at the first, so the index
        // is stored once.
        int count = 0;
        for (int i = 0; i < int(records.size()); ++i)
            if (records[i].id == id && count++ == 0)
                first = i;
        EXPECT_EQ(count, 2) << id;
        // Compares addresses, not contents: the lookup has to return the earlier record in the
        // table itself, and a copy or the later twin would fail.
        EXPECT_EQ(CMainFrame::FindControlRecord(id), &records[first]) << id;
    }
    // An id that is not in the table gives null.
    EXPECT_EQ(CMainFrame::FindControlRecord(12345), nullptr);
}

TEST(ControlTable, EditsAndCombosTakeTheirSizesAndRanges)
{
    CXTPCommandBar bar(CXTPCommandBar::Type::Toolbar);
    // The record's id, then the width, range and unit code its edit should have.
    struct EditCase
    {
        UINT id;
        int width;
        int minimum;
        int maximum;
        int code;
    };
    for (const EditCase& test : {EditCase{35022, 85, -100, 100, 9}, EditCase{34747, 85, 10, 90, 12},
                                 EditCase{34538, 50, 1, 99, 2}, EditCase{31356, 80, 1800, 9999, 4}}) {
        // The lookup's result is dereferenced at once, so ids used here must be in the table.
        auto control = Table::CreateControl(*CMainFrame::FindControlRecord(test.id), bar, true);
        auto* edit = dynamic_cast<CXTPUnitEdit*>(control.get());
        ASSERT_NE(edit, nullptr) << test.id;
        EXPECT_EQ(edit->GetRect().Width(), test.width);
        EXPECT_EQ(edit->GetMinimum(), test.minimum);
        EXPECT_EQ(edit->GetMaximum(), test.maximum);
        EXPECT_EQ(edit->GetUnitCode(), test.code);
        // Values are kept within the range.
        edit->SetValue(test.maximum + 50);
        // The value just set lies 50 above the maximum. The first case sets 150 and has to read
        // back 100; the last sets 10049 and reads back 9999. The lower end is not tried.
        double value = 0;
        ASSERT_TRUE(edit->GetValue(value));
        EXPECT_DOUBLE_EQ(value, test.maximum);
    }
    auto control = Table::CreateControl(*CMainFrame::FindControlRecord(34923), bar, true);
    auto* combo = dynamic_cast<CXTPControlComboBox*>(control.get());
    ASSERT_NE(combo, nullptr);
    // The size is known before there is a widget; the widget made further down takes its width of
    // 200 from it.
    EXPECT_EQ(combo->GetRect(), CRect(0, 0, 200, 200));
    // A combo box filled before it shows keeps its entries and choice.
    combo->AddString(QStringLiteral("one"));
    // No QComboBox exists yet, so the control has to hold the entries and the choice itself and
    // pass them on in CreateWidget.
    combo->AddString(QStringLiteral("two"));
    combo->SetCurSel(1);
    QWidget host;
    combo->CreateWidget(&host);
    ASSERT_NE(combo->GetComboBox(), nullptr);
    EXPECT_EQ(combo->GetComboBox()->count(), 2);
    EXPECT_EQ(combo->GetComboBox()->currentIndex(), 1);
    EXPECT_EQ(combo->GetComboBox()->width(), 200);
}

TEST(ControlTable, PopupToolbarsAndTheIdsWithout)
{
    ASSERT_EQ(Table::GetPopupToolbars().size(), 18u);
    const auto* publish = CMainFrame::FindPopupToolbar(31530);
    ASSERT_NE(publish, nullptr);
    // The 0 counts as an entry and must keep its place, here between the last two commands.
    EXPECT_EQ(std::vector<UINT>(publish->buttons.begin(), publish->buttons.end()),
              (std::vector<UINT>{35463, 35464, 35465, 34376, 34349, 0, 34341}));
    EXPECT_EQ(CMainFrame::FindPopupToolbar(31516)->buttons.size(), 35u);
    // Flyouts may name these ids although no popup toolbar has them; the lookup answers null
    // instead of failing.
    for (const UINT missing : {31519u, 31517u, 15211u, 15210u, 31504u, 31524u, 31510u})
        EXPECT_EQ(CMainFrame::FindPopupToolbar(missing), nullptr) << missing;
    // Every flyout that names a popup toolbar either finds it or is one of
    // those without.
    const std::set<int> without{31519, 31517, 15211, 15210, 31504, 31524, 31510};
    for (const Table::ControlRecord& record : Table::GetRecords()) {
        // The parameter is 0 for a flyout that names no popup toolbar. Otherwise it must lead to a
        // toolbar or be in the set above, so a mistyped id shows up here.
        const int popup = record.parameters[Table::kPopupToolbar];
        if (record.kind == Kind::Popup && popup)
            EXPECT_TRUE(CMainFrame::FindPopupToolbar(UINT(popup)) || without.count(popup)) << record.id;
    }
}

TEST(ControlTable, FlyoutsAdoptTheLastItemUnlessTheyKeepTheirOwn)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    // The main frame and its bars are used only after the application has started.
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    VUICommandBars* bars = frame->GetCommandBars();
    // Goes from bar id to tool bar to command bar to control, and gives null when a step finds
    // nothing or the control is no popup. The ASSERT after each call then reports it.
    const auto popupOn = [&](UINT barId, UINT id) -> CXTPControlPopup* {
        QToolBar* bar = bars->GetToolBar(barId);
        CXTPCommandBar* commandBar = bar ? bars->GetCommandBar(*bar) : nullptr;
        return commandBar ? dynamic_cast<CXTPControlPopup*>(commandBar->FindControl(id)) : nullptr;
    };
    // The Fill flyout on the Tools bar repeats what was chosen from it.
    CXTPControlPopup* fill = popupOn(31529, 34391);
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill->GetUserFlags() & CXTPControl::kAdoptsChosenItem);
    ASSERT_NE(fill->GetCommandBar(), nullptr);
    fill->GetCommandBar()->GetWidget()->show();
    QAction* second = nullptr;
    // Each action carries its command id as data, which is how the item is found without relying
    // on its text or position. The cast needs the flyout's widget to be a QMenu.
    for (QAction* action : static_cast<QMenu*>(fill->GetCommandBar()->GetWidget())->actions())
        if (action->data().toUInt() == 34509)
            second = action;
    ASSERT_NE(second, nullptr);
    second->trigger();
    // The flyout was looked up as 34391, and after the choice it stands for command 34509.
    EXPECT_EQ(fill->GetCommandID(), 34509u);
    fill->GetCommandBar()->GetWidget()->hide();

    // Preview keeps its own command; Publish gets the popup toolbar's items.
    CXTPControlPopup* preview = popupOn(100, 34079);
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->GetUserFlags() & CXTPControl::kAdoptsChosenItem);
    CXTPControlPopup* publish = popupOn(100, 35462);
    ASSERT_NE(publish, nullptr);
    ASSERT_NE(publish->GetCommandBar(), nullptr);
    EXPECT_EQ(publish->GetCommandBar()->GetCount(), 6);

    // Undo drops down its list of steps over a line of text.
    CXTPControlPopup* undo = popupOn(100, 57643);
    ASSERT_NE(undo, nullptr);
    CXTPCommandBar* undoBar = undo->GetCommandBar();
    ASSERT_NE(undoBar, nullptr);
    ASSERT_EQ(undoBar->GetCount(), 2);
    // Both controls carry the flyout's own id, so a search by id could not tell them apart; they
    // are taken by position, the list first.
    auto* list = dynamic_cast<CXTPControlListBox*>(undoBar->GetAt(0));
    auto* text = dynamic_cast<CXTPControlStatic*>(undoBar->GetAt(1));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(list->GetID(), 57643u);
    EXPECT_EQ(text->GetID(), 57643u);
    // The list is at least one line high and at most six.
    EXPECT_EQ(std::make_pair(list->GetMinLines(), list->GetMaxLines()), std::make_pair(1, 6));
    EXPECT_TRUE(list->IsMultipleSel());
    EXPECT_EQ(list->GetWidth(), 140);
    EXPECT_EQ(text->GetWidth(), 140);
    // In the Edit menu Undo stays a plain item.
    for (QMenu* menu : frame->menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->data().toUInt() == 57643)
                EXPECT_EQ(action->menu(), nullptr);
    // The application is shut down while the environment it was made from still exists; env,
    // declared first, is also destroyed last.
    app->ExitInstance();
}

TEST(ControlTable, AControlWithAWindowRunsItsCommand)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    VUICommandBars* bars = frame->GetCommandBars();
    QToolBar* table = bars->GetToolBar(59406);
    ASSERT_NE(table, nullptr);
    auto* cell = dynamic_cast<CXTPControlEdit*>(bars->GetCommandBar(*table)->FindControl(38332));
    ASSERT_NE(cell, nullptr) << "the cell's content is an edit on the Table bar";
    // Nothing here calls CreateWidget: the live bar must already have made the edit's widget.
    ASSERT_NE(cell->GetWidget(), nullptr);
    EXPECT_EQ(cell->GetWidget()->width(), 200);
    QString seen;
    // The handler reads the control's text at the moment the command runs, so one comparison shows
    // both that it ran and that the control already had the new text.
    frame->GetMessageMap().OnCommand(38332, [&] { seen = cell->GetEditText(); });
    auto* edit = qobject_cast<QLineEdit*>(cell->GetWidget());
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("=SUM(A1:A3)"));
    // Enter, which no target takes as the edit's commit: the command runs.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers before it returns, so the result can be checked on the next line without
    // an event loop. It also leaves ownership of the event here, which lets it live on the stack.
    QCoreApplication::sendEvent(edit, &enter);
    EXPECT_EQ(seen, QStringLiteral("=SUM(A1:A3)"));
    app->ExitInstance();
}

TEST(ControlTable, HiddenControlsFollowTheInstallation)
{
    // Settings written to the installation file, followed by whether the control that depends on
    // each should be hidden.
    struct Case
    {
        int smart;
        int lumira;
        const char* images;
        bool smartHidden;
        bool lumiraHidden;
        bool imagesHidden;
    };
    // With all three settings present nothing is hidden; with two zeros and an empty folder all
    // three controls are.
    for (const Case& c : {Case{1, 1, "/media/images", false, false, false}, Case{0, 0, "", true, true, true}}) {
        AppTestEnvironment env;
        QFile install(env.m_dir.File(QStringLiteral("install.txt")));
        VCRegistry registry(0);
        registry.Set(CString(u"Misc"), CString(u"SmartObjectType"), c.smart);
        registry.Set(CString(u"Misc"), CString(u"LumiraType"), c.lumira);
        registry.Set(CString(u"Directories"), CString(u"ResourceImages"), CString(QString::fromUtf8(c.images)));
        install.open(QIODevice::WriteOnly);
        install.write(registry.WriteText());
        install.close();
        // The registry is one shared instance, so it is pointed at this pass's files before the
        // frame is built. The install file is closed by then, with its text written out.
        VCAppRegistry::Instance()->SetFiles(env.m_dir.File(QStringLiteral("user.txt")), install.fileName());
        CMainFrame frame;
        EXPECT_EQ(frame.IsControlHidden(CXTPControlButton(35234)), c.smartHidden);
        EXPECT_EQ(frame.IsControlHidden(CXTPControlButton(34258)), c.lumiraHidden);
        EXPECT_EQ(frame.IsControlHidden(CXTPControlButton(34680)), c.imagesHidden);
        // Outside wizard mode the "Special" and "Decoration" controls hide.
        CXTPControlButton special(31999);
        // The caption carries its mnemonic mark, and the match has to work in spite of the "&".
        special.SetCaption(QStringLiteral("&Special"));
        EXPECT_TRUE(frame.IsControlHidden(special));
        // A control that no rule concerns stays visible in both cases, so the frame is not just
        // hiding everything.
        EXPECT_FALSE(frame.IsControlHidden(CXTPControlButton(57600)));
    }
}

TEST(ControlTable, CreatedControlsGetTheirFlags)
{
    AppTestEnvironment env;
    CMainFrame frame;
    // A control's id and caption, and the two sets of flags it should end up with.
    struct Case
    {
        UINT id;
        const char* caption;
        DWORD flags;
        DWORD userFlags;
    };
    // Id 31999 appears twice because its caption matters: "Publish Site" leaves the flags at 0,
    // while "Deco&ration", with the mark inside the word, gets 0x10. The last case gets neither
    // kind of flag.
    for (const Case& c : {Case{31404, "", 0x10, 2}, Case{35276, "", 0, 2}, Case{31999, "Publish Site", 0, 2},
                          Case{31999, "Deco&ration", 0x10, 2}, Case{57600, "New", 0, 0}}) {
        CXTPControlButton control(c.id);
        control.SetCaption(QString::fromUtf8(c.caption));
        // Called directly on a control that sits on no bar, so whatever flags it has afterwards
        // come from its id and caption.
        frame.OnControlCreated(control, false);
        EXPECT_EQ(control.GetFlags(), c.flags) << c.id << c.caption;
        EXPECT_EQ(control.GetUserFlags(), c.userFlags) << c.id << c.caption;
    }
}

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuWalk.h"

using namespace MenuWalk;

namespace {

std::vector<std::pair<MenuItem, std::string>> WalkContextMenus()
{
    std::vector<std::pair<MenuItem, std::string>> items;
    std::set<UINT> seen;
    for (const auto& [name, setUp] : ContextSelections()) {
        Walk w;
        setUp(w);
        for (const MenuItem& item : EachCommandOnce(ContextMenuActions(w.Frame())))
            if (seen.insert(item.id).second)
                items.push_back({item, name});
    }
    return items;
}

// ---- Checking one row ----

// What the views show, to tell a zoom or a scroll.
std::pair<double, CPoint> ViewPlace(Walk& w)
{
    return {w.View().GetZoomFraction().ToDouble(), w.Harness().ToPaper(QPoint(0, 0))};
}

const Spread* CurrentSpread(Walk& w)
{
    return w.View().GetCurrentSpread();
}

// Runs the row in a program of its own; the failures name the item.
void CheckRow(const Row& row, const std::string& path, bool wizardMode, FindAction find = MenuAction,
              bool* shown = nullptr)
{
    SCOPED_TRACE(std::to_string(row.id) + " " + path + ": " + row.name);
    std::unique_ptr<Walk> walk;
    try {
        walk = std::make_unique<Walk>(wizardMode, row.routed);
    } catch (const std::exception& error) {
        FAIL() << error.what();
    }
    Walk& w = *walk;
    if (row.setUp)
        row.setUp(w);
    QAction* action = find(w.Frame(), row.id, path);
    // A right-click menu shows the item only for some selections: a row
    // whose set-up shows another menu is not for this walk.
    if (shown) {
        *shown = action != nullptr;
        if (!action)
            return;
    }
    ASSERT_NE(action, nullptr) << "the item went from the menus";
    ASSERT_EQ(action->isEnabled(), row.enabled)
        << (row.enabled ? "the item is disabled under its set-up: mend the set-up, or move the row to "
                          "the waiting list with the callee it waits for"
                        : "the item is enabled where this edge case needs it disabled");
    if (!row.enabled) {
        const std::string before = DocumentDump::DumpDocument(w.Doc());
        action->trigger();
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(w.Doc()));
        return;
    }

    const Effect& effect = row.effect;
    const std::string before = DocumentDump::DumpDocument(w.Doc());
    const int steps = w.Stack().UndoSize();
    const bool checked = action->isChecked();
    const auto place = ViewPlace(w);
    const Spread* spread = CurrentSpread(w);
    const int sites = w.OpenSites();
    const std::size_t messages = w.m_env.m_boxes.GetShown().size();
    const std::string toolBefore = w.View().GetCurrentTool() ? w.View().GetCurrentTool()->GetRuntimeClass()->m_lpszClassName : "";
    if (effect.kind == Effect::Dialog) {
        w.m_dialogs.AnswerCancel();
    } else if (effect.kind == Effect::FileDialog) {
        w.m_files.AnswerCancel();
    } else if (row.answer) {
        w.m_env.m_boxes.Answer(row.answer);
    }
    try {
        action->trigger();
    } catch (const std::exception& error) {
        FAIL() << "triggering asked for something the row does not script: " << error.what();
    }

    switch (effect.kind) {
    case Effect::Step: {
        ASSERT_EQ(w.Stack().UndoSize(), steps + 1) << "no undo step: the item has no effect";
        if (effect.stringId) {
            EXPECT_EQ(LastStep(w), LoadResString(effect.stringId));
        }
        EXPECT_NE(before, DocumentDump::DumpDocument(w.Doc())) << "the step changed nothing";
        ASSERT_TRUE(w.Stack().Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(w.Doc()));
        break;
    }
    case Effect::Check: {
        QAction* after = find(w.Frame(), row.id, path);
        ASSERT_NE(after, nullptr);
        EXPECT_NE(after->isChecked(), checked) << "the check mark did not turn over";
        // Turned back, so that the setting stays as the run found it.
        after->trigger();
        after = find(w.Frame(), row.id, path);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->isChecked(), checked) << "the check mark did not turn back";
        break;
    }
    case Effect::ToolClass: {
        const Tool* tool = w.View().GetCurrentTool();
        ASSERT_NE(tool, nullptr);
        EXPECT_STREQ(tool->GetRuntimeClass()->m_lpszClassName, effect.name);
        break;
    }
    case Effect::Zoom:
        EXPECT_NE(ViewPlace(w), place) << "the view shows the same place at the same zoom";
        break;
    case Effect::Spread:
        EXPECT_NE(CurrentSpread(w), spread) << "the current spread stayed";
        break;
    case Effect::Dialog: {
        ASSERT_FALSE(w.m_dialogs.GetShown().empty()) << "no dialog ran";
        EXPECT_EQ(w.m_dialogs.GetShown().back().toStdString(), effect.name);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(w.Doc()));
        break;
    }
    case Effect::FileDialog:
        EXPECT_EQ(w.m_files.GetAsked().size(), 1u) << "no file dialog asked";
        break;
    case Effect::Message:
        ASSERT_GT(w.m_env.m_boxes.GetShown().size(), messages) << "no message";
        EXPECT_EQ(w.m_env.m_boxes.GetShown().back().stringId, effect.stringId);
        break;
    case Effect::Desktop:
        EXPECT_FALSE(w.m_desktop.GetCalls().empty()) << "the desktop was not asked";
        break;
    case Effect::Sites:
        EXPECT_NE(w.OpenSites(), sites) << "the open sites stayed as they were";
        break;
    case Effect::Custom:
        EXPECT_TRUE(effect.check(w)) << "expected: " << effect.name;
        break;
    }
    (void)toolBefore;
}

// Every item (those whose path starts with the prefix) gets its rows run,
// or is checked against the waiting list.
void CheckItems(const std::vector<MenuItem>& items, bool wizardMode, FindAction find,
                const std::string& prefix = std::string())
{
    const std::map<UINT, std::string> waiting = ReadWaitingList();
    std::multimap<UINT, const Row*> rows;
    for (const std::vector<Row>* table : {&Rows(), &PictureFrameRows(), &BarRows()})
        for (const Row& row : *table)
            rows.insert({row.id, &row});
    for (const MenuItem& item : items) {
        if (item.path.rfind(prefix, 0) != 0)
            continue;
        const auto [first, last] = rows.equal_range(item.id);
        const auto wait = waiting.find(item.id);
        if (first == last) {
            // No row: the item must show disabled and wait for its callee.
            Walk w(wizardMode);
            QAction* action = find(w.Frame(), item.id, item.path);
            ASSERT_NE(action, nullptr) << item.id;
            if (action->isEnabled()) {
                ADD_FAILURE() << item.id << " " << item.path
                              << " is enabled but has no row: add a row to MenuCommandsTest naming its effect"
                              << (wait != waiting.end() ? ", and take it off " + std::string(kWaitingList) : "");
            } else if (wait == waiting.end()) {
                ADD_FAILURE() << item.id << " " << item.path << " is disabled but not waiting: add \"" << item.id
                              << "\\t<the missing callee>\" to " << kWaitingList
                              << ", or a row giving the set-up under which it is enabled";
            }
            continue;
        }
        bool enabledRow = false;
        for (auto it = first; it != last; ++it) {
            CheckRow(*it->second, item.path, wizardMode, find);
            enabledRow = enabledRow || it->second->enabled;
        }
        if (wait != waiting.end() && enabledRow) {
            ADD_FAILURE() << item.id << " " << item.path << " has rows that enable it: take it off " << kWaitingList;
        }
    }
}

// Walks the menus (those whose path starts with the prefix).
void CheckMenus(bool wizardMode, const std::string& prefix = std::string())
{
    const std::vector<MenuItem> items = WalkMenus(wizardMode);
    ASSERT_GT(items.size(), 100u);
    CheckItems(items, wizardMode, MenuAction, prefix);
}

TEST(MenuCommandsTest, EveryMenuItemDoesWhatItsRowSaysOrWaitsDisabled)
{
    CheckMenus(false);
}

// The bars' buttons and flyout items that no menu holds: the tools, the
// page bar, the formula bar.
TEST(MenuCommandsTest, EveryToolbarButtonDoesWhatItsRowSaysOrWaitsDisabled)
{
    const std::vector<MenuItem> items = WalkBars();
    ASSERT_GT(items.size(), 50u);
    CheckItems(items, false, BarAction);
}

// Each item of the page's right-click menus, triggered from its menu, does
// what one of its rows says under a set-up that shows it there; an item
// without a row shows disabled and waits for its callee.
TEST(MenuCommandsTest, EveryRightClickMenuItemDoesWhatItsRowSaysOrWaitsDisabled)
{
    const auto items = WalkContextMenus();
    // Each selection showed its menu: the view's, the shapes', the
    // pictures', the table's, the web objects' and the page hints'.
    std::set<UINT> walked;
    for (const auto& [item, selection] : items)
        walked.insert(item.id);
    for (const UINT id : {57637u, 34646u, 31315u, 35094u, 34687u, 34251u, 34520u})
        EXPECT_TRUE(walked.count(id)) << id << " was not walked: the menu that holds it did not show";
    const std::map<UINT, std::string> waiting = ReadWaitingList();
    std::multimap<UINT, const Row*> rows;
    for (const std::vector<Row>* table :
         {&Rows(), &PictureFrameRows(), &BarRows(), &TableMenuRows(), &WebObjectMenuRows(), &PageHintMenuRows()})
        for (const Row& row : *table)
            rows.insert({row.id, &row});
    for (const auto& [item, selection] : items) {
        SCOPED_TRACE(item.path + " (" + selection + ")");
        const auto [first, last] = rows.equal_range(item.id);
        int ran = 0;
        bool enabledRow = false;
        for (auto it = first; it != last; ++it) {
            bool shown = false;
            CheckRow(*it->second, item.path, false, ContextAction, &shown);
            ran += shown ? 1 : 0;
            enabledRow = enabledRow || (shown && it->second->enabled);
        }
        if (ran > 0)
            continue;
        // No row shows it: under the selection that shows it, it is
        // disabled and waits.
        Walk w;
        for (const auto& [name, setUp] : ContextSelections())
            if (selection == name)
                setUp(w);
        QAction* action = ContextAction(w.Frame(), item.id, item.path);
        ASSERT_NE(action, nullptr);
        if (action->isEnabled())
            ADD_FAILURE() << item.id << " is enabled but no row shows it in this menu: add a row whose set-up "
                             "selects what shows it";
        else if (!waiting.count(item.id))
            ADD_FAILURE() << item.id << " is disabled but not waiting: add it to " << kWaitingList;
    }
}

TEST(MenuCommandsTest, TheWizardModeMenuIsWalkedToo)
{
    const std::vector<MenuItem> items = WalkMenus(true);
    const bool hasWizardMenu = std::any_of(items.begin(), items.end(), [](const MenuItem& item) {
        return item.path.rfind("Wizard Mode > ", 0) == 0;
    });
    ASSERT_TRUE(hasWizardMenu);
    CheckMenus(true, "Wizard Mode > ");
}

TEST(MenuCommandsTest, WithoutWizardModeThereIsNoWizardModeMenu)
{
    for (const MenuItem& item : WalkMenus(false))
        EXPECT_NE(item.path.rfind("Wizard Mode > ", 0), 0u) << item.path;
}

// A scan that makes no picture is refused with its message; nothing waits
// to be placed and no resource is added.
TEST(MenuCommandsTest, AScanThatMakesNoPictureIsRefused)
{
    Walk w;
    CMainFrame* frame = &w.Frame();
    const int resources = w.Doc().GetResourceManager()->GetCount();
    const Tool* tool = w.View().GetCurrentTool();
    frame->OnTwainImage(QImage(), VorelGDI::TW_IMAGEINFO());
    EXPECT_EQ(w.m_env.m_boxes.GetShownIds(), std::vector<UINT>{CMainFrame::kInsufficientMemory});
    EXPECT_EQ(w.View().GetCurrentTool(), tool);
    EXPECT_EQ(w.Doc().GetResourceManager()->GetCount(), resources);
}

} // namespace

namespace {

// The line controls of the line tools' bars, as the bars hold them: each
// shows the selected object's line and a choice changes it in one step
// through the main window's line handler; without a selection the choice
// becomes the document's default line and records nothing.
TEST(MenuCommandsTest, TheLineControlsShowAndChangeTheSelectedLineOrTheDefault)
{
    constexpr UINT kWidth = 34797;
    constexpr UINT kStart = 34794;
    constexpr UINT kStyle = 34795;
    constexpr UINT kEndScale = 34798;
    constexpr int kChosen = 100;
    const auto defaultLine = [](Walk& w) {
        const VorelGDI::CLineStyle* line = nullptr;
        w.Doc().GetAttributesMgr()->GetConst(CString(u"DefaultLineStyle"), line);
        return line;
    };
    const auto update = [](Walk& w, CXTPControl& control) {
        CXTPControlCmdUI ui(control);
        w.View().OnCmdMsg(control.GetID(), CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.IsEnabled();
    };
    const auto choose = [](Walk& w, CXTPControl& control) {
        CmdNotifyInfo info;
        info.m_pData = &control;
        w.View().OnCmdMsg(control.GetID(), kChosen, &info, nullptr);
        return info.m_lResult;
    };

    {
        Walk w;
        PolyCurveObject* curve = w.AddCurve(u"S", 0);
        const VorelGDI::CLineStyleSolid thin(750);
        curve->SetLineStyle(&thin);
        w.View().SelectObject(curve, true);
        const int widthBefore = curve->GetEffectiveLineStyle().GetWidth();
        DNXTPLineWidthComboBox width(kWidth);
        ASSERT_TRUE(update(w, width));
        double shown = -1;
        ASSERT_TRUE(width.GetSize(shown));
        EXPECT_EQ(int(shown), widthBefore) << "the width box shows the line's width";
        EXPECT_EQ(width.GetSizeCount(), 13);

        const std::string before = DocumentDump::DumpDocument(w.Doc());
        const int steps = w.Stack().UndoSize();
        // Typed over what the box showed.
        width.SetNoSize();
        width.SetEditText(QStringLiteral("5pt"));
        EXPECT_EQ(choose(w, width), 1);
        EXPECT_EQ(curve->GetEffectiveLineStyle().GetWidth(), 5000) << "5 points typed";
        ASSERT_EQ(w.Stack().UndoSize(), steps + 1);

        CXTPLineStylesComboBox start(kStart, nullptr, VorelUiGdi::CLineStylesCombo::StartLineEnds);
        ASSERT_TRUE(update(w, start));
        EXPECT_EQ(start.GetLineStyles().GetCurLineEnd(), curve->GetEffectiveLineStyle().GetStartLineEnd());
        start.GetLineStyles().setCurrentIndex(2);
        EXPECT_EQ(choose(w, start), 1);
        EXPECT_EQ(curve->GetEffectiveLineStyle().GetStartLineEnd(), start.GetLineStyles().GetCurLineEnd());
        EXPECT_EQ(curve->GetEffectiveLineStyle().GetWidth(), 5000) << "a line end keeps the width";
        ASSERT_EQ(w.Stack().UndoSize(), steps + 2);

        CXTPLineStylesComboBox style(kStyle, nullptr, VorelUiGdi::CLineStylesCombo::AllStyles);
        ASSERT_TRUE(update(w, style));
        int dashed = -1;
        for (int i = 0; i < style.GetLineStyles().GetStyleCount() && dashed < 0; ++i)
            if (dynamic_cast<const VorelGDI::CLineStyleDashed*>(style.GetLineStyles().GetStyle(i)))
                dashed = i;
        ASSERT_GE(dashed, 0);
        style.GetLineStyles().setCurrentIndex(dashed);
        EXPECT_EQ(choose(w, style), 1);
        EXPECT_NE(dynamic_cast<const VorelGDI::CLineStyleDashed*>(&curve->GetEffectiveLineStyle()), nullptr);
        ASSERT_TRUE(update(w, style));
        EXPECT_EQ(style.GetLineStyles().currentIndex(), dashed) << "the list shows the dashed line again";
        ASSERT_EQ(w.Stack().UndoSize(), steps + 3);

        // The end scale box as the bars make it: a percentage.
        CXTPCommandBar bar(CXTPCommandBar::Type::Toolbar);
        const std::unique_ptr<CXTPControl> made =
            CommandBarControlTable::CreateControl(*CommandBarControlTable::FindControlRecord(kEndScale), bar, true);
        auto* scale = dynamic_cast<CXTPUnitComboBox*>(made.get());
        ASSERT_NE(scale, nullptr);
        EXPECT_EQ(scale->GetSizeCount(), 4);
        ASSERT_TRUE(update(w, *scale));
        EXPECT_EQ(scale->GetEditText(), QStringLiteral("100%"));
        scale->SetNoSize();
        scale->SetEditText(QStringLiteral("250"));
        EXPECT_EQ(choose(w, *scale), 1);
        EXPECT_DOUBLE_EQ(curve->GetEffectiveLineStyle().GetLineEndScale(), 2.5);
        ASSERT_EQ(w.Stack().UndoSize(), steps + 4);
        for (int undo = 0; undo < 4; ++undo)
            ASSERT_TRUE(w.Stack().Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(w.Doc()));
    }
    {
        Walk w;
        w.Select({});
        const int steps = w.Stack().UndoSize();
        DNXTPLineWidthComboBox width(kWidth);
        ASSERT_TRUE(update(w, width));
        width.SetNoSize();
        width.SetEditText(QStringLiteral("10pt"));
        EXPECT_EQ(choose(w, width), 1);
        ASSERT_NE(defaultLine(w), nullptr);
        EXPECT_EQ(defaultLine(w)->GetWidth(), 10000) << "the default line takes the width";
        CXTPLineStylesComboBox style(kStyle, nullptr, VorelUiGdi::CLineStylesCombo::AllStyles);
        int dashed = -1;
        for (int i = 0; i < style.GetLineStyles().GetStyleCount() && dashed < 0; ++i)
            if (dynamic_cast<const VorelGDI::CLineStyleDashed*>(style.GetLineStyles().GetStyle(i)))
                dashed = i;
        ASSERT_GE(dashed, 0);
        style.GetLineStyles().setCurrentIndex(dashed);
        EXPECT_EQ(choose(w, style), 1);
        ASSERT_NE(dynamic_cast<const VorelGDI::CLineStyleDashed*>(defaultLine(w)), nullptr);
        EXPECT_EQ(defaultLine(w)->GetWidth(), 10000) << "a chosen style keeps the default's width";
        EXPECT_EQ(w.Stack().UndoSize(), steps) << "the default records no step";
        ASSERT_TRUE(update(w, width));
        double shown = 0;
        ASSERT_TRUE(width.GetSize(shown));
        EXPECT_NEAR(shown, 10000, 100) << "the box shows the default's width in the document's unit";
    }
}

} // namespace

/*
 * Checks the chain of command targets that a view sends its commands and updates through. The
 * first tests fix which classes each kind of chain has, their order and their base classes.
 * Recording targets then write each call into a shared log, which shows that targets are
 * initialised in creation order but walked, reinitialised and deleted in reverse. Later tests send
 * commands, updates and control notifications directly to a target, and the last one puts a stub
 * view behind a BaseCmdTarget to see how it reads the selection and tool.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/cmdtargets/BaseCmdTarget.h"
#include "app/cmdtargets/CheckAssertion.h"
#include "app/cmdtargets/CmdTargetChain.h"
#include "model/DrawObject.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/ThreeDObject.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CDocument.h"
#include "platform/table/CSelection.h"
#include "platform/ui/CView.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/CXTPControlPopup.h"

namespace {

using Names = std::vector<std::string>;

// Copies the C strings into std::string, so that lists are compared by content and not by pointer.
Names Strings(const std::vector<const char*>& names)
{
    return Names(names.begin(), names.end());
}

// Creation order, which is part of the contract: walks run from the back, so ThemeGraphicCmdTarget
// is asked before SnapCmdTarget, and TileEngine comes last. Moving a name changes which target
// wins a command that two of them handle.
const Names kDocumentChain = {
    "TileEngine",       "FillsCmdTarget",       "TransCmdTarget",        "ViewCmdTarget",     "ToolCmdTarget",
    "CropCmdTarget",    "TableCmdTarget",       "PrintCmdTarget",        "GeneralCmdTarget",  "FileCmdTarget",
    "MainUndoCmdTarget", "InsertCmdTarget",     "ToolsCmdTarget",        "ArrangeCmdTarget",  "FrameCmdTarget",
    "CurveCmdTarget",   "HelpCmdTarget",        "WizardCmdTarget",       "ClipboardCmdTarget", "ObStyleCmdTarget",
    "LayerCmdTarget",   "FormCmdTarget",        "WebFormCmdTarget",      "HtmlPreviewCmdTarget", "DockTabCmdTarget",
    "ObjectBrowserCmdTarget", "WindowCmdTarget", "SnapCmdTarget",        "ThemeGraphicCmdTarget",
};

// Differs from the document chain in three ways: SnapCmdTarget moves up to second place, the
// object browser, window and theme graphic targets are absent, and LogoCmdTarget closes the list.
const Names kLogoChain = {
    "TileEngine",       "SnapCmdTarget",        "FillsCmdTarget",        "TransCmdTarget",    "ViewCmdTarget",
    "ToolCmdTarget",    "CropCmdTarget",        "TableCmdTarget",        "PrintCmdTarget",    "GeneralCmdTarget",
    "FileCmdTarget",    "MainUndoCmdTarget",    "InsertCmdTarget",       "ToolsCmdTarget",    "ArrangeCmdTarget",
    "FrameCmdTarget",   "CurveCmdTarget",       "HelpCmdTarget",         "WizardCmdTarget",   "ClipboardCmdTarget",
    "ObStyleCmdTarget", "LayerCmdTarget",       "FormCmdTarget",         "WebFormCmdTarget",  "HtmlPreviewCmdTarget",
    "DockTabCmdTarget", "LogoCmdTarget",
};

TEST(CmdTargetChainTest, ClassTablesOfBothChains)
{
    // Wizard mode adds one class at the end of the document chain, where it is asked first. The
    // logo chain is the same with and without the flag.
    Names wizard = kDocumentChain;
    wizard.push_back("WizardModeCmdTarget");
    struct Case
    {
        CmdTargetChain::Kind kind;
        bool wizardMode;
        // A reference, so it has to name a vector that outlives the loop, as the constants and the
        // local wizard list do.
        const Names& expected;
    };
    for (const Case& k : {Case{CmdTargetChain::Kind::DocumentView, false, kDocumentChain},
                          Case{CmdTargetChain::Kind::DocumentView, true, wizard},
                          Case{CmdTargetChain::Kind::LogoView, false, kLogoChain},
                          Case{CmdTargetChain::Kind::LogoView, true, kLogoChain}})
        EXPECT_EQ(Strings(CmdTargetChain::ClassNames(k.kind, k.wizardMode)), k.expected) << k.wizardMode;
}

TEST(CmdTargetChainTest, EveryTargetIsACreatableTargetOfItsBase)
{
    const CRuntimeClass* base = CRuntimeClass::FromName("BaseCmdTarget");
    const CRuntimeClass* xtp = CRuntimeClass::FromName("DNXTPBaseCmdTarget");
    const CRuntimeClass* common = CRuntimeClass::FromName("VCBaseCommandTarget");
    ASSERT_TRUE(base && xtp && common);
    EXPECT_TRUE(base->IsDerivedFrom(xtp));
    Names all = kDocumentChain;
    // Adds the classes that the plain document chain lacks, among them the two story view targets,
    // which are in neither list above.
    all.insert(all.end(), {"WizardModeCmdTarget", "LogoCmdTarget", "StoryViewCmdTarget", "StoryViewUndoCmdTarget"});
    for (const std::string& name : all) {
        const CRuntimeClass* cls = CRuntimeClass::FromName(name.c_str());
        ASSERT_NE(cls, nullptr) << name;
        // The caller owns what CreateObject returns. If it gives null, the cast below gives null
        // as well and the failure carries the class name.
        CObject* object = cls->CreateObject();
        EXPECT_NE(dynamic_cast<VCBaseCommandTarget*>(object), nullptr) << name;
        delete object;
        // These three derive from VCBaseCommandTarget without DNXTPBaseCmdTarget in between.
        // StoryViewCmdTarget is a case of its own: it has DNXTPBaseCmdTarget as a base but not
        // BaseCmdTarget, so it passes the first check below with true and the second with false.
        const bool direct = name == "MainUndoCmdTarget" || name == "StoryViewUndoCmdTarget" ||
                            name == "HtmlPreviewCmdTarget";
        EXPECT_EQ(cls->IsDerivedFrom(xtp), !direct) << name;
        EXPECT_EQ(cls->IsDerivedFrom(base), !direct && name != "StoryViewCmdTarget") << name;
        EXPECT_TRUE(cls->IsDerivedFrom(common)) << name;
    }
}

// Adds nothing to CDocument; the tests only need a document to hand to the targets.
class TestDocument : public CDocument
{
};

// A command target that records what reaches it.
class RecordingTarget : public DNXTPBaseCmdTarget
{
public:
    // Keeps a reference to the log, which must outlive the target because even the destructor
    // writes to it. Tests therefore declare the log before the chain.
    RecordingTarget(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    // Makes the order in which the chain deletes its targets visible in the log.
    ~RecordingTarget() override { m_log.push_back("delete " + m_name); }
    void OnUpdate(CView*, LONG hint, CObject*) override { m_log.push_back(m_name + " hint " + std::to_string(hint)); }

protected:
    void Init() override { m_log.push_back("init " + m_name); }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

TEST(CmdTargetChainTest, CreationInitialisesInOrderAndHappensOnce)
{
    TestDocument document;
    CmdTargetChain chain;
    const int created = chain.CreateCommandTargets(CmdTargetChain::Kind::DocumentView, false, &document, nullptr);
    Names made;
    for (int i = 0; i < chain.GetCount(); ++i) {
        made.push_back(chain.GetAt(i)->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(chain.GetAt(i)->GetDocument(), &document) << made.back();
    }
    Names registered;
    // Names without a registered run-time class are left out of the expectation, so the comparison
    // covers order and completeness for the registered ones.
    for (const std::string& name : kDocumentChain)
        if (CRuntimeClass::FromName(name.c_str()))
            registered.push_back(name);
    EXPECT_EQ(made, registered);
    EXPECT_EQ(created, chain.GetCount());
    EXPECT_NE(chain.FindByClassName("SnapCmdTarget"), nullptr);
    EXPECT_EQ(chain.FindByClassName("WizardModeCmdTarget"), nullptr);

    // A chain that is already filled creates nothing and returns 0. Asking for wizard mode this
    // time shows it: the extra target would appear if the call had any effect.
    EXPECT_EQ(chain.CreateCommandTargets(CmdTargetChain::Kind::DocumentView, true, &document, nullptr), 0);
    EXPECT_EQ(chain.GetCount(), created);
    EXPECT_EQ(chain.FindByClassName("WizardModeCmdTarget"), nullptr);
}

TEST(CmdTargetChainTest, WalksRunLastCreatedFirst)
{
    std::vector<std::string> log;
    TestDocument document;
    {
        // The inner block ends the chain's life before the log is compared, so the delete entries
        // are in it.
        CmdTargetChain chain;
        for (const char* name : {"first", "second", "third"})
            chain.AddCommandTarget(new RecordingTarget(name, log), &document, nullptr);
        // Calls Init on each target again, this time from the last to the first, unlike the first
        // round made by AddCommandTarget.
        chain.ReinitCommandTargets(&document, nullptr);
        // An update with hint 0 and no object reaches no target, which is why the expected log has
        // entries for hint 12 only.
        chain.OnUpdate(nullptr, 0, nullptr);
        chain.OnUpdate(nullptr, 12, nullptr);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"init first", "init second", "init third", "init third", "init second",
                                             "init first", "third hint 12", "second hint 12", "first hint 12",
                                             "delete third", "delete second", "delete first"}));
}

TEST(CmdTargetChainTest, ALaterTargetWinsAndADecliningOneLetsTheWalkGoOn)
{
    std::vector<std::string> log;
    CmdTargetChain chain;
    // The chain deletes its targets, so these pointers serve only to add handlers and compare
    // addresses, and must not be deleted here.
    auto* early = new RecordingTarget("early", log);
    auto* late = new RecordingTarget("late", log);
    chain.AddCommandTarget(early, nullptr, nullptr);
    chain.AddCommandTarget(late, nullptr, nullptr);
    // Drops the init entries written while the targets were added, leaving only what the handlers
    // write.
    log.clear();
    early->GetMessageMap().OnCommand(500, [&log] { log.push_back("early 500"); });
    late->GetMessageMap().OnCommand(500, [&log] { log.push_back("late 500"); });
    early->GetMessageMap().OnCommand(501, [&log] { log.push_back("early 501"); });
    // Returning false from an OnCommandEx handler means not handled. For 501 the late target logs
    // its entry and declines, then the early one runs, and OnCmdMsg still returns true.
    late->GetMessageMap().OnCommandEx(501, [&log](UINT) { log.push_back("late declines 501"); return false; });
    early->GetMessageMap().OnUpdate(500, [](CCmdUI* ui) { ui->Enable(FALSE); });
    // The two update handlers change different things on purpose. A check of 1 on a control that
    // is still enabled proves that the late handler ran and the early one did not.
    late->GetMessageMap().OnUpdate(500, [](CCmdUI* ui) { ui->SetCheck(1); });

    EXPECT_TRUE(chain.OnCmdMsg(500, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(chain.OnCmdMsg(501, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(chain.OnCmdMsg(502, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"late 500", "late declines 501", "early 501"}));

    CCmdUI ui(500);
    EXPECT_TRUE(chain.OnCmdMsg(500, CN_UPDATE_COMMAND_UI, &ui, nullptr));
    EXPECT_EQ(ui.GetCheck(), 1);
    EXPECT_TRUE(ui.IsEnabled());
    CmdHandlerInfo info;
    EXPECT_TRUE(chain.OnCmdMsg(500, CN_COMMAND, nullptr, &info));
    // With a CmdHandlerInfo passed, the target that would take the command is named in it: the
    // late one, as in the run above.
    EXPECT_EQ(info.m_pTarget, late);
}

TEST(CmdTargetChainTest, BarControlsAreUpdatedUnderTheirExecuteId)
{
    std::vector<std::string> log;
    RecordingTarget target("t", log);
    target.GetMessageMap().OnUpdate(200, [](CCmdUI* ui) { ui->SetCheck(1); });
    target.GetMessageMap().OnUpdate(100, [](CCmdUI* ui) { ui->Enable(FALSE); });
    struct Case
    {
        int executeId;
        int check;
        bool enabled;
    };
    // The control's own id is 100. With execute id 200 the handler for 200 runs, giving check 1
    // and still enabled. With 0 or -5 there is no usable execute id, so the handler for 100 runs
    // and disables it.
    for (const Case& k : {Case{200, 1, true}, Case{0, 0, false}, Case{-5, 0, false}}) {
        CXTPControl control(100);
        control.SetExecuteID(k.executeId);
        CXTPControlCmdUI ui(control);
        EXPECT_TRUE(target.OnCmdMsg(100, CN_UPDATE_COMMAND_UI, &ui, nullptr)) << k.executeId;
        EXPECT_EQ(ui.GetCheck(), k.check) << k.executeId;
        EXPECT_EQ(ui.IsEnabled(), k.enabled) << k.executeId;
    }
    // Commands keep their own id.
    CXTPControl control(100);
    // Only updates are redirected: the execute id is 200 again, yet the command sent as 100
    // reaches the handler for 100.
    control.SetExecuteID(200);
    target.GetMessageMap().OnCommand(100, [&log] { log.push_back("100"); });
    CXTPControlCmdUI ui(control);
    EXPECT_TRUE(target.OnCmdMsg(100, CN_COMMAND, &ui, nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"100"}));
}

TEST(CmdTargetChainTest, ADropDownOnAToolbarRemembersTheChosenItem)
{
    struct Case
    {
        const char* what;
        CXTPCommandBar::Type ownerBar;
        DWORD flags;
        bool remembers;
    };
    // Both conditions are needed, bit 4 in the user flags and an owner bar that is a toolbar. The
    // second case lacks the bit, and the third has it but sits on a popup.
    for (const Case& k : {Case{"toolbar drop-down with the flag", CXTPCommandBar::Type::Toolbar, 4 | 1, true},
                          Case{"without the flag", CXTPCommandBar::Type::Toolbar, 1, false},
                          Case{"drop-down on a popup", CXTPCommandBar::Type::Popup, 4, false}}) {
        std::vector<std::string> log;
        RecordingTarget target("t", log);
        CXTPCommandBar owner(k.ownerBar);
        CXTPControlPopup dropDown(35462, &owner);
        dropDown.SetUserFlags(k.flags);
        CXTPCommandBar popup(CXTPCommandBar::Type::Popup);
        // Links the popup to the control that opened it. From the chosen item the way leads
        // through its popup to the drop-down and on to the owner bar, whose type decides.
        popup.SetControlPopup(&dropDown);
        CXTPControl item(35463, &popup);
        CmdNotifyInfo info;
        info.m_pData = &item;
        // The notification counts as handled in all three cases, even where nothing is remembered.
        EXPECT_TRUE(target.OnCmdMsg(35463, DNXTPBaseCmdTarget::kControlChosen, &info, nullptr)) << k.what;
        // When remembered, the drop-down takes 35463 as execute id and icon and is redrawn once.
        // Otherwise the execute id stays 0 and the icon remains its own 35462.
        EXPECT_EQ(dropDown.GetExecuteID(), k.remembers ? 35463 : 0) << k.what;
        EXPECT_EQ(dropDown.GetIconID(), k.remembers ? 35463u : 35462u) << k.what;
        EXPECT_EQ(dropDown.GetRedrawCount(), k.remembers ? 1 : 0) << k.what;
    }
}

TEST(CmdTargetChainTest, CheckAssertionReportsOnlyAFailure)
{
    std::vector<std::string> reports;
    // Setting a reporter returns the one before it, which is put back as soon as both calls are
    // made because the lambda refers to the local list.
    const VCAssertReporter old =
        VCSetAssertReporter([&reports](const char* message, const char* function, const char* file, int line) {
            reports.push_back(std::string(message) + "|" + function + "|" + file + "|" + std::to_string(line));
        });
    EXPECT_TRUE(CheckAssertion(true, "held", "F", "f.cpp", 1));
    EXPECT_FALSE(CheckAssertion(false, "broken", "Fn", "file.cpp", 42));
    VCSetAssertReporter(old);
    EXPECT_EQ(reports, (std::vector<std::string>{"broken|Fn|file.cpp|42"}));
}

// A view as the targets see it: its selection and current tool.
class TestView : public CView, public IDornelView
{
public:
    QWidget* GetWidget() override { return &m_widget; }
    CRect DocToView(const CRect& rect) const override { return rect; }
    Spread* GetCurrentSpread() const override { return nullptr; }
    // The interface hands out a changeable selection from a const method, hence the cast.
    Selection* GetSelection() const override { return const_cast<Selection*>(&m_selection); }
    TileEngine* GetTileEngine() const override { return nullptr; }
    Tool* GetCurrentTool() const override { return nullptr; }
    bool IsCurrentToolOfClass(const CRuntimeClass* toolClass) const override
    {
        // Compares class names, not record addresses, and answers false for a null class. Any
        // record named SelectTool therefore matches, including the one registered below.
        return m_bSelectTool && toolClass && std::strcmp(toolClass->m_lpszClassName, "SelectTool") == 0;
    }
    bool SelectObject(DrawObject* object, bool replace) override { return m_selection.Select(object, replace, false, false); }
    CPoint ClientToPaper(const CPoint& client) const override { return client; }
    // Ignores the point and reports whatever the test has put into m_hits.
    void HitTest(Selection& hits, const CPoint&) override
    {
        for (DrawObject* object : m_hits)
            hits.AddObject(object);
    }

    QWidget m_widget;
    Selection m_selection;
    bool m_bSelectTool = false;
    std::vector<DrawObject*> m_hits;
};

// The run-time class the targets look the select tool up by, for a test
// that has no tools library.
struct SelectToolRecord
{
    SelectToolRecord() { CRuntimeClass::Register(&record); }
    static const CRuntimeClass* Base() { return RUNTIME_CLASS(CObject); }
    // Static, because its address is handed to the registry and has to stay valid after the
    // registering object is gone. It has no create function, so it serves for lookup only.
    static inline const CRuntimeClass record{"SelectTool", 0, 0, nullptr, &SelectToolRecord::Base};
};

TEST(CmdTargetChainTest, AccessorsReadTheViewsState)
{
    // Static, so the class is registered once even if the test is repeated in one process.
    static SelectToolRecord selectTool;
    TestView view;
    BaseCmdTarget target;
    target.Init(nullptr, &view);
    EXPECT_EQ(target.GetSelection(), &view.m_selection);
    // With nothing selected, the object, text selection and story accessors give null instead of
    // failing.
    EXPECT_EQ(target.GetSingleSelectedObject(), nullptr);
    EXPECT_EQ(target.GetTextSelection(), nullptr);
    EXPECT_EQ(target.GetCurrentStory(), nullptr);

    auto* threeD = new ThreeDObject;
    auto* inner = new DrawObject;
    threeD->AppendChild(inner);
    auto group = std::make_unique<GroupObject>();
    DrawObject plain;
    view.m_selection.AddObject(inner);
    EXPECT_TRUE(target.HasSingleSelectedObject());
    // The first call moves the selection from the inner object to its 3D parent. The second finds
    // the parent itself selected and leaves it there.
    target.SelectThreeDParent();
    EXPECT_EQ(target.GetSingleSelectedObject(), threeD);
    target.SelectThreeDParent();
    EXPECT_EQ(target.GetSingleSelectedObject(), threeD);

    // Multiple unless the select tool holds one ungrouped object.
    struct Case
    {
        bool selectTool;
        std::vector<DrawObject*> objects;
        bool wholeTable;
        bool multiple;
    };
    // The second case is the only one that is not multiple: select tool, one plain object, no
    // whole table. Each other case breaks one condition: a different tool, the whole-table flag, a
    // group, or two objects.
    for (const Case& k : {Case{false, {&plain}, false, true}, Case{true, {&plain}, false, false},
                          Case{true, {&plain}, true, true}, Case{true, {group.get()}, false, true},
                          Case{true, {&plain, threeD}, false, true}}) {
        view.m_bSelectTool = k.selectTool;
        view.m_selection.Clear();
        for (DrawObject* object : k.objects)
            view.m_selection.AddObject(object);
        // Set on every pass, so that the flag of one case does not carry over into the next.
        view.m_selection.SetWholeTable(k.wholeTable);
        EXPECT_EQ(target.IsSelectionMultiple(), k.multiple) << k.selectTool << k.objects.size() << k.wholeTable;
    }

    view.m_hits = {};
    EXPECT_FALSE(target.IsObjectUnderCursor());
    view.m_hits = {&plain};
    EXPECT_TRUE(target.IsObjectUnderCursor());
    // The selection still points to objects that go away before the view does: threeD on the next
    // line, plain and the group at the end of the test.
    view.m_selection.Clear();
    delete threeD;
}

} // namespace

/*
 * Runs page setup, orientation, mode and colour scheme commands against a test document and checks
 * the undo steps, update states and document values they leave. Two scripted dialog classes
 * replace the registered page setup dialogs by name and answer from one shared script, g_setup,
 * which a test fills before it runs the command. The PageSetup fixture resets that script and
 * holds the registration; the orientation, mode and scheme tests need no dialog and make their own
 * Commands. Step counts are compared with a count taken just before the command under test, so
 * steps from the preparation do not matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/cmdtargets/CmdTargetSite.h"
#include "commands/pages/IPageSetupDlg.h"
#include "commands/web/IWebPageSetupDlg.h"
#include "model/ColourScheme.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"

namespace {

using namespace CmdTargetSite;
using PageSetupCommandsTest = CmdTargetTest;

constexpr UINT kPageSetup = 57605;
constexpr UINT kPageSetupUnmodified = 34359;
constexpr UINT kPortrait = 34355;
constexpr UINT kLandscape = 34353;
constexpr UINT kColourScheme = 34356;
// Passed to OnCmdMsg as the notification code in place of a plain command, together with a
// CmdNotifyInfo that points at the combo.
constexpr int kSchemeChosen = 514;

// What the next page setup answers.
struct PageSetupScript
{
    bool ok = true;
    // -1 stands for the whole site; a value from 0 up is the index of the one spread to size, so 1
    // sizes GetSpread(1) alone.
    int scope = -1;
    bool master = false;
    CSize size{500000, 700000};
    int runs = 0;
    CSize shownSize;
};
// Global because the tests hold no pointer to the dialog that a command opens; script and results
// can only meet here.
PageSetupScript g_setup;

class ScriptedWebPageSetup : public CObject, public IWebPageSetupDlg
{
    DECLARE_DYNCREATE(ScriptedWebPageSetup)
public:
    void SetUp(DornelDoc*, int, double, const CSize& pageSize, const CSize*) override { g_setup.shownSize = pageSize; }
    bool Run(QWidget*) override
    {
        ++g_setup.runs;
        return g_setup.ok;
    }
    int GetScope() const override { return g_setup.scope; }
    bool IsMasterPage() const override { return g_setup.master; }
    CSize GetPageSize() const override { return g_setup.size; }
};
IMPLEMENT_DYNCREATE(ScriptedWebPageSetup, CObject)

class ScriptedPageSetupDialog : public CObject, public IPageSetupDlg
{
    // Only the OK answer and the size follow the script; orientation, setup and model type are
    // fixed.
    DECLARE_DYNCREATE(ScriptedPageSetupDialog)
public:
    void SetUp(DornelDoc&) override {}
    bool Run(QWidget*) override
    {
        ++g_setup.runs;
        return g_setup.ok;
    }
    PageSize GetPageSize() const override { return PageSize(CString(u"Chosen"), g_setup.size.cx, g_setup.size.cy); }
    bool IsPortrait() const override { return true; }
    PageSizeCmd::Setup GetSetup() const override { return {}; }
    int GetModelType() const override { return 0; }
    int GetModelSubtype() const override { return 0; }
};
IMPLEMENT_DYNCREATE(ScriptedPageSetupDialog, CObject)

// The scripted dialogs stand in for the real ones while a test runs and
// give their names back after it: later tests of the program open the
// real dialogs.
class ScriptedDialogsRegistration
{
public:
    ScriptedDialogsRegistration()
    {
        // Copies of the class records, renamed to the names being replaced. They are static
        // because Register is given their addresses, which must stay valid after this constructor
        // returns.
        static const std::vector<CRuntimeClass> classes = [] {
            std::vector<CRuntimeClass> named{*RUNTIME_CLASS(ScriptedWebPageSetup),
                                             *RUNTIME_CLASS(ScriptedPageSetupDialog)};
            named[0].m_lpszClassName = "WebPageSetup";
            named[1].m_lpszClassName = "PageSetupDialog";
            return named;
        }();
        for (const CRuntimeClass& cls : classes) {
            // The lookup has to come before Register: afterwards the name would find the scripted
            // class, and the destructor would have no original to put back.
            m_originals.push_back(CRuntimeClass::FromName(cls.m_lpszClassName));
            CRuntimeClass::Register(&cls);
        }
    }
    ~ScriptedDialogsRegistration()
    {
        for (const CRuntimeClass* original : m_originals)
            CRuntimeClass::Register(original);
    }

private:
    std::vector<const CRuntimeClass*> m_originals;
};

class PageSetup : public PageSetupCommandsTest
{
protected:
    // Each test starts from the default answers, whatever an earlier test left in the global
    // script.
    PageSetup() { g_setup = PageSetupScript(); }
    CSize FirstPage(int spread) { return c.Doc().GetSpread(spread)->GetPageRect(0).Size(); }

    // Declared before the commands, so the scripted classes are registered before c is built and
    // the originals return only after c is destroyed.
    ScriptedDialogsRegistration m_scripted;
    Commands c;
};

// OK on the whole site sizes every page as one undo step that gives each
// page its own size back, and marks the site changed; Cancel changes
// nothing.
TEST_F(PageSetup, TheSiteScopeSizesEveryPageAsOneStep)
{
    ASSERT_TRUE(c.Update(kPageSetup).enabled);
    // A page with a size of its own, and a step before the page setup.
    c.Doc().GetSpread(1)->ScalePages(300000, 400000);
    c.Select({u"A", u"B"});
    c.Run(34054);
    const int steps = c.Stack().UndoSize();
    ASSERT_GT(steps, 0);
    g_setup.ok = false;
    // This one dump serves twice: Cancel must leave the document equal to it, and so must the Undo
    // further down.
    const std::string before = DocumentDump::DumpDocument(c.Doc());
    ASSERT_TRUE(c.Run(kPageSetup));
    EXPECT_EQ(g_setup.runs, 1);
    EXPECT_EQ(c.Stack().UndoSize(), steps);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));

    g_setup.ok = true;
    // Cleared so that the flag checked below can only have been set by this page setup.
    c.Doc().SetModifiedFlag(false);
    ASSERT_TRUE(c.Run(kPageSetup));
    ASSERT_EQ(c.Stack().UndoSize(), steps + 1);
    EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(4352));
    EXPECT_TRUE(c.Doc().IsModified());
    EXPECT_EQ(c.Doc().GetDocModel()->GetPageDimensions(), g_setup.size);
    for (int spread = 0; spread < c.Doc().GetSpreadCount(); ++spread)
        EXPECT_EQ(FirstPage(spread), g_setup.size) << spread;
    // Outside wizard mode nobody is asked about the objects.
    EXPECT_TRUE(m_boxes.GetShownIds().empty());
    ASSERT_TRUE(c.Stack().Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
    // Spread 1 had 300000 by 400000 while the command set 500000 by 700000, so an undo that gave
    // all pages one common size would fail here.
    EXPECT_EQ(FirstPage(1), CSize(300000, 400000));
    ASSERT_TRUE(c.Stack().Redo());
    EXPECT_EQ(FirstPage(1), g_setup.size);
}

// Choosing the size every page has already records nothing.
TEST_F(PageSetup, TheSameSizeAgainRecordsNothing)
{
    ASSERT_TRUE(c.Run(kPageSetup));
    // Counted after the first run, which may record a step; only the second run, with every page
    // already at the scripted size, must add none.
    const int steps = c.Stack().UndoSize();
    ASSERT_TRUE(c.Run(kPageSetup));
    EXPECT_EQ(c.Stack().UndoSize(), steps);
}

// A page spread's scope sizes that spread alone. The change is an undo
// step, so 34359 cannot make the site look saved.
TEST_F(PageSetup, ASpreadScopeSizesThatSpreadAlone)
{
    const CSize other = FirstPage(0);
    g_setup.scope = 1;
    ASSERT_TRUE(c.Run(kPageSetupUnmodified));
    EXPECT_EQ(FirstPage(1), g_setup.size);
    EXPECT_EQ(FirstPage(0), other);
    EXPECT_TRUE(c.Doc().IsModified());
}

// The printed document's page setup is one undoable page-size step.
TEST_F(PageSetup, TheDesktopModeMakesOneStep)
{
    // Mode 0 is the desktop mode; the chosen size is then read from the model's GetPageSize, not
    // from the pages of each spread.
    c.Doc().SetDocMode(0);
    ASSERT_TRUE(c.Update(kPageSetup).enabled);
    const int steps = c.Stack().UndoSize();
    ASSERT_TRUE(c.Run(kPageSetup));
    EXPECT_EQ(c.Stack().UndoSize(), steps + 1);
    EXPECT_EQ(c.Doc().GetDocModel()->GetPageSize(), g_setup.size);
}

TEST_F(PageSetupCommandsTest, OrientationIsOneStepAndShowsTheModel)
{
    Commands c;
    // The starting orientation is read from the model, so the test holds for a portrait or a
    // landscape default: the command that matches it is checked, the other is run.
    const bool portrait = c.Doc().GetDocModel()->IsPortrait();
    const UINT other = portrait ? kLandscape : kPortrait;
    const UINT same = portrait ? kPortrait : kLandscape;
    EXPECT_EQ(c.Update(same).check, 1);
    EXPECT_EQ(c.Update(other).check, 0);
    const int steps = c.Stack().UndoSize();
    ASSERT_TRUE(c.Run(other));
    EXPECT_EQ(c.Stack().UndoSize(), steps + 1);
    EXPECT_EQ(c.Doc().GetDocModel()->IsPortrait(), !portrait);
    EXPECT_EQ(c.Update(other).check, 1);
    ASSERT_TRUE(c.Stack().Undo());
    EXPECT_EQ(c.Doc().GetDocModel()->IsPortrait(), portrait);
}

TEST_F(PageSetupCommandsTest, ExactlyOneModeSwitchIsOffered)
{
    for (const int mode : {0, 1}) {
        Commands c;
        c.Doc().SetDocMode(mode);
        EXPECT_NE(c.Update(34369).enabled, c.Update(34370).enabled) << mode;
        // In mode 1 command 34369 is enabled and 34370 is not; in mode 0 it is the reverse.
        // Running both afterwards must leave the mode as it was set.
        EXPECT_EQ(c.Update(34369).enabled, mode == 1);
        c.Run(34369);
        c.Run(34370);
        EXPECT_EQ(c.Doc().GetDocMode(), mode);
    }
}

// Choosing another scheme in the combo is one named step; the current one
// again adds nothing.
TEST_F(PageSetupCommandsTest, ChoosingASchemeIsOneStepUnlessItIsTheCurrentOne)
{
    Commands c;
    for (const char16_t* name : {u"Atlantis", u"Harbour"}) {
        Kernel::CPtr<ColourScheme> scheme(new ColourScheme());
        scheme->SetName(CString(name));
        c.Doc().GetSchemes().push_back(scheme);
    }
    // A separate object that shares only its name with the first list entry, so choosing index 0
    // must count as the current scheme although the two pointers differ.
    Kernel::CPtr<ColourScheme> current(new ColourScheme());
    current->SetName(CString(u"Atlantis"));
    c.Doc().SetColourScheme(current.get(), 0);
    CXTPControlComboBox combo(kColourScheme);
    combo.AddString(QStringLiteral("Atlantis"));
    combo.AddString(QStringLiteral("Harbour"));
    const auto choose = [&](int index) {
        // The selection must be set before the message goes out, since the message carries the
        // combo and not the index.
        combo.SetCurSel(index);
        CmdNotifyInfo info;
        info.m_pData = &combo;
        EXPECT_TRUE(c.View().OnCmdMsg(kColourScheme, kSchemeChosen, &info, nullptr));
    };
    const int steps = c.Stack().UndoSize();
    choose(0);
    EXPECT_EQ(c.Stack().UndoSize(), steps);
    // Still compared with the count from before the first choice: index 0 added nothing, so
    // Harbour makes exactly one step, and one Undo brings Atlantis back.
    choose(1);
    ASSERT_EQ(c.Stack().UndoSize(), steps + 1);
    EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(5439));
    EXPECT_EQ(c.Doc().GetColourScheme()->GetName(), CString(u"Harbour"));
    ASSERT_TRUE(c.Stack().Undo());
    EXPECT_EQ(c.Doc().GetColourScheme()->GetName(), CString(u"Atlantis"));
}

} // namespace

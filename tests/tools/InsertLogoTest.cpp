/*
 * Drives the Insert Logo command through the view and checks what reaches the document. Tests that
 * run the command first queue answers in ScriptedDialogs; Run then shows the chooser and the
 * parameters dialog, and the queued answers work them in that order. The result is a logo held by
 * the placing tool, read through Waiting, and a later click turns it into one step on the command
 * stack. The fixture also points the process-wide registry at its own user file and puts the
 * default back afterwards.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <vector>

#include "app/cmdtargets/InsertCmdTarget.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "document/templates/WizardCategoryHelper.h"
#include "model/ColourScheme.h"
#include "model/Spread.h"
#include "model/logo/LogoObject.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/services/DialogService.h"
#include "settings/ColourSchemeTable.h"
#include "settings/SchemeColour.h"
#include "support/TempDir.h"
#include "support/view/ViewHarness.h"
#include "tools/LogoPlacementTool.h"
#include "tools/SelectTool.h"
#include "wizard/CLogoParamTextElementDlg.h"
#include "wizard/CLogoParamsChildDlg.h"
#include "wizard/CLogoParamsDlg.h"
#include "wizard/InsertLogoDlg.h"

namespace {

constexpr UINT kInsertLogo = 34657;
constexpr UINT kUndo = 57643;
constexpr UINT kRedo = 57644;

// The site's view with the build's installation registry, which registers
// the logo templates.
class InsertLogoTest : public ::testing::Test
{
protected:
    InsertLogoTest()
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            VCAppRegistry::DefaultInstallFile());
    }
    // The registry is a singleton that outlives the fixture. This body runs before the members are
    // destroyed, so the registry stops naming files in m_dir while m_dir still exists, and later
    // tests find the default files.
    ~InsertLogoTest() override
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(),
                                            VCAppRegistry::DefaultInstallFile());
    }
    void SetUp() override
    {
        harness.View().SetSnapping(false);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().ClearSelection(false);
        harness.Document().GetCmdStack()->Clear();
        // A site has a colour scheme, whose colours the logo's references follow.
        harness.Document().SetColourScheme(MakeDefaultColourScheme().get(), 0);
        harness.Settle();
    }
    // Asks the view as a menu does before it opens: the handler writes the state into ui. The
    // result of OnCmdMsg is dropped, so when no handler answers, this returns the state CCmdUI
    // starts with.
    bool Enabled()
    {
        CCmdUI ui(kInsertLogo);
        harness.View().OnCmdMsg(kInsertLogo, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.IsEnabled();
    }
    void Run() { harness.View().OnCmdMsg(kInsertLogo, CN_COMMAND, nullptr, nullptr); }
    LogoObject* Waiting()
    {
        auto* tool = dynamic_cast<LogoPlacementTool*>(harness.CurrentTool());
        return tool ? dynamic_cast<LogoObject*>(tool->GetPlacementObject()) : nullptr;
    }

    TempDir m_dir;
    ViewHarness harness;
};

// Builds and fills a new catalogue at each call instead of keeping one. Root entries without files
// are passed over and the first path met is returned; an empty string means that no entry has a
// file.
QString LogoTemplatePath()
{
    WizardCategoryHelper catalogue(CString(u"LogoWizard"), false);
    catalogue.Populate();
    for (const auto& entry : catalogue.GetRootEntries())
        for (const CString& path : entry->m_files)
            return path.ToQString();
    return QString();
}

// The chooser answered with the template's first logo, the colour set box
// as asked.
void ChooseFirstLogo(ScriptedDialogs& dialogs, bool applyColourSet)
{
    // The flag is captured by value because the lambda runs later, inside Run, when this function
    // has already returned. A failed ASSERT leaves just the lambda, before OK is clicked.
    dialogs.AnswerOK([applyColourSet](QWidget& window) {
        auto& chooser = dynamic_cast<InsertLogoDlg&>(window);
        ASSERT_TRUE(chooser.LoadTemplate(CString(LogoTemplatePath())));
        chooser.SelectPageCell(0);
        // The box is ticked when the chooser opens, so one click clears it; for applyColourSet
        // true it is left alone.
        if (!applyColourSet)
            chooser.GetApplyScheme()->click();
        chooser.findChild<QPushButton*>(QString::number(IDOK))->click();
    });
}

const QuickShape* Art(LogoObject& logo)
{
    for (Tree* child = logo.GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* shape = dynamic_cast<QuickShape*>(child))
            return shape;
    return nullptr;
}

bool Named(LogoObject& logo, const QString& name)
{
    for (Tree* child = logo.GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* object = dynamic_cast<DrawObject*>(child))
            if (object->GetText().ToQString().startsWith(name))
                return true;
    return false;
}

// The texts of the logo's members, in order.
QStringList Texts(LogoObject& logo)
{
    // A drawable child with empty text still adds an entry, so a list with entries can hold no
    // text at all.
    QStringList texts;
    for (Tree* child = logo.GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* object = dynamic_cast<DrawObject*>(child))
            texts.append(object->GetText().ToQString());
    return texts;
}

} // namespace

// Insert Logo: the chosen logo asks for its name, which the user types; the
// logo waits in its placing tool, and a click puts it on the page in one
// step that Undo takes back. With the colour set box cleared the logo keeps
// its references to the site's scheme; with a set chosen they are replaced.
TEST_F(InsertLogoTest, TheChosenLogoTakesItsNameAndAClickPlacesIt)
{
    ASSERT_FALSE(LogoTemplatePath().isEmpty());
    for (const bool applyColourSet : {false, true}) {
        SCOPED_TRACE(applyColourSet);
        // Both passes share one document and view. A pass leaves the tool and the stack changed,
        // so the select tool is chosen again here and the stack is cleared at the end.
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        EXPECT_TRUE(Enabled());
        ScriptedDialogs dialogs;
        ChooseFirstLogo(dialogs, applyColourSet);
        dialogs.AnswerOK([](QWidget& window) {
            auto& parameters = dynamic_cast<CLogoParamsDlg&>(window);
            for (CLogoParamElementDlg* element : parameters.GetElementList()->GetElements())
                if (auto* text = dynamic_cast<CLogoParamTextElementDlg*>(element)) {
                    text->GetEdit()->setText(QStringLiteral("Acme"));
                    // Qt's setText emits textChanged but not textEdited, which is kept for typing.
                    // The direct call runs the dialog's handler whichever of them it listens to.
                    text->OnTextChanged();
                }
        });
        Run();
        EXPECT_EQ(dialogs.GetShown(),
                  (std::vector<QString>{QStringLiteral("InsertLogoDlg"), QStringLiteral("CLogoParamsDlg")}));
        LogoObject* logo = Waiting();
        ASSERT_NE(logo, nullptr);
        EXPECT_TRUE(Named(*logo, QStringLiteral("Acme")));
        const VCRect box = logo->GetBBox(true);
        EXPECT_EQ(logo->GetNaturalSize(), CSize(box.Width(), box.Height()));
        const QuickShape* art = Art(*logo);
        ASSERT_NE(art, nullptr);
        const auto* fill = dynamic_cast<const VorelGDI::CFillSolid*>(art->GetBrushFill());
        ASSERT_NE(fill, nullptr);
        // A successful cast means the fill still refers to the scheme. With applyColourSet false
        // the left side must be true, and with true the cast must give null.
        EXPECT_EQ(dynamic_cast<const SchemeColour*>(&fill->GetColour()) != nullptr, !applyColourSet);
        EXPECT_EQ(harness.Document().GetCmdStack()->UndoSize(), 0)
            << "nothing is in the site before the click";

        Spread* spread = harness.View().GetCurrentSpread();
        harness.Click(harness.PaperCentreOf(u"A") + CPoint(0, 150000));
        harness.Settle();
        ASSERT_EQ(harness.Document().GetCmdStack()->UndoSize(), 1);
        EXPECT_EQ(logo->GetSpread(), spread);
        // The box goes through the logo's local transform to give the placed rectangle. Normalized
        // keeps the width positive if the transform swaps left and right.
        RECT placed = logo->GetBBox(true);
        logo->GetLocalTransform().ApplyTo(placed);
        EXPECT_EQ(VCRect(placed).Normalized().Width(), box.Width())
            << "a click places it at its natural size";
        ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
        // Read the logo before the stack is cleared: once it is off the page, nothing in this test
        // keeps the object alive.
        EXPECT_EQ(logo->GetDocument(), nullptr) << "Undo takes the logo off the page";
        harness.Document().GetCmdStack()->Clear();
    }
}

TEST_F(InsertLogoTest, CancelledParametersInsertNothing)
{
    ScriptedDialogs dialogs;
    ChooseFirstLogo(dialogs, true);
    dialogs.AnswerCancel();
    Run();
    // Zero remaining shows that the parameters dialog did open and was cancelled. Without this, a
    // command that stopped after the chooser would pass as well.
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    EXPECT_EQ(Waiting(), nullptr);
    EXPECT_EQ(harness.Document().GetCmdStack()->UndoSize(), 0);
}

TEST_F(InsertLogoTest, WithoutLogoTemplatesInsertLogoIsDisabled)
{
    VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                        m_dir.File(QStringLiteral("none.txt")));
    EXPECT_FALSE(Enabled());
}

// The logo's text is laid out with the site's own: taking the placing step
// back and doing it again shows the same logo with its text.
TEST_F(InsertLogoTest, ThePlacedLogoKeepsItsTextThroughUndoAndRedo)
{
    ScriptedDialogs dialogs;
    ChooseFirstLogo(dialogs, true);
    dialogs.AnswerOK();
    Run();
    // The same pointer is used through both rounds, so the test relies on Redo putting back this
    // object and not a copy.
    LogoObject* logo = Waiting();
    ASSERT_NE(logo, nullptr);
    harness.Click(harness.PaperCentreOf(u"A") + CPoint(0, 150000));
    harness.Settle();
    ASSERT_EQ(harness.Document().GetCmdStack()->UndoSize(), 1);
    const QStringList texts = Texts(*logo);
    // Guards the later comparison, which two lists of empty strings would also satisfy.
    ASSERT_FALSE(texts.join(QString()).isEmpty());
    const VCRect placed = logo->GetBBox(true);
    const QImage drawn = harness.FreshRender();

    VCCmdStack& steps = *harness.Document().GetCmdStack();
    // The second round shows that a redone step can be undone again. The two size checks end the
    // test at once if a command moved no step.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Ctrl+Z and Ctrl+Y, as the Edit menu runs them.
        harness.View().OnCmdMsg(kUndo, CN_COMMAND, nullptr, nullptr);
        harness.Settle();
        ASSERT_EQ(steps.RedoSize(), 1);
        harness.View().OnCmdMsg(kRedo, CN_COMMAND, nullptr, nullptr);
        harness.Settle();
        ASSERT_EQ(steps.UndoSize(), 1);
        EXPECT_EQ(logo->GetDocument(), &harness.Document());
        EXPECT_EQ(Texts(*logo), texts);
        EXPECT_EQ(logo->GetBBox(true), placed);
        EXPECT_TRUE(harness.FreshRender() == drawn) << "the page shows the logo as placed, its text too";
    }
}

// A site with no colour scheme: its references draw black, so the chosen set
// is what gives the logo its colours, each place its own.
TEST_F(InsertLogoTest, OnASiteWithoutASchemeTheChosenSetColoursTheLogo)
{
    harness.Document().SetColourScheme(nullptr, 0);
    int place = -1;
    DWORD wanted = 0;
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([&](QWidget& window) {
        auto& chooser = dynamic_cast<InsertLogoDlg&>(window);
        ASSERT_TRUE(chooser.LoadTemplate(CString(LogoTemplatePath())));
        chooser.SelectPageCell(0);
        ASSERT_TRUE(chooser.GetApplyScheme()->isChecked());
        // The click runs the OK handling before it returns, and the window still exists inside
        // this callback, so the choice is read here. Afterwards place and wanted carry it to the
        // checks below.
        chooser.findChild<QPushButton*>(QString::number(IDOK))->click();
        ASSERT_NE(chooser.GetChosenScheme(), nullptr);
        auto* logo = static_cast<LogoObject*>(
            chooser.GetChosenSpread()->FindFirstOfClass(RUNTIME_CLASS(LogoObject), false));
        ASSERT_NE(logo, nullptr);
        // The index stays -1 if there is no shape, the fill is not solid or its colour is not a
        // scheme reference; 0 is a valid index.
        if (const QuickShape* art = Art(*logo))
            if (const auto* fill = dynamic_cast<const VorelGDI::CFillSolid*>(art->GetBrushFill()))
                if (const auto* reference = dynamic_cast<const SchemeColour*>(&fill->GetColour()))
                    place = reference->GetIndex();
        ASSERT_GE(place, 0) << "the template's art takes a colour of its scheme";
        wanted = chooser.GetChosenScheme()->GetColour(UINT(place))->GetRGB();
    });
    dialogs.AnswerOK();
    Run();
    LogoObject* logo = Waiting();
    ASSERT_NE(logo, nullptr);
    const QuickShape* art = Art(*logo);
    ASSERT_NE(art, nullptr);
    const auto* fill = dynamic_cast<const VorelGDI::CFillSolid*>(art->GetBrushFill());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(dynamic_cast<const SchemeColour*>(&fill->GetColour()), nullptr);
    // Black is RGB 0, which is also what a reference without a scheme draws and what wanted starts
    // with. A value other than 0 makes the next comparison prove that the colour came from the
    // chosen set.
    EXPECT_NE(wanted, 0u);
    EXPECT_EQ(fill->GetColour().GetRGB(), wanted);
}

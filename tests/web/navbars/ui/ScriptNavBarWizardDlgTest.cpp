// The type designer: the checks of OK and their messages (type names that
// are no identifiers, the category id), the questions about scripts and
// the no-script option, a style of another type copied or renamed, and
// the bar CreateNavBar makes of the answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "../../objects/NavSiteFixture.h"
#include "support/web/InstalledNavBars.h"
#include "document/web/DocAssetManager.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/ui/ScriptNavBarWizardDlg.h"

namespace {

using D = ScriptNavBarWizardDlg;

// The rows of the first test keep the pointer GetString() returns, so this text must outlive them;
// at namespace scope it does.
const CString kIdentifierMessage(
    u"The type of NavBar must contain only letters, digits and underscores (and not start with a digit)");

class ScriptNavBarWizardDlgTest : public ::testing::Test
{
protected:
    // A bar of the Tabs type on the first page, its style "Old" shared.
    ScriptNavBarObject* PlaceBar()
    {
        // The layer gets this bar and the tests keep only a plain pointer, which they don't
        // delete, unlike the bars CreateNavBar returns. No style is set here; a test that needs
        // one attaches the asset from SharedStyle itself.
        auto* bar = new ScriptNavBarObject;
        bar->SetScriptName(CString(u"TzTabs"));
        bar->SetNavBarDescription(CString(u"Tabs"));
        bar->SetEntryPoint(CString(u"TzTabsBar"));
        // The dialog is later filled with category 0, so finding 0 in the made bar shows that the
        // value came from the dialog and not from this bar.
        bar->SetCategoryId(1);
        bar->SetScript(ScriptFile(Resources() + QStringLiteral("/navbars/tzTabs.js")).get());
        m_site.doc.GetSpread(0)->GetNextLayer()->AddObject(bar, true);
        bar->OnReturnedToDocument();
        return bar;
    }
    // Registers a style named "Shared" with the document, but attaches it to no bar. The type is
    // the caller's choice because the tests depend on whether it matches the name typed into the
    // dialog: "Old" against "New" raises a question, "TzTabs" against "TzTabs" raises none.
    Kernel::CPtr<NavBarStyleDocAsset> SharedStyle(const char16_t* type)
    {
        Kernel::CPtr<NavBarStyleDocAsset> asset(new NavBarStyleDocAsset);
        auto* style = new NavBarStyle;
        style->SetName(CString(u"Shared"));
        style->SetType(CString(type));
        asset->SetStyle(style, true);
        DocAssetManager::Of(&m_site.doc)->Add(asset.get());
        return asset;
    }
    // The dialog on the bar with its controls filled for a valid type.
    std::unique_ptr<D> Open(ScriptNavBarObject* bar, const char16_t* typeName)
    {
        // The fields are filled after InitDialog, so the test's values replace whatever it put
        // there.
        auto dialog = std::make_unique<D>(&m_site.doc, bar);
        dialog->InitDialog();
        dialog->GetEdit(D::IDC_TYPE_NAME)->setText(QString::fromUtf16(typeName));
        dialog->GetEdit(D::IDC_DESCRIPTION)->setText(QStringLiteral("Designed"));
        dialog->GetEdit(D::IDC_CATEGORY_ID)->setText(QStringLiteral("0"));
        // The blanks round the name are deliberate: OK must trim them, and the first test looks
        // for "tzTabs.js" in the field afterwards.
        dialog->GetEdit(D::IDC_SCRIPT_FILE)->setText(QStringLiteral("  tzTabs.js "));
        dialog->GetEdit(D::IDC_ENTRY_POINT)->setText(QStringLiteral("TzTabsBar"));
        return dialog;
    }

    // Members are built in the order declared and destroyed in reverse, so the document's whole
    // life lies inside that of the installed bars.
    InstalledNavBars m_installed;
    NavSiteFixture m_site;
};

} // namespace

TEST_F(ScriptNavBarWizardDlgTest, TheTypeNameMustBeAnIdentifierAndTheCategoryANumber)
{
    ScriptNavBarObject* bar = PlaceBar();
    // Each refused row breaks one rule: a leading digit, a hyphen, an empty name, an empty
    // category. The category row has a valid name, so the name check can't be what stops it;
    // "nav_bar2" also shows that an underscore and a later digit are allowed.
    const struct
    {
        const char16_t* name;
        const char16_t* category;
        const char16_t* message;  // null: accepted
    } cases[] = {
        {u"2col", u"0", kIdentifierMessage.GetString()},
        {u"my-bar", u"0", kIdentifierMessage.GetString()},
        {u"", u"0", u"Enter a name for the type of NavBar"},
        {u"nav_bar2", u"", u"NavBar's categoryId must be a number"},
        {u"nav_bar2", u"0", nullptr},
    };
    for (const auto& c : cases) {
        // A fresh set of boxes for each row keeps the count of one below from including messages
        // of earlier rows.
        ScriptedMessageBoxes boxes;
        std::unique_ptr<D> dialog = Open(bar, c.name);
        dialog->GetEdit(D::IDC_CATEGORY_ID)->setText(QString::fromUtf16(c.category));
        // Accepted, the new name meets the (unused) style of the old type.
        if (!c.message)
            boxes.Answer(IDNO);
        dialog->accept();
        if (!c.message) {
            EXPECT_TRUE(dialog->IsEnded()) << Utf8(CString(c.name));
            EXPECT_EQ(boxes.GetShown().size(), 1u);
            // The caller owns the bar CreateNavBar returns, so it is held in a unique_ptr. It is
            // asked for only after the dialog has ended with OK.
            std::unique_ptr<ScriptNavBarObject> made(dialog->CreateNavBar());
            EXPECT_EQ(made->GetScriptName(), CString(u"nav_bar2"));
            EXPECT_EQ(made->GetCategoryId(), 0);
            EXPECT_EQ(made->GetEntryPoint(), CString(u"TzTabsBar"));
            EXPECT_TRUE(made->GetScript());
            continue;
        }
        EXPECT_FALSE(dialog->IsEnded()) << Utf8(CString(c.name));
        // Exactly one box means that the first failed check ends OK without going on to further
        // messages. The assertion also guards the index on the next line.
        ASSERT_EQ(boxes.GetShown().size(), 1u) << Utf8(CString(c.name));
        EXPECT_EQ(boxes.GetShown()[0].text, CString(c.message));
        // The trimmed file name stays trimmed.
        EXPECT_EQ(dialog->GetEdit(D::IDC_SCRIPT_FILE)->text(), QStringLiteral("tzTabs.js"));
    }
}

TEST_F(ScriptNavBarWizardDlgTest, AMissingScriptFileIsRefusedAtItsField)
{
    ScriptedMessageBoxes boxes;
    std::unique_ptr<D> dialog = Open(PlaceBar(), u"nav_bar2");
    // Replaces only the script file that Open filled in; the other fields stay valid, so the
    // refusal must come from this one.
    dialog->GetEdit(D::IDC_SCRIPT_FILE)->setText(QStringLiteral("missing.js"));
    dialog->accept();
    EXPECT_FALSE(dialog->IsEnded());
    // Only the last box is compared, so questions shown before it don't matter. The check for an
    // empty list must come first, because back() on an empty vector is undefined.
    const std::vector<UINT> ids = boxes.GetShownIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.back(), UINT(D::IDS_FILE_MISSING));
}

TEST_F(ScriptNavBarWizardDlgTest, ANoScriptFileWithoutItsOptionAskedYesGivesABarWithoutOptions)
{
    ScriptNavBarObject* bar = PlaceBar();
    ScriptNavBarOptionTreeRoot tree;
    // The tree is set before the dialog opens, because the options check box is expected to start
    // checked for a bar that has one.
    bar->SetOptionTree(&tree);
    ScriptedMessageBoxes boxes;
    std::unique_ptr<D> dialog = Open(bar, u"TzTabs");
    EXPECT_TRUE(dialog->GetUsesOptions()->isChecked());
    // click() toggles the box and emits clicked as a user's click would; setChecked would not emit
    // clicked. Here it turns the options off.
    dialog->GetUsesOptions()->click();
    EXPECT_FALSE(dialog->GetButton(D::IDC_EDIT_OPTIONS)->isEnabled());
    dialog->GetEdit(D::IDC_NOSCRIPT_FILE)->setText(QStringLiteral("listbar.js"));
    dialog->GetEdit(D::IDC_NOSCRIPT_ENTRY_POINT)->setText(QStringLiteral("TzListBar"));
    // The answer is queued before accept(), which shows the question and needs the reply while it
    // runs. Yes lets OK go through.
    boxes.Answer(IDYES);
    dialog->accept();
    ASSERT_TRUE(dialog->IsEnded());
    // The type name is unchanged, so the question about the no-script option is the only box
    // expected.
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().contains(QStringLiteral("'ExportNoScript'")));
    std::unique_ptr<ScriptNavBarObject> made(dialog->CreateNavBar());
    // The source bar had a tree, so its absence here comes from the cleared check box.
    EXPECT_FALSE(made->GetOptionTree());
    EXPECT_TRUE(made->GetNoScriptScript());
    EXPECT_EQ(made->GetNoScriptEntryPoint(), CString(u"TzListBar"));
}

TEST_F(ScriptNavBarWizardDlgTest, AStyleOfAnotherTypeIsCopiedOnYesAndRenamedOnNo)
{
    // Each turn places two new bars and a new shared style, so the rename or copy of one turn
    // can't affect the other.
    for (const int answer : {IDYES, IDNO}) {
        ScriptNavBarObject* bar = PlaceBar();
        ScriptNavBarObject* other = PlaceBar();
        Kernel::CPtr<NavBarStyleDocAsset> shared = SharedStyle(u"Old");
        // Both bars point to one asset, which makes the second bar the witness: it shows whether
        // the answer changed the shared style or left it alone.
        bar->SetNavBarStyleDocAsset(shared.get());
        other->SetNavBarStyleDocAsset(shared.get());
        ScriptedMessageBoxes boxes;
        std::unique_ptr<D> dialog = Open(bar, u"New");
        boxes.Answer(answer);
        dialog->accept();
        ASSERT_TRUE(dialog->IsEnded());
        std::unique_ptr<ScriptNavBarObject> made(dialog->CreateNavBar());
        ASSERT_TRUE(made->GetNavBarStyle());
        EXPECT_EQ(made->GetNavBarStyle()->GetType(), CString(u"New"));
        // Either way the made bar's style has type "New". After Yes it sits in a separate asset
        // and the shared one stays "Old"; after No the asset is the same, so the other bar sees
        // "New" as well.
        if (answer == IDYES) {
            EXPECT_NE(made->GetNavBarStyleDocAsset(), shared.get()) << "a copy of its own";
            EXPECT_EQ(other->GetNavBarStyle()->GetType(), CString(u"Old")) << "the other bar keeps the old style";
        } else {
            EXPECT_EQ(made->GetNavBarStyleDocAsset(), shared.get());
            EXPECT_EQ(other->GetNavBarStyle()->GetType(), CString(u"New")) << "the shared style is renamed";
        }
    }
}

TEST_F(ScriptNavBarWizardDlgTest, ClearingTheStyleGivesABarWithoutOne)
{
    ScriptNavBarObject* bar = PlaceBar();
    Kernel::CPtr<NavBarStyleDocAsset> shared = SharedStyle(u"TzTabs");
    bar->SetNavBarStyleDocAsset(shared.get());
    ScriptedMessageBoxes boxes;
    std::unique_ptr<D> dialog = Open(bar, u"TzTabs");
    // The start state is asserted because click() only toggles: from an unchecked box it would
    // turn the style on instead of off.
    ASSERT_TRUE(dialog->GetUsesStyle()->isChecked());
    dialog->GetUsesStyle()->click();
    dialog->accept();
    ASSERT_TRUE(dialog->IsEnded());
    std::unique_ptr<ScriptNavBarObject> made(dialog->CreateNavBar());
    EXPECT_FALSE(made->GetNavBarStyleDocAsset());
    // The style's type equals the typed name, so no question is due and no answer was queued.
    EXPECT_TRUE(boxes.GetShown().empty());
}

#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "web/navbars/ui/NavBarStyleWizardDlg.h"

TEST_F(ScriptNavBarWizardDlgTest, EditStyleIsAStepOfItsOwnWhateverBecomesOfTheDesigner)
{
    ScriptNavBarObject* bar = PlaceBar();
    Kernel::CPtr<NavBarStyleDocAsset> asset = SharedStyle(u"TzTabs");
    bar->SetNavBarStyleDocAsset(asset.get());
    // The pointer is kept so that the end of the test can tell the original style object from an
    // equal copy.
    NavBarStyle* before = asset->GetStyle();
    VCCmdStack& stack = *m_site.doc.GetCmdStack();
    // The undo count is taken as a baseline, since placing the bar and the style may already have
    // left steps on the stack.
    const int steps = stack.UndoSize();
    std::unique_ptr<D> dialog = Open(bar, u"TzTabs");
    QPushButton* edit = dialog->GetButton(D::IDC_EDIT_STYLE);
    EXPECT_TRUE(edit->isEnabled());
    dialog->GetUsesStyle()->click();
    EXPECT_FALSE(edit->isEnabled()) << "Edit Style follows the style check box";
    // The second click checks the box again. Edit Style has to be enabled for the click further
    // down, because Qt ignores click() on a disabled button.
    dialog->GetUsesStyle()->click();
    ScriptedDialogs script;
    // Queued before the button is clicked, since the style dialog opens and closes within that
    // click. The cast to a reference throws if some other window appears.
    script.AnswerOK([](QWidget& window) {
        auto& designer = dynamic_cast<NavBarStyleWizardDlg&>(window);
        EXPECT_EQ(designer.GetStyleEdit(NavBarStyleWizardDlg::IDC_STYLE_NAME)->text(), QStringLiteral("Shared"));
        designer.GetStyleEdit(NavBarStyleWizardDlg::IDC_STYLE_NAME)->setText(QStringLiteral("Designed"));
    });
    edit->click();
    // Nothing remaining proves that the style dialog did open and used up the scripted answer.
    EXPECT_EQ(script.GetRemaining(), 0);
    // The designer is cancelled: the style's change stays, undoable alone.
    dialog->reject();
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    EXPECT_EQ(asset->GetStyle()->GetName(), CString(u"Designed"));
    EXPECT_EQ(bar->GetNavBarStyle(), asset->GetStyle());
    // One undo must bring back the very object held before the edit, with its name "Shared".
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(asset->GetStyle(), before);
    EXPECT_EQ(before->GetName(), CString(u"Shared"));
}

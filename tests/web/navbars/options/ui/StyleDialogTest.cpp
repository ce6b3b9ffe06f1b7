// The style dialog: the style's option tree edited in place on a copy,
// recorded as one undo step on OK, nothing on Cancel, and a name required.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTreeWidget>

#include "../../../objects/NavSiteFixture.h"
#include "document/web/DocAssetManager.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/grids/VUIInPlaceListEdit.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionInt.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/assets/INavBarAssetEditDlg.h"
#include "web/navbars/ui/NavBarStyleEditDlgCDialog.h"

namespace {

constexpr auto N = ScriptNavBarExportMethod::Normal;

// A grouped tree: "main" with a caption and a gap, "more" with a hidden
// option, and a hidden group "secret".
ScriptNavBarOptionTreeRoot* GroupedTree()
{
    // The tree is built with plain new and returned as a bare pointer, so the caller has to give
    // it an owner. StyleAsset passes it on to the style at once.
    auto* root = new ScriptNavBarOptionTreeRoot;
    // This decides how the dialog shows the tree. A root that is not simple gets a list of groups;
    // the flat test sets it to true and gets the root's own options without groups.
    root->SetSimple(false);
    // A group joins the root as soon as it is made, so the order of the calls gives the indexes
    // the tests use: main is 0, more is 1 and secret is 2.
    const auto group = [root](const char16_t* name, const char16_t* description, bool hidden) {
        auto* node = new ScriptNavBarOptionTree;
        node->SetName(CString(name));
        node->SetDescription(CString(description));
        node->SetHidden(hidden);
        root->AppendChild(node);
        return node;
    };
    ScriptNavBarOptionTree* main = group(u"main", u"Main", false);
    main->GetOptionList().Append(new ScriptNavBarOptionString(u"caption", u"Caption", false, true, N, u"Home"));
    main->GetOptionList().Append(new ScriptNavBarOptionInt(u"gap", u"Gap", false, true, N, 5, 0, 20));
    ScriptNavBarOptionTree* more = group(u"more", u"More", false);
    // The third argument is true here and false for the other options. It hides the option, which
    // is why the group "more" shows no rows in the dialog.
    more->GetOptionList().Append(new ScriptNavBarOptionInt(u"inner", u"Inner", true, true, N, 1, 0, 9));
    group(u"secret", u"Secret", true);
    return root;
}

// The asset is bound to the asset manager of the site's document. The tests therefore declare the
// site first, so that it is destroyed last.
Kernel::CPtr<NavBarStyleDocAsset> StyleAsset(NavSiteFixture& site)
{
    Kernel::CPtr<NavBarStyleDocAsset> asset(new NavBarStyleDocAsset(DocAssetManager::Of(&site.doc)));
    auto* style = new NavBarStyle;
    style->SetName(CString(u"Blue"));
    style->SetType(CString(u"tabs"));
    style->SetOptionTree(GroupedTree(), true);
    asset->SetStyle(style, true);
    return asset;
}

const ScriptNavBarOptionTree* Group(const NavBarStyleDocAsset& asset, int index)
{
    return asset.GetStyle()->GetOptionTree()->GetGroupAt(index);
}

// Goes through the asset on every call and keeps no pointer to the option. OK, Undo and Redo
// exchange the asset's whole style, and a kept pointer would go on showing the old one.
CString Caption(const NavBarStyleDocAsset& asset)
{
    return Group(asset, 0)->GetOptionList().GetAt(0)->GetValueText();
}

// Types the text into the first row of the shown group.
void EditFirstRow(NavBarStyleEditDlgCDialog& dialog, const QString& text)
{
    ScriptNavBarOptionListCtrl* list = dialog.GetOptionListCtrl();
    // ASSERT leaves only this helper. The calling test carries on, but is marked as failed.
    ASSERT_GT(list->GetItemCount(), 0);
    list->SelectItem(0);
    list->OnKeyDown(Qt::Key_F2);
    // F2 puts the editor into the list's viewport as a child; null means that no editing was
    // started.
    auto* edit = list->viewport()->findChild<VUIInPlaceListEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
    edit->EndEdit(true);
    // Objects given to deleteLater normally wait for the event loop. Sending the deletions now
    // clears away an ended editor at once, so a later search of the viewport cannot find the old
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(NavBarStyleDialog, OkRecordsTheEditedCopyAsOneStep)
{
    NavSiteFixture site;
    Kernel::CPtr<NavBarStyleDocAsset> asset = StyleAsset(site);
    // Kept to recognise the object itself: Undo must put back this very style, not an equal copy
    // of it.
    NavBarStyle* before = asset->GetStyle();
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = dynamic_cast<NavBarStyleEditDlgCDialog&>(window);
        QTreeWidget* groups = dialog.GetGroupTree();
        // Hidden groups stay out outside wizard mode; nothing is shown
        // until a group is chosen.
        ASSERT_EQ(groups->topLevelItemCount(), 2);
        EXPECT_EQ(groups->topLevelItem(1)->text(0), QStringLiteral("More"));
        EXPECT_EQ(dialog.GetOptionListCtrl()->GetItemCount(), 0);
        // isVisibleTo asks whether the button would show if the dialog did, so the answer does not
        // depend on the dialog being on the screen.
        EXPECT_FALSE(dialog.GetShowHiddenButton()->isVisibleTo(&dialog));
        groups->setCurrentItem(groups->topLevelItem(0));
        EXPECT_EQ(dialog.GetOptionListCtrl()->GetItemCount(), 2);
        EXPECT_EQ(dialog.GetNameEdit()->text(), QStringLiteral("Blue"));
        // Edited before the other group is chosen, so the test also proves that a change survives
        // leaving its group.
        EditFirstRow(dialog, QStringLiteral("Start"));
        // Its hidden option stays out of the list.
        groups->setCurrentItem(groups->topLevelItem(1));
        EXPECT_EQ(dialog.GetOptionListCtrl()->GetItemCount(), 0);
        dialog.GetNameEdit()->setText(QStringLiteral("  Green "));
    });
    VCCmdStack& stack = *site.doc.GetCmdStack();
    ASSERT_TRUE(EditStyleAsset(&site.doc, asset.get(), nullptr));
    // A different object, so OK has exchanged the style for the edited copy and not written into
    // the old one.
    EXPECT_NE(asset->GetStyle(), before);
    EXPECT_EQ(asset->GetStyle()->GetName(), CString(u"Green"));
    EXPECT_EQ(Caption(*asset), CString(u"Start"));
    // The group last shown is marked for the next dialog.
    EXPECT_TRUE(Group(*asset, 1)->IsSelected());
    // A single Undo brings back both the name and the caption, which shows that all the edits were
    // recorded together.
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(asset->GetStyle(), before);
    EXPECT_EQ(asset->GetStyle()->GetName(), CString(u"Blue"));
    EXPECT_EQ(Caption(*asset), CString(u"Home"));
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(Caption(*asset), CString(u"Start"));
}

TEST(NavBarStyleDialog, CancelChangesNothingAndAnEmptyNameIsRefused)
{
    NavSiteFixture site;
    Kernel::CPtr<NavBarStyleDocAsset> asset = StyleAsset(site);
    NavBarStyle* before = asset->GetStyle();
    VCCmdStack& stack = *site.doc.GetCmdStack();
    // The fixture may already have steps to undo, so the state is compared with what it was and
    // not with an empty stack.
    const bool couldUndo = stack.CanUndo();
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerCancel([](QWidget& window) {
        auto& dialog = dynamic_cast<NavBarStyleEditDlgCDialog&>(window);
        dialog.GetGroupTree()->setCurrentItem(dialog.GetGroupTree()->topLevelItem(0));
        // The row edit is finished inside the dialog before the cancel. The asset still has "Home"
        // afterwards because the edit went into the dialog's copy.
        EditFirstRow(dialog, QStringLiteral("Lost"));
        // Spaces alone count as no name, just as the spaces around "Green" are dropped in the test
        // above. The script's Cancel then closes the dialog that OK could not.
        dialog.GetNameEdit()->setText(QStringLiteral("   "));
        dialog.accept();
        EXPECT_FALSE(dialog.IsEnded());
    });
    EXPECT_FALSE(EditStyleAsset(&site.doc, asset.get(), nullptr));
    // The whole list is compared, so the refusal must be the only message; the cancel itself asks
    // nothing.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{3942});
    EXPECT_EQ(asset->GetStyle(), before);
    EXPECT_EQ(Caption(*asset), CString(u"Home"));
    EXPECT_EQ(stack.CanUndo(), couldUndo);
}

TEST(NavBarStyleDialog, FlatTreeShowsTheRootsOptionsWithoutGroups)
{
    NavSiteFixture site;
    NavBarStyle style;
    auto* root = new ScriptNavBarOptionTreeRoot;
    root->SetSimple(true);
    root->GetOptionList().Append(new ScriptNavBarOptionInt(u"gap", u"Gap", false, true, N, 5, 0, 20));
    style.SetOptionTree(root, true);
    style.SetName(CString(u"Flat"));
    NavBarStyleEditDlgCDialog dialog(&site.doc, &style);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_TRUE(dialog.IsFlat());
    EXPECT_FALSE(dialog.GetGroupTree()->isEnabled());
    EXPECT_FALSE(dialog.GetGroupTree()->isVisibleTo(&dialog));
    // The option is listed without any group being chosen, whereas the grouped dialog starts with
    // an empty list.
    EXPECT_EQ(dialog.GetOptionListCtrl()->GetItemCount(), 1);
    // The dialog edits its own copy.
    EXPECT_NE(dialog.GetStyle(), &style);
    // Without a style nothing can be edited.
    NavBarStyleEditDlgCDialog empty(&site.doc, nullptr);
    ASSERT_TRUE(empty.InitDialog());
    EXPECT_FALSE(empty.GetOptionListCtrl()->isEnabled());
    EXPECT_FALSE(empty.GetNameEdit()->isEnabled());
}

} // namespace

namespace {

TEST(NavBarAssetDialogs, MadeByNameEditTheirOwnKindOfAsset)
{
    NavSiteFixture site;
    Kernel::CPtr<NavBarStyleDocAsset> style = StyleAsset(site);
    for (const char* name : {"NavBarStyleEditDlgCDialog", "NavTreeEditDlgCDialog"}) {
        SCOPED_TRACE(name);
        // Looks the class up by its name at run time, and gets null if no class is registered
        // under it.
        const CRuntimeClass* cls = CRuntimeClass::FromName(name);
        ASSERT_NE(cls, nullptr);
        std::unique_ptr<CObject> object(cls->CreateObject());
        // A cast across from CObject to the editing interface, null if the class does not offer
        // it. The result points into the same object, which the unique_ptr goes on owning.
        auto* dialog = dynamic_cast<INavBarAssetEditDlg*>(object.get());
        ASSERT_NE(dialog, nullptr);
        ScriptedDialogs script;
        const bool styleDialog = std::string(name) == "NavBarStyleEditDlgCDialog";
        // An answer is queued only where a dialog is expected. The tree dialog turns the style
        // asset down without opening, and a queued answer would be left over and fail the count
        // below.
        if (styleDialog)
            script.AnswerOK([](QWidget& window) {
                dynamic_cast<NavBarStyleEditDlgCDialog&>(window).GetNameEdit()->setText(QStringLiteral("Red"));
            });
        // Only the style dialog takes a style asset.
        EXPECT_EQ(dialog->EditAsset(&site.doc, style.get(), nullptr), styleDialog);
        // For the style dialog this proves that a window really opened and used up the answer.
        EXPECT_EQ(script.GetRemaining(), 0);
    }
    // Read after both rounds, so the round with the tree dialog has not disturbed the name set in
    // the first.
    EXPECT_EQ(style->GetStyle()->GetName(), CString(u"Red"));
}

} // namespace

#include "web/navbars/ui/NavBarStyleWizardDlg.h"

namespace {

TEST(NavBarStyleWizardDialog, NameAndTypeAreRequiredAndOkRecordsTheDesignedStyle)
{
    NavSiteFixture site;
    Kernel::CPtr<NavBarStyleDocAsset> asset = StyleAsset(site);
    NavBarStyle* before = asset->GetStyle();
    ScriptedMessageBoxes boxes;
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = dynamic_cast<NavBarStyleWizardDlg&>(window);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Navigation Bar Style (Wizard-Mode)"));
        QLineEdit* name = dialog.GetStyleEdit(NavBarStyleWizardDlg::IDC_STYLE_NAME);
        QLineEdit* type = dialog.GetStyleEdit(NavBarStyleWizardDlg::IDC_STYLE_TYPE);
        EXPECT_EQ(name->text(), QStringLiteral("Blue"));
        EXPECT_EQ(type->text(), QStringLiteral("tabs"));
        // The designer shows the style's groups.
        EXPECT_EQ(dialog.GetGroupTree()->topLevelItem(0)->childCount(), 3);
        struct Refusal
        {
            const char* name;
            const char* type;
            const char16_t* text;
        };
        // Each refusal blanks one field and gives the other a good value, so the message can only
        // be about the blank one.
        for (const Refusal& r : {Refusal{"  ", "tabs", u"Enter the name of the navbar style"},
                                 Refusal{"Green", " ", u"Enter the navbar type of the navbar style"}}) {
            name->setText(QString::fromLatin1(r.name));
            type->setText(QString::fromLatin1(r.type));
            dialog.accept();
            EXPECT_FALSE(dialog.IsEnded());
            ASSERT_FALSE(boxes.GetShown().empty());
            // The last message is compared, because both refusals go into the same recorder.
            EXPECT_EQ(boxes.GetShown().back().text, CString(r.text));
        }
        name->setText(QStringLiteral(" Green "));
        type->setText(QStringLiteral("pills"));
        dialog.GetStyleEdit(NavBarStyleWizardDlg::IDC_STYLE_ID)->setText(QStringLiteral(" pills7"));
        // A group of the designer's copy goes.
        dialog.GetGroupTree()->setCurrentItem(dialog.GetGroupTree()->topLevelItem(0)->child(2));
        dialog.OnGroupDelete();
    });
    VCCmdStack& stack = *site.doc.GetCmdStack();
    const int steps = stack.UndoSize();
    ASSERT_TRUE(DesignStyleAsset(&site.doc, asset.get(), nullptr));
    // Name, type, id and the deleted group add up to one step.
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    const NavBarStyle* designed = asset->GetStyle();
    EXPECT_EQ(designed->GetName(), CString(u"Green"));
    EXPECT_EQ(designed->GetType(), CString(u"pills"));
    // The id as typed.
    EXPECT_EQ(designed->GetId(), CString(u" pills7"));
    EXPECT_EQ(designed->GetOptionTree()->GetGroupCount(), 2);
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(asset->GetStyle(), before);
    // The old style still has its three groups, so the deletion reached only the designer's copy.
    EXPECT_EQ(before->GetOptionTree()->GetGroupCount(), 3);
    // Cancel records nothing.
    ScriptedDialogs cancel;
    cancel.AnswerCancel();
    EXPECT_FALSE(DesignStyleAsset(&site.doc, asset.get(), nullptr));
    // The Undo above had already brought the count back to its starting value, and the cancelled
    // designer leaves it there.
    EXPECT_EQ(stack.UndoSize(), steps);
}

} // namespace

// The link tree view and the navigation-tree dialog: links moved, indented
// and deleted in the view's own copy; the dialog's OK records the edited
// tree as one undo step, Cancel nothing, and a name is required.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <string>

#include "../../../objects/NavSiteFixture.h"
#include "document/web/DocAssetManager.h"
#include "model/site/HyperlinkTree.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "ui/controls/LinkImageTreeView.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/ui/NavTreeEditDlgCDialog.h"
#include "web/publish/ui/WebDirBrowserDlg.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectory.h"
#include <QFileInfo>
#include <QRadioButton>

namespace {

// Checks that links are edited on copies: the view works on its own copy of the links it is given,
// the dialog on its own copy of the navigation tree, and an edit reaches the asset only after OK,
// through the document's command stack. Most tests start from the links of SampleTree and compare
// the whole state as one string from Rows or TitlesOf, so a wrong order, a wrong depth or a lost
// link fails one comparison. Answers for dialogs are queued before the call that opens them,
// because that call runs the dialog to its end.
HyperlinkTree* Link(const char16_t* title)
{
    auto* node = new HyperlinkTree;
    node->GetHyperlink().SetTitleOnly();
    node->SetTitle(CString(title));
    return node;
}

// A(B, C(E)), D
HyperlinkTree* SampleTree()
{
    // Only A is returned. B, C and E are reached through it as children and D as its sibling, so
    // the tests hold one pointer to the first link for all five.
    HyperlinkTree* a = Link(u"A");
    a->AppendChild(Link(u"B"));
    HyperlinkTree* c = Link(u"C");
    c->AppendChild(Link(u"E"));
    a->AppendChild(c);
    // D makes a second top-level link, which the deletion tests need because the only top-level
    // link cannot be deleted.
    a->AppendSibling(Link(u"D"));
    return a;
}

// The rows as "title/depth ...".
std::string Rows(const LinkImageTreeView& view)
{
    // Visits the shown rows only, so links under a closed branch are missing from the text. Depth
    // 0 is the top level.
    std::string out;
    for (int row = 0; row < view.GetRowCount(); ++row) {
        if (!out.empty())
            out += ' ';
        out += view.GetRow(row).node->GetTitle().ToQString().toStdString() + "/" +
               std::to_string(view.GetRow(row).depth);
    }
    return out;
}

// A view filled with the sample links, the first row selected, that counts its change
// notifications.
struct ViewFixture
{
    ViewFixture()
    {
        // These links are freed when the constructor ends, so the view has to live on the copy
        // made by SetTree.
        std::unique_ptr<HyperlinkTree> tree(SampleTree());
        view.resize(300, 400);
        view.SetTree(tree.get());
        view.SelectRow(0);
        // Connected after SetTree and SelectRow, so the count covers only what a test does later.
        QObject::connect(&view, &LinkImageTreeView::Notify, [this](int code) {
            EXPECT_EQ(code, LinkImageTreeView::kNotifyChanged);
            ++notified;
        });
    }
    LinkImageTreeView view{nullptr, true};
    int notified = 0;
};

TEST(LinkImageTreeView, ShowsItsOwnCopyDepthFirst)
{
    std::unique_ptr<HyperlinkTree> tree(SampleTree());
    LinkImageTreeView view(nullptr, false);
    view.SetTree(tree.get());
    EXPECT_EQ(Rows(view), "A/0 B/1 C/1 E/2 D/0");
    // The root must be another object, or edits in the view would change the caller's links.
    EXPECT_NE(view.GetTree(), tree.get());
    // Closing C's branch takes E away; a selection inside moves up to C.
    view.SelectRow(3);
    view.ToggleRow(2);
    EXPECT_EQ(Rows(view), "A/0 B/1 C/1 D/0");
    EXPECT_EQ(view.GetSelectedRow(), 2);
    view.ToggleRow(2);
    EXPECT_EQ(Rows(view), "A/0 B/1 C/1 E/2 D/0");
    // Closing A with the selection on D moves it up by A's hidden rows.
    view.SelectRow(4);
    view.ToggleRow(0);
    // Closing A hides the three rows B, C and E, so D goes from row 4 to 4 - 3 = 1 and stays
    // selected.
    EXPECT_EQ(Rows(view), "A/0 D/0");
    EXPECT_EQ(view.GetSelectedRow(), 1);
    // A row beyond the last selects the last.
    view.SelectRow(40);
    EXPECT_EQ(view.GetSelectedRow(), 1);
}

// One drop. Source and target are rows of the untouched sample: A 0, B 1, C 2, E 3, D 4. With
// asChild the source becomes the target's last child, otherwise the sibling right after it.
struct DropCase
{
    int source, target;
    bool asChild;
    const char* rows;
};

TEST(LinkImageTreeView, DropsMoveAfterOrIntoButNeverBelowItself)
{
    const std::vector<DropCase> cases = {
        {0, 1, true, "A/0 B/1 C/1 E/2 D/0"},  // onto its own child: nothing
        {2, 3, false, "A/0 B/1 C/1 E/2 D/0"}, // onto its own descendant
        {2, 2, true, "A/0 B/1 C/1 E/2 D/0"},  // onto itself
        {4, 1, true, "A/0 B/1 D/2 C/1 E/2"},  // upper half: last child
        {1, 4, false, "A/0 C/1 E/2 D/0 B/0"}, // lower half: after the target
        {0, 4, false, "D/0 A/0 B/1 C/1 E/2"}, // the first link moved
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.rows);
        // Each case needs a fresh view, because its row numbers refer to the sample before any
        // move.
        ViewFixture f;
        // The move shifts the rows, so the title is read first to recognise the link afterwards.
        const std::string title = f.view.GetRow(c.source).node->GetTitle().ToQString().toStdString();
        f.view.MoveNode(c.source, c.target, c.asChild);
        EXPECT_EQ(Rows(f.view), c.rows);
        // The refused drops leave the text as it was and are passed over here. After a real move
        // the selection has to follow the link to its new row.
        if (Rows(f.view) != "A/0 B/1 C/1 E/2 D/0")
            EXPECT_EQ(f.view.GetSelectedLink()->GetTitle().ToQString().toStdString(), title);
    }
}

TEST(LinkImageTreeView, ButtonsFollowTheSelectedLink)
{
    ViewFixture f;
    QPushButton add, remove, up, down, indent, outdent;
    const auto states = [&] {
        f.view.UpdateButtons(&add, &remove, &up, &down, &indent, &outdent);
        // One letter for each enabled button and a dash for a disabled one, in the order add,
        // remove, up, down, indent, outdent.
        return std::string{add.isEnabled() ? 'a' : '-', remove.isEnabled() ? 'r' : '-', up.isEnabled() ? 'u' : '-',
                           down.isEnabled() ? 'd' : '-', indent.isEnabled() ? 'i' : '-',
                           outdent.isEnabled() ? 'o' : '-'};
    };
    f.view.SelectRow(0);
    // A is the first of its level, so there is no sibling above it to pass or to go under, and it
    // has no parent to leave. D below it allows down.
    EXPECT_EQ(states(), "ar-d--");
    f.view.SelectRow(2);
    // C can pass B, go under B or leave A. It is the last child of A, so down is off.
    EXPECT_EQ(states(), "aru-io");
    f.view.SelectRow(3);
    // E is an only child, so leaving C is the one move it has.
    EXPECT_EQ(states(), "ar---o");
    f.view.setEnabled(false);
    // A disabled view turns every button off, whatever link is selected.
    EXPECT_EQ(states(), "------");
}

TEST(LinkImageTreeView, MovesAndDeletes)
{
    ViewFixture f;
    f.view.SelectRow(2); // C
    f.view.MoveUp();
    EXPECT_EQ(Rows(f.view), "A/0 C/1 E/2 B/1 D/0");
    f.view.MoveDown();
    EXPECT_EQ(Rows(f.view), "A/0 B/1 C/1 E/2 D/0");
    // Indenting puts C under the sibling before it, B, and E goes one level deeper along with it.
    f.view.MoveIn();
    EXPECT_EQ(Rows(f.view), "A/0 B/1 C/2 E/3 D/0");
    f.view.MoveOut();
    EXPECT_EQ(Rows(f.view), "A/0 B/1 C/1 E/2 D/0");
    // C goes to the end of the top level, behind D, not right after its old parent A. The move out
    // of B before this could not show the difference, since B had no sibling after it.
    f.view.MoveOut();
    EXPECT_EQ(Rows(f.view), "A/0 B/1 D/0 C/0 E/1");
    // Five moves, one notification each.
    EXPECT_EQ(f.notified, 5);
    // A link with children asks first; Cancel keeps it.
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDCANCEL);
    f.view.DeleteLink();
    EXPECT_EQ(Rows(f.view), "A/0 B/1 D/0 C/0 E/1");
    boxes.Answer(IDOK);
    // C stood at row 3 and takes E with it. Three rows are left, so the selection falls back to
    // the last one, row 2.
    f.view.DeleteLink();
    EXPECT_EQ(Rows(f.view), "A/0 B/1 D/0");
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{3944, 3944}));
    // The selection stays at the index, or the last row.
    EXPECT_EQ(f.view.GetSelectedRow(), 2);
    // Deleting the first link hands the top level to the next one.
    f.view.SelectRow(0);
    // A still has the child B, so this deletion asks as well.
    boxes.Answer(IDOK);
    f.view.DeleteLink();
    EXPECT_EQ(Rows(f.view), "D/0");
    // GetTree gives the first top-level link, so the view must have replaced its root when A went.
    EXPECT_EQ(f.view.GetTree()->GetTitle(), CString(u"D"));
    // The last one stays.
    f.view.DeleteLink();
    EXPECT_EQ(Rows(f.view), "D/0");
}

TEST(LinkImageTreeView, TheOnlyTopLevelLinkStays)
{
    std::unique_ptr<HyperlinkTree> single(Link(u"Home"));
    LinkImageTreeView view(nullptr, true);
    view.SetTree(single.get());
    view.SelectRow(0);
    // The view has to keep one top-level link, so this call changes nothing.
    view.DeleteLink();
    EXPECT_EQ(Rows(view), "Home/0");
    // The first row is the house whatever its kind.
    EXPECT_EQ(view.GetRowIcon(0).name(), QIcon::fromTheme(QStringLiteral("go-home")).name());
}

// Makes an asset that holds the sample links under the given name. Without add the document does
// not know it, so the dialog finds no tree to copy from.
Kernel::CPtr<NavTreeDocAsset> TreeAsset(NavSiteFixture& site, const char16_t* name, bool add)
{
    Kernel::CPtr<NavTreeDocAsset> asset(new NavTreeDocAsset(DocAssetManager::Of(&site.doc)));
    std::unique_ptr<HyperlinkTree> links(SampleTree());
    // The links are freed on return, so NavTree has to copy them. The NavTree itself is left to
    // the asset, as nothing here deletes it.
    auto* tree = new NavTree(links.get());
    tree->SetName(CString(name));
    asset->SetNavTree(tree, true);
    if (add)
        DocAssetManager::Of(&site.doc)->Add(asset.get());
    return asset;
}

// Loads the links into a temporary view, so that a stored tree can be compared in the same form as
// a view on the screen.
std::string TitlesOf(const NavTree& tree)
{
    LinkImageTreeView view(nullptr, true);
    view.SetTree(tree.GetTree());
    return Rows(view);
}

TEST(NavTreeDialog, OkRecordsTheEditedTreeAsOneStep)
{
    NavSiteFixture site;
    Kernel::CPtr<NavTreeDocAsset> asset = TreeAsset(site, u"Menu", false);
    // Kept to show that Undo puts back this very object and not an equal copy.
    NavTree* before = asset->GetNavTree();
    ScriptedDialogs script;
    // Runs while EditNavTreeAsset has the dialog open; OK follows when it returns.
    script.AnswerOK([](QWidget& window) {
        auto& dialog = dynamic_cast<NavTreeEditDlgCDialog&>(window);
        EXPECT_EQ(dialog.GetNameEdit()->text(), QStringLiteral("Menu"));
        // No tree in the document to copy from.
        EXPECT_FALSE(dialog.GetButton(NavTreeEditDlgCDialog::IDC_COPY)->isEnabled());
        dialog.GetView()->SelectRow(4); // D
        // Brings the buttons in line with the new selection, since click() does nothing on a
        // disabled button.
        dialog.UpdateControls();
        dialog.GetButton(NavTreeEditDlgCDialog::IDC_UP)->click();
        // D now stands above A at the top, and the click itself must have switched the button off.
        EXPECT_FALSE(dialog.GetButton(NavTreeEditDlgCDialog::IDC_UP)->isEnabled());
        // The blanks around the name are cut off when it is stored.
        dialog.GetNameEdit()->setText(QStringLiteral(" Main menu "));
    });
    ASSERT_TRUE(EditNavTreeAsset(&site.doc, asset.get(), nullptr));
    EXPECT_EQ(asset->GetNavTree()->GetName(), CString(u"Main menu"));
    EXPECT_EQ(TitlesOf(*asset->GetNavTree()), "D/0 A/0 B/1 C/1 E/2");
    VCCmdStack& stack = *site.doc.GetCmdStack();
    // A single Undo takes back both the name and the order of the links.
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(asset->GetNavTree(), before);
    EXPECT_EQ(TitlesOf(*asset->GetNavTree()), "A/0 B/1 C/1 E/2 D/0");
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(asset->GetNavTree()->GetName(), CString(u"Main menu"));
}

TEST(NavTreeDialog, CancelAndAnEmptyNameChangeNothing)
{
    NavSiteFixture site;
    Kernel::CPtr<NavTreeDocAsset> asset = TreeAsset(site, u"Menu", false);
    NavTree* before = asset->GetNavTree();
    // Compared with the state at the start rather than with false, so it does not matter what the
    // fixture has already recorded.
    const bool couldUndo = site.doc.GetCmdStack()->CanUndo();
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerCancel([](QWidget& window) {
        auto& dialog = dynamic_cast<NavTreeEditDlgCDialog&>(window);
        dialog.GetView()->SelectRow(4);
        dialog.GetView()->MoveUp();
        dialog.GetNameEdit()->setText(QStringLiteral("  "));
        // A name of blanks counts as empty: message 3947 is shown and the dialog stays open until
        // the scripted Cancel ends it.
        dialog.accept();
        EXPECT_FALSE(dialog.IsEnded());
    });
    EXPECT_FALSE(EditNavTreeAsset(&site.doc, asset.get(), nullptr));
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{3947});
    EXPECT_EQ(asset->GetNavTree(), before);
    // D was moved up in the dialog's view, and that move must not show in the asset's tree.
    EXPECT_EQ(TitlesOf(*before), "A/0 B/1 C/1 E/2 D/0");
    EXPECT_EQ(site.doc.GetCmdStack()->CanUndo(), couldUndo);
}

TEST(NavTreeDialog, CopiesTheLinksOfAnotherTree)
{
    NavSiteFixture site;
    // Added to the document, since the copy chooser lists the document's trees.
    Kernel::CPtr<NavTreeDocAsset> other = TreeAsset(site, u"Other", true);
    {
        // The other tree gets a link of its own.
        auto* edited = other->GetNavTree()->Clone();
        std::unique_ptr<HyperlinkTree> links(edited->GetTree()->Clone());
        links->AppendSibling(Link(u"Extra"));
        edited->SetTree(links.get());
        // The changed clone replaces the asset's tree as a whole.
        other->SetNavTree(edited, true);
    }
    NavTree tree;
    tree.SetName(CString(u"Mine"));
    std::unique_ptr<HyperlinkTree> single(Link(u"Home"));
    tree.SetTree(single.get());
    NavTreeEditDlgCDialog dialog(&site.doc, &tree);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_TRUE(dialog.GetButton(NavTreeEditDlgCDialog::IDC_COPY)->isEnabled());
    EXPECT_TRUE(dialog.GetButton(NavTreeEditDlgCDialog::IDC_EXPORT_OPTIONS)->isEnabled());
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto* list = window.findChild<QListWidget*>(QString::number(NavTreeChooseDlg::IDC_LIST));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("Other"));
    });
    // The script selects nothing in the chooser, so OK takes the entry it starts with. The copied
    // links replace Home in the view.
    dialog.OnCopy();
    EXPECT_EQ(Rows(*dialog.GetView()), "A/0 B/1 C/1 E/2 D/0 Extra/0");
    // Name and links reach the dialog's copy on OK; the given tree stays.
    ASSERT_TRUE(dialog.Validate(*dialog.GetNavTree()));
    EXPECT_EQ(TitlesOf(*dialog.GetNavTree()), "A/0 B/1 C/1 E/2 D/0 Extra/0");
    EXPECT_EQ(TitlesOf(tree), "Home/0");
}

TEST(NavTreeDialog, WithoutATreeTheViewShowsTheSite)
{
    NavSiteFixture site;
    // With a null tree the dialog fills the view from the site itself and selects its first link.
    NavTreeEditDlgCDialog dialog(&site.doc, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    ASSERT_GT(dialog.GetView()->GetRowCount(), 0);
    EXPECT_EQ(dialog.GetView()->GetRow(0).node->GetTitle(), CString(u"Welcome"));
    EXPECT_EQ(dialog.GetView()->GetSelectedRow(), 0);
}

// "Export Options..." picks, in the site folder chooser, where the tree's
// script is published; the dialog's tree keeps the chosen name, Cancel
// keeps the old one.
TEST(NavTreeDialog, ExportOptionsNameTheTreesScriptFile)
{
    NavSiteFixture site;
    NavTree tree;
    tree.SetName(CString(u"Mine"));
    tree.SetId(CString(u"mine"));
    std::unique_ptr<HyperlinkTree> single(Link(u"Home"));
    tree.SetTree(single.get());
    NavTreeEditDlgCDialog dialog(&site.doc, &tree);
    ASSERT_TRUE(dialog.InitDialog());
    QPushButton* button = dialog.GetButton(NavTreeEditDlgCDialog::IDC_EXPORT_OPTIONS);
    ASSERT_TRUE(button->isEnabled());
    WebSiteDirectory* root = site.doc.GetWebRootDir();
    ASSERT_NE(root, nullptr);
    const CString before = dialog.GetNavTree()->GetScriptPathName(root, WebFileNameOptions());
    {
        // This script ends before the next one is made, so its list of shown dialogs holds this
        // one chooser only.
        ScriptedDialogs script;
        script.AnswerCancel();
        button->click();
        EXPECT_EQ(script.GetShown(), std::vector<QString>{QStringLiteral("WebDirBrowserDlg")});
        EXPECT_EQ(dialog.GetNavTree()->GetScriptPathName(root, WebFileNameOptions()), before);
    }
    ScriptedDialogs script;
    QString prompt;
    script.AnswerOK([&](QWidget& window) {
        auto& chooser = static_cast<WebDirBrowserDlg&>(window);
        for (QLabel* label : chooser.findChildren<QLabel*>())
            prompt += label->text();
        EXPECT_EQ(chooser.GetNameEdit()->text(), QStringLiteral("mine.js")) << "the tree's own file name";
        chooser.GetChooseName()->setChecked(true);
        chooser.GetNameEdit()->setText(QStringLiteral("menu.js"));
    });
    button->click();
    EXPECT_TRUE(prompt.contains(QStringLiteral("custom navigation tree"))) << prompt.toStdString();
    EXPECT_TRUE(dialog.GetNavTree()->GetScriptPathName(root, WebFileNameOptions()).ToQString().endsWith(
        QStringLiteral("menu.js")));
    // The given tree is only the dialog's start.
    EXPECT_FALSE(tree.GetScriptPathName(root, WebFileNameOptions()).ToQString().endsWith(
        QStringLiteral("menu.js")));
}

// A tree asset edited with its script's name chosen: OK records the name
// with the tree in the one step, and Undo takes both back.
TEST(NavTreeDialog, TheChosenScriptNameIsPartOfTheEdit)
{
    NavSiteFixture site;
    Kernel::CPtr<NavTreeDocAsset> asset = TreeAsset(site, u"Menu", false);
    WebSiteDirectory* root = site.doc.GetWebRootDir();
    // Asks the asset anew at each call, because the edit and Undo exchange its tree object.
    const auto published = [&] { return asset->GetNavTree()->GetScriptPathName(root, WebFileNameOptions()); };
    const CString before = published();
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        dynamic_cast<NavTreeEditDlgCDialog&>(window).GetButton(NavTreeEditDlgCDialog::IDC_EXPORT_OPTIONS)->click();
    });
    // Answers are used in the order queued. This one is for the chooser that the click above opens
    // while the first dialog is still running, so it has to be ready before the edit starts.
    script.AnswerOK([](QWidget& window) {
        auto& chooser = static_cast<WebDirBrowserDlg&>(window);
        chooser.GetChooseName()->setChecked(true);
        chooser.GetNameEdit()->setText(QStringLiteral("menu.js"));
    });
    ASSERT_TRUE(EditNavTreeAsset(&site.doc, asset.get(), nullptr));
    // An answer left over would mean that the click opened no chooser.
    EXPECT_EQ(script.GetRemaining(), 0);
    ASSERT_NE(before, CString(u"menu.js"));
    EXPECT_EQ(QFileInfo(published().ToQString()).fileName(), QStringLiteral("menu.js"));
    ASSERT_TRUE(site.doc.GetCmdStack()->Undo());
    EXPECT_EQ(published(), before);
}

} // namespace

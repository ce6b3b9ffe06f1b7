// The site folder chooser: the default name, new folders and their names,
// and the File page's Move through it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "SiteManagerSite.h"
#include "commands/CmdTransaction.h"
#include "commands/web/EditWebSiteDirectoryCmd.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/publish/ui/WebDirBrowserDlg.h"
#include "web/publish/ui/WebFileTreeCtrl.h"
#include "web/publish/ui/WebNewFolderDlg.h"
#include "web/sitemanager/ui/WebFileManagerTree.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerFile.h"

namespace {

// Adds the folder through a command in a transaction, the way an edit is made, then finds the
// result by name under the parent. A failed SetAdd is reported but does not stop the function, so
// the command is still run.
WebSiteDirectory* AddFolder(DornelDoc& document, WebSiteDirectory* parent, const char16_t* name)
{
    auto command = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(document));
    EXPECT_TRUE(command->SetAdd(parent, CString(name)));
    CmdTransaction transaction(&document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    return parent->FindChild(CString(name));
}

} // namespace

TEST(WebDirBrowserDlgTest, TheDefaultNameAnswersAnEmptyNameAndTheChosenFolder)
{
    // The first dialog starts with no name and the second with "mine.html". That alone decides
    // which of the two radio buttons is on when the dialog opens.
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* art = AddFolder(document, document.GetWebRootDir(), u"art");
    const CString defaultName(u"page.html");
    WebDirBrowserDlg dialog(&document, CString(), CString(), CString(), true, CString(u"html,htm"),
                            CString(u"html"), &defaultName, art);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_TRUE(dialog.GetUseDefault()->isChecked());
    EXPECT_FALSE(dialog.GetNameEdit()->isEnabled());
    dialog.PressScripted(IDOK);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetFolder(), art);
    // An empty name is the answer for "use the default": the caller gets no "page.html" back and
    // has to read the empty string that way.
    EXPECT_TRUE(dialog.GetName().IsEmpty());

    // A chosen name must be one plain name, and takes an allowed extension.
    WebDirBrowserDlg named(&document, CString(), CString(), CString(u"mine.html"), true, CString(u"html,htm"),
                           CString(u"html"), &defaultName, art);
    ASSERT_TRUE(named.InitDialog());
    EXPECT_TRUE(named.GetChooseName()->isChecked());
    // Has to exist before OK is pressed, because the refusal is shown in a message box and its id
    // is read back from here.
    ScriptedMessageBoxes boxes;
    // The path separator makes this more than one plain name. The refusal leaves the dialog open,
    // so the same dialog can be given a better name below.
    named.GetNameEdit()->setText(QStringLiteral("../mine.html"));
    named.PressScripted(IDOK);
    EXPECT_FALSE(named.IsEnded());
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebDirBrowserDlg::IDS_INVALID_CHARACTERS});
    // "htm" is in the allowed list "html,htm", so the name is kept as typed and not changed to the
    // default extension "html".
    named.GetNameEdit()->setText(QStringLiteral("other.htm"));
    named.PressScripted(IDOK);
    EXPECT_TRUE(named.IsEnded());
    EXPECT_EQ(named.GetName().ToQString(), u"other.htm");
}

TEST(WebDirBrowserDlgTest, NewFoldersProposeTheNextFreeNameAndRefuseOneTaken)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* root = document.GetWebRootDir();
    // With the plain name and number 1 both taken, the first free proposal is "new folder (2)".
    AddFolder(document, root, u"new folder");
    AddFolder(document, root, u"new folder (1)");
    WebDirBrowserDlg dialog(&document, CString(), CString(), root);
    ASSERT_TRUE(dialog.InitDialog());
    QString proposed;
    // The answers are used in order, one for each folder name dialog. The first types "New
    // Folder", which differs from an existing folder only in case and is still refused as taken;
    // the second types a free name.
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& ask = dynamic_cast<WebNewFolderDlg&>(window);
        proposed = ask.GetNameEdit()->text();
        ask.GetNameEdit()->setText(QStringLiteral("New Folder"));
    });
    script.AnswerOK(
        [&](QWidget& window) { dynamic_cast<WebNewFolderDlg&>(window).GetNameEdit()->setText(u"pics"_qs); });
    ScriptedMessageBoxes boxes;
    // One call covers both rounds: after the name is refused the user is asked again, and the call
    // ends once "pics" is accepted.
    dialog.OnNewFolder();
    EXPECT_EQ(proposed, u"new folder (2)");
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebDirBrowserDlg::IDS_NAME_EXISTS});
    EXPECT_TRUE(root->FindChild(CString(u"pics")));
    EXPECT_TRUE(dialog.GetTree()->FindFolderItem(root->FindChild(CString(u"pics"))));
}

TEST(WebDirBrowserDlgTest, TheFilePageMovesAPageIntoTheChosenFolder)
{
    // The manager remembers state beyond one dialog, so it is cleared here and again at the end to
    // keep this test and its neighbours independent.
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* art = AddFolder(document, document.GetWebRootDir(), u"art");
    // The cast of the current page below is unchecked, so the page number given here must open the
    // page with the file tree.
    WebSiteManager dialog(&document, nullptr, 0, 21);
    dialog.InitDialog();
    dialog.show();
    QApplication::processEvents();
    auto& page = *static_cast<WebSiteManagerFile*>(dialog.GetCurrentPage());
    WebFileManagerTree& tree = *page.GetTree();
    QTreeWidgetItem* root = tree.topLevelItem(0);
    QTreeWidgetItem* about = nullptr;
    // Index 1 is "About". Its file name is asked of the document, since the tree shows file names
    // and not page names.
    const CString aboutName = document.GetPageFileName(1);
    for (int i = 0; i < root->childCount(); ++i)
        if (CString(root->child(i)->text(0)) == aboutName)
            about = root->child(i);
    // The search covers only direct children of the first top-level item, so this also proves that
    // the page starts in the root folder.
    ASSERT_TRUE(about);
    tree.setCurrentItem(about);
    EXPECT_TRUE(page.GetButton(WebSiteManagerFile::kMove)->isEnabled());
    ScriptedDialogs script;
    // The chooser opens inside MoveFileItem, so its answer must be scripted beforehand. The lambda
    // only selects the folder; AnswerOK then accepts the dialog.
    script.AnswerOK([&](QWidget& window) {
        auto& chooser = dynamic_cast<WebDirBrowserDlg&>(window);
        chooser.GetTree()->setCurrentItem(chooser.GetTree()->FindFolderItem(art));
    });
    // The move is checked on both sides, in the page's own folder reference and in the tree. The
    // tree checks use the returned item, not the old pointer.
    QTreeWidgetItem* moved = page.MoveFileItem(about);
    ASSERT_TRUE(moved);
    EXPECT_EQ(document.GetSpread(1)->GetPageProperties()->GetDirectory(document.GetWebRootDir()), art);
    EXPECT_EQ(moved->parent(), tree.FindFolderItem(art));
    EXPECT_EQ(tree.currentItem(), moved);
    WebSiteManager::ResetRemembered();
}

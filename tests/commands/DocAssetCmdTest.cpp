// Document assets: the list the document keeps of them, their users, the
// undoable command that adds and removes them, and their place in the
// saved document (equal assets load once).
#include <gtest/gtest.h>

#include <QDir>

#include "commands/CmdTransaction.h"
#include "commands/pages/DocAssetCmd.h"
#include "commands/web/HyperlinkTreeDocAssetCmd.h"
#include "document/DornelDoc.h"
#include "document/web/DocAsset.h"
#include "document/web/DocAssetManager.h"
#include "document/web/DocAssetUser.h"
#include "model/Hyperlink.h"
#include "platform/common/VCCmdStack.h"
#include "support/TempDir.h"

namespace {

// Counts the notifications it receives, so a test can tell both that a user was told and how
// often.
struct CountingUser : DocAssetUser
{
    void OnDocAssetChanged(DocAsset*) override { ++told; }
    int told = 0;
};

// An asset kind with content of its own, so that equality means something.
class NamedAsset : public DocAsset
{
public:
    explicit NamedAsset(int name = 0) : m_nName(name) {}
    // An asset of another class makes the cast give null and so counts as different; two of this
    // class are equal when their numbers match.
    bool IsEqual(const DocAsset& other) const override
    {
        auto* named = dynamic_cast<const NamedAsset*>(&other);
        return named && named->m_nName == m_nName;
    }

private:
    int m_nName;
};

} // namespace

TEST(DocAssets, TheListHoldsEachAssetOnceAndLetsGoOfItsLinks)
{
    DornelDoc document;
    DocAssetManager* manager = DocAssetManager::Of(&document);
    ASSERT_NE(manager, nullptr);
    // The test holds its own references, so the assets survive being removed from the manager and
    // can still be asked about it.
    Kernel::CPtr<DocAsset> first(new NamedAsset(1));
    Kernel::CPtr<DocAsset> second(new NamedAsset(2));
    EXPECT_TRUE(manager->Add(first.get()));
    EXPECT_FALSE(manager->Add(first.get())) << "the same asset twice";
    EXPECT_FALSE(manager->Add(nullptr));
    EXPECT_EQ(first->GetManager(), manager);

    // This one is never listed. Looking it up must return the listed asset with the same number,
    // while the asset numbered 2, not added yet, finds nothing.
    const Kernel::CPtr<DocAsset> equalToFirst(new NamedAsset(1));
    EXPECT_EQ(manager->FindEqual(equalToFirst.get()), first.get());
    EXPECT_EQ(manager->FindEqual(second.get()), nullptr);

    manager->SetLocked(true);
    EXPECT_FALSE(manager->Add(second.get())) << "a locked manager lists nothing new";
    EXPECT_TRUE(manager->Remove(first.get())) << "but still removes";
    EXPECT_FALSE(manager->Remove(first.get()));
    EXPECT_EQ(first->GetManager(), nullptr);
    manager->SetLocked(false);

    // Setting the document is another way to get listed: it enters the asset in that document's
    // manager and takes it out of the former one.
    second->SetDocument(&document);
    EXPECT_TRUE(manager->Contains(second.get()));
    {
        // The inner scope destroys the second document while the asset lives on, which would leave
        // a dangling manager pointer if the link were not cleared.
        DornelDoc other;
        second->SetDocument(&other);
        EXPECT_FALSE(manager->Contains(second.get())) << "an asset is listed by one manager";
        EXPECT_TRUE(DocAssetManager::Of(&other)->Contains(second.get()));
    }
    EXPECT_EQ(second->GetManager(), nullptr) << "a manager that goes clears its assets' links";
}

TEST(DocAssets, UsersCountOnceEachAndHearOfChanges)
{
    Kernel::CPtr<DocAsset> asset(new DocAsset);
    CountingUser a;
    CountingUser b;
    // Adding is counted but a user is still one user: after a, a, b there are two users, and one
    // notice reaches each of them once. Each removal takes back one adding, so a leaves with the
    // second; the third removal of a finds nothing and must not disturb b.
    asset->AddUser(&a);
    asset->AddUser(&a);
    asset->AddUser(&b);
    EXPECT_EQ(asset->GetUserCount(), 2);
    asset->NotifyUsers();
    EXPECT_EQ(a.told + b.told, 2);
    asset->RemoveUser(&a);
    EXPECT_EQ(asset->GetUserCount(), 2) << "a was added twice";
    asset->RemoveUser(&a);
    asset->RemoveUser(&a);
    EXPECT_EQ(asset->GetUserCount(), 1);
    asset->RemoveUser(&b);
    EXPECT_EQ(asset->GetUserCount(), 0);
}

TEST(DocAssets, TheCommandAddsAndRemovesWithUndoAndRedo)
{
    DornelDoc document;
    document.OnNewDocument();
    DocAssetManager* manager = DocAssetManager::Of(&document);
    Kernel::CPtr<DocAsset> kept(new NamedAsset(1));
    Kernel::CPtr<DocAsset> added(new NamedAsset(2));
    manager->Add(kept.get());

    // The command passes to a counted pointer, and the transaction ends with the lambda, so the
    // step is on the undo stack when run returns.
    auto run = [&](DocAssetCmd* command) {
        CmdTransaction transaction(&document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
    };
    auto* add = new DocAssetCmd(&document, 1514);
    add->SetAdd(added.get());
    // The description follows from the number given to the constructor and is asked for while the
    // test still has the command to itself.
    EXPECT_EQ(add->GetDescription(0), CString(u"Add navigation bar style"));
    run(add);
    EXPECT_TRUE(manager->Contains(added.get()));
    VCCmdStack& stack = *document.GetCmdStack();
    ASSERT_TRUE(stack.Undo());
    EXPECT_FALSE(manager->Contains(added.get()));
    ASSERT_TRUE(stack.Redo());
    EXPECT_TRUE(manager->Contains(added.get()));

    // The list is kept, added at this point. Removing the first and undoing that gives added,
    // kept: the asset returns, but not to its old position.
    auto* remove = new DocAssetCmd(&document, 1565);
    remove->SetRemove(kept.get());
    run(remove);
    EXPECT_FALSE(manager->Contains(kept.get()));
    ASSERT_TRUE(stack.Undo());
    ASSERT_EQ(manager->GetAssets().size(), 2u);
    EXPECT_EQ(manager->GetAssets().back().get(), kept.get()) << "undo puts it back at the end";
}

TEST(DocAssets, ASavedListOfEqualAssetsLoadsOnce)
{
    TempDir folder;
    // The folder is declared before both documents, so it is still there when the file is read
    // back.
    const QString path = QDir(folder.Path()).filePath("assets.tessary");
    {
        DornelDoc document;
        document.SetQuiet(true);
        document.OnNewDocument();
        DocAssetManager* manager = DocAssetManager::Of(&document);
        // Two plain assets are equal (same class): the second is stored
        // but read as the first.
        Kernel::CPtr<DocAsset> one(new DocAsset);
        Kernel::CPtr<DocAsset> two(new DocAsset);
        manager->Add(one.get());
        manager->Add(two.get());
        ASSERT_EQ(manager->GetAssets().size(), 2u);
        ASSERT_TRUE(document.SavePackageFile(CString(path)));
    }
    DornelDoc reopened;
    reopened.SetQuiet(true);
    ASSERT_TRUE(reopened.OnOpenDocument(CString(path)));
    DocAssetManager* manager = DocAssetManager::Of(&reopened);
    // Two assets went into the file, but on loading the second is found equal to the one already
    // listed and is not added again.
    ASSERT_EQ(manager->GetAssets().size(), 1u);
    EXPECT_EQ(manager->GetAssets().front()->GetManager(), manager);
}

TEST(DocAssets, ALinkInAnAssetIsReplacedWithUndoAndRedoAndItsUsersHear)
{
    DornelDoc document;
    document.OnNewDocument();
    Kernel::CPtr<DocAsset> asset(new DocAsset);
    asset->SetDocument(&document);
    CountingUser bar;
    asset->AddUser(&bar);
    // The command refers to this link by address and changes its contents in place, so the link
    // must stay alive as long as the step can be undone or redone.
    Hyperlink live;
    live.SetURL(CString(u"https://example.org/old"));
    // Not deleted here: the command takes over the replacement.
    auto* replacement = new Hyperlink;
    replacement->SetEmail(CString(u"team@example.org"));
    {
        CmdTransaction transaction(&document, CString());
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new HyperlinkTreeDocAssetCmd(asset.get(), &live, replacement)));
    }
    EXPECT_EQ(live.GetType(), Hyperlink::Email);
    VCCmdStack& stack = *document.GetCmdStack();
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(live.GetType(), Hyperlink::InternetPage);
    EXPECT_EQ(live.GetURL(), CString(u"https://example.org/old"));
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(live.GetType(), Hyperlink::Email);
    // One notice each for doing, undoing and redoing.
    EXPECT_EQ(bar.told, 3);
    // The document is declared first and so destroyed last, after the link on the stack. Clearing
    // the history lets go of the command that points to the link while the link still exists.
    document.ClearUndoHistory();
    // The asset outlives this user for the same reason of declaration order, so the user is taken
    // off its list before it goes.
    asset->RemoveUser(&bar);
}

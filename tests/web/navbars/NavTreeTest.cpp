// Navigation trees kept as document assets: the rules that name new
// trees, their script files, when two trees are the same, their stored
// form, and the undoable edit that replaces a tree.
#include <gtest/gtest.h>

#include <QDir>

#include <memory>
#include <string>
#include <vector>

#include "../objects/NavSiteFixture.h"
#include "commands/CmdTransaction.h"
#include "document/web/DocAssetManager.h"
#include "document/web/DocAssetUser.h"
#include "model/site/HyperlinkTree.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/VCCmdStack.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/assets/NavTreeEditCmd.h"
#include "web/navbars/assets/NavTreeNaming.h"

namespace {

// A tree asset listed by the document, with the name and id given.
NavTreeDocAsset* AddTree(DornelDoc& document, const char16_t* name, const char16_t* id)
{
    // The local pointer lets go on return; the asset lives on because the document lists it, so
    // the raw pointer is good only while the document keeps it.
    Kernel::CPtr<NavTreeDocAsset> asset(new NavTreeDocAsset);
    auto* tree = new NavTree;
    tree->SetName(CString(name));
    tree->SetId(CString(id));
    asset->SetNavTree(tree, true);
    asset->SetDocument(&document);
    return asset.get();
}

// Builds a chain of siblings, one for each title, and returns its first entry, which the caller
// owns. The child, if given, goes below that first entry and has no address. The list must not be
// empty when a child is asked for, because there would be no entry to hang it on; an empty list
// alone gives null.
HyperlinkTree* Links(std::initializer_list<const char16_t*> titles, const char16_t* child = nullptr)
{
    HyperlinkTree* first = nullptr;
    for (const char16_t* title : titles) {
        auto* entry = new HyperlinkTree;
        entry->GetHyperlink().SetURL(CString(u"https://example.org/") + CString(title));
        entry->SetTitle(CString(title));
        if (first)
            first->AppendSibling(entry);
        else
            first = entry;
    }
    if (child) {
        auto* below = new HyperlinkTree;
        below->SetTitle(CString(child));
        first->AppendChild(below);
    }
    return first;
}

// Counts the notices it gets, whichever asset sends them.
struct CountingUser : DocAssetUser
{
    void OnDocAssetChanged(DocAsset*) override { ++told; }
    int told = 0;
};

} // namespace

TEST(NavTrees, NewTreesGetTheNextFreeNameAndId)
{
    // Names and ids are numbered by different rules. Names continue after the highest number, so 2
    // and 7 lead to 8, while ids take the lowest free one, so 1 and 3 lead to 2. A suffix that is
    // no number counts as nothing, a prefix in other capitals is not recognised, and a number is
    // read past leading blanks and a plus sign up to the first other character, so " +4abc" counts
    // as 4 and leads to 5.
    const struct
    {
        std::vector<std::pair<const char16_t*, const char16_t*>> existing;
        const char* name;
        const char* id;
    } rows[] = {
        {{}, "customnavtree-1", "customNavTree1"},
        {{{u"customnavtree-2", u"customNavTree1"}, {u"customnavtree-7", u"customNavTree3"}},
         "customnavtree-8",
         "customNavTree2"},
        {{{u"customnavtree-x", u"x"}}, "customnavtree-1", "customNavTree1"},
        {{{u"CustomNavTree-9", u"customNavTree1"}}, "customnavtree-1", "customNavTree2"},
        {{{u"customnavtree- +4abc", u"y"}}, "customnavtree-5", "customNavTree1"},
    };
    for (const auto& row : rows) {
        // Each row gets its own site, since trees left from an earlier row would shift the
        // numbers.
        NavSiteFixture site;
        for (const auto& [name, id] : row.existing)
            AddTree(site.doc, name, id);
        Kernel::CPtr<NavTreeDocAsset> made(new NavTreeDocAsset(DocAssetManager::Of(&site.doc)));
        // This comes before the naming, so that the name and id are put on the tree that carries
        // the site's links.
        made->ResetFromSite(&site.doc);
        MakeUniqueNavTreeName(&site.doc, made.get());
        MakeUniqueNavTreeId(&site.doc, made.get());
        EXPECT_EQ(Utf8(made->GetNavTree()->GetName()), row.name);
        EXPECT_EQ(Utf8(made->GetNavTree()->GetId()), row.id);
        ASSERT_NE(made->GetNavTree()->GetTree(), nullptr) << "the site's links";
        EXPECT_EQ(Utf8(made->GetNavTree()->GetTree()->GetTitle()), "Welcome");
    }
}

TEST(NavTrees, ScriptFilesAreNamedAfterTheId)
{
    NavTree tree;
    // Without an id there is a fixed name to fall back on; with one, the id is put in lower case.
    EXPECT_EQ(Utf8(tree.GetScriptFileName()), "navtree.js");
    tree.SetId(CString(u"MyTree"));
    EXPECT_EQ(Utf8(tree.GetScriptFileName()), "mytree.js");
    EXPECT_EQ(Utf8(tree.GetScriptPathName(nullptr, WebFileNameOptions{})), "mytree.js");
}

TEST(NavTrees, TreesAreTheSameOnlyWithTheSameLinksThroughout)
{
    std::unique_ptr<HyperlinkTree> plain(Links({u"a", u"b"}));
    std::unique_ptr<HyperlinkTree> withChild(Links({u"a", u"b"}, u"deeper"));
    // Both trees are built from the one chain, which the unique_ptr above goes on owning, so a
    // NavTree must not take over the links it is given.
    NavTree one(plain.get());
    NavTree two(plain.get());
    EXPECT_TRUE(one.IsEqual(two));
    NavTree other(withChild.get());
    EXPECT_FALSE(one.IsEqual(other)) << "the same first link with other links below is another tree";
    // The links are still the same here, so the id alone is enough to make two trees differ.
    two.SetId(CString(u"x"));
    EXPECT_FALSE(one.IsEqual(two));

    Kernel::CPtr<NavTreeDocAsset> a(new NavTreeDocAsset);
    Kernel::CPtr<NavTreeDocAsset> b(new NavTreeDocAsset);
    EXPECT_TRUE(a->IsEqual(*b)) << "both without a tree";
    a->SetNavTree(one.Clone(), true);
    EXPECT_FALSE(a->IsEqual(*b));
    b->SetNavTree(one.Clone(), true);
    EXPECT_TRUE(a->IsEqual(*b));
}

TEST(NavTrees, AssetsRoundTripAndEqualOnesLoadOnce)
{
    std::unique_ptr<HyperlinkTree> links(Links({u"a", u"b"}, u"deeper"));
    Kernel::CPtr<NavTreeDocAsset> asset(new NavTreeDocAsset);
    auto* tree = new NavTree(links.get());
    tree->SetName(CString(u"Main"));
    tree->SetId(CString(u"mainTree"));
    asset->SetNavTree(tree, true);
    for (bool writesAll : {true, false}) {
        std::unique_ptr<NavTreeDocAsset> copy = PropertyRoundTrip<NavTreeDocAsset>(*asset, writesAll);
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(copy->GetNavTree(), nullptr);
        EXPECT_TRUE(copy->GetNavTree()->IsEqual(*tree)) << writesAll;
    }

    // Declared outside the block below, so that the saved file outlives the first document and can
    // be opened again.
    TempDir folder;
    const QString path = QDir(folder.Path()).filePath("trees.tessary");
    {
        NavSiteFixture site;
        site.doc.SetQuiet(true);
        asset->SetDocument(&site.doc);
        // A second asset with equal content, so that the document holds the same tree twice.
        Kernel::CPtr<NavTreeDocAsset> same(static_cast<NavTreeDocAsset*>(asset->Clone()));
        DocAssetManager::Of(&site.doc)->Add(same.get());
        AddTree(site.doc, u"Other", u"otherTree");
        // The manager does not merge equal assets as they are added: the pair and the other tree
        // make three. After saving and reopening, only two are left.
        ASSERT_EQ(DocAssetManager::Of(&site.doc)->GetAssets().size(), 3u);
        ASSERT_TRUE(site.doc.SavePackageFile(CString(path)));
        // The asset outlives this document, so it is detached before the site goes out of scope
        // and cannot keep pointing to a destroyed document.
        asset->SetDocument(nullptr);
    }
    DornelDoc reopened;
    reopened.SetQuiet(true);
    ASSERT_TRUE(reopened.OnOpenDocument(CString(path)));
    std::vector<Kernel::CPtr<NavTreeDocAsset>> trees;
    ListNavTreeAssets(&reopened, trees);
    ASSERT_EQ(trees.size(), 2u);
    // The pair that fell together keeps its place ahead of the tree added after it.
    EXPECT_TRUE(trees[0]->GetNavTree()->IsEqual(*tree));
    EXPECT_EQ(Utf8(trees[1]->GetNavTree()->GetName()), "Other");
}

TEST(NavTrees, AnEditSwapsTheTreeWithUndoAndRedoAndTellsTheUsers)
{
    NavSiteFixture site;
    NavTreeDocAsset* asset = AddTree(site.doc, u"Main", u"mainTree");
    CountingUser bar;
    asset->AddUser(&bar);
    // Kept as a bare address to compare with later. The command has to keep the replaced tree
    // alive, because undo must bring back this object and not a copy.
    NavTree* before = asset->GetNavTree();
    auto* edited = new NavTree(*before);
    edited->SetName(CString(u"Edited"));
    {
        // The block ends the transaction before the undo stack is used below.
        CmdTransaction transaction(&site.doc, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new NavTreeEditCmd(asset, edited)));
    }
    EXPECT_EQ(asset->GetNavTree(), edited);
    VCCmdStack& stack = *site.doc.GetCmdStack();
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(asset->GetNavTree(), before) << "the very tree object comes back";
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(Utf8(asset->GetNavTree()->GetName()), "Edited");
    // One notice each for the edit, the undo and the redo.
    EXPECT_EQ(bar.told, 3);
    // The user is a local that is destroyed before the site, so it must leave the asset's list
    // first.
    asset->RemoveUser(&bar);
}

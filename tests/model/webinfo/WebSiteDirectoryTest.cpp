/*
 * Checks the folder tree of a web site, the output files that point into it, and the making of web
 * file names. MakeSiteFolders builds one sample tree, and StoredForms lists ways to write and read
 * it back, so that one test can run the same checks on each. An output file keeps its folder as a
 * path text and finds the folder again when it is given a root, which is why the root is passed to
 * its path methods. The last test compares the file names made under two C library locales.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <clocale>
#include <functional>
#include <memory>
#include <string>

#include "model/NeighbourTestSupport.h"
#include "model/Tree.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"
#include "support/GermanLocale.h"
#include "support/TempDir.h"

using namespace NeighbourTest;

namespace {

// A root with the generated-files folder (holding "sub", kept from search
// engines, and "old", a folder below the root of a later kind) and the
// scripts folder.
std::unique_ptr<WebSiteDirectory> MakeSiteFolders()
{
    // Only the root is held by a smart pointer. AddChild takes over the folders made with new, so
    // they must not be deleted separately.
    auto root = std::make_unique<WebSiteDirectory>(WebSiteDirectory::Root, CString(u"Root"));
    auto* images = new WebSiteDirectory(WebSiteDirectory::User, CString(u"tzimages"));
    root->AddChild(images);
    root->AddChild(new WebSiteDirectory(WebSiteDirectory::User, CString(u"tzscripts")));
    auto* sub = new WebSiteDirectory(WebSiteDirectory::User, CString(u"sub"));
    sub->SetAddToRobot(true);
    images->AddChild(sub);
    // Kind 2 is neither Root nor User. It is there to show what each stored form makes of a kind
    // it has no name for.
    images->AddChild(new WebSiteDirectory(2, CString(u"old")));
    return root;
}

using Reader = std::function<std::unique_ptr<WebSiteDirectory>(WebSiteDirectory&)>;

struct StoredForm
{
    const char* name;
    // Stores the given tree and returns a newly read one, so the checks work on the result and
    // never on the tree that was written.
    Reader read;
    // The kind a folder of kind 2 has after reading.
    int laterKind;
};

std::vector<StoredForm> StoredForms()
{
    // The archive keeps the kind as a number, so 2 comes back as 2. The properties keep it by name
    // and have no name for 2, so that folder returns as 1, an ordinary user folder.
    return {
        {"archive", [](WebSiteDirectory& folders) { return ArchiveObjectRoundTrip<WebSiteDirectory>(folders); }, 2},
        {"properties",
         [](WebSiteDirectory& folders) { return PropertyRoundTrip<WebSiteDirectory>(folders, false); }, 1},
        {"properties, every value",
         [](WebSiteDirectory& folders) { return PropertyRoundTrip<WebSiteDirectory>(folders, true); }, 1},
    };
}

} // namespace

TEST(WebSiteDirectoryTest, TheOutputFileEdgeCasesHoldInEveryStoredForm)
{
    for (const StoredForm& form : StoredForms()) {
        SCOPED_TRACE(form.name);
        std::unique_ptr<WebSiteDirectory> written = MakeSiteFolders();
        const std::unique_ptr<WebSiteDirectory> root = form.read(*written);
        ASSERT_TRUE(root);
        EXPECT_EQ(root->GetType(), WebSiteDirectory::Root);
        EXPECT_EQ(Str(root->GetName()), "Root");
        ASSERT_EQ(root->GetChildren().size(), 2u);

        // The children point back at their parents and keep their order.
        WebSiteDirectory* images = root->GetChildren()[0];
        EXPECT_EQ(Str(root->GetChildren()[1]->GetName()), "tzscripts");
        EXPECT_EQ(images->GetParentDirectory(), root.get());
        ASSERT_EQ(images->GetChildren().size(), 2u);
        WebSiteDirectory* sub = images->GetChildren()[0];
        EXPECT_EQ(sub->GetParentDirectory(), images);
        // The first child has no previous sibling and the second points to the first: the links
        // between siblings have to be restored along with those to the parent.
        EXPECT_EQ(sub->GetPreviousSibling(), nullptr);
        EXPECT_EQ(images->GetChildren()[1]->GetPreviousSibling(), sub);
        EXPECT_TRUE(sub->GetAddToRobot());
        // Only "sub" was marked, so the mark must not spread to the folder above it.
        EXPECT_FALSE(images->GetAddToRobot());
        EXPECT_EQ(images->GetChildren()[1]->GetType(), form.laterKind);

        // The root's web path is empty; a file in it has its bare name.
        EXPECT_TRUE(root->GetWebPath().IsEmpty());
        const WebFileNameOptions plain;
        // No file name is given to this one, so the default name passed to GetPathName is used.
        WebOutputFile inRoot(root.get());
        EXPECT_EQ(Str(inRoot.GetPathName(root.get(), plain, CString(u"a.gif"))), "a.gif");
        WebOutputFile inImages(CString(u"a.gif"), images);
        // A name of its own wins over the default "d.gif", and the folder is put in front with a
        // forward slash.
        EXPECT_EQ(Str(inImages.GetPathName(root.get(), plain, CString(u"d.gif"))), "tzimages/a.gif");
        // GetPath joins the folders with backslashes, in contrast to the web path of an output
        // file.
        EXPECT_EQ(Str(sub->GetPath()), "tzimages\\sub");
        // The search ignores letter case and a final slash.
        EXPECT_EQ(root->FindByPath(CString(u"TZImages/Sub/")), sub);

        // A saved path with backslashes and no final '/' reads back in the
        // web form, and names keep their case.
        WebOutputFile file;
        file.SetSavedPath(CString(u"tzimages\\sub"));
        file.SetExplicitName(CString(u"Photo.JPG"));
        WebOutputFile fromArchive;
        ArchiveLoad(ArchiveBytes([&](CArchive& ar) {
                        // A stored output file consists of the schema, the saved path and the
                        // explicit name, in this order.
                        VCFF::SerializeSchema(ar, 0, 0);
                        ar << CString(u"tzimages\\sub") << CString(u"Photo.JPG");
                    }),
                    [&](CArchive& ar) { fromArchive.Serialize(ar); });
        EXPECT_EQ(Str(fromArchive.GetSavedPath()), "tzimages/sub/");
        // Only text was stored. The folder is found again by following the path through the tree
        // that starts at this root.
        EXPECT_EQ(fromArchive.GetDirectory(root.get()), sub);
        EXPECT_EQ(Str(fromArchive.GetPathName(root.get(), plain, CString())), "tzimages/sub/Photo.JPG");
        const std::unique_ptr<WebOutputFile> copied = PropertyRoundTrip<WebOutputFile>(fromArchive, false);
        ASSERT_TRUE(copied);
        EXPECT_TRUE(copied->IsEqual(fromArchive));

        // The default name clears the explicit one; a case change is kept.
        file.SetFileName(CString(u"photo.jpg"), CString(u"photo.jpg"));
        EXPECT_TRUE(file.GetName().IsEmpty());
        // The comparison with the default name heeds letter case: "Photo.jpg" differs from
        // "photo.jpg" and is therefore kept as an explicit name.
        file.SetFileName(CString(u"photo.jpg"), CString(u"Photo.jpg"));
        EXPECT_EQ(Str(file.GetName()), "Photo.jpg");
    }
}

TEST(WebSiteDirectoryTest, TheTypeIsStoredByNameAndOnlyWhenNotTheRoot)
{
    // Only the exact text "User" gives a user folder. Another spelling such as "user", or an
    // unknown name, reads as the root kind 0.
    struct Case
    {
        const char16_t* stored;
        int read;
    } cases[] = {{u"User", 1}, {u"Root", 0}, {u"user", 0}, {u"Other", 0}};
    for (const Case& c : cases) {
        Pass pass;
        pass.Root()->SetValue(u"Type", CVariant(c.stored));
        pass.Root()->SetValue(u"Name", CVariant(u"x"));
        // The folder starts out as a user folder, so a result of 0 must really come from the
        // reading.
        WebSiteDirectory folder(WebSiteDirectory::User, CString());
        ASSERT_TRUE(folder.SetProperties(pass.Root()));
        EXPECT_EQ(folder.GetType(), c.read) << QString::fromUtf16(c.stored).toStdString();
        EXPECT_EQ(Str(folder.GetName()), "x");
    }
    Pass root;
    WebSiteDirectory(WebSiteDirectory::Root, CString(u"Root")).GetProperties(root.Root());
    // Root is the default kind, so the key is left out here and is written only by the pass below,
    // which stores defaults as well.
    EXPECT_FALSE(HasValue(root.Root(), u"Type"));
    Pass every(true);
    WebSiteDirectory(WebSiteDirectory::Root, CString(u"Root")).GetProperties(every.Root());
    EXPECT_TRUE(HasValue(every.Root(), u"Type"));
}

TEST(WebSiteDirectoryTest, OlderArchivesReadAndForeignChildrenAreRefused)
{
    // Schema 1 has no robots mark.
    const QByteArray schema1 = ArchiveBytes([](CArchive& ar) {
        VCFF::SerializeSchema(ar, 0, 1);
        // The tree part of a folder, with its children, comes before the folder's own values;
        // writing it later would shift the whole record.
        Tree().Serialize(ar);
        LONG type = 1;
        VCFF::Serialize(ar, type);
        CString name(u"media");
        VCFF::Serialize(ar, name);
    });
    WebSiteDirectory folder;
    // Set beforehand to show that an archive without the mark clears it and does not leave the old
    // value.
    folder.SetAddToRobot(true);
    EXPECT_EQ(ArchiveLoad(schema1, [&](CArchive& ar) { folder.Serialize(ar); }), 0);
    EXPECT_EQ(folder.GetType(), 1);
    EXPECT_EQ(Str(folder.GetName()), "media");
    EXPECT_FALSE(folder.GetAddToRobot());

    // A tree node of another class among the folders.
    const QByteArray withForeignChild = ArchiveBytes([](CArchive& ar) {
        // The record is complete for schema 2, so the plain tree node among the children is the
        // only reason to refuse it, and the cause must be badClass.
        VCFF::SerializeSchema(ar, 0, 2);
        Tree parent;
        parent.AppendChild(new Tree);
        parent.Serialize(ar);
        LONG type = 0;
        VCFF::Serialize(ar, type);
        CString name;
        VCFF::Serialize(ar, name);
        bool robots = false;
        VCFF::Serialize(ar, robots);
    });
    WebSiteDirectory refused;
    EXPECT_EQ(ArchiveLoadCause(withForeignChild, [&](CArchive& ar) { refused.Serialize(ar); }),
              CArchiveException::badClass);

    // One above schema 2, and nothing follows the number: it must be refused before the reader
    // looks for any content.
    const QByteArray newer = ArchiveBytes([](CArchive& ar) { VCFF::SerializeSchema(ar, 0, 3); });
    WebSiteDirectory later;
    EXPECT_EQ(ArchiveLoadCause(newer, [&](CArchive& ar) { later.Serialize(ar); }), CArchiveException::badSchema);
}

TEST(WebSiteDirectoryTest, UnsafeFolderNamesCountAsTheRootWhenAPathIsMade)
{
    WebSiteDirectory root(WebSiteDirectory::Root, CString(u"Root"));
    auto* up = new WebSiteDirectory(WebSiteDirectory::User, CString(u".."));
    root.AddChild(up);
    WebOutputFile file(CString(u"x.html"), up);
    // The folder called ".." can still be saved and found like others. Only when a path is built
    // is it treated as the root, which gives "x.html" and not "../x.html".
    EXPECT_EQ(Str(file.GetSavedPath()), "../");
    EXPECT_EQ(file.GetDirectory(&root), up);
    EXPECT_EQ(Str(file.GetPathName(&root, WebFileNameOptions(), CString(u"d.html"))), "x.html");
    // A folder cannot be placed below itself.
    EXPECT_FALSE(up->AddChild(&root));
}

TEST(WebSiteDirectoryTest, SetPathNameSplitsIntoFolderAndName)
{
    std::unique_ptr<WebSiteDirectory> root = MakeSiteFolders();
    struct Case
    {
        const char16_t* path;
        const char* saved;
        const char* name;
    } cases[] = {
        {u"tzimages/sub/a.gif", "tzimages/sub/", "a.gif"},
        {u"TZIMAGES\\b.gif", "tzimages/", "b.gif"},
        {u"missing/c.gif", "", "c.gif"},
        {u"page1.html", "", ""},
    };
    for (const Case& c : cases) {
        WebOutputFile file;
        // The second argument is the default name. A path that consists of just that name leaves
        // both parts empty, since nothing differs from the default. An unknown folder is dropped
        // while its file name is kept, and a known one is saved in the tree's own spelling, so
        // "TZIMAGES\b.gif" gives "tzimages/".
        file.SetPathName(root.get(), CString(u"page1.html"), CString(c.path));
        EXPECT_EQ(Str(file.GetSavedPath()), c.saved) << c.saved;
        EXPECT_EQ(Str(file.GetName()), c.name) << c.name;
    }
}

namespace {


} // namespace

TEST(MakeWebFileNameTest, TheThreeOptionsGiveTheSameNamesUnderTheCAndAGermanLocale)
{
    struct Case
    {
        // The first switch drops spaces and also signs such as parentheses and the euro sign, the
        // second drops spaces only, and the third turns the name into lower case. A folder in
        // front is cut off, as the row with "C:\Bilder" shows. For "%%%.gif" the first switch
        // would leave nothing before the extension, so the name stays as it is.
        WebFileNameOptions options;
        const char16_t* name;
        const char16_t* expected;
    } cases[] = {
        {{true, false, true}, u"My Photo (1).JPG", u"myphoto1.jpg"},
        {{false, true, false}, u"My Photo (1).JPG", u"MyPhoto(1).JPG"},
        {{false, false, true}, u"Große Ärger Öl.GIF", u"große ärger öl.gif"},
        {{true, false, false}, u"Größe 5 €.png", u"Größe5.png"},
        {{false, true, true}, u"C:\\Bilder\\Straße 2.JPEG", u"straße2.jpeg"},
        {{true, false, true}, u"%%%.gif", u"%%%.gif"},
    };
    // In the "C" locale the C library changes the case of A to Z only. That "Ärger" still becomes
    // "ärger" here shows that the names do not depend on that library's tables.
    std::setlocale(LC_ALL, "C");
    std::vector<CString> inC;
    for (const Case& c : cases) {
        inC.push_back(MakeWebFileName(c.options, CString(c.name)));
        EXPECT_EQ(inC.back(), CString(c.expected)) << QString::fromUtf16(c.name).toStdString();
    }
    // The checks under "C" have already run at this point, so a machine without a German locale
    // skips only the comparison that follows.
    GermanLocale german;
    if (!german.IsActive())
        GTEST_SKIP() << "no German C library locale could be made";
    // Compared with the names made under "C" and not with the table again: what matters here is
    // that the locale changes nothing.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(MakeWebFileName(cases[i].options, CString(cases[i].name)), inC[i])
            << QString::fromUtf16(cases[i].name).toStdString();
}

// Folder references of a loaded document that name a folder the site no
// longer has fall back to the site root.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "SiteManagerSite.h"
#include "document/web/WebDirectoryFixVisitor.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/shapes/QuickShape.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "support/TempDir.h"
#include "support/web/SitePublish.h"

namespace {

// A shape on the first page whose link publishes its file into the path.
QuickShape* AddLinkedShape(DornelDoc& document, const CString& savedPath)
{
    // The shape and the link are made with new and not deleted here: the link is handed to the
    // shape and the shape to the layer. The tests look only at the saved folder path, so the file
    // itself need not be there.
    auto* shape = new QuickShape;
    shape->SetSize(CSize(20000, 20000));
    Kernel::CPtr<FileResource> file(new FileResource);
    file->Create(CString(u"/nowhere/brochure.pdf"), false, nullptr);
    auto* link = new Hyperlink;
    link->SetFile(file.get(), savedPath);
    shape->SetHyperlink(link);
    document.GetSpread(0)->GetNextLayer()->AddObject(shape, true);
    return shape;
}

} // namespace

TEST(WebDirectoryFixVisitorTest, ReferencesToAVanishedFolderFallBackToTheRootAndOthersStay)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* root = document.GetWebRootDir();
    // Building the folder with its parent is enough to attach it, with no command or transaction;
    // the next line makes sure of that before the test relies on it.
    auto* kept = new WebSiteDirectory(root, CString(u"kept"));
    ASSERT_TRUE(root->FindChild(CString(u"kept")));
    WebPageProperties& about = *document.GetSpread(1)->GetPageProperties();
    WebPageProperties& team = *document.GetSpread(2)->GetPageProperties();
    // The two pages hold their folder in different ways: this one as a path text that matches no
    // folder, the other as a pointer to a folder that exists. Only the first needs repair.
    about.GetDirectoryConnection().SetSavedPath(CString(u"gone/"));
    team.GetDirectoryConnection().SetDirectory(kept);
    // A path of two levels, to show that a deeper reference falls back to the root itself and not
    // to some folder in between.
    QuickShape* shape = AddLinkedShape(document, CString(u"gone/deeper/"));

    WebDirectoryFixVisitor fix(document);
    fix.Run();
    EXPECT_EQ(about.GetDirectoryConnection().GetSavedPath().ToQString(), QString());
    EXPECT_EQ(team.GetDirectory(root), kept);
    EXPECT_EQ(shape->GetHyperlink()->GetOutputFile().GetSavedPath().ToQString(), QString());
    // The page "About" and the shape's link make two. The page that refers to the kept folder is
    // not counted.
    EXPECT_EQ(fix.GetUpdatedCount(), 2);
}

TEST(WebDirectoryFixVisitorTest, AReopenedDocumentNamesNoFolderItDoesNotHave)
{
    TempDir dir;
    const CString path(dir.File(QStringLiteral("site.tsy")));
    {
        // The inner block destroys this site before the reader is built. Its destructor sets the
        // registry files back to the defaults, which would undo the reader's own setting if the
        // two overlapped. The saved file outlives it because it lies in the outer folder.
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        document.GetSpread(1)->GetPageProperties()->GetDirectoryConnection().SetSavedPath(CString(u"gone/"));
        AddLinkedShape(document, CString(u"gone/"));
        ASSERT_TRUE(document.OnSaveDocument(path));
    }
    SiteManagerSite reader;
    DornelDoc& document = reader.GetDocument();
    ASSERT_TRUE(document.OnOpenDocument(path));
    ASSERT_GT(document.GetSpreadCount(), 1);
    // No visitor is run by hand here, so the empty path shows that opening the document does the
    // repair.
    EXPECT_EQ(document.GetSpread(1)->GetPageProperties()->GetDirectoryConnection().GetSavedPath().ToQString(),
              QString());
}

// Published after opening, the page that named the vanished folder stands
// in the site root, and no such folder is made.
TEST(WebDirectoryFixVisitorTest, AfterOpeningAPageThatNamedAVanishedFolderIsPublishedAtTheRoot)
{
    TempDir dir;
    const CString path(dir.File(QStringLiteral("site.tsy")));
    {
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        document.GetSpread(1)->GetPageProperties()->GetDirectoryConnection().SetSavedPath(CString(u"gone/"));
        ASSERT_TRUE(document.OnSaveDocument(path));
    }
    SiteManagerSite reader;
    DornelDoc& document = reader.GetDocument();
    ASSERT_TRUE(document.OnOpenDocument(path));
    const QString name = document.GetPageFileName(1).ToQString();
    // An empty name would make the path below that of the output folder itself, which exists, and
    // the check would pass without proving anything.
    ASSERT_FALSE(name.isEmpty());
    const QString out = dir.File(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(PublishSiteOnAllCores(document, out));
    EXPECT_TRUE(QFileInfo::exists(QDir(out).filePath(name))) << name.toStdString();
    // The page being in the root is not enough: a publish that still followed the old path could
    // leave this folder behind.
    EXPECT_FALSE(QFileInfo::exists(QDir(out).filePath(QStringLiteral("gone"))));
}

// An edit of a gallery is one step: the edited copy takes the gallery's
// place, Undo and Redo swap them back and forth and make again only the
// pictures whose size the edit changed; saved and reopened, the site keeps
// every gallery file.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>
#include <QThread>

#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardManager.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/EditGalleryCmd.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRegistry.h"
#include "PhotoGalleryFixture.h"
#include "support/document/DocumentFixture.h"

namespace {

constexpr LONG kPixel = 750;

// Places a gallery on the first page's layer and only then adds the photos, so they arrive with
// the gallery already in the document. The document owns the result until an edit takes it out.
PhotoGalleryObject* PlaceGallery(DornelDoc& document, GalleryCacheRoot& root, int photos)
{
    auto* gallery = new PhotoGalleryObject;
    // With kPixel at 750 the corners are 7500, 7500 and 307500, 232500, which makes the gallery
    // 400 by 300 times kPixel.
    gallery->FitToRect(CRect(10 * kPixel, 10 * kPixel, 410 * kPixel, 310 * kPixel), false);
    gallery->SyncStyleToBounds();
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(gallery, true);
    root.AddPhotos(*gallery, photos, {}, QSize(800, 600), &document);
    return gallery;
}

// When each exported picture and thumbnail of the set was last written.
struct Written
{
    // Reads all times at construction, in image order, so that one taken before a step and one
    // taken after it can be compared element by element.
    explicit Written(const CGalleryObject& set)
    {
        for (const CGalleryImage* image : set.GetImagesInOrder()) {
            const QString folder = set.GetExportFolder().ToQString();
            pictures.push_back(QFileInfo(folder + image->GetExportFileName().ToQString()).lastModified());
            thumbs.push_back(QFileInfo(folder + image->GetThumbFileName().ToQString()).lastModified());
        }
    }
    std::vector<QDateTime> pictures;
    std::vector<QDateTime> thumbs;
};

// The gallery in the document's page layer, or null.
PhotoGalleryObject* FindGallery(DornelDoc& document)
{
    // Looks at the layer's direct children and stops at the first gallery. That tells which of the
    // two galleries is in place, as long as the page holds just one at a time.
    for (Tree* node = document.GetSpreadOfPage(0)->GetNextLayer()->GetFirstChild(); node;
         node = node->GetNextSibling())
        if (auto* gallery = dynamic_cast<PhotoGalleryObject*>(node))
            return gallery;
    return nullptr;
}

// Runs the edit of the gallery whose copy the change made.
EditGalleryCmd* Edit(DornelDoc& document, PhotoGalleryObject* gallery,
                     const std::function<void(PhotoGalleryObject&)>& change, PhotoGalleryObject*& edited)
{
    // The change is made on a clone before the command sees it, so the original keeps its state
    // for Undo.
    edited = static_cast<PhotoGalleryObject*>(gallery->Clone());
    change(*edited);
    // The edited copy comes first, the gallery it replaces second.
    auto* command = new EditGalleryCmd(edited, gallery);
    // A local that is gone by the time Undo or Redo runs, so it can serve Execute only.
    Selection selection(&document, gallery);
    command->Execute(&selection, true);
    return command;
}

} // namespace

TEST(EditGalleryCmdTest, ACaptionEditSwapsTheGalleriesAndRegeneratesNothing)
{
    GalleryCacheRoot root;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    PhotoGalleryObject* gallery = PlaceGallery(document, root, 2);
    // Kept to check that the copy takes the same place among its siblings; if the gallery is the
    // first child this is null and the comparison still holds.
    Tree* before = gallery->GetPreviousSibling();
    PhotoGalleryObject* edited = nullptr;
    Kernel::CPtr<EditGalleryCmd> command(Edit(document, gallery, [](PhotoGalleryObject& copy) {
        copy.GetImageSet()->GetImage(0)->SetCaption(u"Harbour at dawn");
    }, edited));
    EXPECT_EQ(FindGallery(document), edited);
    EXPECT_EQ(edited->GetPreviousSibling(), before);
    // Without a parent the replaced gallery is no longer the document's to free; the command has
    // it now.
    EXPECT_EQ(gallery->GetParent(), nullptr);
    EXPECT_TRUE(command->IsEditedInDocument());
    EXPECT_EQ(command->GetDescription(0), u"Edit Photo Gallery");

    // Taken from the original set, not the edited one, because Undo puts the original back and
    // would be the one to make its files again.
    const Written written(*gallery->GetImageSet());
    // Lets the clock move on, so that a file written again gets a later time; without the pause a
    // rewrite could carry the same time and go unnoticed.
    QThread::msleep(20);
    VCCmdStack* stack = document.GetCmdStack();
    ASSERT_TRUE(stack->Undo());
    EXPECT_EQ(FindGallery(document), gallery);
    EXPECT_FALSE(command->IsEditedInDocument());
    // Lets loading finish first, so that anything it might still write shows in the times read
    // next.
    gallery->GetImageSet()->WaitForLoad();
    const Written after(*gallery->GetImageSet());
    EXPECT_EQ(after.pictures, written.pictures);
    EXPECT_EQ(after.thumbs, written.thumbs);
    ASSERT_TRUE(stack->Redo());
    // Redo brings back the very object that Undo took out, not a new copy, so its pointer and its
    // caption are both unchanged.
    EXPECT_EQ(FindGallery(document), edited);
    EXPECT_EQ(edited->GetImageSet()->GetImage(0)->GetCaption(), u"Harbour at dawn");
    EXPECT_FALSE(stack->CanRedo());
}

TEST(EditGalleryCmdTest, UndoingAThumbnailShapeEditRewritesOnlyTheThumbnails)
{
    GalleryCacheRoot root;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    PhotoGalleryObject* gallery = PlaceGallery(document, root, 2);
    gallery->GetImageSet()->SetThumbAspect(false);
    // Brings the files in line with the shape just set, so that the original starts with
    // thumbnails of its own shape and the edit below really changes them.
    gallery->GetImageSet()->RegenerateImages(false, true, true);
    PhotoGalleryObject* edited = nullptr;
    Kernel::CPtr<EditGalleryCmd> command(Edit(document, gallery, [](PhotoGalleryObject& copy) {
        copy.GetImageSet()->SetThumbAspect(true);
    }, edited));
    // Taken after the edit and before Undo, so only what Undo itself writes can make a time later.
    const Written written(*gallery->GetImageSet());
    QThread::msleep(20);
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    const Written after(*gallery->GetImageSet());
    EXPECT_EQ(after.pictures, written.pictures);
    // Without this check an empty list would let the loop pass with no thumbnail compared.
    ASSERT_EQ(after.thumbs.size(), 2u);
    for (std::size_t i = 0; i < after.thumbs.size(); ++i)
        EXPECT_GT(after.thumbs[i], written.thumbs[i]) << i;
}

// The command frees the gallery that is out of the document (the leak
// checker sees the other case).
TEST(EditGalleryCmdTest, TheCommandOwnsTheGalleryOutOfTheDocument)
{
    GalleryCacheRoot root;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    PhotoGalleryObject* gallery = PlaceGallery(document, root, 1);
    PhotoGalleryObject* edited = nullptr;
    {
        // The block limits the test's own hold on the command. The stack drops it first, through
        // Clear, and the end of the block lets go of it while the document is still there.
        Kernel::CPtr<EditGalleryCmd> command(
            Edit(document, gallery, [](PhotoGalleryObject& copy) { copy.SetGalleryType(3); }, edited));
        ASSERT_TRUE(document.GetCmdStack()->Undo());
        // Dropping the undone step frees the edited copy.
        document.GetCmdStack()->Clear();
    }
    // From here on edited points to a freed object, so the checks use the original alone; its type
    // is still 0, while the copy's was set to 3.
    EXPECT_EQ(FindGallery(document), gallery);
    EXPECT_EQ(gallery->GetGalleryType(), 0);
}

// A duplicate is a gallery of its own: the same pictures' folder, a cache
// file of its own, and files no saved document needs yet.
TEST(GalleryDuplicateTest, ADuplicatedGalleryHasACacheFileOfItsOwn)
{
    GalleryCacheRoot root;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    PhotoGalleryObject* gallery = PlaceGallery(document, root, 2);
    Selection source(&document, gallery);
    Selection copies(&document);
    ASSERT_TRUE(ClipboardManager().DuplicateObjects(copies, source, &document));
    ASSERT_EQ(copies.GetCount(), 1);
    // The duplicate is left to the caller, so the test owns it. Declared after the fixture, it is
    // freed before the document it was made for.
    std::unique_ptr<DrawObject> copy(copies.GetAt(0));
    auto* duplicate = dynamic_cast<PhotoGalleryObject*>(copy.get());
    ASSERT_NE(duplicate, nullptr);
    EXPECT_EQ(duplicate->GetImageSet()->GetExportPath(), gallery->GetImageSet()->GetExportPath());
    EXPECT_NE(duplicate->GetImageSet()->GetCacheFile(), gallery->GetImageSet()->GetCacheFile());
    EXPECT_FALSE(duplicate->GetImageSet()->GetImage(0)->IsLoadedFromDocument());
}

// The parameter is the DeleteCacheFiles setting: false expects the files to stay and reopens the
// site, true expects them gone.
class GalleryReopenTest : public ::testing::TestWithParam<bool>
{
};

// Saved with an edit on the undo stack and reopened, the site has its
// gallery with every picture, thumbnail and the cache; unless the user
// asked for gallery files to go with the document.
TEST_P(GalleryReopenTest, ASavedSiteReopensWithItsGalleryFiles)
{
    const bool deleteFiles = GetParam();
    TempDir user;
    {
        // The block destroys this registry before the application's registry is pointed at the
        // same file.
        VCRegistry registry(0);
        ASSERT_TRUE(registry.Open(user.File("registry.txt")));
        ASSERT_TRUE(registry.Set(u"Misc", u"DeleteCacheFiles", deleteFiles ? 1 : 0));
    }
    // Done before the document is made, so that the setting holds for its whole life.
    VCAppRegistry::Instance()->SetFiles(user.File("registry.txt"), VCAppRegistry::DefaultInstallFile());
    GalleryCacheRoot root;
    const CString path(root.dir.File(QStringLiteral("site.tsy")));
    QStringList files;
    {
        // The block destroys the document at its end, and the files are looked at only after that,
        // when a deletion would have happened.
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        PhotoGalleryObject* gallery = PlaceGallery(document, root, 3);
        PhotoGalleryObject* edited = nullptr;
        Kernel::CPtr<EditGalleryCmd> command(Edit(document, gallery, [](PhotoGalleryObject& copy) {
            copy.GetImageSet()->GetImage(1)->SetCaption(u"Edited");
        }, edited));
        const CGalleryObject& set = *edited->GetImageSet();
        // Paths are kept as strings because the set goes with the document. Three photos give
        // three pictures and three thumbnails, and with the cache file added below that makes 7
        // paths.
        for (const CGalleryImage* image : set.GetImagesInOrder()) {
            files << set.GetExportFolder().ToQString() + image->GetExportFileName().ToQString()
                  << set.GetExportFolder().ToQString() + image->GetThumbFileName().ToQString();
        }
        files << set.GetCacheFile().ToQString();
        ASSERT_TRUE(document.OnSaveDocument(path));
    }
    for (const QString& file : files)
        EXPECT_EQ(QFileInfo::exists(file), !deleteFiles) << file.toStdString();
    if (!deleteFiles) {
        // A second fixture, so whatever is found comes from the saved file and the gallery files,
        // not from the first document's memory.
        DocumentFixture reader;
        DornelDoc& document = reader.GetDocument();
        ASSERT_TRUE(document.OnOpenDocument(path));
        PhotoGalleryObject* gallery = FindGallery(document);
        ASSERT_NE(gallery, nullptr);
        CGalleryObject& set = *gallery->GetImageSet();
        // Loading has to finish before the count, the captions and the cached state mean anything.
        set.WaitForLoad();
        ASSERT_EQ(set.GetImageCount(), 3);
        EXPECT_EQ(set.GetImagesInOrder()[1]->GetCaption(), u"Edited");
        for (const CGalleryImage* image : set.GetImagesInOrder())
            EXPECT_TRUE(image->IsCached());
        EXPECT_TRUE(gallery->IsLoadedFromDocument());
    }
    // There is one VCAppRegistry for the whole process; it goes back to the default files before
    // the temporary folder disappears, or later tests would read from there.
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

// Bool() runs the test twice, with false and with true.
INSTANTIATE_TEST_SUITE_P(KeepOrDelete, GalleryReopenTest, ::testing::Bool());

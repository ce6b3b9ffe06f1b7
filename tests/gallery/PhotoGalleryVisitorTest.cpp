// The gallery walks: every gallery's set reached in document order, the
// photo files listed (a shared one twice, embedded sets not at all), stale
// pictures written again before the site's files are gathered.
#include <gtest/gtest.h>

#include <QFile>

#include "document/DornelDoc.h"
#include "document/gallery/GallerySchemeColours.h"
#include "model/ColourScheme.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/FlashGalleryCacheVisitor.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/objects/PhotoGalleryVisitor.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "PhotoGalleryFixture.h"
#include "support/document/DocumentFixture.h"

namespace {

// Puts a gallery of 300 by 200 pixels on the layer of the page's spread. The layer takes the
// object, so the returned pointer is only for looking at it and is never deleted by the tests.
PhotoGalleryObject* Place(DornelDoc& document, int page)
{
    auto* gallery = new PhotoGalleryObject;
    gallery->FitToRect(CRect(0, 0, 300 * 750, 200 * 750), false);
    document.GetSpreadOfPage(page)->GetNextLayer()->AddObject(gallery, true);
    return gallery;
}

// Notes each set in the order the walk reaches it. Repeats are kept and nothing is cleared between
// walks, so each walk needs a new recorder. The pointers belong to the galleries and last no
// longer than the document.
class Recording : public PhotoGalleryVisitor
{
public:
    void VisitGallery(CGalleryObject& set) override { sets.push_back(&set); }
    std::vector<CGalleryObject*> sets;
};

} // namespace

// Two galleries share the first page and one is on a later page, so the expected list checks the
// order within a layer as well as across pages.
TEST(PhotoGalleryVisitorTest, EveryGallerysSetIsVisitedInDocumentOrder)
{
    GalleryCacheRoot root;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    PhotoGalleryObject* first = Place(document, 0);
    PhotoGalleryObject* second = Place(document, 0);
    PhotoGalleryObject* third = Place(document, 2);
    Recording walk;
    walk.VisitDocument(&document);
    EXPECT_EQ(walk.sets, (std::vector<CGalleryObject*>{first->GetImageSet(), second->GetImageSet(),
                                                       third->GetImageSet()}));
    // Reached as a plain drawable, a gallery is still a gallery.
    Recording plain;
    plain.VisitDrawObject(second);
    EXPECT_EQ(plain.sets, (std::vector<CGalleryObject*>{second->GetImageSet()}));
}

TEST(PhotoGalleryVisitorTest, TheFlashGalleriesSetsAreVisitedBesideTheJavaScriptOnes)
{
    GalleryCacheRoot root;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* flash = new FlashPhotoGalleryObject;
    flash->FitToRect(CRect(0, 0, 300 * 750, 200 * 750), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(flash, true);
    // The JavaScript gallery sits between the two Flash ones on the same layer. A walk that took
    // one kind after the other would give a different order.
    PhotoGalleryObject* script = Place(document, 0);
    auto* slides = new FlashSlideGalleryObject;
    slides->FitToRect(CRect(0, 0, 300 * 750, 200 * 750), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(slides, true);
    Recording walk;
    walk.VisitDocument(&document);
    EXPECT_EQ(walk.sets, (std::vector<CGalleryObject*>{flash->GetGalleryObject(), script->GetImageSet(),
                                                       slides->GetGalleryObject()}));
}

// Normalizing a site writes a Flash gallery's player files again from its
// images: an image added since shows in the new data file.
TEST(PhotoGalleryVisitorTest, NormalizingWritesTheFlashGalleriesFilesAgain)
{
    GalleryCacheRoot root;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* flash = new FlashPhotoGalleryObject;
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(flash, true);
    root.AddPhotos(flash->GetGalleryObject(), 1, {}, QSize(40, 30), &document);
    auto* slides = new FlashSlideGalleryObject;
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(slides, true);
    root.AddPhotos(slides->GetGalleryObject(), 1, {}, QSize(40, 30), &document);
    // Asking for the previews first gives both galleries their files, so that there are old names
    // to compare with.
    flash->GetPreviewUrl();
    slides->GetPreviewUrl(&document);
    const CString oldData = flash->GetParamFileName();
    const CString oldList = slides->GetGalleryFileName();
    // Added after the names were noted, so the second photo can get into the checked files only by
    // a later write.
    root.AddPhotos(flash->GetGalleryObject(), 1, {}, QSize(40, 30), &document);
    root.AddPhotos(slides->GetGalleryObject(), 1, {}, QSize(40, 30), &document);
    PhotoGalleryNormalizeVisitor walk;
    walk.VisitDocument(&document);
    // Writing again gives the file a new name, so an unchanged name would mean that the walk had
    // skipped the gallery.
    EXPECT_NE(flash->GetParamFileName(), oldData);
    EXPECT_NE(slides->GetGalleryFileName(), oldList);
    // Gives -1 when the file cannot be opened, which keeps a missing file apart from one without
    // the element.
    auto countIn = [](const CString& path, const char* element) {
        QFile file(path.ToQString());
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count(element)) : -1;
    };
    // One photo from before the preview and one from after it. The space after the element name
    // keeps longer names with the same beginning out of the count.
    EXPECT_EQ(countIn(flash->GetParamFilePath(), "<slideNode "), 2);
    EXPECT_EQ(countIn(slides->GetGalleryFilePath(), "<img "), 2);
}

// A change of the scheme's colours reaches the slide shows' parameter
// files through the document, for the keys that follow the scheme.
TEST(PhotoGalleryVisitorTest, SchemeColoursReachTheSlideShowsThroughTheDocument)
{
    // The colour callback is shared by the whole process, so it is taken out again even when an
    // ASSERT leaves the test early. Being declared first, it is destroyed last, after the document
    // and its galleries.
    struct Installed
    {
        Installed() { GallerySchemeColours::Install(&PhotoGallerySchemeColourVisitor::ApplyTo); }
        ~Installed() { GallerySchemeColours::Install({}); }
    } installed;
    GalleryCacheRoot root;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    VorelGDI::CRGBColour green(0, 200, 0);
    // Green 200 is c8 in hexadecimal, which makes this colour 0x00c800 in the parameter file.
    scheme->SetColour(1, &green);
    document.SetColourScheme(scheme.get(), 1);
    auto* slides = new FlashSlideGalleryObject;
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(slides, true);
    slides->GetGalleryObject()->Init(&document);
    // The key's own default is 0xffffff, so finding the green later proves that the scheme's
    // colour replaced it.
    slides->GetParamTemplate().SetText(CString(u"<nativeParams contentAreaBackgroundColor=\"[{CONTENT_BKGRNDCOL|Content "
                                               u"Background Colour|0xffffff||}]\"/>"));
    // Ties the template's only key, at index 0, to scheme colour 1, the one set to green above.
    slides->SetColourSlot(0, 1);
    // The test never calls the visitor itself. This update of the document has to reach the
    // installed callback, which then passes the colours on to the slide show.
    document.UpdateAllViews(nullptr, 21, nullptr);
    QFile file(slides->GetParamFilePath().ToQString());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("contentAreaBackgroundColor=\"0x00c800\""));
    // A key that follows the scheme holds the scheme's colour from now on.
    EXPECT_EQ(slides->GetParamTemplate().GetValue(CString(u"CONTENT_BKGRNDCOL")), CString(u"0x00c800"));
}

// A support upload takes each gallery's image cache and a slide show's
// parameter file; files that are not there are left out.
TEST(PhotoGalleryVisitorTest, TheCacheWalkListsTheGalleriesCacheFilesThatExist)
{
    GalleryCacheRoot root;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* flash = new FlashPhotoGalleryObject;
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(flash, true);
    root.AddPhotos(flash->GetGalleryObject(), 1, {}, QSize(40, 30), &document);
    auto* slides = new FlashSlideGalleryObject;
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(slides, true);
    root.AddPhotos(slides->GetGalleryObject(), 1, {}, QSize(40, 30), &document);
    // Writes the slide show's parameter file, without which the walk would list only its image
    // cache.
    slides->GetPreviewUrl(&document);
    PhotoGalleryObject* script = Place(document, 0);
    root.AddPhotos(*script, 1, {}, QSize(40, 30), &document);
    // A gallery without photos has no cache file on disk, so it must add nothing to the list, not
    // even an empty path.
    auto* empty = new FlashPhotoGalleryObject;
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(empty, true);
    // The walk lists only files that exist, so the caches of the three filled sets are closed
    // before it runs.
    for (CGalleryObject* set : {flash->GetGalleryObject(), slides->GetGalleryObject(), script->GetImageSet()})
        set->CloseCache(false);
    FlashGalleryCacheVisitor walk;
    walk.VisitDocument(&document);
    // Paths come in document order, and a slide show's image cache comes before its parameter
    // file.
    EXPECT_EQ(walk.GetPaths(), (std::vector<CString>{flash->GetGalleryObject()->GetCacheFile(),
                                                     slides->GetGalleryObject()->GetCacheFile(),
                                                     slides->GetParamFilePath(), script->GetImageSet()->GetCacheFile()}));
}

// The list has one entry for each use of a photo and is not reduced to distinct paths. Three
// galleries hold the same file, but the third is embedded, so two entries are left.
TEST(PhotoGalleryVisitorTest, TheNamesListAFileOfTwoGalleriesTwiceAndNoneOfAnEmbeddedSet)
{
    GalleryCacheRoot root;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    for (int i = 0; i < 3; ++i) {
        PhotoGalleryObject* gallery = Place(document, 0);
        gallery->GetImageSet()->Init(nullptr);
        gallery->GetImageSet()->InsertImage(std::make_unique<CGalleryImage>(nullptr, u"/photos/shared.jpg", 1, 1));
        // Only the last of the three galleries is embedded.
        gallery->GetImageSet()->SetEmbed(i == 2);
    }
    PhotoGalleryNameVisitor names;
    names.VisitDocument(&document);
    EXPECT_EQ(names.GetNames(), (std::vector<CString>{u"/photos/shared.jpg", u"/photos/shared.jpg"}));
}

TEST(PhotoGalleryVisitorTest, NormalizingWritesAgainOnlyThePicturesThatAreStale)
{
    GalleryCacheRoot root;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    PhotoGalleryObject* gallery = Place(document, 0);
    root.AddPhotos(*gallery, 2);
    CGalleryObject& set = *gallery->GetImageSet();
    // The folder already ends with its separator, so the file name is joined on directly.
    const QString lost = set.GetExportFolder().ToQString() + set.GetImage(1)->GetExportFileName().ToQString();
    // Removing the second picture makes it stale while the first stays good. The test stops here
    // if the file was never there, since its return would then prove nothing.
    ASSERT_TRUE(QFile::remove(lost));
    PhotoGalleryNormalizeVisitor normalize;
    normalize.VisitDocument(&document);
    // Looks only at the export and thumbnail bits, as other flags have no bearing on whether the
    // intact picture would be written again.
    EXPECT_EQ(set.GetImage(0)->GetRegenFlags() & (CGalleryImage::kRegenerateExport | CGalleryImage::kRegenerateThumb),
              0);
    // The picture may still be in the making when the walk returns, so the file is looked for only
    // after the set has finished.
    set.WaitForLoad();
    EXPECT_TRUE(QFile::exists(lost));
    EXPECT_FALSE(set.GetImage(1)->IsExportStale(set.GetExportPath(), false));
}

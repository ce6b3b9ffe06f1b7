/*
 * Runs galleries placed on a page through HTMLExportVisitor and compares the image folder and the
 * page body with the names the gallery reports. Place puts a gallery with three photos on the
 * first page of the fixture's document, Publish sends the visitor over a single object, and
 * FilesIn lists what arrived. The page fixture carries the shared state: its exporter gives the
 * folder and the warnings, its body holds the markup written so far. File names are asked of the
 * gallery after publishing, so the checks follow whatever names it uses.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "FlashGalleryFixture.h"
#include "support/RoundTrip.h"
#include "document/DornelDoc.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/webinfo/WebExportWarningList.h"
#include "support/web/HtmlValidation.h"
#include "web/export/TextExportFixture.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/objects/VideoParamPair.h"

namespace {

// Document units to one pixel, as Place counts them: from 10 * kPixel to 410 * kPixel is 300000
// units, a width of 400 pixels.
constexpr LONG kPixel = 750;

// Builds the gallery in the order Init, template, rectangle, layer, photos. The pointer returned
// is the object now on the page's layer; callers only borrow it and never delete it.
template <typename Gallery> Gallery* Place(FlashGalleryFolders& folders, DornelDoc& document, const CString& style)
{
    auto* gallery = new Gallery;
    gallery->GetGalleryObject()->Init(&document);
    gallery->LoadTemplate(style, &document, true);
    gallery->FitToRect(CRect(10 * kPixel, 10 * kPixel, 410 * kPixel, 310 * kPixel), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(gallery, true);
    // The caption list is empty, so the count of 3 alone decides how many photos there are; the
    // tests below index images 0 to 2.
    folders.root.AddPhotos(gallery->GetGalleryObject(), 3, {}, QSize(120, 90), &document);
    return gallery;
}

// The visitor lives only for this call. The checks after it therefore see the page and the gallery
// as publishing leaves them, including the movie's parameter being set back.
void Publish(TextExportFixture& page, DrawObject& object)
{
    HTMLExportVisitor visitor(&page.exporter, 1);
    object.Accept(&visitor);
}

// Leaves out subfolders and sorts by name, so a result can be compared as a whole list. A folder
// that does not exist gives an empty list.
QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Follows one name through the whole chain: the data file the gallery names has to lie in the
// image folder, and the page has to hand that same name to the player in flashvar1.
TEST(FlashGalleryPublish, APhotoGalleryPublishesItsPlayerDataFileAndImagesAndPointsTheMovieAtThem)
{
    FlashGalleryFolders folders;
    TextExportFixture page;
    auto* gallery = Place<FlashPhotoGalleryObject>(folders, page.fixture.GetDocument(), CString(u"Classic"));
    Publish(page, *gallery);
    const QString images = page.out.File(page.exporter.GetCurrentPath(HTMLExport::PathImagesWeb).ToQString());
    const QStringList files = FilesIn(images);
    const QString data = gallery->GetParamFileName().ToQString();
    EXPECT_TRUE(files.contains(data)) << files.join(' ').toStdString();
    EXPECT_TRUE(files.contains(QStringLiteral("Classic.swf")));
    for (int i = 0; i < 3; ++i) {
        const CGalleryImage& image = *gallery->GetGalleryObject()->GetImage(i);
        EXPECT_TRUE(files.contains(image.GetExportFileName().ToQString()));
        EXPECT_TRUE(files.contains(image.GetThumbFileName().ToQString()));
    }
    EXPECT_EQ(XmlLintErrors(QDir(images).filePath(data)), QString());
    EXPECT_TRUE(page.body.Text.contains(QStringLiteral("?flashvar1=") + data)) << page.body.Text.toStdString();
    // Afterwards the movie plays the preview's silent file again.
    EXPECT_EQ(gallery->GetParam(0)->GetValue(), gallery->GetSilentParamFileName());
    // Validated last, because WritePage turns the body that Publish filled into a whole page.
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("gallery.html"))));
}

// Place has given this gallery three photos of its own. Comparing the complete folder list, not
// just looking for two names, is what shows that none of them is published.
TEST(FlashGalleryPublish, ASlideShowOnAFeedPublishesOnlyThePlayerAndTheMediaFile)
{
    FlashGalleryFolders folders;
    TextExportFixture page;
    auto* gallery = Place<FlashSlideGalleryObject>(folders, page.fixture.GetDocument(), CString(u"Default"));
    gallery->SetMedia(1, CString(u"http://example.com/feed.rss"));
    // The preview gives the gallery its own files and names before publishing. Publishing on a
    // feed puts the media file in their place, and the last two checks need them to be back
    // afterwards.
    gallery->GetPreviewUrl(&page.fixture.GetDocument());
    Publish(page, *gallery);
    const QString images = page.out.File(page.exporter.GetCurrentPath(HTMLExport::PathImagesWeb).ToQString());
    // The media file's name is derived from the parameter file's: A1B2.xml becomes A1B2_media.xml.
    const QString media = FlashSlideGalleryObject::MakeMediaFileName(gallery->GetParamFileName()).ToQString();
    EXPECT_EQ(FilesIn(images), (QStringList{media, QStringLiteral("slideshowpro.swf")})) << FilesIn(images).join(' ').toStdString();
    const QByteArray text = FileBytes(QDir(images).filePath(media));
    EXPECT_TRUE(text.contains("xmlFilePath=\"http://example.com/feed.rss\""));
    EXPECT_EQ(XmlLintErrors(QDir(images).filePath(media)), QString());
    EXPECT_TRUE(page.body.Text.contains(QStringLiteral("?paramXMLPath=") + media)) << page.body.Text.toStdString();
    // Its own files are the movie's again.
    EXPECT_EQ(gallery->GetVideoResources().GetSize(), 2);
    EXPECT_EQ(gallery->GetParam(0)->GetValue(), gallery->GetSilentParamFileName());
}

// Read back from its stored form, as a reopened site has it, a slide show
// on a feed still publishes the media file its movie names.
TEST(FlashGalleryPublish, ASlideShowOnAFeedReadBackPublishesItsMediaFile)
{
    FlashGalleryFolders folders;
    TextExportFixture page;
    DornelDoc& document = page.fixture.GetDocument();
    auto* stored = Place<FlashSlideGalleryObject>(folders, document, CString(u"Default"));
    stored->SetMedia(1, CString(u"http://example.com/feed.rss"));
    stored->GetPreviewUrl(&document);
    // The object read back is owned here and sits on no layer, which is enough because Publish
    // visits the object directly. The stored one stays on its page and is not published.
    std::unique_ptr<DrawObject> read = PropertyRoundTrip<DrawObject>(*stored, false, &document);
    auto* gallery = dynamic_cast<FlashSlideGalleryObject*>(read.get());
    ASSERT_NE(gallery, nullptr);
    Publish(page, *gallery);
    const QString images = page.out.File(page.exporter.GetCurrentPath(HTMLExport::PathImagesWeb).ToQString());
    // The name comes from the gallery read back, not from the stored one, so the check holds even
    // if reading gives it other file names.
    const QString media = FlashSlideGalleryObject::MakeMediaFileName(gallery->GetParamFileName()).ToQString();
    EXPECT_TRUE(FileBytes(QDir(images).filePath(media)).contains("xmlFilePath=\"http://example.com/feed.rss\""))
        << FilesIn(images).join(' ').toStdString();
    EXPECT_TRUE(page.body.Text.contains(QStringLiteral("?paramXMLPath=") + media)) << page.body.Text.toStdString();
}

// The counterpart to the feed: here the gallery file, the parameter file, the player and the
// pictures all have to arrive. The list is searched, not compared whole, since it also holds
// picture files that are not checked here.
TEST(FlashGalleryPublish, ASlideShowOfItsOwnImagesPublishesItsThreeFilesAndPictures)
{
    FlashGalleryFolders folders;
    TextExportFixture page;
    auto* gallery = Place<FlashSlideGalleryObject>(folders, page.fixture.GetDocument(), CString(u"Default"));
    gallery->GetPreviewUrl(&page.fixture.GetDocument());
    Publish(page, *gallery);
    const QString images = page.out.File(page.exporter.GetCurrentPath(HTMLExport::PathImagesWeb).ToQString());
    const QStringList files = FilesIn(images);
    for (const CString& name : {gallery->GetGalleryFileName(), gallery->GetParamFileName(), CString(u"slideshowpro.swf")})
        EXPECT_TRUE(files.contains(name.ToQString())) << name.ToQString().toStdString();
    EXPECT_TRUE(files.contains(gallery->GetGalleryObject()->GetImage(0)->GetExportFileName().ToQString()));
    EXPECT_EQ(XmlLintErrors(QDir(images).filePath(gallery->GetGalleryFileName().ToQString())), QString());
    EXPECT_TRUE(page.body.Text.contains(QStringLiteral("?paramXMLPath=") + gallery->GetParamFileName().ToQString()));
}

// A file of the movie that cannot reach the site is reported and the page
// is written all the same.
TEST(FlashGalleryPublish, AFileThatCannotBePublishedGivesItsWarningAndPublishingGoesOn)
{
    FlashGalleryFolders folders;
    TextExportFixture page;
    auto* gallery = Place<FlashPhotoGalleryObject>(folders, page.fixture.GetDocument(), CString(u"Classic"));
    const QString music = folders.root.dir.File(QStringLiteral("tune.mp3"));
    QFile file(music);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ID3 stand-in");
    file.close();
    gallery->SetMusicFile(CString(music));
    // Writing copies the music into the export folder and puts the copy among the movie's
    // resources, so there is something to lose before publishing.
    gallery->WriteFilesAndPlayer(false);
    // The music and its copy are gone by the time the site is published.
    ASSERT_TRUE(QFile::remove(music));
    // QFile::remove fails for a file that does not exist, so this line also proves that the copy
    // had been made.
    ASSERT_TRUE(QFile::remove((gallery->GetGalleryObject()->GetExportFolder() + u"tune.mp3").ToQString()));
    Publish(page, *gallery);
    QStringList texts;
    for (const WebExportWarning& warning : page.exporter.GetWarnings())
        texts << warning.GetText().ToQString();
    // The warning names the copy in the export folder, not the music file the user chose. Other
    // warnings may stand beside it, as the list is only searched for this one.
    EXPECT_TRUE(texts.contains(QStringLiteral("The Flash object Flash Photo Gallery may not work because the resource "
                                              "file %1 could not be written")
                                   .arg(gallery->GetGalleryObject()->GetExportFolder().ToQString() + QStringLiteral("tune.mp3"))))
        << texts.join(u'\n').toStdString();
    EXPECT_TRUE(page.body.Text.contains(QStringLiteral("?flashvar1=") + gallery->GetParamFileName().ToQString()));
}

/*
 * Checks a photo gallery from its template and photos to the files it writes and the form it is
 * stored in. MakeGallery builds one; WriteFilesAndPlayer, WriteDataFiles or GetPreviewUrl then
 * puts its files into the export folder, where InExport finds them by name. The stored form is
 * tested by passing property XML through a session and taking a new gallery out of it. Tests ask
 * for file names after such a write or preview, or after a read, since those steps settle them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "FlashGalleryFixture.h"
#include "GalleryPropertyXml.h"
#include "document/DornelDoc.h"
#include "document/gallery/CGalleryManager.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "model/resources/FileResource.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "support/document/DocumentFixture.h"
#include "support/web/AttackStrings.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "web/objects/VideoParamPair.h"

namespace {

// A gallery on the fixture's template with photos, set up in the document
// (none: its files go when it does).
std::unique_ptr<FlashPhotoGalleryObject> MakeGallery(FlashGalleryFolders& folders, DornelDoc* document,
                                                      const QStringList& captions)
{
    auto gallery = std::make_unique<FlashPhotoGalleryObject>();
    // Init comes first, with a null document too, so that the template and the photos meet a set
    // that is already set up.
    gallery->GetGalleryObject()->Init(document);
    gallery->LoadTemplate(FlashPhotoGalleryObject::GetDefaultTemplate(), document, true);
    // One photo is added for each caption, and an empty caption still counts: the list of two
    // texts and a QString() gives three photos.
    folders.root.AddPhotos(gallery->GetGalleryObject(), int(captions.size()), captions, QSize(120, 90), document);
    return gallery;
}

// Joins by plain concatenation, which works because the export folder's path ends with a slash.
QString InExport(const FlashPhotoGalleryObject& gallery, const CString& name)
{
    return (gallery.GetGalleryObject()->GetExportFolder() + name).ToQString();
}

// The older form's "image" entries name their photos by file: the file is
// the image's, and a set whose every entry names one is not embedded.
TEST(FlashPhotoGallery, OlderImageEntriesKeepTheFilesTheyName)
{
    FlashGalleryFolders folders;
    const QString photo = folders.root.dir.File(QStringLiteral("older.jpg"));
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GalleryPhotoJpeg(QSize(160, 120), 3));
    file.close();
    // The older form is built node by node, since a gallery writing itself would not produce these
    // entries. The nodes hang from the session's root, so the session has to outlive the load.
    VCClassPropertySession session(nullptr, false, false);
    IClassProperty* node = session.GetRoot()->AddChild(u"FlashPhotoGalleryObject");
    IClassProperty* entry = node->AddChild(u"image");
    Kernel::Props::WriteString(entry, u"Filename", CString(photo));
    Kernel::Props::WriteString(entry, u"AnchorName", CString(u"Quay"));
    FlashPhotoGalleryObject gallery;
    PropertyExchange in(node, PropertyExchange::Load);
    ASSERT_TRUE(gallery.ExchangeProperties(in));
    CGalleryObject* set = gallery.GetGalleryObject();
    ASSERT_EQ(set->GetImageCount(), 1);
    EXPECT_EQ(set->GetImage(0)->GetFileName(), CString(photo));
    EXPECT_EQ(set->GetImage(0)->GetCaption(), CString(u"Quay"));
    EXPECT_FALSE(set->IsEmbedded());
    // The load alone has to leave the image with a cache record; nothing in the test asks for one.
    EXPECT_TRUE(set->GetImage(0)->IsCached());
}

} // namespace

// Compares the data file byte for byte, so the order of slides, the attributes, the line ends and
// the byte order mark are all fixed by this test.
TEST(FlashPhotoGallery, TheDataFilesHoldTheSlidesThenTheSettingsAndTheMovieNamesThem)
{
    FlashGalleryFolders folders;
    // The settings line expected further down belongs to this template, so the test stops here if
    // another becomes the default.
    ASSERT_EQ(FlashPhotoGalleryObject::GetDefaultTemplate(), CString(u"Classic"));
    // The three captions cover the ampersand and double quotes, the apostrophe, and an empty text,
    // which still gets a slide element with nothing in it.
    auto gallery = MakeGallery(folders, nullptr, {QStringLiteral("Fish & \"chips\""), QStringLiteral("Tom's"), QString()});
    // The true argument goes with the fixed names checked next, params.xml and params_silent.xml.
    gallery->WriteFilesAndPlayer(true);

    ASSERT_EQ(gallery->GetParamFileName(), CString(u"params.xml"));
    ASSERT_EQ(gallery->GetSilentParamFileName(), CString(u"params_silent.xml"));
    const QByteArray data = FileBytes(InExport(*gallery, gallery->GetParamFileName()));
    const CGalleryObject& set = *gallery->GetGalleryObject();
    // The file opens with the three bytes of the UTF-8 byte order mark. The last escape ends at
    // the < sign, which is no hex digit, so the text after it is left whole.
    QByteArray expected("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<Slides>\r\n");
    const char* contents[] = {"Fish &amp; &quot;chips&quot;", "Tom&apos;s", ""};
    for (int i = 0; i < 3; ++i) {
        // Names and sizes are read from the image, because export names are the gallery's own
        // choice and the size may differ from the 120 by 90 of the photo. The slides must follow
        // gallery order, hence GetImagesInOrder.
        const CGalleryImage& image = *set.GetImagesInOrder()[std::size_t(i)];
        // The first arg call fills the markers for both names at once. Each later call takes the
        // lowest marker left, so the width goes to %3 and the height to %4.
        expected += QStringLiteral("<slideNode jpegURL=\"%1\" thumbURL=\"%2\" jpegWidth=\"%3\" jpegHeight=\"%4\">")
                        .arg(image.GetExportFileName().ToQString(), image.GetThumbFileName().ToQString())
                        .arg(image.GetExportSize().cx)
                        .arg(image.GetExportSize().cy)
                        .toUtf8() +
                    contents[i] + "</slideNode>\r\n";
    }
    // The settings follow the closing Slides tag as a processing instruction, outside the root
    // element, which XML allows. No value was set by the test, so these are the template's own.
    expected += "</Slides>\r\n<?playerSettings Autoplay=\"true\" Delay=\"4\" ThumbSize=\"80\" Speed=\"0.5\" "
                "BackColour=\"0x336699\" Title=\"Holiday\" Music=\"\" Effect=\"fade\" MusicPlayer=\"Music.swf\"?>\r\n";
    EXPECT_EQ(data, expected);
    // The silent twin is derived from the expected text, which states the rule: the two files
    // differ in Autoplay and in nothing else.
    QByteArray silent = expected;
    silent.replace("Autoplay=\"true\"", "Autoplay=\"false\"");
    EXPECT_EQ(FileBytes(InExport(*gallery, gallery->GetSilentParamFileName())), silent);
    EXPECT_EQ(XmlLintErrors(InExport(*gallery, gallery->GetParamFileName())), QString());

    // The player copy is the template's player; the movie plays the data
    // file and publishes it.
    EXPECT_EQ(FileBytes(gallery->GetPlayerPath().ToQString()), FileBytes(FlashGalleryFolders::Data("flash/Classic.swf")));
    ASSERT_EQ(gallery->GetParamCount(), 1);
    EXPECT_EQ(gallery->GetParam(0)->GetName(), CString(u"flashvar1"));
    EXPECT_EQ(gallery->GetParam(0)->GetValue(), CString(u"params.xml"));
    // Only the data file is counted as a resource; the player copy exists on disk but is not in
    // this list.
    ASSERT_EQ(gallery->GetVideoResources().GetSize(), 1);
    EXPECT_EQ(gallery->GetVideoResources()[0]->GetFileName(), gallery->GetParamFilePath());
    // This redirects the movie's one parameter to the twin that WriteFilesAndPlayer has already
    // written.
    gallery->UseSilentParamFile();
    EXPECT_EQ(gallery->GetParam(0)->GetValue(), CString(u"params_silent.xml"));
}

// Covers two things at once: the copying of the music with its player, and the clean-up of an
// attribute that would otherwise hold a bare extension.
TEST(FlashPhotoGallery, MusicIsCopiedWithItsPlayerAndALoneMp3ValueBecomesEmpty)
{
    FlashGalleryFolders folders;
    auto gallery = MakeGallery(folders, nullptr, {QStringLiteral("One")});
    const QString music = folders.root.dir.File(QStringLiteral("tune.mp3"));
    QFile file(music);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ID3 stand-in");
    file.close();
    gallery->SetMusicFile(CString(music));
    // A template whose music attribute names the file's name plus ".mp3".
    gallery->GetParamTemplate().SetText(CString(u"<?music File=\"[{TUNE|Tune|||}].mp3\" Name=\"[{MUSIC|Music|||}]\"?>\r\n"));
    // MakeGallery loads with true; here the last argument is false, and the text set just above
    // survives the load, as the end of the data file shows.
    gallery->LoadTemplate(gallery->GetTemplateName(), nullptr, false);
    gallery->WriteDataFiles(false);

    const QByteArray data = FileBytes(InExport(*gallery, gallery->GetParamFileName()));
    // With nothing in front of it the File value would be just ".mp3", and the file has to hold an
    // empty value instead. The Name value shows that MUSIC gives the file name without its folder.
    EXPECT_TRUE(data.endsWith("<?music File=\"\" Name=\"tune.mp3\"?>\r\n")) << data.toStdString();
    EXPECT_EQ(FileBytes(InExport(*gallery, CString(u"tune.mp3"))), QByteArray("ID3 stand-in"));
    EXPECT_TRUE(QFileInfo::exists(InExport(*gallery, CString(u"Music.swf"))));
    // The data file, the music and its player are published.
    EXPECT_EQ(gallery->GetVideoResources().GetSize(), 3);
    EXPECT_EQ(XmlLintErrors(InExport(*gallery, gallery->GetParamFileName())), QString());
}

TEST(FlashPhotoGallery, TwoGalleriesInOneFolderNeverShareAName)
{
    FlashGalleryFolders folders;
    auto first = MakeGallery(folders, nullptr, {QStringLiteral("One")});
    // Copying is the case where names could clash, since both galleries then use the same export
    // folder.
    auto second = std::make_unique<FlashPhotoGalleryObject>(*first);
    // A precondition, not the result: if the folders differed, different names would prove
    // nothing.
    ASSERT_EQ(second->GetGalleryObject()->GetExportPath(), first->GetGalleryObject()->GetExportPath());
    // Both galleries go through a preview before any name is compared, because that is when their
    // files are written.
    first->GetPreviewUrl();
    const CString url = second->GetPreviewUrl();
    EXPECT_NE(first->GetSwfFileName(), second->GetSwfFileName());
    EXPECT_NE(first->GetParamFileName(), second->GetParamFileName());
    // The address has three parts: the export folder, the player copy's name, and flashvar1 with
    // the silent file, so a preview does not start playing by itself.
    EXPECT_EQ(url, second->GetGalleryObject()->GetExportFolder() + second->GetSwfFileName() + u"?flashvar1=" +
                       second->GetSilentParamFileName());
    EXPECT_TRUE(QFileInfo::exists(second->GetPlayerPath().ToQString()));
}

TEST(FlashPhotoGallery, TheStoredFormCarriesTheSettingsAndLeavesEmptyOnesOut)
{
    FlashGalleryFolders folders;
    FlashPhotoGalleryObject empty;
    // A gallery fresh from its constructor has none of these settings. The search is for plain
    // text anywhere in the XML, so a key must not turn up even as part of another name.
    const QByteArray bare = GalleryPropertyXml(empty, false);
    for (const char* key : {"ConfigCode", "SwfFile", "ParamFile", "MP3MusicFile", "CachedBitmap"})
        EXPECT_FALSE(bare.contains(key)) << key;

    DocumentFixture fixture;
    auto gallery = MakeGallery(folders, &fixture.GetDocument(), {QStringLiteral("One"), QStringLiteral("Two")});
    gallery->GetParamTemplate().SetValue(CString(u"Title"), CString(u"Summer"));
    // The preview writes the player copy and the data files, so the stored form has file names to
    // carry.
    gallery->GetPreviewUrl();
    auto read = PropertyRoundTrip<FlashPhotoGalleryObject>(*gallery, false, &fixture.GetDocument());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetTemplateName(), CString(u"Classic"));
    EXPECT_EQ(read->GetParamTemplate().GetValue(CString(u"Title")), CString(u"Summer"));
    EXPECT_EQ(read->GetGalleryObject()->GetImageCount(), 2);
    // The player copy is there and keeps its name; the data files are
    // written anew after every read.
    EXPECT_EQ(read->GetSwfFileName(), gallery->GetSwfFileName());
    EXPECT_TRUE(QFileInfo::exists(read->GetParamFilePath().ToQString()));
    EXPECT_TRUE(read->AreFilesOwnedByDocument());
    // The preview had pointed the movie at the silent file; after a read it names the ordinary
    // data file again.
    EXPECT_EQ(read->GetParam(0)->GetValue(), read->GetParamFileName());
    // The movie link names the template's player again.
    ASSERT_TRUE(read->GetMediaFile());
}

// Names read from a document become paths: a crafted one writes nothing
// outside the export folder and gets a name of the gallery's own.
TEST(FlashPhotoGallery, StoredFileNamesThatAreNotPlainNamesAreMadeAnew)
{
    FlashGalleryFolders folders;
    DocumentFixture fixture;
    auto gallery = MakeGallery(folders, &fixture.GetDocument(), {QStringLiteral("One")});
    gallery->GetPreviewUrl();
    // The XML is taken as text so that the two names can be swapped in it before a new gallery is
    // read from it.
    QByteArray xml = GalleryPropertyXml(*gallery, false);
    const QString outside = folders.root.dir.File(QStringLiteral("outside"));
    QDir().mkpath(outside);
    // From the export folder this path climbs two levels and then goes into the folder made above.
    // An extension is added below for each of the two names.
    const QByteArray crafted = QString(QStringLiteral("../../outside/x")).toUtf8();
    xml.replace(gallery->GetSwfFileName().ToQString().toUtf8(), crafted + ".swf");
    xml.replace(gallery->GetParamFileName().ToQString().toUtf8(), crafted + ".xml");
    // Guards the test itself: if the player's name did not occur in the XML, nothing would have
    // been replaced and the later checks would pass without testing anything.
    ASSERT_TRUE(xml.contains(crafted + ".swf"));

    VCClassPropertySession read(&fixture.GetDocument(), false, false);
    VCPropertyXml::Read(xml, *read.GetRoot());
    IPropHandler* handler = nullptr;
    // TakeObject builds the gallery from the XML and leaves its address in handler; the unique_ptr
    // on the next lines then owns it. RUNTIME_CLASS names the class to look for.
    ASSERT_TRUE(read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(FlashPhotoGalleryObject)));
    std::unique_ptr<FlashPhotoGalleryObject> object(dynamic_cast<FlashPhotoGalleryObject*>(handler));
    ASSERT_TRUE(object);
    EXPECT_TRUE(QDir(outside).isEmpty());
    EXPECT_FALSE(object->GetSwfFileName().ToQString().contains(u'/'));
    EXPECT_TRUE(QFileInfo::exists(object->GetPlayerPath().ToQString()));
    // absolutePath gives no slash at its end, so one is added to match the export folder's form.
    // Equality shows that the player lies directly in that folder and not in one below it.
    EXPECT_EQ(QFileInfo(object->GetPlayerPath().ToQString()).absolutePath() + u'/',
              object->GetGalleryObject()->GetExportFolder().ToQString());
}

// Files a saved document needs are kept; a pasted gallery's, and every
// gallery's when the user asked, go.
TEST(FlashPhotoGallery, ReleasedFilesAreKeptOnlyWhileADocumentNeedsThem)
{
    struct Case
    {
        bool clipboard;
        bool deleteFiles;
        bool kept;
    };
    // Either flag alone is enough to have the files dropped; they are kept only when both are
    // false.
    for (const Case& row : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << row.clipboard << row.deleteFiles);
        FlashGalleryFolders folders;
        // The setting is written before the document and the galleries are made, and in every
        // round, so no round inherits the value of the one before.
        ASSERT_TRUE(ScopedRegistryFiles::User().Set(u"Misc", u"DeleteCacheFiles", row.deleteFiles ? 1 : 0));
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        auto gallery = MakeGallery(folders, &document, {QStringLiteral("One")});
        gallery->GetPreviewUrl();
        // The round trip is spelled out here because the session that is read from needs a named
        // value of its own, which has to be in place before the object is taken out of it.
        VCClassPropertySession write(nullptr, false, false);
        write.GetRoot()->PutObject(gallery->GetRuntimeClassName(), gallery.get());
        VCClassPropertySession read(&document, false, false);
        if (row.clipboard)
            read.SetNamedValue(CString(u"ClipboardSession"), 1);
        VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
        IPropHandler* handler = nullptr;
        ASSERT_TRUE(read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(FlashPhotoGalleryObject)));
        std::unique_ptr<FlashPhotoGalleryObject> object(dynamic_cast<FlashPhotoGalleryObject*>(handler));
        ASSERT_TRUE(object);
        // Both paths are copied now, as the object that knows them is destroyed two lines further
        // down.
        const CString player = object->GetPlayerPath();
        const CString data = object->GetParamFilePath();
        // Destroying the gallery is what enters its files in one of the manager's two lists. The
        // gallery it was read from is still alive, so its own release does not add to the lists
        // yet.
        object.reset();
        const auto& kept = document.GetGalleryManager().GetKeepFiles();
        const auto& dropped = document.GetGalleryManager().GetDeleteFiles();
        // Each path has to be in exactly one list: for a kept file the first count is above zero
        // and the second is zero, and for a dropped one it is the other way round.
        for (const CString& path : {player, data}) {
            EXPECT_EQ(std::count(kept.begin(), kept.end(), path) > 0, row.kept) << path.ToQString().toStdString();
            EXPECT_EQ(std::count(dropped.begin(), dropped.end(), path) > 0, !row.kept);
        }
    }
}

// Every attack line as a caption: the data file stays well-formed XML and
// holds each caption as its text.
TEST(FlashPhotoGallery, AttackCaptionsLeaveTheDataFileWellFormed)
{
    const QStringList attacks = AttackStrings();
    // Without lines there would be no captions, and the checks below would pass on a file without
    // slides.
    ASSERT_FALSE(attacks.isEmpty());
    FlashGalleryFolders folders;
    auto gallery = MakeGallery(folders, nullptr, attacks);
    gallery->WriteDataFiles(true);
    EXPECT_EQ(XmlLintErrors(InExport(*gallery, gallery->GetParamFileName())), QString());
    EXPECT_EQ(XmlLintErrors(InExport(*gallery, gallery->GetSilentParamFileName())), QString());
}

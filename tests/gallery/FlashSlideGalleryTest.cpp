/*
 * Checks a slide gallery's settings, the XML files it writes for its player and its stored form.
 * Three kinds of file are involved: the gallery file lists albums and images, the parameter file
 * points at it, with a silent twin for previews, and a media parameter file points at a feed
 * instead. MakeSlideGallery builds the gallery, a write call fills the export folder, and
 * ExportFile reads the result back. ReadXml covers the way in from stored XML. As repeated writes
 * with fixed names replace the same file, each result is read before the next write.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "FlashGalleryFixture.h"
#include "GalleryPropertyXml.h"
#include "document/DornelDoc.h"
#include "gallery/objects/CGalleryAlbumData.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "model/ColourScheme.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/webinfo/WebPopupInfo.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "support/document/DocumentFixture.h"
#include "support/web/AttackStrings.h"
#include "web/objects/VideoParamPair.h"

namespace {

// Gives a gallery on the Default template with one photo for each caption. The document may be
// null, which is enough for tests that need neither a colour scheme nor the stored form.
std::unique_ptr<FlashSlideGalleryObject> MakeSlideGallery(FlashGalleryFolders& folders, DornelDoc* document,
                                                          const QStringList& captions)
{
    auto gallery = std::make_unique<FlashSlideGalleryObject>();
    gallery->GetGalleryObject()->Init(document);
    gallery->LoadTemplate(CString(u"Default"), document, true);
    folders.root.AddPhotos(gallery->GetGalleryObject(), int(captions.size()), captions, QSize(120, 90), document);
    return gallery;
}

QByteArray ExportFile(const FlashSlideGalleryObject& gallery, const CString& name)
{
    return FileBytes((gallery.GetGalleryObject()->GetExportFolder() + name).ToQString());
}

// Gives null if the XML holds no object of this class. Otherwise the gallery is built inside
// TakeObject and belongs to the caller.
std::unique_ptr<FlashSlideGalleryObject> ReadXml(const QByteArray& xml, DornelDoc* document)
{
    VCClassPropertySession read(document, false, false);
    VCPropertyXml::Read(xml, *read.GetRoot());
    IPropHandler* handler = nullptr;
    if (!read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(FlashSlideGalleryObject)))
        return nullptr;
    return std::unique_ptr<FlashSlideGalleryObject>(dynamic_cast<FlashSlideGalleryObject*>(handler));
}

} // namespace

TEST(FlashSlideGallery, RowsAndColumnsOutsideTheGridTakeTheirDefaults)
{
    FlashSlideGalleryObject gallery;
    // Rows run from 1 to 8. A value outside is not moved to the nearest limit but replaced by the
    // default, so 9 becomes 4 and not 8.
    const std::pair<int, int> rows[] = {{0, 4}, {9, 4}, {1, 1}, {8, 8}};
    for (const auto& [given, kept] : rows) {
        gallery.SetRows(given);
        EXPECT_EQ(gallery.GetRows(), kept) << given;
    }
    // Columns run from 1 to 5 by the same rule: 6 becomes the default 2, not 5.
    const std::pair<int, int> columns[] = {{6, 2}, {0, 2}, {5, 5}};
    for (const auto& [given, kept] : columns) {
        gallery.SetColumns(given);
        EXPECT_EQ(gallery.GetColumns(), kept) << given;
    }
}

// Some parameters depend on how the gallery is set up, not on the template. This test checks them
// in the written files and then that the template's text has not taken them over.
TEST(FlashSlideGallery, TheParameterFilesTakeTheRolesValuesAndTheTemplateKeepsTheUsers)
{
    FlashGalleryFolders folders;
    struct Case
    {
        bool albums;
        int albumCount;
        const char* appearance;
        const char* nav;
        const char* startup;
    };
    // Without albums the album view is hidden and the gallery loads directly, however many albums
    // are set. With albums, the navigation appears between 8 and 9, which matches the default grid
    // of 4 rows by 2 columns: eight fit on one page, nine do not.
    for (const Case& row : {Case{false, 9, "Hidden", "Visible", "Load Gallery"}, Case{true, 8, "Visible", "Hidden", "Open Gallery"},
                            Case{true, 9, "Visible", "Visible", "Open Gallery"}}) {
        SCOPED_TRACE(row.albumCount);
        auto gallery = MakeSlideGallery(folders, nullptr, {QStringLiteral("One")});
        gallery->GetGalleryObject()->EnableAlbums(row.albums);
        gallery->GetGalleryObject()->SetNumAlbums(row.albumCount);
        // Kept for the comparison after the write, which has to put its values into the output and
        // not into the user's template.
        const CString before = gallery->GetParamTemplate().GetText();
        gallery->WritePreviewFiles(nullptr, true, true);
        EXPECT_EQ(gallery->GetGalleryFileName(), CString(u"images.xml"));
        EXPECT_EQ(gallery->GetParamFileName(), CString(u"params.xml"));
        const QByteArray params = ExportFile(*gallery, gallery->GetParamFileName());
        EXPECT_TRUE(params.startsWith("\xEF\xBB\xBF<?xml"));
        EXPECT_TRUE(params.contains("xmlFilePath=\"images.xml\""));
        EXPECT_TRUE(params.contains(QByteArray("galleryAppearance=\"") + row.appearance + '"'));
        EXPECT_TRUE(params.contains(QByteArray("galleryNavAppearance=\"") + row.nav + '"'));
        EXPECT_TRUE(params.contains(QByteArray("startup=\"") + row.startup + '"'));
        EXPECT_TRUE(params.contains("audioAutoStart=\"On\""));
        const QByteArray silent = ExportFile(*gallery, CString(u"params_silent.xml"));
        // The twin is told apart by the audio start, On in the ordinary file and Off here.
        EXPECT_TRUE(silent.contains("audioAutoStart=\"Off\""));
        // Fixed names are for publishing: the volume stays.
        EXPECT_TRUE(silent.contains("audioVolume=\"0.75\""));
        EXPECT_EQ(gallery->GetParamTemplate().GetText(), before);
        EXPECT_EQ(XmlLintErrors((gallery->GetGalleryObject()->GetExportFolder() + u"params.xml").ToQString()), QString());
        // Gallery file, then the parameter file; the player copied.
        ASSERT_EQ(gallery->GetVideoResources().GetSize(), 2);
        EXPECT_EQ(gallery->GetVideoResources()[0]->GetFileName(), gallery->GetGalleryFilePath());
        EXPECT_EQ(gallery->GetVideoResources()[1]->GetFileName(), gallery->GetParamFilePath());
        EXPECT_EQ(gallery->GetParam(0)->GetName(), CString(u"paramXMLPath"));
        EXPECT_TRUE(QFileInfo::exists(gallery->GetPlayerPath().ToQString()));
    }
    // A preview mutes the silent file.
    auto preview = MakeSlideGallery(folders, nullptr, {QStringLiteral("One")});
    // A fresh gallery, so the files checked below come from the preview and not from one of the
    // fixed-name writes above.
    const CString url = preview->GetPreviewUrl(nullptr);
    EXPECT_TRUE(ExportFile(*preview, preview->GetSilentParamFileName()).contains("audioVolume=\"0.0\""));
    // The movie's address names the silent file, the one that has just been shown to be muted.
    EXPECT_TRUE(url.ToQString().endsWith(QStringLiteral("slideshowpro.swf?paramXMLPath=") + preview->GetSilentParamFileName().ToQString()));
}

TEST(FlashSlideGallery, LinkedColoursTakeTheSchemesColourAndOthersKeepTheirOwn)
{
    FlashGalleryFolders folders;
    DocumentFixture fixture;
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    VorelGDI::CRGBColour orange(255, 128, 0);
    // Only scheme colour 2 is given a value, so the orange in the output can have come from no
    // other entry.
    scheme->SetColour(2, &orange);
    fixture.GetDocument().SetColourScheme(scheme.get(), 1);
    auto gallery = MakeSlideGallery(folders, &fixture.GetDocument(), {QStringLiteral("One")});
    // The first number is the gallery's colour slot, the second the scheme colour it is linked to.
    gallery->SetColourSlot(0, 2);  // CONTENT_BKGRNDCOL
    gallery->SetColourSlot(4, 11); // CAPTION_TEXTCOL: no such scheme colour
    // The document is passed in here because the scheme's colours are looked up in it; the tests
    // without linked colours pass null.
    gallery->WriteParamFiles(&fixture.GetDocument(), true, false);
    const QByteArray params = ExportFile(*gallery, CString(u"params.xml"));
    // The colour is written as red, green, blue in hex: 255, 128, 0 gives ff, 80, 00.
    EXPECT_TRUE(params.contains("contentAreaBackgroundColor=\"0xff8000\"")) << params.toStdString();
    // Scheme colour 11 does not exist, so the link has no effect and the slot's own black is
    // written.
    EXPECT_TRUE(params.contains("captionTextColor=\"0x000000\""));
}

TEST(FlashSlideGallery, TheGalleryFileListsAlbumsWithTheirTextsEscaped)
{
    FlashGalleryFolders folders;
    auto gallery = MakeSlideGallery(folders, nullptr, {QStringLiteral("Fish & \"chips\""), QStringLiteral("Tom's"), QStringLiteral("Three")});
    CGalleryObject& set = *gallery->GetGalleryObject();
    const std::vector<CGalleryImage*> images = set.GetImagesInOrder();
    gallery->WriteGalleryXml(true);
    // Albums off: one album without attributes, even with album numbers.
    images[2]->SetAlbumId(1);
    // Writes the same file again, now with the third image in album 1. The comparison below
    // expects that number to leave no trace while albums are off.
    gallery->WriteGalleryXml(true);
    QByteArray text = ExportFile(*gallery, CString(u"images.xml"));
    QByteArray expected("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<gallery>\r\n<album>\r\n");
    // Each text brings its own leading space, since it is appended directly after the closing
    // quote of the tn attribute.
    const char* captions[] = {" caption=\"Fish &amp; &quot;chips&quot;\"", " caption=\"Tom&apos;s\"", " caption=\"Three\""};
    for (int i = 0; i < 3; ++i)
        expected += "<img src=\"" + images[std::size_t(i)]->GetExportFileName().ToQString().toUtf8() + "\" tn=\"" +
                    images[std::size_t(i)]->GetThumbFileName().ToQString().toUtf8() + '"' + captions[i] + "/>\r\n";
    expected += "</album>\r\n</gallery>\r\n";
    EXPECT_EQ(text, expected);

    // From here images 0 and 1 form the first album and image 2 the second. An album's tn is the
    // thumbnail of its first image, hence images[0] and images[2] in the checks.
    set.EnableAlbums(true);
    set.GetAlbum(0).SetTitle(CString(u"Sun & <sea>"));
    const QString tune = folders.root.dir.File(QStringLiteral("tune.mp3"));
    // The album is given a full path, but its audio attribute holds only tune.mp3. The file is
    // never created here, so the attribute does not depend on its being there.
    set.GetAlbum(0).SetFile(CString(tune));
    set.GetAlbum(1).SetLabel(CString(u"Label without music"));
    gallery->WriteGalleryXml(true);
    text = ExportFile(*gallery, CString(u"images.xml"));
    EXPECT_TRUE(text.contains("<album title=\"Sun &amp; &lt;sea&gt;\" tn=\"" +
                              images[0]->GetThumbFileName().ToQString().toUtf8() + "\" audio=\"tune.mp3\">\r\n"))
        << text.toStdString();
    // An album without a title is named by its number counted from 1, so slot 1 gives Album_2. Its
    // label does not show up, because no music file goes with it.
    EXPECT_TRUE(text.contains("<album title=\"Album_2\" tn=\"" + images[2]->GetThumbFileName().ToQString().toUtf8() + "\">\r\n"));
    EXPECT_EQ(XmlLintErrors((set.GetExportFolder() + u"images.xml").ToQString()), QString());
}

// Although the link has an address of its own, each image has to link to its own picture file when
// the pop-up is of the image kind.
TEST(FlashSlideGallery, AnImageLinkOpensEachImageInItsPopUp)
{
    FlashGalleryFolders folders;
    auto gallery = MakeSlideGallery(folders, nullptr, {QStringLiteral("One")});
    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://example.com/"));
    // The link dialogs fill the target in place.
    auto& target = const_cast<HyperlinkTarget&>(link->GetWindowTarget());
    target.SetTargetType(HyperlinkTarget::Named);
    // The name holds an apostrophe, which would end the script's string, and a quote, a < and an
    // ampersand, which matter to the XML attribute.
    target.SetTargetName(CString(u"Win'\"<&"));
    const WebPopupInfo popup;
    link->SetPopup(Hyperlink::PopupImage, &popup);
    gallery->SetImageLink(link);
    gallery->WriteGalleryXml(true);
    const QString path = (gallery->GetGalleryObject()->GetExportFolder() + u"images.xml").ToQString();
    const QByteArray text = FileBytes(path);
    const QByteArray file = gallery->GetGalleryObject()->GetImage(0)->GetExportFileName().ToQString().toUtf8();
    // The window's own name goes to the script, escaped for it and then
    // for the attribute; the pop-up is sized to the picture.
    const CSize size = gallery->GetGalleryObject()->GetImage(0)->GetExportSize();
    // The check stops at Win because the escaped characters begin right after it; the one below
    // picks up again behind the name.
    EXPECT_TRUE(text.contains(" link=\"" + file + "\" target=\"_blank\" onClick=\"javascript:TZImagePopup('Win"))
        << text.toStdString();
    // The remaining arguments are the window target, the picture file and the size, the last as
    // one text such as width=120,height=90.
    EXPECT_TRUE(text.contains("','_blank','" + file + "','" + QStringLiteral("width=%1,height=%2").arg(size.cx).arg(size.cy).toUtf8()))
        << text.toStdString();
    EXPECT_EQ(XmlLintErrors(path), QString());
}

TEST(FlashSlideGallery, AMediaFeedsAddressIsEscapedInItsParameterFile)
{
    FlashGalleryFolders folders;
    auto gallery = MakeSlideGallery(folders, nullptr, {QStringLiteral("One")});
    // The address contains the two characters that would break an attribute, an ampersand between
    // its parameters and double quotes round a value.
    gallery->SetMedia(1, CString(u"http://example.com/feed?a=1&b=\"2\""));
    const QString path = folders.root.dir.File(QStringLiteral("feed_media.xml"));
    // The caller chooses the path, here outside the export folder, so the gallery's own parameter
    // file is not touched.
    gallery->WriteMediaParamFile(CString(path));
    const QByteArray text = FileBytes(path);
    EXPECT_TRUE(text.contains("xmlFilePath=\"http://example.com/feed?a=1&amp;b=&quot;2&quot;\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("Media RSS") == false); // no IMGFILETYPE key in the fixture template
    EXPECT_EQ(XmlLintErrors(path), QString());
    // The feed's address goes into the written file only; the template's value still names the
    // gallery file afterwards.
    EXPECT_EQ(gallery->GetParamTemplate().GetValue(CString(u"IMAGEFILE")), CString(u"images.xml"));
    EXPECT_EQ(FlashSlideGalleryObject::MakeMediaFileName(CString(u"A1B2.xml")), CString(u"A1B2_media.xml"));
}

TEST(FlashSlideGallery, TheStoredFormCarriesLinksColoursAndMediaAndReadsAtMost33Colours)
{
    FlashGalleryFolders folders;
    DocumentFixture fixture;
    auto gallery = MakeSlideGallery(folders, &fixture.GetDocument(), {QStringLiteral("One")});
    // Slots 0 and 32 are the first and the last of the 33, so a list that loses an entry at either
    // end is noticed.
    gallery->SetColourSlot(0, 3);
    gallery->SetColourSlot(32, 10);
    gallery->SetMedia(2, CString(u"http://director.example/"));
    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://example.com/"));
    gallery->SetImageLink(link);
    gallery->GetPreviewUrl(&fixture.GetDocument());
    // The keys looked for belong to settings that a new gallery does not have, so they must be
    // absent from its stored form.
    const QByteArray bare = GalleryPropertyXml(*std::make_unique<FlashSlideGalleryObject>(), false);
    for (const char* key : {"ImageHyperlink", "MediaUrl", "ImageFile", "CachedBitmap"})
        EXPECT_FALSE(bare.contains(key)) << key;

    QByteArray xml = GalleryPropertyXml(*gallery, false);
    auto read = ReadXml(xml, &fixture.GetDocument());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetColourSlot(0), 3);
    EXPECT_EQ(read->GetColourSlot(32), 10);
    // A slot that was never linked reads back as -1, which is distinct from every scheme colour, 0
    // included.
    EXPECT_EQ(read->GetColourSlot(1), -1);
    EXPECT_EQ(read->GetMediaType(), 2);
    EXPECT_EQ(read->GetMediaUrl(), CString(u"http://director.example/"));
    ASSERT_TRUE(read->GetImageLink());
    EXPECT_EQ(read->GetImageLink()->GetURL(), CString(u"http://example.com/"));
    EXPECT_EQ(read->GetRows(), 4);
    EXPECT_EQ(read->GetTemplateName(), CString(u"Default"));
    EXPECT_TRUE(QFileInfo::exists(read->GetParamFilePath().ToQString()));
    EXPECT_TRUE(read->AreFilesOwnedByDocument());

    // A longer stored list gives its first 33.
    const int at = xml.indexOf("ColArray");
    ASSERT_GE(at, 0);
    // Finds the stored value of slot 32. It is the first 10 after the key, because the slots
    // before it hold 3 or -1.
    const int end = xml.indexOf("10", at);
    // Inserted just behind the two digits of that 10, this makes a list of 36 entries: the 33 real
    // ones and three sevens.
    xml.insert(end + 2, ",7,7,7");
    auto longer = ReadXml(xml, &fixture.GetDocument());
    ASSERT_TRUE(longer);
    // The surplus entries are dropped from the end, so slot 32 still holds its own 10 and not one
    // of the sevens.
    EXPECT_EQ(longer->GetColourSlot(32), 10);
}

TEST(FlashSlideGallery, AttackTextsInCaptionsAlbumsAndMediaLeaveEveryFileWellFormed)
{
    const QStringList attacks = AttackStrings();
    // Besides keeping the loops from running over nothing, this protects the index arithmetic
    // below, which divides by the list's size.
    ASSERT_FALSE(attacks.isEmpty());
    FlashGalleryFolders folders;
    auto gallery = MakeSlideGallery(folders, nullptr, attacks);
    CGalleryObject& set = *gallery->GetGalleryObject();
    set.EnableAlbums(true);
    const QString tune = folders.root.dir.File(QStringLiteral("tune.mp3"));
    for (int i = 0; i < set.GetImageCount(); ++i)
        set.GetImage(i)->SetAlbumId(i % 3);
    for (int slot = 0; slot < 3; ++slot) {
        set.GetAlbum(slot).SetTitle(CString(attacks[slot % attacks.size()]));
        set.GetAlbum(slot).SetDescription(CString(attacks[(slot + 3) % attacks.size()]));
        set.GetAlbum(slot).SetLabel(CString(attacks[(slot + 6) % attacks.size()]));
        set.GetAlbum(slot).SetFile(CString(tune));
    }
    // Writes all three files in one go, each with its fixed name, so the loop below can list them.
    gallery->WritePreviewFiles(nullptr, true, true);
    const CString folder = set.GetExportFolder();
    for (const char16_t* name : {u"images.xml", u"params.xml", u"params_silent.xml"})
        EXPECT_EQ(XmlLintErrors((folder + name).ToQString()), QString());
    // Each line as the pop-up window's name of the image link.
    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://example.com/"));
    link->SetPopup(Hyperlink::PopupFixed, nullptr);
    gallery->SetImageLink(link);
    // The target is changed after the link has been handed over, so the link must stay alive
    // through the loop below; each round changes only the window's name.
    auto& target = const_cast<HyperlinkTarget&>(link->GetWindowTarget());
    target.SetTargetType(HyperlinkTarget::Named);
    for (const QString& attack : attacks) {
        target.SetTargetName(CString(attack));
        gallery->WriteGalleryXml(true);
        // Checked inside the loop, since the next round overwrites the file; the line is added to
        // the message so a failure names the text that caused it.
        EXPECT_EQ(XmlLintErrors((folder + u"images.xml").ToQString()), QString()) << attack.toStdString();
    }
    for (const QString& attack : attacks) {
        // Here each line takes the place of the feed's address, which need not look like an
        // address for the file to be written.
        gallery->SetMedia(1, CString(attack));
        const QString media = (folder + u"feed_media.xml").ToQString();
        gallery->WriteMediaParamFile(CString(media));
        EXPECT_EQ(XmlLintErrors(media), QString()) << attack.toStdString();
    }
}

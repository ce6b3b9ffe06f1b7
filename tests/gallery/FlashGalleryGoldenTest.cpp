/*
 * Writes the XML files of two kinds of Flash gallery and compares each with a golden file, then
 * has xmllint confirm that it is well-formed. Both tests load a fixture template, add photos with
 * captions, set further values, write, and read the results from the export folder. Captions and
 * titles hold ampersands, quotes and angle brackets, so a value written without escaping fails.
 */
#include <gtest/gtest.h>

#include "FlashGalleryFixture.h"
#include "GalleryGoldenText.h"
#include "gallery/objects/CGalleryAlbumData.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/webinfo/WebPopupInfo.h"

TEST(FlashGalleryGolden, ThePhotoGallerysDataFileAndItsSilentTwinAreWrittenWhole)
{
    // Comes before the gallery because it puts the template folders into the registry, which
    // loading the template depends on, and so that it outlives the gallery.
    FlashGalleryFolders folders;
    FlashPhotoGalleryObject gallery;
    CGalleryObject& set = *gallery.GetGalleryObject();
    SetUpFlashGallery(gallery, folders, FlashPhotoGalleryObject::GetDefaultTemplate(), 3,
                      {QStringLiteral("Fish & \"chips\""), QStringLiteral("Tom's <b>"), QString()}, QSize(160, 120));
    gallery.GetParamTemplate().SetValue(CString(u"Title"), CString(u"Sea & sand"));
    gallery.WriteDataFiles(true);
    for (const auto& [file, golden] : {std::pair{gallery.GetParamFileName(), "photo-params.xml"},
                                       std::pair{gallery.GetSilentParamFileName(), "photo-params_silent.xml"}}) {
        const QString path = (set.GetExportFolder() + file).ToQString();
        // The golden comparison sees the text after WithPlainNames; xmllint gets the file just as
        // it was written.
        ExpectGoldenText(WithPlainNames(FileBytes(path), set), golden);
        EXPECT_EQ(XmlLintErrors(path), QString());
    }
}

// Two albums (one with music and a label, one with a label only), a third
// image slot left empty, every image opening in a fixed pop-up; the
// parameter files on the fixture template with its file-type key added.
TEST(FlashGalleryGolden, TheSlideShowsGalleryAndParameterFilesAreWrittenWhole)
{
    FlashGalleryFolders folders;
    FlashSlideGalleryObject gallery;
    CGalleryObject& set = *gallery.GetGalleryObject();
    SetUpFlashGallery(gallery, folders, CString(u"Default"), 4,
                      {QStringLiteral("Dawn & dusk"), QStringLiteral("\"Quoted\""), QString(), QStringLiteral("It's")},
                      QSize(160, 120));
    // The key is spliced in before the closing "/>", which must stand on a line of its own after
    // \r\n. With other line ends nothing would be replaced, hence the assertion before the text is
    // set.
    QString text = gallery.GetParamTemplate().GetText().ToQString();
    text.replace(QStringLiteral("\r\n/>"), QStringLiteral("\r\n xmlFileType=\"[{IMGFILETYPE|Image File Type|XML||}]\"\r\n/>"));
    ASSERT_TRUE(text.contains(QStringLiteral("IMGFILETYPE"))) << text.toStdString();
    gallery.GetParamTemplate().SetText(CString(text));
    const std::vector<CGalleryImage*> images = set.GetImagesInOrder();
    // Images 0 and 1 go to album 0 and images 2 and 3 to album 2, so album 1 has none.
    for (int i : {0, 1})
        images[std::size_t(i)]->SetAlbumId(0);
    for (int i : {2, 3})
        images[std::size_t(i)]->SetAlbumId(2);
    set.EnableAlbums(true);
    // Sets the count before the albums are filled in, since index 2 needs three of them.
    set.SetNumAlbums(3);
    set.GetAlbum(0).SetTitle(CString(u"Coast & <cliffs>"));
    set.GetAlbum(0).SetDescription(CString(u"Walks"));
    set.GetAlbum(0).SetLabel(CString(u"Gulls"));
    set.GetAlbum(0).SetFile(CString(folders.root.dir.File(QStringLiteral("gulls.mp3"))));
    set.GetAlbum(2).SetLabel(CString(u"No music here"));
    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://example.com/"));
    // GetWindowTarget gives a const reference, and a changed copy would not reach the link, so the
    // type is set on the link's own target through the cast.
    auto& target = const_cast<HyperlinkTarget&>(link->GetWindowTarget());
    target.SetTargetType(HyperlinkTarget::New);
    const WebPopupInfo popup;
    link->SetPopup(Hyperlink::PopupFixed, &popup);
    gallery.SetImageLink(link);

    gallery.WritePreviewFiles(nullptr, true, true);
    const QString media = (set.GetExportFolder() + u"params_media.xml").ToQString();
    // Set only after the preview files are written, so this address belongs in params_media.xml
    // alone. Its "&" and quotes test the escaping of media values.
    gallery.SetMedia(1, CString(u"http://example.com/feed?user=1&set=\"a\""));
    gallery.WriteMediaParamFile(CString(media));
    const struct
    {
        QString path;
        const char* golden;
    } files[] = {
        {(set.GetExportFolder() + u"images.xml").ToQString(), "slideshow-images.xml"},
        {(set.GetExportFolder() + u"params.xml").ToQString(), "slideshow-params.xml"},
        {(set.GetExportFolder() + u"params_silent.xml").ToQString(), "slideshow-params_silent.xml"},
        {media, "slideshow-params_media.xml"},
    };
    for (const auto& file : files) {
        // A file that was not written reads as empty bytes here and fails xmllint below.
        ExpectGoldenText(WithPlainNames(FileBytes(file.path), set), file.golden);
        EXPECT_EQ(XmlLintErrors(file.path), QString());
    }
}

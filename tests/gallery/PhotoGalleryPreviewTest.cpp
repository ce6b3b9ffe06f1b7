// The preview pages the live preview and the captured picture come from,
// and the reordering of a set's images.
#include <gtest/gtest.h>

#include <QFile>

#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/objects/PhotoGallery_Standard.h"
#include "GalleryGoldenText.h"
#include "PhotoGalleryFixture.h"

namespace {

// Builds a gallery's preview page in memory and checks it by fragments and against golden texts,
// checks the files the live preview writes, and checks how a set renumbers its images after a
// move. Gallery gives an empty gallery of a numbered type, AddPhotos of the cache root fills it
// and waits for the cache, and Preview then asks the gallery's style for the page. The tests with
// photos declare the root before the gallery, so that the cache folder outlives it.
std::unique_ptr<PhotoGalleryObject> Gallery(int type)
{
    auto gallery = std::make_unique<PhotoGalleryObject>();
    // With 750 units to a pixel, 390 by 300 pixels become 292500 by 225000 units. The slideshow's
    // page shows them again as width:390 and height:300.
    gallery->FitToRect(CRect(0, 0, 390 * 750, 300 * 750), false);
    gallery->SyncStyleToBounds();
    gallery->SetGalleryType(type);
    return gallery;
}

// Without scrolling the body tag gets scroll="no"; with it the attribute is left out. black
// chooses between #000000 and #ffffff as the background.
QString Preview(const PhotoGalleryObject& gallery, bool scrolling, bool black)
{
    return QString::fromUtf8(gallery.GetStyle()->BuildPreviewHtml(gallery, scrolling, black));
}

} // namespace

TEST(PhotoGalleryPreview, TheSlideshowPreviewNamesItsFilesWithoutAFolderAndSetZeroButtons)
{
    GalleryCacheRoot root;
    auto gallery = Gallery(4);
    // One caption for three photos: the other two are called "Photo 2" and "Photo 3".
    root.AddPhotos(*gallery, 3, {QStringLiteral("a<b")});
    const QString page = Preview(*gallery, false, true);
    const CGalleryImage& first = *gallery->GetImageSet()->GetImagesInOrder()[0];
    EXPECT_TRUE(page.startsWith(QStringLiteral("<html>\r\n<head>\r\n<title>Tessary Gallery Preview</title>\r\n\r\n"
                                               "<script src=\"jquery.js\" type=\"text/javascript\"></script>\r\n")));
    // The caption is escaped twice, first for HTML and then for the script string: a<b becomes
    // a&lt;b, and its ampersand is then written as \x26.
    EXPECT_TRUE(page.contains(QStringLiteral("\ttz_imgArray_1[nImgNum_1++] = new tz_galleryimage(\"%1\", %2, %3, \"%4\", "
                                             "\"a\\x26lt;b\");\r\n")
                                  .arg(first.GetExportFileName().ToQString())
                                  .arg(first.GetExportSize().cx)
                                  .arg(first.GetExportSize().cy)
                                  .arg(first.GetThumbFileName().ToQString())))
        << page.toStdString();
    // The preview puts the gallery in the page's corner, hence a left of 0, and uses 1 where a
    // published page has the object's ID. Checking line by line lets a failure name the line that
    // is missing.
    for (const char* line : {"\t\tnGalleryLeft: 0,\r\n", "\t\tnGalleryHeight: 300,\r\n\r\n",
                             "\t\tstrCaptionColour: 'none',\r\n\t\tnCaptionOpacity: '1.0',\r\n",
                             "\t\tstrThumbBorderActiveColour: '#ffee00',\r\n\t\tnColBorderWidth: 2,\r\n",
                             "\t\tblankSrc: 'blank.gif',\r\n\t\tloadingButtonSrc: 'tzgallery_loading_0.gif',\r\n",
                             "\t\tnZIndex: 1,\r\n\r\n", "\t\trewindButtonSrc: 'tzgallery_rewind_0.png',\r\n",
                             "\t\tthumbRewindButtonSrc: 'tzgallery_up_0.png',\r\n",
                             "\t});\r\n\t})\r\n\r\n</script>\r\n</head>\r\n\r\n<body bgcolor=\"#000000\" scroll=\"no\">\r\n",
                             "<div id=\"tz_gallery_1\" style=\"position:absolute; top:0; left:0; width:390; height:300; "
                             "overflow:hidden;\"></div>\r\n</body>\r\n\r\n</html>\r\n\r\n"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(line))) << line;
    EXPECT_TRUE(Preview(*gallery, true, false).contains(QStringLiteral("<body bgcolor=\"#ffffff\">\r\n")));
}

TEST(PhotoGalleryPreview, TheGridPreviewShowsTheThumbnailsInTheirCells)
{
    GalleryCacheRoot root;
    auto gallery = Gallery(10);
    root.AddPhotos(*gallery, 3);
    const QString page = Preview(*gallery, false, false);
    const CGalleryImage& second = *gallery->GetImageSet()->GetImagesInOrder()[1];
    EXPECT_TRUE(page.startsWith(QStringLiteral("<html>\r\n<head>\r\n<title>Tessary Gallery Preview</title>\r\n\r\n"
                                               "</head>\r\n\r\n<body bgcolor=\"#ffffff\" scroll=\"no\">\r\n")));
    // Photos of 800 by 600 keep their proportions, so a thumbnail 100 wide is 75 high.
    EXPECT_TRUE(page.contains(QStringLiteral("<div style=\"position:absolute; left:175px; top:37px; width:100px; "
                                             "height:75px; cursor:pointer;\"><img src=\"%1\" width=\"100\" "
                                             "height=\"75\" border=\"0\" title=\"Photo 2\" alt=\"Photo 2\"></div>\r\n")
                                  .arg(second.GetThumbFileName().ToQString())))
        << page.toStdString();
    EXPECT_TRUE(page.endsWith(QStringLiteral("\r\n</div>\r\n</body>\r\n\r\n</html>\r\n\r\n")));
}

TEST(PhotoGalleryPreview, TheLivePreviewIsWrittenWithItsScriptsAndButtons)
{
    GalleryCacheRoot root;
    auto gallery = Gallery(0);
    root.AddPhotos(*gallery, 1);
    gallery->UpdateLivePreview(true);
    // The preview's scripts and buttons are looked for next to the exported pictures, since the
    // page names them without a folder.
    const QString folder = gallery->GetImageSet()->GetExportFolder().ToQString();
    EXPECT_TRUE(QFile::exists(gallery->GetPreviewPath().ToQString()));
    for (const char* name : {"jquery.js", "jquery.timers.js", "jquery.tzgallery.js", "blank.gif",
                             "tzgallery_play_0.png", "tzgallery_down_over_0.png", "tzgallery_loading_0.gif"})
        EXPECT_TRUE(QFile::exists(folder + QString::fromLatin1(name))) << name;
}

// One move and its outcome. selected lists starting positions in the order of selection. positions
// is indexed by image and not by place: {5, 1, 2, 3, 4} says that image 1 went to position 5 and
// the others moved down by one.
struct MoveRow
{
    std::vector<int> selected;
    int target;
    bool renumber;
    std::vector<int> positions; // of images 1 to 5 afterwards
};

TEST(PhotoGalleryPreview, MovingImagesClosesUpTheOthersRoundThem)
{
    // The first two rows differ in the order of selection and must agree: images 2 and 4 land at 2
    // and 3, and image 3 gives way to 4. In the last row, without renumbering, image 2 makes room
    // by going to 3 while the moved image keeps its own 3, so two images share a position.
    const MoveRow rows[] = {
        {{2, 4}, 2, true, {1, 2, 4, 3, 5}},
        {{4, 2}, 2, true, {1, 2, 4, 3, 5}},
        {{1}, 5, true, {5, 1, 2, 3, 4}},
        {{5}, 1, true, {2, 3, 4, 5, 1}},
        {{3}, 2, false, {1, 3, 3, 4, 5}},
    };
    for (const MoveRow& row : rows) {
        SCOPED_TRACE(row.target);
        CGalleryObject set;
        // The set owns the images. These pointers keep the order of creation, so the positions can
        // be read back image by image whatever order the set has afterwards.
        std::vector<CGalleryImage*> images;
        for (int i = 1; i <= 5; ++i) {
            set.InsertImage(std::make_unique<CGalleryImage>(nullptr, CString(QString::number(i)), i, i));
            images.push_back(set.GetImage(set.GetImageCount() - 1));
        }
        std::vector<CGalleryImage*> selection;
        for (const int position : row.selected)
            selection.push_back(images[std::size_t(position - 1)]);
        set.MoveImages(selection, row.target, row.renumber);
        std::vector<int> positions;
        for (const CGalleryImage* image : images)
            positions.push_back(image->GetPosition());
        EXPECT_EQ(positions, row.positions);
    }
}

// Both preview pages whole: a slideshow on black without scroll bars and
// a grid with them.
TEST(PhotoGalleryPreview, BothPreviewPagesAreWrittenWhole)
{
    GalleryCacheRoot root;
    struct Case
    {
        int type;
        bool scrolling;
        bool black;
        const char* golden;
    };
    for (const Case& row : {Case{4, false, true, "preview-slideshow.html"}, Case{10, true, false, "preview-grid.html"}}) {
        SCOPED_TRACE(row.golden);
        auto gallery = Gallery(row.type);
        // The captions cover markup, a backslash, a line break and quotes; the third photo falls
        // back to "Photo 3".
        root.AddPhotos(*gallery, 3, {QStringLiteral("a<b"), QStringLiteral("Line\\one\r\ntwo \"quoted\"")},
                       QSize(160, 120));
        // Picture file names come from the cache, so they are made plain before the page is
        // compared with a fixed text.
        ExpectGoldenText(WithPlainNames(gallery->GetStyle()->BuildPreviewHtml(*gallery, row.scrolling, row.black),
                                        *gallery->GetImageSet()),
                         row.golden);
    }
}

// While the set is preview-limited both previews show positions 1 to 10
// only; lifting the limit shows all twelve again.
TEST(PhotoGalleryPreview, APreviewLimitedSetShowsItsFirstTenPositions)
{
    GalleryCacheRoot root;
    struct Case
    {
        int type;
        // A piece of text that the page holds once for each image shown, so counting it counts the
        // images.
        const char* perImage;
    };
    for (const Case& row : {Case{0, "new tz_galleryimage("}, Case{10, "cursor:pointer;\"><img"}}) {
        SCOPED_TRACE(row.type);
        auto gallery = Gallery(row.type);
        root.AddPhotos(*gallery, 12, {}, QSize(60, 45));
        CGalleryObject& set = *gallery->GetImageSet();
        // Builds the page anew at each call, so the count follows the limit in force at that
        // moment.
        const auto shown = [&] { return Preview(*gallery, false, false).count(QString::fromLatin1(row.perImage)); };
        set.SetPreviewLimited(true);
        EXPECT_TRUE(gallery->IsPreviewLimited());
        EXPECT_EQ(shown(), 10);
        const QString limited = Preview(*gallery, false, false);
        // Index 10 is position 11, the first one beyond the limit. The ordered list still holds it
        // although the page leaves it out.
        EXPECT_FALSE(limited.contains(set.GetImagesInOrder()[10]->GetThumbFileName().ToQString()));
        set.SetPreviewLimited(false);
        EXPECT_EQ(shown(), 12);
    }
}

// JavaScript galleries as published: the slideshow's script array, plug-in
// call and div, the grid's cells and links, the files they bring, and the
// pages working in a browser.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include "FlashGalleryFixture.h"
#include "GalleryGoldenText.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/objects/PhotoGallery_Standard.h"
#include "gallery/objects/PhotoGallery_ThumbGrid.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "platform/common/InstallRegistryPath.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "PhotoGalleryFixture.h"
#include "support/GermanLocale.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "web/export/HTMLExportPageScripts.h"
#include "web/export/TextExportFixture.h"
#include "web/export/visitors/HTMLExportVisitor.h"

namespace {

// Publishes galleries as HTML and checks the script in the head, the elements in the body, the
// code run when the document is ready and the files copied beside the page, then runs whole sites
// in Chromium. PlaceGallery puts a gallery on the first page from pixel measures, at 750 units a
// pixel, AddPhotos fills it and waits for its pictures, and Publish sends a visitor through that
// one gallery. These steps keep that order, as the export copies pictures that must already be
// cached. The browser tests publish the whole document with PublishSiteWithWarnings instead.
constexpr LONG kPixel = 750;

// An installation of its own: stand-in script files and button sets whose
// files hold their own names.
class GalleryInstall
{
public:
    // Writes a registry file that names two folders, fills those folders, and then makes the
    // application use the registry. The single-gallery tests create one before they publish; the
    // browser tests do not, as they need scripts that really run.
    GalleryInstall()
    {
        const QString install = m_dir.File("install/registry.txt");
        VCRegistry registry(0);
        EXPECT_TRUE(registry.Open(install));
        EXPECT_TRUE(registry.Set(u"Directories", u"JAVASCRIPTDIR", CString(m_dir.File("scripts"))));
        EXPECT_TRUE(registry.Set(u"Directories", u"GalleryDirJScriptPhoto", CString(m_dir.File("jscript"))));
        for (const char* name : {"jquery.js", "jquery.timers.js", "jquery.tzgallery.js", "blank.gif", "jsTZUtils.js",
                                 "jquery.tzlightbox.js"})
            WriteAll(m_dir.File(QString("scripts/") + name), QByteArray("// ") + name);
        // Each of the 15 sets has a folder of its own, and its number is in the file names as
        // well. A copied file therefore shows by its name which set it came from.
        for (int set = 0; set < 15; ++set) {
            for (int i = 0; i < PhotoGallery_Standard::kButtonCount; ++i) {
                const QString name = PhotoGallery_Standard::ButtonFileName(i, set).ToQString();
                WriteAll(m_dir.File(QStringLiteral("jscript/buttons/buttons_%1/").arg(set) + name), name.toUtf8());
            }
            // The loading picture lies beside the set folders, not in them, and is called
            // preloader here. On a published page the same picture is named tzgallery_loading with
            // its number.
            WriteAll(m_dir.File(QStringLiteral("jscript/buttons/tzgallery_preloader_%1.gif").arg(set)),
                     QByteArray("loading ") + QByteArray::number(set));
        }
        // Done last, when the folders and files are in place. Both the user's file and the
        // installation's are replaced, so the machine's own settings do not reach the tests.
        VCAppRegistry::Instance()->SetFiles(m_dir.File("user/registry.txt"), install);
    }
    // Runs before m_dir is destroyed, so the application has let go of these paths by the time the
    // folder is removed.
    ~GalleryInstall()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

private:
    TempDir m_dir;
};

// CRect(20, 30, 420, 330) becomes 15000, 22500, 315000, 247500 in document units. The bounds are
// set and passed to the style before the type is chosen. The gallery joins the document's layer,
// so callers use the pointer while the document lives and do not delete it.
PhotoGalleryObject* PlaceGallery(DornelDoc& document, const CRect& pixels, int type)
{
    auto* gallery = new PhotoGalleryObject;
    gallery->FitToRect(CRect(pixels.left * kPixel, pixels.top * kPixel, pixels.right * kPixel,
                             pixels.bottom * kPixel),
                       false);
    gallery->SyncStyleToBounds();
    gallery->SetGalleryType(type);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(gallery, true);
    return gallery;
}

// For galleries whose style is a slideshow. A grid's style would make the cast null, and the
// result is dereferenced without a test.
PhotoGallery_Standard& Standard(PhotoGalleryObject& gallery)
{
    return *dynamic_cast<PhotoGallery_Standard*>(gallery.GetStyle());
}

// Visits the gallery alone, without the rest of its page. The output is left in the fixture's head
// and body targets and in the exporter's page scripts, where the tests read it.
void Publish(TextExportFixture& page, PhotoGalleryObject& gallery)
{
    HTMLExportVisitor visitor(&page.exporter, 1);
    gallery.Accept(&visitor);
}

// Target text with plain line ends and no indent, as a script or element
// reads the same.
QString Plain(QString text)
{
    text.remove(u'\r');
    // Removes spaces that follow a line break. Tabs stay, and so does an indent on the very first
    // line.
    text.replace(QRegularExpression(QStringLiteral("\n +")), QStringLiteral("\n"));
    return text;
}

// Sorted names of the files directly in the folder; a folder that does not exist gives an empty
// list.
QStringList FilesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    return names;
}

} // namespace

TEST(PhotoGalleryPublish, ASlideshowWritesItsImagesItsPluginCallAndItsDiv)
{
    GalleryInstall install;
    GalleryCacheRoot root;
    TextExportFixture page;
    PhotoGalleryObject* gallery = PlaceGallery(page.fixture.GetDocument(), CRect(20, 30, 420, 330), 0);
    gallery->SetObjectID(CString(u"pg_1"));
    root.AddPhotos(*gallery, 3, {QStringLiteral("a<b"), QStringLiteral("Line\\one\r\ntwo \"quoted\""),
                                 QStringLiteral("Third")});
    Publish(page, *gallery);
    const CGalleryObject& set = *gallery->GetImageSet();
    const QString images = page.exporter.GetCurrentPath(HTMLExport::PathImagesWeb).ToQString();
    QString expected = QStringLiteral("\r\n<script type=\"text/javascript\">\r\nvar nImgNum_pg_1 = 0;\r\n"
                                      "tz_imgArray_pg_1 = new Array();\r\n");
    // The first text shows both stages, with &lt; turned into \x26lt;. In the second a backslash
    // becomes \x5C and the line break \x0D\x0A, so that neither can end or alter the script
    // string, and each quote becomes &quot; before its ampersand is written as \x26.
    const QStringList captions = {QStringLiteral("a\\x26lt;b"),
                                  QStringLiteral("Line\\x5Cone\\x0D\\x0Atwo \\x26quot;quoted\\x26quot;"),
                                  QStringLiteral("Third")};
    for (int i = 0; i < 3; ++i) {
        const CGalleryImage& image = *set.GetImagesInOrder()[std::size_t(i)];
        // %1 stands twice because the full picture and the thumbnail share a folder. The numbered
        // places are filled from the lowest up: folder and name, then width, then height, then
        // thumbnail and caption.
        expected += QStringLiteral("tz_imgArray_pg_1[nImgNum_pg_1++] = new tz_galleryimage(\"%1%2\", %3, %4, "
                                   "\"%1%5\", \"%6\");\r\n")
                        .arg(images, image.GetExportFileName().ToQString())
                        .arg(image.GetExportSize().cx)
                        .arg(image.GetExportSize().cy)
                        .arg(image.GetThumbFileName().ToQString(), captions[i]);
    }
    expected += QStringLiteral("</script>\r\n");
    // The target holds a last line break back until more follows.
    EXPECT_TRUE(Plain(page.head.Text).contains(Plain(expected).chopped(1))) << page.head.Text.toStdString();
    // The libraries once, in order.
    const QString head = page.head.Text;
    EXPECT_LT(head.indexOf("jquery.js"), head.indexOf("jquery.timers.js"));
    EXPECT_LT(head.indexOf("jquery.timers.js"), head.indexOf("jquery.tzgallery.js"));
    EXPECT_TRUE(Plain(page.body.Text)
                    .contains(QStringLiteral("<div id=\"tz_gallery_pg_1\" style=\"position:absolute; left:20; top:30; "
                                             "width:400; height:300; overflow:hidden;\"></div>")))
        << page.body.Text.toStdString();

    const QString ready = page.exporter.GetPageScripts().documentReadyCode.ToQString();
    EXPECT_TRUE(ready.startsWith(QStringLiteral("\r\n$('#tz_gallery_pg_1').tzgallery({\r\n\timageArray: tz_imgArray_pg_1,"
                                                 "\r\n\tnTotalImages: nImgNum_pg_1,\r\n\tnGalleryLeft: 20,\r\n")))
        << ready.toStdString();
    // The lines for buttons are given in two pieces, because the folder between the option's name
    // and the file's name depends on the exporter. Type 0 uses button set 6.
    for (const char* line : {"\tnGalleryWidth: 400,\r\n", "\tnImageDivHeight: 300,\r\n",
                             "\tstrNavBarColour: 'none',\r\n\tnNavBarOpacity: 1.0,\r\n",
                             "\tstrCaptionFontType: 'Arial,Times New Roman,_sans',\r\n", "\tnTotalThumbs: 3,\r\n",
                             "\tnColBorderWidth: 2,\r\n", "\tnZIndex: 100,\r\n",
                             "\tnextButtonSrc: '", "tzgallery_next_6.png',\r\n",
                             "\tthumbRewindButtonSrc: '", "tzgallery_rewind_6.png',\r\n",
                             "\tstrThumbForwardToolTip: 'Forward'\r\n});\r\n"})
        EXPECT_TRUE(ready.contains(QString::fromLatin1(line))) << line;
    // Three images, five thumbnails shown: only the bar's four buttons and
    // their over-images, and the loading picture.
    const QStringList copied = FilesIn(page.out.File(images));
    // Four buttons, four over-images and one loading picture make nine.
    EXPECT_EQ(copied.filter(QStringLiteral("tzgallery_")).size(), 9) << copied.join(' ').toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("tzgallery_pause_over_6.png")));
    // The option line above still names this button. It is not copied because a strip with room
    // for five has nothing to scroll with three images.
    EXPECT_FALSE(copied.contains(QStringLiteral("tzgallery_rewind_6.png")));
    // The loading picture has a number of its own: 0 here, although the buttons come from set 6.
    EXPECT_TRUE(copied.contains(QStringLiteral("tzgallery_loading_0.gif")));
    for (int i = 0; i < 3; ++i) {
        const CGalleryImage& image = *set.GetImagesInOrder()[std::size_t(i)];
        EXPECT_TRUE(copied.contains(image.GetExportFileName().ToQString()));
        EXPECT_TRUE(copied.contains(image.GetThumbFileName().ToQString()));
    }
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("gallery.html"))));
}

// Five images fit the strip, so the bar's four buttons and their over-images make 8 files. A sixth
// image brings two more buttons with over-images, 12 in all. With the strip at position 1 it
// brings four, which makes 16.
TEST(PhotoGalleryPublish, TheStripDecidesWhichButtonsAreCopied)
{
    struct Row
    {
        int position;
        int images;
        int buttons;
    };
    for (const Row& row : {Row{0, 6, 12}, Row{1, 6, 16}, Row{0, 5, 8}}) {
        // Puts both inputs into one number for the trace: position 1 with 6 images shows as 106.
        SCOPED_TRACE(row.position * 100 + row.images);
        GalleryInstall install;
        GalleryCacheRoot root;
        TextExportFixture page;
        PhotoGalleryObject* gallery = PlaceGallery(page.fixture.GetDocument(), CRect(0, 0, 400, 300), 2);
        Standard(*gallery).SetThumbPos(row.position);
        root.AddPhotos(*gallery, row.images);
        Publish(page, *gallery);
        const QStringList copied =
            FilesIn(page.out.File(page.exporter.GetCurrentPath(HTMLExport::PathImagesWeb).ToQString()));
        // The pattern takes .png files alone, which keeps the loading picture, a .gif, out of the
        // count.
        EXPECT_EQ(copied.filter(QRegularExpression(QStringLiteral("^tzgallery_.*\\.png$"))).size(), row.buttons);
        EXPECT_TRUE(copied.contains(QStringLiteral("tzgallery_loading_2.gif")));
    }
}

TEST(PhotoGalleryPublish, OpacitiesHaveAPointUnderAGermanLocaleAndBadColoursTheirDefault)
{
    GalleryInstall install;
    GalleryCacheRoot root;
    // In force for the rest of the test. A number formatted by this locale would read 0,7, and the
    // comma would break the option list of the script.
    GermanLocale german;
    TextExportFixture page;
    PhotoGalleryObject* gallery = PlaceGallery(page.fixture.GetDocument(), CRect(0, 0, 400, 300), 1);
    // Turned on so that a colour is written for the bar; the type 0 slideshow above writes 'none'
    // in that place.
    Standard(*gallery).SetShowNavBarCol(true);
    // The value starts like a colour, but has five digits and then text that would close the
    // script string. It has to be replaced whole by #ffffff, not cut down to its first part.
    Standard(*gallery).SetNavBarCol(u"0x12345');alert(1);//");
    // A well-formed colour changes its prefix from 0x to # and keeps its capitals.
    Standard(*gallery).SetThumbBorderCol(u"0xABCDEF");
    root.AddPhotos(*gallery, 1);
    Publish(page, *gallery);
    const QString ready = page.exporter.GetPageScripts().documentReadyCode.ToQString();
    EXPECT_TRUE(ready.contains(QStringLiteral("\tnNavBarOpacity: 0.7,\r\n"))) << ready.toStdString();
    EXPECT_TRUE(ready.contains(QStringLiteral("\tstrNavBarColour: '#ffffff',\r\n")));
    EXPECT_TRUE(ready.contains(QStringLiteral("\tstrThumbBorderColour: '#ABCDEF',\r\n")));
    EXPECT_TRUE(ready.contains(QStringLiteral("\tnThumbOpacity: 0.5,\r\n")));
}

// Type 7 opens the picture in the same window, 8 in a new window each time, 9 in one window named
// after the gallery, and 10 in the lightbox. The script quotes of types 8 and 9 stand inside an
// attribute and are therefore written as &#39;.
TEST(PhotoGalleryPublish, GridCellsLinkByTheGallerysType)
{
    struct Row
    {
        int type;
        const char* link;
    };
    for (const Row& row : {Row{7, "target=\"_self\"><img"}, Row{8, "TZImagePopup(&#39;_blank&#39;"},
                           Row{9, "TZImagePopup(&#39;GallPop_pg_2&#39;"}, Row{10, "rel=\"tzlightbox[pg_2]\""}}) {
        SCOPED_TRACE(row.type);
        GalleryInstall install;
        GalleryCacheRoot root;
        TextExportFixture page;
        PhotoGalleryObject* gallery = PlaceGallery(page.fixture.GetDocument(), CRect(0, 0, 390, 400), row.type);
        gallery->SetObjectID(CString(u"pg_2"));
        root.AddPhotos(*gallery, 3, {QStringLiteral("a<b")});
        Publish(page, *gallery);
        const QString body = page.body.Text;
        EXPECT_EQ(body.count(QStringLiteral("<img src=")), 3) << body.toStdString();
        EXPECT_TRUE(body.contains(QString::fromLatin1(row.link))) << body.toStdString();
        // A title is an attribute and not a script string, so the caption is escaped once here and
        // not twice.
        EXPECT_TRUE(body.contains(QStringLiteral("title=\"a&lt;b\"")));
        // The second cell of the first row.
        EXPECT_TRUE(body.contains(QStringLiteral("left:175px; top:37px; width:100px; height:75px;")));
        // The pop-up call needs the shared utility script, so just the two types that use it ask
        // for it.
        EXPECT_EQ(page.exporter.GetPageScripts().utilities, row.type == 8 || row.type == 9);
        // Likewise the lightbox script is brought in by type 10 alone.
        EXPECT_EQ(page.head.Text.contains(QStringLiteral("jquery.tzlightbox.js")), row.type == 10);
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("grid.html"))));
    }
}

// Whatever the texts hold, the page keeps its shape and no script of
// theirs runs.
TEST(PhotoGalleryPublish, AttackStringsStayTextInEveryGalleryText)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    // Builds everything anew for each text and type, so nothing left by one text can hide or cause
    // a failure in the next. It returns nothing, which ASSERT_TRUE inside it requires.
    auto check = [](const QString& text, int type) {
        GalleryInstall install;
        GalleryCacheRoot root;
        TextExportFixture page;
        PhotoGalleryObject* gallery = PlaceGallery(page.fixture.GetDocument(), CRect(0, 0, 400, 300), type);
        gallery->SetObjectID(CString(u"pg_1"));
        // Fonts and tool tips belong to the slideshow's style. For the grids the cast gives null,
        // and the text goes in through the captions alone.
        if (auto* standard = dynamic_cast<PhotoGallery_Standard*>(gallery->GetStyle())) {
            standard->SetCaptionFont(CString(text));
            // Taken by reference, so that the assignment changes the style's own tool tips.
            for (CString& tip : standard->GetToolTips())
                tip = CString(text);
        }
        root.AddPhotos(*gallery, 2, {text, text});
        Publish(page, *gallery);
        const QString ready = page.exporter.GetPageScripts().documentReadyCode.ToQString();
        // Publish leaves the ready code with the exporter and not on the page. It is added to the
        // head here so that the validation and the search for raw text cover it too.
        page.head.Text += QStringLiteral("<script type=\"text/javascript\">\r\n$(document).ready(function() {\r\n") +
                          ready + QStringLiteral("\r\n})\r\n</script>\r\n");
        const QString path = page.WritePage(QStringLiteral("attack.html"));
        EXPECT_TRUE(IsValidHtml401(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // No raw text of the attack breaks out of its string or attribute.
        if (text.contains(u'<') || text.contains(u'"'))
            EXPECT_FALSE(QString::fromUtf8(file.readAll()).contains(text));
    };
    // A slideshow, a pop-up grid and a lightbox grid put the captions through different script and
    // attribute contexts.
    for (const int type : {0, 9, 10})
        for (const QString& attack : attacks) {
            SCOPED_TRACE(attack.toStdString());
            check(attack, type);
        }
}

// In a browser the page with every attack string as a caption, tool tip
// and font has the shape of the page with plain texts, and none of their
// scripts runs.
TEST(PhotoGalleryPublish, AttackTextsLeaveTheBrowsersPageAsPlainTextsDo)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    // Publishes a document with a slideshow and a pop-up grid that carry the given texts, and
    // returns the path of its page, or an empty string if none is found. The document and the
    // cache end with the call, but the output folder belongs to the caller and stays. texts must
    // not be empty, since its first entry is the font and its size divides the index of the tool
    // tips.
    auto publish = [](const QStringList& texts, TempDir& out) {
        GalleryCacheRoot root;
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        PhotoGalleryObject* slideshow = PlaceGallery(document, CRect(10, 10, 410, 310), 2);
        slideshow->SetObjectID(CString(u"pg_1"));
        Standard(*slideshow).SetCaptionFont(CString(texts[0]));
        // Goes round the list again when there are more tool tips than texts.
        for (int i = 0; i < PhotoGallery_Standard::kToolTipCount; ++i)
            Standard(*slideshow).GetToolTips()[std::size_t(i)] = CString(texts[i % texts.size()]);
        root.AddPhotos(*slideshow, int(texts.size()), texts, QSize(80, 60), &document);
        PhotoGalleryObject* grid = PlaceGallery(document, CRect(420, 10, 810, 800), 9);
        grid->SetObjectID(CString(u"pg_2"));
        root.AddPhotos(*grid, int(texts.size()), texts, QSize(80, 60), &document);
        EXPECT_TRUE(PublishSiteWithWarnings(document, out.Path(), nullptr));
        // The page is found by the slideshow's div, so the test does not depend on how the
        // publisher names its files.
        for (QDirIterator it(out.Path(), {QStringLiteral("*.html")}, QDir::Files); it.hasNext();) {
            const QString path = it.next();
            if (ReadAll(path).contains("tz_gallery_pg_1"))
                return path;
        }
        return QString();
    };
    // As many plain texts as attack strings, so both pages have the same number of pictures and
    // cells and can be compared element by element.
    QStringList plain;
    for (int i = 0; i < attacks.size(); ++i)
        plain << QStringLiteral("Plain caption %1").arg(i);
    TempDir attackOut, plainOut;
    const QString attacked = publish(attacks, attackOut);
    const QString quiet = publish(plain, plainOut);
    ASSERT_FALSE(attacked.isEmpty());
    ASSERT_FALSE(quiet.isEmpty());
    EXPECT_TRUE(IsValidHtml401(attacked));
    const QString dom = DumpDomWithChromium(attacked);
    const QString plainDom = DumpDomWithChromium(quiet);
    ASSERT_FALSE(dom.isEmpty());
    ASSERT_FALSE(plainDom.isEmpty());
    // An attack text that added, closed or removed an element would make the two structures
    // differ.
    EXPECT_EQ(DomStructure(dom), DomStructure(plainDom));
    EXPECT_EQ(DomTitle(dom), DomTitle(plainDom));
    // The title serves as the sign of a script that ran, as one of theirs could set it.
    EXPECT_FALSE(DomTitle(dom).contains(QStringLiteral("PWNED")));
}

// A Flash gallery of the template's style at the pixel rectangle.
// The installation's registry as it is, its folders made absolute (the
// copy lives elsewhere), with the test's Flash templates.
struct FlashTemplatesToo
{
    // Works on a copy made from the installed registry's text, so the installed one is not
    // changed. The galleries find their real scripts through the copied folders.
    FlashTemplatesToo()
        : registry([](VCRegistry& install) {
              const VCRegistry& installed = *VCAppRegistry::Instance()->GetRegistry(2);
              install.ReadText(installed.WriteText());
              const CString folders(u"Directories");
              for (const CString& name : installed.GetValueNameList(folders))
                  install.Set(folders, name, GetInstallRegistryPath(folders, name));
              // Set after the loop, which would otherwise write the installed folders over these
              // if it met the same names.
              install.Set(u"Directories", u"GalleryDirOriginalFlash", FlashGalleryFolders::Data(QStringLiteral("flash")));
              install.Set(u"Directories", u"GalleryDirSlideShowPro",
                          FlashGalleryFolders::Data(QStringLiteral("slideshow")));
          })
    {
    }
    // Declared before root, so the registry is in place when the cache root is made and is put
    // back after the root has gone.
    ScopedRegistryFiles registry;
    GalleryCacheRoot root;
};

// Init comes before LoadTemplate, so the template is loaded for a gallery that already has its
// document. AddPhotos then finds the image set initialised and does not do it again. The type must
// offer GetGalleryObject and LoadTemplate, as both Flash galleries do.
template <typename Gallery>
Gallery* PlaceFlashGallery(FlashTemplatesToo& folders, DornelDoc& document, const CString& style, const CRect& pixels)
{
    auto* gallery = new Gallery;
    gallery->GetGalleryObject()->Init(&document);
    gallery->LoadTemplate(style, &document, true);
    gallery->FitToRect(
        CRect(pixels.left * kPixel, pixels.top * kPixel, pixels.right * kPixel, pixels.bottom * kPixel), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(gallery, true);
    folders.root.AddPhotos(gallery->GetGalleryObject(), 2, {}, QSize(120, 90), &document);
    return gallery;
}

// A page with a gallery of every kind — a slideshow, a lightbox grid, a
// recycled pop-up grid and the two Flash galleries — as published and run
// by Chromium (no player runs the movies: the page around them must).
TEST(PhotoGalleryPublish, TheGalleriesWorkInABrowser)
{
    FlashTemplatesToo folders;
    // One cache root serves every gallery on the page, the Flash ones included.
    GalleryCacheRoot& root = folders.root;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // Type 2 shows its navigation bar.
    PhotoGalleryObject* slideshow = PlaceGallery(document, CRect(10, 10, 410, 310), 2);
    slideshow->SetObjectID(CString(u"pg_1"));
    Standard(*slideshow).SetAutoPlay(true);
    // 300 ms of rest and 100 ms of transition make a step of 400 ms. The script's readings at 150
    // and 550 ms are placed so that one step lies between them.
    Standard(*slideshow).SetStaticTime(300);
    Standard(*slideshow).SetTransitTime(100);
    root.AddPhotos(*slideshow, 3, {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    PhotoGalleryObject* lightbox = PlaceGallery(document, CRect(420, 10, 810, 310), 10);
    lightbox->SetObjectID(CString(u"pg_2"));
    root.AddPhotos(*lightbox, 2);
    PhotoGalleryObject* popup = PlaceGallery(document, CRect(10, 320, 400, 620), 9);
    popup->SetObjectID(CString(u"pg_3"));
    root.AddPhotos(*popup, 2);
    PlaceFlashGallery<FlashPhotoGalleryObject>(folders, document, CString(u"Classic"), CRect(420, 320, 820, 620));
    PlaceFlashGallery<FlashSlideGalleryObject>(folders, document, CString(u"Default"), CRect(10, 640, 410, 940));
    TempDir out;
    ASSERT_TRUE(PublishSiteWithWarnings(document, out.Path(), nullptr));
    QString home;
    // Looks for the page with the slideshow's div, as the name of the file is up to the publisher.
    for (QDirIterator it(out.Path(), {QStringLiteral("*.html")}, QDir::Files); it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        if (file.readAll().contains("tz_gallery_pg_1"))
            home = path;
    }
    ASSERT_FALSE(home.isEmpty());
    EXPECT_TRUE(IsValidHtml401(home));
    {
        QFile published(home);
        ASSERT_TRUE(published.open(QIODevice::ReadOnly));
        EXPECT_EQ(published.readAll().count("AC_FL_RunContent("), 2) << "both movies are on the page";
    }

    // Reads the slideshow's image at the start and after one step, then
    // presses Next; opens the lightbox and the pop-up.
    const QString script = QStringLiteral(R"(<script type="text/javascript">
var tzLog = [];
var tzWindows = [];
window.open = function(url, name) {
  tzWindows.push(name);
  var doc = document.implementation.createHTMLDocument('');
  doc.open = doc.write = doc.close = function() {};
  return { document: doc, focus: function() {} };
};
function tzState() { return $('#tz_gallery_pg_1').attr('data-tz-current') + ':' + $('#tz_gallery_pg_1 .tz_picture').attr('src'); }
setTimeout(function() { tzLog.push(tzState()); }, 150);
setTimeout(function() {
  tzLog.push(tzState());
  $('#tz_gallery_pg_1').stopTime('tzgallery');
  $('#tz_gallery_pg_1 .tz_next').trigger('click');
  tzLog.push(tzState());
  $('a[rel*=tzlightbox]').first().trigger('click');
  tzLog.push('lightbox:' + $('#tzlightbox_frame').css('display') + ':' + $('#tzlightbox_image').attr('src'));
  $('#tz_gallery_pg_3 div[onclick]').first().trigger('click');
  tzLog.push('windows:' + tzWindows.join(','));
  var pre = document.createElement('pre');
  pre.id = 'gallery-log';
  pre.textContent = tzLog.join('\n');
  document.body.appendChild(pre);
}, 550);
</script>)");
    QFile page(home);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    QByteArray html = page.readAll();
    page.close();
    // Placed at the end of the body, after the page's own libraries and elements, which the
    // script's timers use. It replaces window.open before any pop-up is asked for, so the window's
    // name is recorded and no real window is needed.
    html.insert(html.lastIndexOf("</body>"), script.toUtf8());
    // The copy lies in the same folder as the original, so its relative links to scripts and
    // pictures still work.
    const QString copy = QFileInfo(home).dir().filePath(QStringLiteral("measured.html"));
    WriteAll(copy, html);
    // The time budget of 3000 ms reaches well past the last timer at 550 ms, so the log element is
    // in the page when the browser prints it.
    const std::optional<QByteArray> dom = RunHeadlessChromium(
        {QStringLiteral("--virtual-time-budget=3000"), QStringLiteral("--dump-dom"), QUrl::fromLocalFile(copy).toString()},
        true);
    ASSERT_TRUE(dom.has_value());
    const QString text = QString::fromUtf8(*dom);
    const qsizetype start = text.indexOf(QStringLiteral("<pre id=\"gallery-log\">"));
    ASSERT_GE(start, 0) << text.right(3000).toStdString();
    // 22 is the length of the opening tag searched for above, so the text starts right behind it.
    const QStringList log =
        text.mid(start + 22, text.indexOf(QStringLiteral("</pre>"), start) - start - 22).split(u'\n');
    // Two timed states, the state after Next, the lightbox line and the windows line. The indexes
    // below rely on all five being there.
    ASSERT_EQ(log.size(), 5) << log.join(u'|').toStdString();
    const CGalleryObject& set = *slideshow->GetImageSet();
    const QString first = set.GetImagesInOrder()[0]->GetExportFileName().ToQString();
    const QString second = set.GetImagesInOrder()[1]->GetExportFileName().ToQString();
    const QString third = set.GetImagesInOrder()[2]->GetExportFileName().ToQString();
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("0:")) && log[0].endsWith(first)) << log[0].toStdString();
    // 400 ms a step: by 550 ms the slideshow shows the second image.
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("1:")) && log[1].endsWith(second)) << log[1].toStdString();
    // The script stops the slideshow's timer before it presses Next, so the move from the second
    // image to the third comes from the button.
    EXPECT_TRUE(log[2].startsWith(QStringLiteral("2:")) && log[2].endsWith(third)) << log[2].toStdString();
    EXPECT_TRUE(log[3].startsWith(QStringLiteral("lightbox:block:"))) << log[3].toStdString();
    EXPECT_TRUE(log[3].endsWith(lightbox->GetImageSet()->GetImagesInOrder()[0]->GetExportFileName().ToQString()));
    // The pop-up grid opens a window named after the gallery, and as the one name in the list it
    // shows that nothing else opened a window.
    EXPECT_EQ(log[4], QStringLiteral("windows:GallPop_pg_3"));
}

// The plug-in call of a published slideshow whole, for type 0 (its strip
// of thumbnails across) and type 3 (a strip down the side, with the up and
// down buttons and its own colours and button set).
TEST(PhotoGalleryPublish, TheSlideshowsOptionLinesAreWrittenWhole)
{
    // The type picks the golden text as well, so a change to one kind's options shows in its own
    // file.
    for (const auto& [type, golden] : {std::pair{0, "slideshow-options-0.js"}, std::pair{3, "slideshow-options-3.js"}}) {
        SCOPED_TRACE(type);
        GalleryInstall install;
        GalleryCacheRoot root;
        TextExportFixture page;
        PhotoGalleryObject* gallery = PlaceGallery(page.fixture.GetDocument(), CRect(20, 30, 420, 330), type);
        gallery->SetObjectID(CString(u"pg_1"));
        root.AddPhotos(*gallery, 3, {}, QSize(160, 120));
        Publish(page, *gallery);
        // Compares the plug-in call alone; the image array is in the head and is checked by the
        // first test. Names from the cache are made plain first.
        ExpectGoldenText(WithPlainNames(page.exporter.GetPageScripts().documentReadyCode.ToQString().toUtf8(),
                                        *gallery->GetImageSet()),
                         golden);
    }
}

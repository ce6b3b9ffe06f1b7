// The road through a photo gallery as a user meets it: a site with a
// slideshow opens with the gallery's captured picture drawn on its page
// (kept in the site); deleted it goes and
// Undo brings it back; published, the browser shows the slideshow's first
// photo. A new JavaScript gallery is made in the gallery editor from two
// photos chosen in the file dialog, drawn on the page, and undone; made
// again, it is saved, the site reopened, and published with its photos.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "document/DornelDoc.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "support/TempDir.h"
#include "support/web/BrowserDom.h"

using road::Bytes;
using road::ChangedPixels;
using road::ExitDiscardingChanges;
using road::kPx;
using road::OpenSite;
using road::PageArea;
using road::PublishInto;
using road::SettledView;

namespace {

// A new site whose first page holds a 400 by 300 slideshow of three photos
// kept beside it.
bool WriteSiteWithSlideshow(const QString& path, const QString& photos)
{
    DornelDoc document;
    document.OnNewDocument();
    Spread* first = document.GetSpreadOfPage(0);
    if (!first || !QDir().mkpath(photos))
        return false;
    auto* gallery = new PhotoGalleryObject;
    const CRect page = first->GetPageRect(0);
    gallery->FitToRect(CRect(page.left + 60 * kPx, page.top + 160 * kPx, page.left + 460 * kPx, page.top + 460 * kPx),
                       false);
    gallery->SyncStyleToBounds();
    gallery->SetGalleryType(2);
    first->GetNextLayer()->AddObject(gallery, true);
    CGalleryObject* set = gallery->GetImageSet();
    set->Init(&document);
    for (int position = 1; position <= 3; ++position) {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(qRgb(40 * position, 120, 200 - 40 * position));
        const QString photo = QDir(photos).filePath(QStringLiteral("photo%1.jpg").arg(position));
        if (!image.save(photo, "JPEG", 90))
            return false;
        auto entry = std::make_unique<CGalleryImage>(nullptr, CString(photo), position, position);
        entry->SetCaption(CString(QStringLiteral("Photo %1").arg(position)));
        entry->SetRegenFlags(CGalleryImage::kBuildRecord);
        set->InsertImage(std::move(entry));
        set->EnqueueLoad(set->GetImage(set->GetImageCount() - 1), true);
    }
    set->WaitForLoad();
    // The picture a capture took: the first photo in a dark frame.
    QImage captured(400, 300, QImage::Format_ARGB32_Premultiplied);
    captured.fill(qRgb(30, 30, 30));
    for (int y = 20; y < 280; ++y)
        for (int x = 20; x < 380; ++x)
            captured.setPixel(x, y, qRgb(40, 120, 160));
    gallery->SetCachedBitmap(new VorelGDI::CLtBitmap(captured));
    document.SetQuiet(true);
    return document.SavePackageFile(CString(path));
}

// The photo a published slideshow shows first, as the browser's DOM names
// it; fails the test when no page holds a gallery or none is shown.
void FirstShownPhoto(const QString& folder, QImage& photo)
{
    QString page;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files))
        if (Bytes(QDir(folder).filePath(name)).contains("tzgallery({"))
            page = QDir(folder).filePath(name);
    ASSERT_FALSE(page.isEmpty()) << "a published page holds the slideshow";
    const std::optional<QByteArray> dom = RunHeadlessChromium(
        {QStringLiteral("--virtual-time-budget=1000"), QStringLiteral("--dump-dom"), QUrl::fromLocalFile(page).toString()},
        true);
    ASSERT_TRUE(dom.has_value());
    const QRegularExpression picture(QStringLiteral("<img[^>]*class=\"tz_picture\"[^>]*src=\"([^\"]+\\.jpg)\""));
    const QRegularExpressionMatch shownPhoto = picture.match(QString::fromUtf8(*dom));
    ASSERT_TRUE(shownPhoto.hasMatch()) << dom->right(2000).toStdString();
    photo = QImage(QDir(QFileInfo(page).path()).filePath(shownPhoto.captured(1)));
    ASSERT_FALSE(photo.isNull()) << "the shown photo is published";
}

} // namespace

TEST(RoadGallery, ASlideshowIsDrawnOnItsPageAndPublishedWithItsFirstPhoto)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = dir.File(QStringLiteral("given/gallery.tsy"));
    ASSERT_TRUE(WriteSiteWithSlideshow(site, dir.File(QStringLiteral("given/photos"))));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    const QString window = OpenSite(program, site, QStringLiteral("gallery"));
    ASSERT_FALSE(window.isEmpty());
    const QImage shown = PageArea(SettledView(program));
    road::Keep(shown, QStringLiteral("gallery-shown"));

    // Deleted, the page loses the gallery's picture; Undo brings it back.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a"), QStringLiteral("Delete")}));
    const QImage deleted = PageArea(SettledView(program));
    road::Keep(deleted, QStringLiteral("gallery-deleted"));
    EXPECT_GT(ChangedPixels(shown, deleted), 5000) << "the gallery is drawn on its page";
    EXPECT_GT(road::ColourBox(shown, qRgb(40, 120, 160)).width(), 100) << "its captured picture shows";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z"), QStringLiteral("Escape")}));
    const QImage back = PageArea(SettledView(program));
    EXPECT_GT(ChangedPixels(back, deleted), 5000) << "Undo brings the gallery back";

    const QString folder = dir.File(QStringLiteral("published"));
    PublishInto(program, window, folder);
    if (::testing::Test::HasFatalFailure())
        return;
    QImage first;
    FirstShownPhoto(folder, first);
    if (::testing::Test::HasFatalFailure())
        return;
    // The first photo's colour.
    const QRgb centre = first.pixel(first.width() / 2, first.height() / 2);
    EXPECT_NEAR(qRed(centre), 40, 12);
    EXPECT_NEAR(qBlue(centre), 160, 12);
    ExitDiscardingChanges(program, window);
}

namespace {

// Insert > Web Object > Photo Gallery: JavaScript chosen, two photos
// added through the file dialog, Next and Finish once the preview page lets
// it; the gallery shows on the page.
void MakeGalleryInTheEditor(RoadProgram& program, const QString& window, TempDir& dir, QImage& before,
                            QImage& placed)
{
    QStringList photos;
    for (int n = 1; n <= 2; ++n) {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(qRgb(200, 60 * n, 40));
        photos << dir.File(QStringLiteral("photos/editor%1.jpg").arg(n));
        QDir().mkpath(QFileInfo(photos.back()).path());
        ASSERT_TRUE(image.save(photos.back(), "JPEG", 90));
    }
    before = SettledView(program);
    // Insert > Web Object > Photo Gallery..., the menu's last item.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i"), QStringLiteral("w")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Up"), QStringLiteral("Return")}));
    const QString editor = program.WaitForWindow(QStringLiteral("^Photo Gallery$"));
    ASSERT_FALSE(editor.isEmpty()) << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
    program.Settle(800);
    program.GrabView();
    const QRect kinds = program.ControlRect(25048);
    ASSERT_FALSE(kinds.isEmpty()) << "the editor opens on the gallery kinds";
    // The JavaScript cell: the second of the strip, under the box's title.
    ASSERT_TRUE(program.Click(kinds.topLeft() + QPoint(5 + 100 + 50, 15 + 50)));
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(25811)) << "Next";
    for (const QString& photo : photos) {
        program.Settle(500);
        program.GrabView();
        ASSERT_TRUE(program.ClickControl(24025)) << "Add Files";
        const QString open = program.WaitForWindow(QStringLiteral("^Open$"));
        ASSERT_FALSE(open.isEmpty()) << "Add Files asks for the photos\n" << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.Type(open, photo));
        ASSERT_TRUE(program.Keys(open, {QStringLiteral("Return")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Open$")));
    }
    program.Settle(1000);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(25811)) << "two photos let the JavaScript gallery go on";
    // Finish unlocks a second after the preview page shows.
    program.Settle(2500);
    QRect finish;
    for (int i = 0; i < 20 && finish.isEmpty(); ++i) {
        program.GrabView();
        finish = program.ControlRect(25811);
        if (finish.isEmpty())
            program.Settle(250);
    }
    ASSERT_FALSE(finish.isEmpty()) << "Finish unlocks";
    ASSERT_TRUE(program.Click(finish.center()));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Photo Gallery$"), 20000)) << "Finish closes the editor";
    placed = SettledView(program);
    road::Keep(placed, QStringLiteral("gallery-inserted"));
    EXPECT_GT(ChangedPixels(PageArea(placed), PageArea(before)), 5000) << "the new gallery shows on its page";
}

// The gallery made in the editor, then Ctrl+Z takes it away.
void InsertGalleryThroughTheEditor(RoadProgram& program, const QString& window, TempDir& dir)
{
    QImage before;
    QImage placed;
    MakeGalleryInTheEditor(program, window, dir, before, placed);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z"), QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    road::Keep(undone, QStringLiteral("gallery-insert-undone"));
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), ChangedPixels(PageArea(placed), PageArea(before)) / 10)
        << "Ctrl+Z takes the gallery away";
}

} // namespace

TEST(RoadGallery, AJavaScriptGalleryIsMadeInTheEditorAndUndone)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage,
                     {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         InsertGalleryThroughTheEditor(program, window, dir);
                     }});
}

TEST(RoadGallery, AGalleryMadeInTheEditorIsSavedReopenedAndPublished)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = dir.File(QStringLiteral("given/made.tsy"));
    {
        DornelDoc blank;
        blank.OnNewDocument();
        blank.SetQuiet(true);
        QDir().mkpath(QFileInfo(site).path());
        ASSERT_TRUE(blank.SavePackageFile(CString(site)));
    }
    QImage placed;
    {
        QImage before;
        RoadProgram program(display, dir.File(QStringLiteral("home")));
        const QString window = OpenSite(program, site, QStringLiteral("made"));
        ASSERT_FALSE(window.isEmpty());
        MakeGalleryInTheEditor(program, window, dir, before, placed);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+s")}));
        program.Settle(2000);
        ExitDiscardingChanges(program, window);
    }
    {
        // The saved site holds the gallery with both photos.
        DornelDoc saved;
        ASSERT_TRUE(saved.OnOpenDocument(CString(site)));
        PhotoGalleryObject* gallery = nullptr;
        for (int s = 0; s < saved.GetSpreadCount() && !gallery; ++s)
            for (Layer* layer = saved.GetSpread(s)->GetNextLayer(); layer && !gallery;
                 layer = saved.GetSpread(s)->GetNextLayer(layer))
                for (Tree* object = layer->GetFirstChild(); object && !gallery; object = object->GetNextSibling())
                    gallery = dynamic_cast<PhotoGalleryObject*>(object);
        ASSERT_NE(gallery, nullptr) << "the saved site holds the gallery";
        EXPECT_EQ(gallery->GetImageSet()->GetImageCount(), 2);
    }
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    const QString window = OpenSite(program, site, QStringLiteral("made"));
    ASSERT_FALSE(window.isEmpty());
    road::Keep(PageArea(SettledView(program)), QStringLiteral("gallery-reopened"));
    const QString folder = dir.File(QStringLiteral("published"));
    PublishInto(program, window, folder);
    if (HasFatalFailure())
        return;
    // The slideshow shows one of the two photos, published beside the page.
    QImage first;
    FirstShownPhoto(folder, first);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

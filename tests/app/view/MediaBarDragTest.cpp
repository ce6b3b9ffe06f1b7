/*
 * Drops album thumbnails on a page view and checks what lands in the document: a new picture, a
 * replaced frame, a filled table cell or a longer gallery. A test puts its target on the page
 * layer, fills the strip with one picture, then calls OnGridDragOver or OnGridDrop with a global
 * screen position. Results are found by comparing the document's objects, or its text dump, from
 * before and after the drop. The bar, the album collection and the model services are shared state
 * that the fixture sets up in order and takes down again.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../clipboard/DocumentObjects.h"
#include "../../gallery/PhotoGalleryFixture.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/MediaBarPageDrag.h"
#include "commands/shapes/WarpCmd.h"
#include "gallery/albums/AlbumCollection.h"
#include "gallery/albums/CAlbumImage.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/ui/CMediaBar.h"
#include "gallery/ui/MediaBarGrid.h"
#include "import/DNFilterManager.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/pictures/PictureObject.h"
#include "model/resources/IAlbum.h"
#include "model/shapes/WarpObject.h"
#include "model/tables/TableObject.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/FixtureBox.h"
#include "support/view/ViewHarness.h"
#include "web/objects/RemotePictureObject.h"

namespace {

// One pixel at 96 dpi is 72000 / 96 = 750 units, the factor that appears as a plain number in the
// tests below.
constexpr int kUnitsPerInch = 72000;

// A media bar over a page view: its thumbnails are dragged onto the view
// by raising the strip's move and drop notifications, as the strip does
// while the button is held.
class MediaBarDragTest : public ::testing::Test
{
protected:
    // The order matters. The filter manager and attributes are registered before anything imports,
    // the albums folder is set to the temporary directory before Load, and the page drop factory
    // is in place before the bar is built. The collection is one shared instance, so it is cleared
    // first to keep out albums from an earlier test. OnViewActivate then gives the bar the view
    // that drops go to.
    MediaBarDragTest()
    {
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        ModelServices::SetFilterManager(&m_filters);
        ModelServices::SetAppAttributes(GetAppAttributes());
        ScopedRegistryFiles::User().Set(CString(u"Directories"), CString(u"AlbumsDir"),
                                        CString(m_temp.File(QStringLiteral("albums"))));
        AlbumCollection::Instance().Clear();
        AlbumCollection::Instance().Load();
        CMediaBar::SetPageDropFactory([](CMediaBar& bar) { return std::make_unique<MediaBarPageDrag>(bar); });
        m_pBar = std::make_unique<CMediaBar>();
        m_pBar->OnViewActivate(&m_view.View());
        m_view.View().RedrawAll(true);
        m_view.Settle();
    }
    // The bar goes first, while the factory, the albums and the services it may use still exist.
    // The services hold a plain pointer to m_filters, which dies after this body, so they are set
    // back to null here and the next test starts without a stale one.
    ~MediaBarDragTest() override
    {
        m_pBar.reset();
        CMediaBar::SetPageDropFactory({});
        AlbumCollection::Instance().Clear();
        ModelServices::SetAppAttributes(nullptr);
        ModelServices::SetFilterManager(nullptr);
    }

    DornelDoc& Doc() { return m_view.Document(); }
    Spread* CurrentSpread() { return m_view.View().GetCurrentSpread(); }
    Layer* PageLayer() { return m_view.View().GetPrimaryLayer(CurrentSpread()); }

    // A picture of that many pixels stored at that resolution.
    QString WritePicture(const QString& name, int width, int height, int dpi = 96)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(40, 120, 200));
        // PNG keeps resolution as whole dots per metre, so the dpi is rounded: 192 / 0.0254 is
        // stored as 7559, which reads back as about 191.999 dpi. Sizes derived from it can be off
        // by about a unit, hence the tolerance of 2 in the tests.
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        const QString path = m_temp.File(name);
        image.save(path, "PNG");
        return path;
    }

    // The picture shown in the strip's only cell, with its album flags.
    VorelUiGdi::CGridCell* Thumbnail(const QString& path, unsigned flags)
    {
        IAlbum* album = m_pBar->GetCurrentAlbum();
        EXPECT_NE(album, nullptr);
        // Emptying the album before adding makes index 0 the new picture, whatever an earlier call
        // left there. The grid shows the change after RefillGrid.
        album->RemoveAll();
        album->AddImage(CString(path), flags);
        m_pBar->RefillGrid();
        EXPECT_EQ(m_pBar->GetGrid()->GetItemCount(), 1);
        return m_pBar->GetGrid()->CellFromIndex(0);
    }
    IAlbumImage* ImageOf(VorelUiGdi::CGridCell* cell)
    {
        // Answers for the cell at index 0 and gives null for any other, which is enough because
        // Thumbnail leaves a single cell.
        return cell == m_pBar->GetGrid()->CellFromIndex(0) ? m_pBar->GetGrid()->GetCellImage(0) : nullptr;
    }

    // A picture frame of that box on the page.
    DrawObject* AddFrame(const CRect& box)
    {
        // The 4 by 4 picture only supplies a resource; FitToRect then stretches the frame to the
        // wanted box. The object goes straight to the layer and not through a command, so callers
        // redraw and settle the view before they use positions on it.
        Kernel::CPtr<VorelGDI::DocResource> resource = m_filters.ImportResource(
            CString(WritePicture(QStringLiteral("frame.png"), 4, 4)), Doc().GetResourceManager(), true);
        DrawObject* frame = DrawObject::CreatePictureObjectForResource(resource.get());
        frame->FitToRect(box, false);
        PageLayer()->AddObject(frame, false);
        return frame;
    }

    CPoint CentreOf(DrawObject* object) { return PaperCentreOf(object, *m_view.View().GetTileEngine()); }
    // Goes from paper to viewport pixels to global screen coordinates, the form the strip's
    // notifications take.
    QPoint ScreenAt(const CPoint& paper) { return m_view.View().viewport()->mapToGlobal(m_view.ToClient(paper)); }
    // Empty page in the window, away from every object the tests place.
    CPoint EmptyPage()
    {
        // Three quarters across and down the viewport, so the point follows the real window size.
        // An object placed in a test must stay clear of it.
        const QSize shown = m_view.View().viewport()->size();
        return m_view.ToPaper(QPoint(shown.width() * 3 / 4, shown.height() * 3 / 4));
    }

    std::vector<DrawObject*> AddedSince(const std::vector<DrawObject*>& before)
    {
        // Compares pointers, so an edited copy that takes an object's place counts as added, while
        // an object that was removed does not show up here.
        std::vector<DrawObject*> added;
        for (DrawObject* object : AllObjects(Doc()))
            if (std::find(before.begin(), before.end(), object) == before.end())
                added.push_back(object);
        return added;
    }

    // The document without its resource store: a picture imported for a
    // step stays in the store after Undo, as every import does.
    std::string Dump()
    {
        const std::string dump = DocumentDump::DumpDocument(Doc());
        // Cuts at the last line that starts with "resources ". If there is none, rfind gives npos
        // and the whole dump is kept.
        return dump.substr(0, dump.rfind("\nresources "));
    }

    static CString FileOf(DrawObject* object)
    {
        // Gives an empty name for null, for an object that is not a picture and for a picture
        // without a resource, so callers can compare without checking first.
        auto* picture = dynamic_cast<PictureObject*>(object);
        const VorelGDI::DocResource* resource = picture ? picture->GetResource() : nullptr;
        return resource ? resource->GetFileName() : CString();
    }

    // Members are built in this order and destroyed in reverse: the view goes before the temporary
    // directory and the filters it may still use. The constructor body can rely on all of them
    // except m_pBar, which it creates itself.
    DNFilterManager m_filters;
    ScopedRegistryFiles m_registry;
    TempDir m_temp;
    ViewHarness m_view{640, 480};
    ScriptedMessageBoxes m_boxes;
    std::unique_ptr<CMediaBar> m_pBar;
};

// On empty page the picture is placed centred on the drop point, embedded
// or linked and at 96 dpi or its own resolution as the keys make the
// album's flags; the album keeps its own flags; the cursor says the same;
// Undo takes the picture away.
TEST_F(MediaBarDragTest, OnEmptyPageTheKeysDecideEmbeddingAndResolution)
{
    // 300 by 150 pixels at 192 dpi: half the 96-dpi size at its own.
    const QString path = WritePicture(QStringLiteral("photo.png"), 300, 150, 192);
    // At 96 dpi the picture is 225000 by 112500 units; at its own 192 dpi it is 112500 by 56250.
    const CSize at96(300 * 750, 150 * 750);
    const CSize own(300 * kUnitsPerInch / 192, 150 * kUnitsPerInch / 192);
    // Album flags and held keys go in; the cursor, the embedding and the placed size are what must
    // come out.
    struct Row
    {
        unsigned flags;
        Qt::KeyboardModifiers keys;
        UINT cursor;
        bool embedded;
        CSize size;
    };
    const unsigned embed = IAlbumImage::Embed;
    const unsigned at96dpi = IAlbumImage::PlaceAt96Dpi;
    // Ctrl embeds a picture the album would link, and Shift links one it would embed. Alt switches
    // the resolution either way: the second row goes from 96 dpi to its own, the last from its own
    // to 96. The cursor follows the outcome and not the keys, so the third and fifth rows both
    // expect 17040, being linked at 96 dpi by different routes.
    const Row rows[] = {
        {0, Qt::ControlModifier, 17037, true, own},
        {at96dpi, Qt::AltModifier, 17039, false, own},
        {embed | at96dpi, Qt::ShiftModifier, 17040, false, at96},
        {embed | at96dpi, Qt::NoModifier, 17038, true, at96},
        {embed, Qt::AltModifier | Qt::ShiftModifier, 17040, false, at96},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "flags " << row.flags << " keys " << int(row.keys));
        VorelUiGdi::CGridCell* cell = Thumbnail(path, row.flags);
        const QPoint screen = ScreenAt(EmptyPage());
        // The dump and the object list are taken after the thumbnail is set up and before the
        // drop, so differences come from the drag and drop alone.
        const std::string before = Dump();
        const std::vector<DrawObject*> objects = AllObjects(Doc());
        EXPECT_EQ(m_pBar->OnGridDragOver(cell, screen, row.keys), long(row.cursor));
        m_pBar->OnGridDrop(cell, screen, row.keys);
        EXPECT_EQ(ImageOf(cell)->GetFlags(), row.flags) << "the album keeps its own setting";

        const std::vector<DrawObject*> added = AddedSince(objects);
        ASSERT_EQ(added.size(), 1u);
        auto* picture = dynamic_cast<PictureObject*>(added[0]);
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->GetResource(), nullptr);
        EXPECT_EQ(picture->GetResource()->IsEmbedded(), row.embedded);
        const CRect box(picture->GetBBox(true));
        EXPECT_NEAR(box.Width(), row.size.cx, 2);
        EXPECT_NEAR(box.Height(), row.size.cy, 2);
        // Compared in viewport pixels, because the drop point was itself a whole pixel; mapping to
        // paper and back may shift it slightly.
        const QPoint centre = m_view.ToClient(CentreOf(picture));
        EXPECT_LE((centre - m_view.View().viewport()->mapFromGlobal(screen)).manhattanLength(), 2);
        ASSERT_NE(m_view.View().GetSelection(), nullptr);
        EXPECT_TRUE(m_view.View().GetSelection()->IsSelected(picture));

        // Undo also resets the page for the next row, which again expects exactly one added
        // object.
        ASSERT_TRUE(Doc().GetCmdStack()->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
    }
    // The setting the natural size was asked under is put back.
    int stored = 0;
    GetAppAttributes()->Get(CString(u"Picture Use Resolution"), stored);
    EXPECT_EQ(stored, 96);
}

// Larger than the page: scaled to the page's width, then to its height,
// keeping the proportions; smaller ones keep their size.
TEST_F(MediaBarDragTest, APictureLargerThanThePageIsFittedToIt)
{
    struct Row
    {
        CSize natural;
        CSize fitted;
    };
    const CRect page(0, 0, 600000, 800000);
    // When both steps apply, the second works on the result of the first. 900000 x 3000000 becomes
    // 600000 x 2000000 by width, still too high, then 240000 x 800000 by height. 1500000 x 3000000
    // goes through 600000 x 1200000 to 400000 x 800000. The first row already fits and must not be
    // enlarged.
    const Row rows[] = {
        {{300000, 200000}, {300000, 200000}},
        {{1200000, 400000}, {600000, 200000}},
        {{900000, 3000000}, {240000, 800000}},
        // Width first: 1 200 000 x 1 000 001 becomes 600 000 x 500 001 (a
        // half rounded up), which then fits.
        {{1200000, 1000001}, {600000, 500001}},
        {{1500000, 3000000}, {400000, 800000}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.natural.cx << " x " << row.natural.cy);
        const CSize fitted = MediaBarPageDrag::FitToPage(row.natural, page);
        EXPECT_EQ(fitted.cx, row.fitted.cx);
        EXPECT_EQ(fitted.cy, row.fitted.cy);
    }
    EXPECT_EQ(MediaBarPageDrag::FitToPage(CSize(900000, 50000), CRect()), CSize(900000, 50000))
        << "no page, no fitting";

    // Dropped for real: as wide as the page.
    const CRect onPage = CurrentSpread()->GetPageRect(0);
    // Width / 750 is the number of pixels that fills the page at 96 dpi, and three times that is
    // clearly too wide. A page 612000 units wide would give 816 * 3 = 2448 pixels. The height is a
    // sixth of the width, so fitting the width settles the size and the result is a sixth of the
    // page width high.
    const int pixels = onPage.Width() / 750 * 3;
    VorelUiGdi::CGridCell* cell =
        Thumbnail(WritePicture(QStringLiteral("wide.png"), pixels, pixels / 6), IAlbumImage::PlaceAt96Dpi);
    const std::vector<DrawObject*> objects = AllObjects(Doc());
    m_pBar->OnGridDrop(cell, ScreenAt(EmptyPage()), Qt::NoModifier);
    const std::vector<DrawObject*> added = AddedSince(objects);
    ASSERT_EQ(added.size(), 1u);
    const CRect box(added[0]->GetBBox(true));
    EXPECT_NEAR(box.Width(), onPage.Width(), 2);
    EXPECT_NEAR(box.Height(), onPage.Width() / 6, 2);
}

// Over a picture frame with another object on top the frame's picture is
// replaced, as one step; the replacement is selected, the frame that went
// never; the highlight came and went with the pointer.
TEST_F(MediaBarDragTest, AFrameUnderAnotherObjectTakesThePicture)
{
    DrawObject* frame = AddFrame(CRect(100000, 100000, 250000, 250000));
    // The box reaches 10000 units past the frame on every side and is added later, so it covers
    // the frame completely and shares its centre. A drop there meets the box first and has to look
    // beneath it.
    auto* box = new FixtureBox;
    box->FitToRect(CRect(90000, 90000, 260000, 260000), false);
    PageLayer()->AddObject(box, false);
    m_view.View().RedrawAll(true);
    m_view.Settle();
    const QString path = WritePicture(QStringLiteral("new.png"), 20, 20);
    VorelUiGdi::CGridCell* cell = Thumbnail(path, IAlbumImage::Embed);
    const QPoint onFrame = ScreenAt(CentreOf(frame));

    m_pBar->OnGridDragOver(cell, ScreenAt(EmptyPage()), Qt::NoModifier);
    EXPECT_FALSE(frame->IsDropHighlight());
    m_pBar->OnGridDragOver(cell, onFrame, Qt::NoModifier);
    EXPECT_TRUE(frame->IsDropHighlight());
    m_pBar->OnGridDragOver(cell, ScreenAt(EmptyPage()), Qt::NoModifier);
    EXPECT_FALSE(frame->IsDropHighlight()) << "off again with the pointer";
    // Ends over the frame, so the drop starts with the highlight on and the later check that the
    // replacement has none is a real one.
    m_pBar->OnGridDragOver(cell, onFrame, Qt::NoModifier);

    const std::string before = Dump();
    const int steps = Doc().GetCmdStack()->UndoSize();
    m_pBar->OnGridDrop(cell, onFrame, Qt::NoModifier);
    // Taking out the frame and putting in the new picture must count as one step, or the single
    // Undo below would stop halfway.
    EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), steps + 1);
    const std::vector<DrawObject*> after = AllObjects(Doc());
    EXPECT_EQ(std::find(after.begin(), after.end(), frame), after.end());
    DrawObject* replacement = nullptr;
    // The replacement is a new object, so it is found by its file name and not by the frame's
    // pointer.
    for (DrawObject* object : after)
        if (FileOf(object) == CString(path))
            replacement = object;
    ASSERT_NE(replacement, nullptr);
    Selection* selected = m_view.View().GetSelection();
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->IsSelected(replacement));
    EXPECT_FALSE(selected->IsSelected(frame));
    EXPECT_FALSE(replacement->IsDropHighlight());

    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
}

// A warped frame has the picture inside its warp replaced.
TEST_F(MediaBarDragTest, AWarpedFrameHasThePictureInsideReplaced)
{
    DrawObject* frame = AddFrame(CRect(100000, 100000, 250000, 250000));
    Kernel::CPtr<WarpCmd> warp(new WarpCmd(WarpCmd::Apply, 0));
    Selection only(&Doc(), frame);
    warp->Execute(&only, true);
    // Warping puts the frame inside a WarpObject, which becomes its parent. The pointer to the
    // warp is kept because the drop should change its content and leave the warp itself in place.
    auto* warped = dynamic_cast<WarpObject*>(frame->GetParentDrawObject());
    ASSERT_NE(warped, nullptr);
    m_view.View().RedrawAll(true);
    m_view.Settle();
    const QString path = WritePicture(QStringLiteral("warped.png"), 20, 20);
    VorelUiGdi::CGridCell* cell = Thumbnail(path, IAlbumImage::Embed);
    // Taken after the warp, so one Undo has to lead back to the warped frame with its old picture
    // and not to the unwarped one.
    const std::string before = Dump();
    m_pBar->OnGridDrop(cell, ScreenAt(CentreOf(warped)), Qt::NoModifier);
    ASSERT_NE(warped->GetContentObject(), nullptr);
    EXPECT_EQ(FileOf(warped->GetContentObject()), CString(path));
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
}

// A remote picture is no frame for a dropped file: a new picture is placed
// over it and the remote one stays as it was.
TEST_F(MediaBarDragTest, ARemotePictureGetsANewPictureOverIt)
{
    auto* remote = new RemotePictureObject(CString(u"http://127.0.0.1/remote.png"));
    remote->FitToRect(CRect(100000, 100000, 250000, 250000), false);
    PageLayer()->AddObject(remote, false);
    m_view.View().RedrawAll(true);
    m_view.Settle();
    VorelUiGdi::CGridCell* cell = Thumbnail(WritePicture(QStringLiteral("over.png"), 20, 20), 0);
    const std::vector<DrawObject*> objects = AllObjects(Doc());
    m_pBar->OnGridDrop(cell, ScreenAt(CentreOf(remote)), Qt::NoModifier);
    const std::vector<DrawObject*> after = AllObjects(Doc());
    // The remote object must still be there by pointer, and exactly one other object must be new,
    // which tells placing over it from replacing it.
    EXPECT_NE(std::find(after.begin(), after.end(), remote), after.end());
    EXPECT_EQ(AddedSince(objects).size(), 1u);
}

// A table takes the picture into the cell under the pointer as one step.
TEST_F(MediaBarDragTest, ATableCellIsFilledAsOneStep)
{
    auto* table = new TableObject;
    // Three columns of 72000 by two rows of 36000. The centre used for the drop lies in the middle
    // column, on the line between the rows, so the checks ask that the table changed and not which
    // cell did.
    table->SetSize(CSize(3 * 72000, 2 * 36000));
    table->InitTable(&Doc(), 2, 3, false);
    table->FitToRect(CRect(100000, 100000, 100000 + 3 * 72000, 100000 + 2 * 36000), false);
    PageLayer()->AddObject(table, false);
    m_view.View().RedrawAll(true);
    m_view.Settle();
    const QString path = WritePicture(QStringLiteral("cell.png"), 16, 16);
    VorelUiGdi::CGridCell* cell = Thumbnail(path, IAlbumImage::Embed);
    const std::string before = Dump();
    const int steps = Doc().GetCmdStack()->UndoSize();
    const std::vector<DrawObject*> objects = AllObjects(Doc());
    m_pBar->OnGridDrop(cell, ScreenAt(CentreOf(table)), Qt::NoModifier);
    EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), steps + 1);
    EXPECT_TRUE(AddedSince(objects).empty()) << "no picture of its own";
    // With no new object in the document, the changed dump is what shows that the picture went
    // into the table.
    EXPECT_NE(Dump(), before);
    ASSERT_NE(m_view.View().GetSelection(), nullptr);
    EXPECT_TRUE(m_view.View().GetSelection()->IsSelected(table));
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
}

// A gallery of either kind takes the picture as its next image, one undo
// step; the edited copy is selected, never the gallery that went.
TEST_F(MediaBarDragTest, AGalleryTakesThePictureAsOneStep)
{
    // make puts a gallery with one image on the page and returns it; set reaches the image set
    // inside a gallery of that kind. This lets the loop treat both classes alike.
    struct Row
    {
        const char* kind;
        std::function<DrawObject*(GalleryCacheRoot&)> make;
        std::function<CGalleryObject*(DrawObject*)> set;
    };
    const Row rows[] = {
        {"photo gallery",
         [this](GalleryCacheRoot& root) {
             auto* gallery = new PhotoGalleryObject;
             gallery->FitToRect(CRect(100000, 100000, 300000, 250000), false);
             gallery->SyncStyleToBounds();
             PageLayer()->AddObject(gallery, false);
             root.AddPhotos(*gallery, 1, {}, QSize(80, 60), &Doc());
             return gallery;
         },
         [](DrawObject* object) { return static_cast<PhotoGalleryObject*>(object)->GetImageSet(); }},
        {"Flash photo gallery",
         [this](GalleryCacheRoot& root) {
             auto* gallery = new FlashPhotoGalleryObject;
             gallery->FitToRect(CRect(100000, 100000, 300000, 250000), false);
             PageLayer()->AddObject(gallery, false);
             root.AddPhotos(gallery->GetGalleryObject(), 1, {}, QSize(80, 60), &Doc());
             return gallery;
         },
         [](DrawObject* object) { return static_cast<FlashPhotoGalleryObject*>(object)->GetGalleryObject(); }},
    };
    // The first row's gallery is still on the page when the second row runs, in the same
    // rectangle. The second one is added later and lies on top, so it takes the drop, and the
    // object list taken before the drop already holds both.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        GalleryCacheRoot root;
        DrawObject* gallery = row.make(root);
        m_view.View().RedrawAll(true);
        m_view.Settle();
        const QString photo = root.WritePhoto(QStringLiteral("dropped.jpg"), QSize(80, 60), 9);
        VorelUiGdi::CGridCell* cell = Thumbnail(photo, IAlbumImage::Embed);
        const int steps = Doc().GetCmdStack()->UndoSize();
        const std::vector<DrawObject*> objects = AllObjects(Doc());
        m_pBar->OnGridDrop(cell, ScreenAt(CentreOf(gallery)), Qt::NoModifier);
        EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), steps + 1);
        const std::vector<DrawObject*> added = AddedSince(objects);
        // The drop swaps the gallery for an edited copy, so the copy is the one added object and
        // the old pointer no longer stands for what is on the page.
        ASSERT_EQ(added.size(), 1u);
        DrawObject* placed = added[0];
        EXPECT_EQ(placed->GetRuntimeClass(), gallery->GetRuntimeClass());
        ASSERT_NE(row.set(placed), nullptr);
        ASSERT_EQ(row.set(placed)->GetImageCount(), 2);
        // The gallery began with one image at index 0, so the dropped photo must be at index 1,
        // after it.
        EXPECT_EQ(row.set(placed)->GetImage(1)->GetFileName().ToQString(), photo);
        ASSERT_NE(m_view.View().GetSelection(), nullptr);
        EXPECT_TRUE(m_view.View().GetSelection()->IsSelected(placed));
        EXPECT_FALSE(m_view.View().GetSelection()->IsSelected(gallery)) << "the gallery that went";
        ASSERT_TRUE(Doc().GetCmdStack()->Undo());
        EXPECT_EQ(row.set(gallery)->GetImageCount(), 1);
        const std::vector<DrawObject*> undone = AllObjects(Doc());
        // Undo must bring back the very same object, checked by pointer, and not another copy with
        // one image.
        EXPECT_NE(std::find(undone.begin(), undone.end(), gallery), undone.end());
    }
}

// Outside the view, without a view, or for a file no filter reads, nothing
// happens and the album's flags stay.
TEST_F(MediaBarDragTest, ADropThatCannotBePlacedChangesNothing)
{
    VorelUiGdi::CGridCell* cell = Thumbnail(WritePicture(QStringLiteral("p.png"), 10, 10), 0);
    const std::string before = Dump();
    // Forty pixels left of and above the view's corner. Ctrl is held in this case and the next, so
    // a flag changed for the drop and not restored would show.
    const QPoint outside = m_view.View().mapToGlobal(QPoint(-40, -40));
    EXPECT_EQ(m_pBar->OnGridDragOver(cell, outside, Qt::ControlModifier), 0);
    m_pBar->OnGridDrop(cell, outside, Qt::ControlModifier);

    const QString text = m_temp.File(QStringLiteral("notes.png"));
    {
        // The inner scope closes the file, so its text is on disk before the drop reads it. The
        // name ends in .png but the content is plain text, so the extension alone must not be
        // enough.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture at all");
    }
    VorelUiGdi::CGridCell* broken = Thumbnail(text, 0);
    m_pBar->OnGridDrop(broken, ScreenAt(EmptyPage()), Qt::ControlModifier);
    // Ctrl asks for embedding, yet the flags must still be 0 after the failed import.
    EXPECT_EQ(ImageOf(broken)->GetFlags(), 0u);

    // From here the bar has no view, although the window still exists and ScreenAt still works.
    // The point is one that accepts drops in the other tests, so the 0 comes from the missing view
    // and not from the position.
    m_pBar->OnViewDeactivate(&m_view.View());
    cell = Thumbnail(WritePicture(QStringLiteral("q.png"), 10, 10), 0);
    EXPECT_EQ(m_pBar->OnGridDragOver(cell, ScreenAt(EmptyPage()), Qt::NoModifier), 0);
    m_pBar->OnGridDrop(cell, ScreenAt(EmptyPage()), Qt::NoModifier);
    // One comparison covers the three refused drops, since the dump was taken before the first of
    // them.
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
}

} // namespace

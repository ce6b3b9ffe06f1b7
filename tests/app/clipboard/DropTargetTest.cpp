/*
 * Exercises what the view does while data is dragged over it and when it is dropped, using
 * scripted drags sent to the viewport of a document held in a view harness. Each test builds the
 * dragged data, turns object positions into client points, and plays the steps with or without a
 * final drop. It then judges the outcome by the effects returned, the objects in the document, the
 * selection, the undo stack and the message boxes shown. Object lists and document dumps are taken
 * before the drag, because the checks compare against them. The last test calls the gallery's drop
 * target directly instead of playing a drag.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <memory>
#include <vector>

#include "DocumentObjects.h"
#include "MessageBoxApp.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelDropTarget.h"
#include "app/view/DornelView.h"
#include "app/view/FlashGalleryDropTarget.h"
#include "gallery/albums/CAlbumImage.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/clipboard/ClipboardManager.h"
#include "model/Selection.h"
#include "model/merge/MergeArea.h"
#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/mfc/CMemFile.h"
#include "import/DNFilterManager.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/text/CStory.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/services/DragDropService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/FixtureBox.h"
#include "support/document/PackageDocument.h"
#include "platform/mfc/CWinApp.h"
#include "support/view/ViewHarness.h"
#include "../../gallery/PhotoGalleryFixture.h"

namespace {

// The scripted source permits all three effects, so the effect that comes back is the target's own
// choice and not one forced by the source.
constexpr DROPEFFECT kAll = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;

class DropTargetTest : public ::testing::Test
{
protected:
    // The members, the view among them, are already built when this body runs. The picture frame
    // is placed straight on the layer and leaves no undo step, which the tests that look at the
    // undo stack rely on.
    DropTargetTest()
    {
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        ClipboardFormatIds::RegisterAll();
        ModelServices::SetFilterManager(&m_filters);
        // About 12 KiB.
        m_pictureFile = WritePicture(QStringLiteral("small.png"), 64, 64);
        // A picture frame well away from the fixture's boxes.
        Kernel::CPtr<VorelGDI::DocResource> resource =
            m_filters.ImportResource(CString(WritePicture(QStringLiteral("frame.png"), 4, 4)),
                                     Doc().GetResourceManager(), true);
        // The frame is 72000 units on each side with its centre at (336000, 336000). OnFrame and
        // OffFrame derive their points from that centre.
        m_pFrame = DrawObject::CreatePictureObjectForResource(resource.get());
        m_pFrame->FitToRect(CRect(300000, 300000, 372000, 372000), false);
        Spread* spread = m_view.View().GetCurrentSpread();
        m_view.View().GetPrimaryLayer(spread)->AddObject(m_pFrame, false);
        // The view has to be redrawn and settled before a test maps points or drags over the new
        // frame.
        m_view.View().RedrawAll(true);
        m_view.Settle();
    }
    ~DropTargetTest() override
    {
        // The size setting belongs to the application, not to the fixture, and one test leaves it
        // at 4. Without this line later tests would get a copy where they expect a link.
        GetAppAttributes()->Set(CString(u"Picture Import Suggest Embed Size"), 256);
        // The service holds a plain pointer to m_filters, so it is cleared before the members are
        // destroyed.
        ModelServices::SetFilterManager(nullptr);
    }

    DornelDoc& Doc() { return m_view.Document(); }

    // Noise, so that the file is about as large as its pixels.
    QString WritePicture(const QString& name, int width, int height)
    {
        // Random pixels hardly compress: 64 x 64 pixels at 3 bytes each are 12288 bytes, which
        // puts the file between the thresholds of 4 and 256 that the tests use. A flat colour
        // would shrink to far less and fall below both.
        QImage image(width, height, QImage::Format_RGB32);
        // A fixed seed gives the same pixels, and so the same file size, on every run.
        quint32 seed = 12345;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Unsigned arithmetic wraps at 32 bits by definition. The shift below drops the
                // low 8 bits, the least random ones of such a generator, and leaves 24 bits for
                // the colour.
                seed = seed * 1664525u + 1013904223u;
                image.setPixel(x, y, seed >> 8);
            }
        const QString path = m_temp.File(name);
        image.save(path, "PNG");
        return path;
    }

    // A photo gallery of one photo above the frame.
    PhotoGalleryObject* PlaceGallery(GalleryCacheRoot& root)
    {
        auto* gallery = new PhotoGalleryObject;
        // The gallery ends at y 250000 and the frame starts at 300000, so a point on one is never
        // on the other. Like the frame, it is added without an undo step.
        gallery->FitToRect(CRect(300000, 100000, 500000, 250000), false);
        gallery->SyncStyleToBounds();
        m_view.View().GetPrimaryLayer(m_view.View().GetCurrentSpread())->AddObject(gallery, false);
        root.AddPhotos(*gallery, 1, {}, QSize(80, 60), &Doc());
        return gallery;
    }

    // Worked out afresh on each call. It needs m_pFrame to be a live object, which holds even
    // after a drop has replaced it, as the undo step keeps it.
    QPoint OnFrame() { return m_view.ToClient(CentreOf(m_pFrame)); }
    // Empty page, away from every object.
    QPoint OffFrame() { return m_view.ToClient(CentreOf(m_pFrame) + CPoint(0, 150000)); }

    CPoint CentreOf(DrawObject* object) { return PaperCentreOf(object, *m_view.View().GetTileEngine()); }

    // Plays the steps without dropping and returns one effect per step, in order. The drag leaves
    // the view after the last step.
    std::vector<DROPEFFECT> Hover(const QMimeData& data, const std::vector<ScriptedDrag::Step>& steps)
    {
        std::vector<DROPEFFECT> feedback;
        ScriptedDrag::Deliver(m_view.View().viewport(), &data, kAll, steps, false, &feedback);
        return feedback;
    }

    // Offers the paths as local file URLs and nothing else: no text and no image data, so a target
    // has to read the files themselves.
    static std::unique_ptr<QMimeData> Files(const QStringList& paths)
    {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.push_back(QUrl::fromLocalFile(path));
        data->setUrls(urls);
        return data;
    }

    // Declared first and therefore destroyed last, after the view and its document.
    DNFilterManager m_filters;
    TempDir m_temp;
    ViewHarness m_view;
    // Stands in for real message boxes and records the ids of those shown, so a test can also
    // prove that none appeared.
    ScriptedMessageBoxes m_boxes;
    QString m_pictureFile;
    // Not owned here. A drop may take the object out of the document, but undo brings back this
    // same object, so tests compare by pointer.
    DrawObject* m_pFrame = nullptr;
};

// Over a picture frame a small file is offered as a link, a large one as a
// copy; Control forces a copy and Shift a link.
TEST_F(DropTargetTest, PictureFileOverFrameProposesLinkOrCopy)
{
    struct Row
    {
        // Threshold set against the picture file of about 12 KiB: with 256 the file counts as
        // small and is linked, with 4 it counts as large and is copied.
        int suggestKiB;
        Qt::KeyboardModifiers keys;
        DROPEFFECT effect;
    };
    // Each row with a key uses the threshold that would give the opposite effect without it: 256
    // alone means link, yet Control gives copy; 4 alone means copy, yet Shift gives link. The key
    // must therefore be what decides.
    const Row rows[] = {
        {256, Qt::NoModifier, DROPEFFECT_LINK},     {4, Qt::NoModifier, DROPEFFECT_COPY},
        {256, Qt::ControlModifier, DROPEFFECT_COPY}, {4, Qt::ShiftModifier, DROPEFFECT_LINK},
    };
    std::unique_ptr<QMimeData> file = Files({m_pictureFile});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.suggestKiB);
        GetAppAttributes()->Set(CString(u"Picture Import Suggest Embed Size"), row.suggestKiB);
        // The drag enters over empty page and then rests on the frame for two steps. Both are
        // checked, so the effect has to be right on arrival and stay so.
        const std::vector<DROPEFFECT> feedback =
            Hover(*file, {{OffFrame(), row.keys}, {OnFrame(), row.keys}, {OnFrame(), row.keys}});
        ASSERT_EQ(feedback.size(), 3u);
        EXPECT_EQ(feedback[1], row.effect);
        EXPECT_EQ(feedback[2], row.effect);
    }
}

// The highlight follows the pointer onto the frame and off it again; two
// files never get it.
TEST_F(DropTargetTest, FeedbackFollowsThePointerAndTwoFilesGetNone)
{
    std::unique_ptr<QMimeData> file = Files({m_pictureFile});
    DornelDropTarget* target = m_view.View().GetDropTarget();
    ASSERT_NE(target, nullptr);
    std::vector<DROPEFFECT> feedback;
    // The drag ends over the frame, so the highlight has to be cleared by the leaving itself and
    // not by a move to empty page.
    ScriptedDrag::Deliver(m_view.View().viewport(), file.get(), kAll, {{OffFrame()}, {OnFrame()}}, false, &feedback);
    // Left after the last step, the highlight goes with the drag.
    EXPECT_FALSE(m_pFrame->IsDropHighlight());

    // Step by step: on, then off again.
    feedback.clear();
    ScriptedDrag::Deliver(m_view.View().viewport(), file.get(), kAll, {{OnFrame()}, {OnFrame()}, {OffFrame()}},
                          false, &feedback);
    ASSERT_EQ(feedback.size(), 3u);
    // A link, because the 12 KiB file is below the threshold of 256 that the destructor restores.
    EXPECT_EQ(feedback[1], DROPEFFECT_LINK);
    // Over empty page a file is offered as a move, which tells the page's answer apart from the
    // frame's link or copy.
    EXPECT_EQ(feedback[2], DROPEFFECT_MOVE);

    // The first file alone would be offered as a link on the frame, so only the second file can
    // make the difference.
    std::unique_ptr<QMimeData> two = Files({m_pictureFile, WritePicture(QStringLiteral("second.png"), 8, 8)});
    feedback = Hover(*two, {{OffFrame()}, {OnFrame()}, {OnFrame()}});
    for (DROPEFFECT effect : feedback)
        EXPECT_EQ(effect, DROPEFFECT_MOVE);
    EXPECT_FALSE(m_pFrame->IsDropHighlight());
}

// A file dropped on the frame replaces its picture in one step.
TEST_F(DropTargetTest, DroppedFileReplacesTheFramesPicture)
{
    std::unique_ptr<QMimeData> file = Files({m_pictureFile});
    const size_t objects = AllObjects(Doc()).size();
    const DROPEFFECT done =
        ScriptedDrag::Deliver(m_view.View().viewport(), file.get(), kAll, {{OffFrame()}, {OnFrame()}}, true);
    EXPECT_NE(done, DROPEFFECT_NONE);
    const std::vector<DrawObject*> after = AllObjects(Doc());
    // The count is unchanged because one object went and one came. The next check shows that the
    // frame was exchanged for a new object, not altered in place.
    EXPECT_EQ(after.size(), objects);
    EXPECT_EQ(std::find(after.begin(), after.end(), m_pFrame), after.end());
    // The replacement stays selected, never the frame that went.
    Selection* selected = m_view.View().GetSelection();
    ASSERT_NE(selected, nullptr);
    EXPECT_FALSE(selected->IsSelected(m_pFrame));
    EXPECT_EQ(selected->GetCount(), 1);
    // A single undo must bring back the very same frame object, not an equal copy, while the count
    // stays the same.
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    const std::vector<DrawObject*> undone = AllObjects(Doc());
    EXPECT_EQ(undone.size(), objects);
    EXPECT_NE(std::find(undone.begin(), undone.end(), m_pFrame), undone.end());
}

// A file that carries our extension but is no document of ours is refused
// with the message, and nothing is pasted.
TEST_F(DropTargetTest, ForeignFileWithOurExtensionIsRefused)
{
    const QString path = m_temp.File(QStringLiteral("other.tsy"));
    QFile foreign(path);
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    // The content begins with the ZIP signature, so neither the extension nor the first bytes are
    // enough for the file to be accepted.
    foreign.write("PK\x03\x04 not really ours");
    // Closing writes out the buffered bytes before the drop reads the file.
    foreign.close();
    std::unique_ptr<QMimeData> file = Files({path});
    const std::string before = DocumentDump::DumpDocument(Doc());
    const DROPEFFECT done =
        ScriptedDrag::Deliver(m_view.View().viewport(), file.get(), kAll, {{OffFrame()}, {OffFrame()}}, true);
    EXPECT_EQ(done, DROPEFFECT_NONE);
    // Comparing the whole list also proves that the message came up just once and no other box
    // with it.
    EXPECT_EQ(m_boxes.GetShownIds(), std::vector<UINT>{2082});
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
}

// The application's opening of documents, recorded.
class OpeningApp : public CWinApp
{
public:
    CDocument* OpenDocumentFile(const CString& path) override
    {
        Opened.push_back(path.ToQString());
        // No document is made. The drop still has to report success, so its effect does not depend
        // on this result.
        return nullptr;
    }
    QStringList Opened;
};

// A site file of ours dropped on the page is opened, not inserted.
TEST_F(DropTargetTest, DroppedSiteFileIsOpened)
{
    const QString path = m_temp.File(QStringLiteral("dropped.tsy"));
    {
        // The other document lives only in this block, so it is gone before its saved file is
        // dropped.
        DornelDoc other;
        BuildPackageDocument(other, 1, QStringLiteral("dropped"));
        ASSERT_TRUE(other.OnSaveDocument(CString(path)));
    }
    // Creating the application object is enough for the drop to reach it, so it must exist before
    // the drag is played.
    OpeningApp app;
    std::unique_ptr<QMimeData> file = Files({path});
    const int pages = Doc().GetPageCount();
    const DROPEFFECT done =
        ScriptedDrag::Deliver(m_view.View().viewport(), file.get(), kAll, {{OffFrame()}, {OffFrame()}}, true);
    EXPECT_NE(done, DROPEFFECT_NONE);
    EXPECT_EQ(app.Opened, QStringList{path});
    // An unchanged page count shows that the file's one page was not inserted here.
    EXPECT_EQ(Doc().GetPageCount(), pages);
    EXPECT_TRUE(m_boxes.GetShownIds().empty());
}

// A picture file dropped on empty page is placed there.
TEST_F(DropTargetTest, PictureDroppedOnEmptyPageIsPlacedAtTheDropPoint)
{
    std::unique_ptr<QMimeData> file = Files({m_pictureFile});
    const std::vector<DrawObject*> before = AllObjects(Doc());
    ScriptedDrag::Deliver(m_view.View().viewport(), file.get(), kAll, {{OffFrame()}, {OffFrame()}}, true);
    std::vector<DrawObject*> added;
    for (DrawObject* object : AllObjects(Doc()))
        if (std::find(before.begin(), before.end(), object) == before.end())
            added.push_back(object);
    ASSERT_EQ(added.size(), 1u);
    const QPoint at = m_view.ToClient(CentreOf(added[0]));
    // Going from pixels to document units and back rounds, so a pixel of error in x and one in y
    // are allowed.
    EXPECT_LE((at - OffFrame()).manhattanLength(), 2);
}

// Text dragged from a browser and dropped on empty page flows into a new
// frame on the page it was dropped on, as one step.
TEST_F(DropTargetTest, BrowserTextDroppedOnThePageFlowsIntoAFrameThere)
{
    // Routes any box the commands raise through the application to the scripted service.
    MessageBoxApp app;
    QMimeData text;
    text.setText(QStringLiteral("dropped words"));
    text.setHtml(QStringLiteral("<p>dropped <i>words</i></p>"));
    const std::vector<DrawObject*> before = AllObjects(Doc());
    const int steps = Doc().GetCmdStack()->UndoSize();
    const std::string dump = DocumentDump::DumpDocument(Doc());
    // The drag starts over the picture frame and is released on empty page, so the place of
    // release decides and not the place of entry.
    const DROPEFFECT done =
        ScriptedDrag::Deliver(m_view.View().viewport(), &text, kAll, {{OnFrame()}, {OffFrame()}}, true);
    EXPECT_NE(done, DROPEFFECT_NONE);
    std::vector<DrawObject*> added;
    for (DrawObject* object : AllObjects(Doc()))
        if (std::find(before.begin(), before.end(), object) == before.end())
            added.push_back(object);
    ASSERT_EQ(added.size(), 1u);
    auto* frame = dynamic_cast<Frame*>(added[0]);
    ASSERT_NE(frame, nullptr) << added[0]->GetRuntimeClass()->m_lpszClassName;
    ASSERT_TRUE(frame->GetFrameLayout() && frame->GetFrameLayout()->GetStory());
    // Only the beginning is compared, which leaves room for whatever the story holds after the
    // words, such as a paragraph end.
    EXPECT_TRUE(frame->GetFrameLayout()->GetStory()->GetText().ToQString().startsWith(QStringLiteral("dropped words")));
    EXPECT_EQ(frame->GetSpread(), m_pFrame->GetSpread());
    CRect box(frame->GetBBox(true));
    frame->GetWorldTransform().ApplyTo(box);
    // A transform can swap the edges of a rectangle, and PtInRect needs left below right and top
    // below bottom.
    box.NormalizeRect();
    const CPoint dropped = m_view.View().ClientToPaper(CPoint(OffFrame().x(), OffFrame().y()));
    EXPECT_TRUE(box.PtInRect(dropped)) << box.left << "," << box.top << " " << box.right << "," << box.bottom << " vs "
                                       << dropped.x << "," << dropped.y;
    EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), steps + 1);
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, dump, DocumentDump::DumpDocument(Doc()));
}

// Our objects dropped inside a page's repeating area go into the area, at
// the drop point, in one undo step; dropped beside it they go on the page.
TEST_F(DropTargetTest, ObjectsDroppedOnARepeatingAreaGoIntoIt)
{
    Spread* spread = m_view.View().GetCurrentSpread();
    auto* area = new MergeArea;
    // The centre is (175000, 350000). The second drop point lies 200000 further down, at 550000,
    // well past the bottom edge at 400000.
    area->FitToRect(CRect(100000, 300000, 250000, 400000), false);
    m_view.View().GetPrimaryLayer(spread)->AddObject(area, false);
    m_view.View().RedrawAll(true);
    m_view.Settle();
    CMemFile file(4096);
    // Packs object B in the program's own clipboard format, without forcing linked pictures to be
    // embedded.
    ASSERT_TRUE(ClipboardManager::WriteNativePackage(&Doc(), Selection(&Doc(), m_view.Site().Find(u"B")), file, false));
    QMimeData mime;
    // Detach hands the written bytes over, so the memory file must not be used afterwards. Both
    // drops share this one package.
    mime.setData(ClipboardFormats::MimeType(ClipboardFormatIds::Native), file.Detach());

    const struct
    {
        const char* where;
        QPoint at;
        bool inArea;
    } drops[] = {{"inside the area", m_view.ToClient(CentreOf(area)), true},
                 {"beside it", m_view.ToClient(CentreOf(area) + CPoint(0, 200000)), false}};
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.where);
        // Taken anew for each drop. The undo at the end of the loop puts the document back, so the
        // second drop starts from the same state as the first.
        const std::vector<DrawObject*> before = AllObjects(Doc());
        const int steps = Doc().GetCmdStack()->UndoSize();
        const std::string dump = DocumentDump::DumpDocument(Doc());
        ScriptedDrag::Deliver(m_view.View().viewport(), &mime, kAll, {{drop.at}, {drop.at}}, true);
        std::vector<DrawObject*> added;
        for (DrawObject* object : AllObjects(Doc()))
            if (std::find(before.begin(), before.end(), object) == before.end())
                added.push_back(object);
        ASSERT_EQ(added.size(), 1u);
        // Checks both directions: the object dropped inside has the area as an ancestor, the one
        // dropped beside it does not.
        EXPECT_EQ(added[0]->HasAncestor(area), drop.inArea);
        EXPECT_LE((m_view.ToClient(CentreOf(added[0])) - drop.at).manhattanLength(), 2);
        EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), steps + 1);
        ASSERT_TRUE(Doc().GetCmdStack()->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, dump, DocumentDump::DumpDocument(Doc()));
    }
}

} // namespace

// A picture dropped on a photo gallery joins its set as its next image; one
// Undo gives back the gallery as it was.
TEST_F(DropTargetTest, PictureDroppedOnAGalleryJoinsItInOneStep)
{
    // Declared before the gallery is filled, since it supplies the folder for the photos and has
    // to outlast their use.
    GalleryCacheRoot root;
    PhotoGalleryObject* gallery = PlaceGallery(root);
    m_view.View().RedrawAll(true);
    m_view.Settle();
    const QString photo = root.WritePhoto(QStringLiteral("dropped.jpg"), QSize(80, 60), 9);
    // Counted after the gallery is in place, so that only the drop can account for the extra step.
    const int steps = Doc().GetCmdStack()->UndoSize();
    std::unique_ptr<QMimeData> file = Files({photo});
    const QPoint onGallery = m_view.ToClient(CentreOf(gallery));
    const DROPEFFECT done =
        ScriptedDrag::Deliver(m_view.View().viewport(), file.get(), kAll, {{OffFrame()}, {onGallery}}, true);
    EXPECT_NE(done, DROPEFFECT_NONE);

    PhotoGalleryObject* placed = LastObjectOfKind<PhotoGalleryObject>(Doc());
    ASSERT_NE(placed, nullptr);
    // The drop exchanges the gallery for a new object holding the longer set, as with a picture
    // frame, so the old pointer must not be found here.
    ASSERT_NE(placed, gallery);
    ASSERT_EQ(placed->GetImageSet()->GetImageCount(), 2);
    // Images are indexed from 0 but their positions count from 1, so the second image has index 1
    // and position 2.
    const CGalleryImage* added = placed->GetImageSet()->GetImage(1);
    EXPECT_EQ(added->GetFileName().ToQString(), photo);
    EXPECT_EQ(added->GetPosition(), 2);
    ASSERT_NE(m_view.View().GetSelection(), nullptr);
    EXPECT_TRUE(m_view.View().GetSelection()->IsSelected(placed));
    EXPECT_FALSE(m_view.View().GetSelection()->IsSelected(gallery));
    EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), steps + 1);

    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    const std::vector<DrawObject*> undone = AllObjects(Doc());
    EXPECT_NE(std::find(undone.begin(), undone.end(), gallery), undone.end());
    // The original gallery still holds its one photo, which shows that the new image was added to
    // a separate set.
    EXPECT_EQ(gallery->GetImageSet()->GetImageCount(), 1);
}

// A file that is no picture leaves the gallery alone.
TEST_F(DropTargetTest, AFileThatIsNoPictureLeavesTheGalleryAlone)
{
    GalleryCacheRoot root;
    PhotoGalleryObject* gallery = PlaceGallery(root);
    const QString fake = root.dir.File(QStringLiteral("fake.jpg"));
    {
        QFile file(fake);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
    }
    // Used without a drag, so the document and view have to be set by hand before the first call.
    FlashGalleryDropTarget target;
    target.SetDocument(&Doc());
    target.SetView(&m_view.View());
    ASSERT_TRUE(target.CanDrop(gallery, 0, 0));
    // The target takes galleries only; a plain picture frame is turned down.
    EXPECT_FALSE(target.CanDrop(m_pFrame, 0, 0));
    // Two ways to fail: a file named as a picture with other content, and a path where no file was
    // ever written.
    for (const QString& path : {fake, root.dir.File(QStringLiteral("gone.jpg"))}) {
        CAlbumImage image(nullptr, CString(path), 0);
        target.Drop(gallery, image, 0, 0);
    }
    const std::vector<DrawObject*> after = AllObjects(Doc());
    EXPECT_NE(std::find(after.begin(), after.end(), gallery), after.end());
    EXPECT_EQ(gallery->GetImageSet()->GetImageCount(), 1);
    // Not even an empty step may be left behind. This works as a check because the fixture and
    // PlaceGallery add their objects without undo steps.
    EXPECT_FALSE(Doc().GetCmdStack()->CanUndo());
}

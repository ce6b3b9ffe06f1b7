/*
 * Runs the preview workers and checks what they hand back. The first two tests build their input,
 * start a worker thread, block until it has finished and only then compare what the receiver or
 * the preview holds. The receivers are the meeting point: a worker calls them, the test reads them
 * afterwards. The last test has no worker of its own to wait for, so it triggers one by painting a
 * grid cell and runs the event loop until the cell reports its preview.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <atomic>
#include <vector>

#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFFBitmapPreview.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "support/TempDir.h"
#include "ui/previews/DocumentPreviewThread.h"
#include "ui/previews/DocumentPreviewThreadInterface.h"
#include "ui/previews/DrawObjectPreviewInterface.h"
#include "ui/previews/DrawObjectPreviewThread.h"
#include "ui/previews/DocumentSpreadCell.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"
#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

// The caller takes ownership of the returned object; the test wraps it in a unique_ptr at once.
PolyCurveObject* Box(LONG width, LONG height)
{
    auto* box = new PolyCurveObject;
    box->SetCurve(ShapeTest::Curves({ShapeTest::Polyline({{0, 0}, {width, 0}, {width, height}, {0, height}}, true)}));
    ShapeTest::SetSolidBrush(*box, 0x0000FF);
    return box;
}

// Records each preview; may stop the thread after the first.
class ObjectReceiver : public DrawObjectPreviewInterface
{
public:
    void OnObjectRendered(int index, VorelGDI::CLtBitmap* bitmap) override
    {
        // Both lists grow by one entry per call, so they stay parallel. A null bitmap is stored as
        // an invalid QSize of -1 by -1, which fails the 100 by 100 check instead of crashing here.
        indices.push_back(index);
        sizes.push_back(bitmap ? bitmap->GetImage().size() : QSize());
        // The abort is requested from inside the callback, while the worker is still busy with its
        // list, so object 0 is already recorded and object 1 must not follow.
        if (thread && abortAfterFirst)
            thread->Abort();
    }
    void OnAllDone() override { ++done; }
    // These fields have no locking. That works because the test sets them up before Start() and
    // reads them after WaitUntilFinished() has returned.
    std::vector<int> indices;
    std::vector<QSize> sizes;
    int done = 0;
    bool abortAfterFirst = false;
    // Not owned. It is set after construction because the thread's constructor needs the receiver
    // first.
    DrawObjectPreviewThread* thread = nullptr;
};

// Every object gets its 100-pixel preview in list order, then the end; an
// abort after the first stops the rest and the end.
TEST(PreviewWorkerThreads, ObjectPreviewsInOrderUntilAborted)
{
    // The thread is given raw pointers, so this vector must outlive both runs of the loop below.
    // The widths go from 30000 to 60000 at a fixed height of 20000, so the objects differ in
    // proportion and yet each preview must be 100 by 100.
    std::vector<std::unique_ptr<PolyCurveObject>> boxes;
    for (int i = 0; i < 4; ++i)
        boxes.emplace_back(Box(30000 + i * 10000, 20000));
    struct Case
    {
        bool abortAfterFirst;
        std::vector<int> indices;
        int done;
    };
    for (const Case& c : {Case{false, {0, 1, 2, 3}, 1}, Case{true, {0}, 0}}) {
        // Declared before the thread, so it is destroyed after it and a callback can't reach a
        // dead receiver.
        ObjectReceiver receiver;
        DrawObjectPreviewThread thread(nullptr, &receiver);
        receiver.thread = &thread;
        receiver.abortAfterFirst = c.abortAfterFirst;
        for (auto& box : boxes)
            thread.AddObject(box.get());
        ASSERT_TRUE(thread.Start());
        ASSERT_TRUE(thread.WaitUntilFinished(-1));
        EXPECT_EQ(receiver.indices, c.indices);
        EXPECT_EQ(receiver.done, c.done);
        for (const QSize& size : receiver.sizes)
            EXPECT_EQ(size, QSize(100, 100));
    }
}

class DocumentReceiver : public DocumentPreviewThreadInterface
{
public:
    void OnPreviewReady(DocumentPreviewThread*) override { ++calls; }
    // Atomic, so the count is right whichever thread makes the call.
    std::atomic<int> calls{0};
};

// A package's "preview.jpg" is read into the given preview or kept by the
// thread; a package without one, or a file that is no site, gives none,
// and the receiver is told either way.
TEST(PreviewWorkerThreads, DocumentPreviewsFromPackages)
{
    TempDir folder;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QByteArray jpeg;
    ASSERT_TRUE(VCFFBitmapPreview::EncodeJpeg(picture, 90, jpeg));
    // Writes one package and returns its path. The two packages differ only in whether preview.jpg
    // is added.
    auto package = [&](const QString& name, bool withPreview) {
        const QString path = folder.File(name);
        VCCompressionArchive archive;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
        // returns the path.
        EXPECT_GE(archive.CreateArchive(CString(path)), 0);
        const QByteArray xml = "<document/>";
        archive.AddFile(CString(u"document.xml"), xml.constData(), xml.size());
        if (withPreview)
            archive.AddFile(CString(u"preview.jpg"), jpeg.constData(), jpeg.size());
        EXPECT_TRUE(archive.CloseArchive());
        return path;
    };
    const QString with = package(QStringLiteral("with.tsy"), true);
    const QString without = package(QStringLiteral("without.tsy"), false);
    const QString junk = folder.File(QStringLiteral("junk.tsy"));
    // Opening for writing creates the file, and the temporary QFile closes it again at the end of
    // the statement, which leaves a file of zero bytes.
    QFile(junk).open(QIODevice::WriteOnly);
    struct Case
    {
        QString path;
        // An empty bitmap reports 0 by 0, so that pair stands for "no preview"; a default QSize
        // would be -1 by -1 and never match.
        QSize found;
    };
    for (const Case& c : {Case{with, {40, 30}}, Case{without, {0, 0}}, Case{junk, {0, 0}}}) {
        DocumentReceiver receiver;
        {
            // First way: no target is passed, so the thread keeps the bitmap, which has to be read
            // before this block destroys the thread.
            DocumentPreviewThread thread(&receiver, CString(c.path));
            ASSERT_TRUE(thread.Start());
            ASSERT_TRUE(thread.WaitUntilFinished(-1));
            EXPECT_EQ(thread.GetBitmap().size(), c.found) << c.path.toStdString();
        }
        VCFFBitmapPreview preview;
        // Second way: the result goes into the preview passed in, which is declared first so that
        // it outlives the thread.
        DocumentPreviewThread into(&receiver, CString(c.path), &preview);
        ASSERT_TRUE(into.Start());
        ASSERT_TRUE(into.WaitUntilFinished(-1));
        EXPECT_EQ(preview.GetBitmap().size(), c.found) << c.path.toStdString();
        // One call from each of the two threads, also for the packages that gave no picture.
        EXPECT_EQ(receiver.calls, 2);
    }
}

// A site file's cell shows a placeholder until its first painting has read
// the file's preview in the background, then the preview.
TEST(PreviewWorkerThreads, ADocumentCellReadsItsPreviewAtFirstPaint)
{
    TempDir folder;
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray jpeg;
    ASSERT_TRUE(VCFFBitmapPreview::EncodeJpeg(picture, 90, jpeg));
    const QString path = folder.File(QStringLiteral("site.tsy"));
    {
        // The block ends the archive object before the cell opens the same file.
        VCCompressionArchive archive;
        ASSERT_GE(archive.CreateArchive(CString(path)), 0);
        archive.AddFile(CString(u"preview.jpg"), jpeg.constData(), jpeg.size());
        ASSERT_TRUE(archive.CloseArchive());
    }
    QWidget window;
    window.resize(300, 300);
    auto* grid = new VorelUiGdi::CGridCategoryCtrl(&window);
    grid->Create(&window, QRect(0, 0, 300, 300), 31005);
    grid->SetCellSize(120, 120);
    auto* cell = new DocumentSpreadCell(path, QStringLiteral("Site"), 7);
    grid->AddCell(grid->AddSection(QStringLiteral("Designs")), cell);
    window.show();
    // Showing the window has not painted the cell yet, so nothing may have started.
    EXPECT_FALSE(cell->HasStartedThread());
    // grab() renders the widget synchronously, so the cell's first paint has happened when it
    // returns.
    grid->grab();
    ASSERT_TRUE(cell->HasStartedThread());
    QElapsedTimer clock;
    clock.start();
    // Events must run while waiting, so that whatever is posted to this thread gets delivered. The
    // ten-second limit turns a preview that never comes into a failure instead of a hang.
    while (!cell->IsPreviewReady() && clock.elapsed() < 10000)
        QCoreApplication::processEvents();
    EXPECT_TRUE(cell->IsPreviewReady());
    QCoreApplication::processEvents();
    EXPECT_EQ(cell->GetOwnerValue(), 7);
    EXPECT_EQ(cell->GetToolTip(), QStringLiteral("Site"));
}

} // namespace


#include <gtest/gtest.h>

#include <QImage>

#include <mutex>
#include <vector>

#include "document/DocumentWorkLock.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "support/TempDir.h"
#include "ui/previews/DocumentSpreadPreviewThread.h"
#include "ui/previews/DocumentSpreadPreviewThreadInterface.h"

// Spread previews read site files, which needs the program's classes.
namespace {

PolyCurveObject* Box(LONG width, LONG height)
{
    auto* box = new PolyCurveObject;
    box->SetCurve(ShapeTest::Curves({ShapeTest::Polyline({{0, 0}, {width, 0}, {width, height}, {0, height}}, true)}));
    ShapeTest::SetSolidBrush(*box, 0x0000FF);
    return box;
}

class SpreadReceiver : public DocumentSpreadPreviewThreadInterface
{
public:
    void OnSpreadRendered(int index, VorelGDI::CLtBitmap* bitmap) override
    {
        indices.push_back(index);
        drawn.push_back(bitmap != nullptr);
        if (thread && abortAfterFirst)
            thread->Abort();
    }
    void OnAllDone() override { ++done; }
    std::vector<int> indices;
    std::vector<bool> drawn;
    int done = 0;
    bool abortAfterFirst = false;
    DocumentSpreadPreviewThread* thread = nullptr;
};

// A spread of a file is drawn into the result; one past the last leaves
// the result as it was and still ends; every spread of an open document
// is handed over in order, and an abort after the first stops the rest
// and the end.
TEST(SpreadPreviewThread, FileSpreadsAndWholeDocuments)
{
    TempDir folder;
    const QString path = folder.File(QStringLiteral("two.tsy"));
    {
        DornelDoc document;
        for (int i = 0; i < 2; ++i) {
            auto* spread = new Spread(&document, i);
            spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
            document.GetSpreads().Add(spread);
            spread->GetNextLayer()->AddObject(Box(100000, 50000), true);
        }
        document.SetQuiet(true);
        ASSERT_TRUE(document.SavePackageFile(CString(path)));
    }
    struct FileCase
    {
        int index;
        bool drawn;
    };
    for (const FileCase c : {FileCase{1, true}, FileCase{5, false}}) {
        SpreadReceiver receiver;
        Kernel::CPtr<VorelGDI::CLtBitmap> sentinel(new VorelGDI::CLtBitmap(QImage(3, 3, QImage::Format_ARGB32)));
        Kernel::CPtr<VorelGDI::CLtBitmap> result = sentinel;
        DocumentSpreadPreviewThread thread(&receiver, &result, c.index, 120, CString(path));
        ASSERT_TRUE(thread.Start());
        ASSERT_TRUE(thread.WaitUntilFinished(-1));
        EXPECT_EQ(receiver.done, 1) << c.index;
        ASSERT_TRUE(result);
        EXPECT_EQ(result.get() != sentinel.get(), c.drawn) << c.index;
        if (c.drawn)
            EXPECT_EQ(std::max(result->GetImage().width(), result->GetImage().height()), 120);
    }
    DornelDoc open;
    open.SetQuiet(true);
    ASSERT_TRUE(open.OnOpenDocument(CString(path)));
    struct WholeCase
    {
        bool abortAfterFirst;
        std::vector<int> indices;
        int done;
    };
    for (const WholeCase& c : {WholeCase{false, {0, 1}, 1}, WholeCase{true, {0}, 0}}) {
        SpreadReceiver receiver;
        DocumentSpreadPreviewThread thread(&receiver, &open, 80, 60);
        receiver.thread = &thread;
        receiver.abortAfterFirst = c.abortAfterFirst;
        ASSERT_TRUE(thread.Start());
        ASSERT_TRUE(thread.WaitUntilFinished(-1));
        EXPECT_EQ(receiver.indices, c.indices);
        EXPECT_EQ(receiver.done, c.done);
        for (bool drawn : receiver.drawn)
            EXPECT_TRUE(drawn);
    }
}

// A spread of the open document is drawn only while the UI thread leaves
// the documents alone: meanwhile the master a taller page moves stays as the
// view drew it, and once let go the preview is drawn and the master given
// back.
TEST(SpreadPreviewThread, AnOpenDocumentsSpreadWaitsForTheDocumentsToBeLetGo)
{
    DornelDoc document;
    auto* master = new Spread;
    master->InsertPage(new Page(0, 0, 612000, 400000), nullptr, -1);
    document.InsertMasterSpread(master, 0);
    auto* tall = new Spread;
    tall->InsertPage(new Page(0, 0, 612000, 700000), master, -1);
    document.InsertSpread(tall, -1);
    PolyCurveObject* footer = Box(100000, 50000);
    footer->SetAttachedToBottom(true);
    master->GetNextLayer()->AddObject(footer, true);
    ASSERT_EQ(footer->GetBottomOffset(), 0);

    SpreadReceiver receiver;
    Kernel::CPtr<VorelGDI::CLtBitmap> result;
    DocumentSpreadPreviewThread thread(&receiver, &result, 80, tall);
    DocumentWorkLock::Hold ui(DocumentWorkLock::GetMutex());
    ASSERT_TRUE(thread.Start());
    EXPECT_FALSE(thread.WaitUntilFinished(300)) << "drawn while the UI thread held the documents";
    EXPECT_EQ(footer->GetBottomOffset(), 0);
    EXPECT_FALSE(result);
    ui.unlock();
    ASSERT_TRUE(thread.WaitUntilFinished(-1));
    EXPECT_TRUE(result);
    EXPECT_EQ(receiver.done, 1);
    EXPECT_EQ(footer->GetBottomOffset(), 0);
}

// An abort while waiting for the documents ends the thread with nothing.
TEST(SpreadPreviewThread, AnAbortWhileWaitingForTheDocumentsEndsIt)
{
    DornelDoc document;
    auto* spread = new Spread(&document, 0);
    spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
    document.GetSpreads().Add(spread);
    SpreadReceiver receiver;
    DocumentSpreadPreviewThread thread(&receiver, &document, 80, 60);
    const std::lock_guard<DocumentWorkLock::Mutex> ui(DocumentWorkLock::GetMutex());
    ASSERT_TRUE(thread.Start());
    thread.Abort();
    ASSERT_TRUE(thread.WaitUntilFinished(5000));
    EXPECT_TRUE(receiver.indices.empty());
    EXPECT_EQ(receiver.done, 0);
}

} // namespace

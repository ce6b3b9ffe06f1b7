#include <gtest/gtest.h>

#include <QImage>

#include <vector>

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

} // namespace

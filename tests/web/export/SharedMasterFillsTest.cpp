// Pages written at once share their master's objects: writing only reads
// them, so fills those objects share with others (an undo record, a copy)
// stay shared and nobody swaps them under another page's writer.
#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

#include "ExportTestFiles.h"
#include "OnePageSite.h"
#include "PageTextObjects.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/kernel/CowPtr.h"
#include "support/TempDir.h"
#include "web/export/HTMLExport.h"

namespace {

// Sizes and offsets in this test are pixel counts multiplied by this factor.
constexpr int kPx = OnePageSite::kPx;

// The index picks both the shape type and a cell in a grid five cells wide. Index 7, for example,
// gives type 1 in column 2 of row 1, moved by (300, 100) pixels.
QuickShape* AddShape(Spread& master, int index, const VorelGDI::CFill& fill)
{
    auto* shape = new QuickShape;
    shape->SetShapeType(index % 3);
    shape->SetSize(CSize(120 * kPx, 60 * kPx));
    shape->SetTransform(V2DLtTranslate((20 + 140 * (index % 5)) * kPx, (20 + 80 * (index / 5)) * kPx));
    shape->SetBrushFill(&fill);
    master.GetNextLayer()->AddObject(shape, true);
    return shape;
}

// A text frame on the master: its fill is written as the frame's
// background.
Frame* AddFrame(DornelDoc& document, Spread& master, int index, const VorelGDI::CFill& fill)
{
    auto* frame = new Frame;
    frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
    frame->SetSize(CSize(200 * kPx, 40 * kPx));
    // Frames start 200 pixels down because the two rows of shapes end at 160 pixels (20 + 80 +
    // 60).
    frame->SetTransform(V2DLtTranslate(20 * kPx, (200 + 50 * index) * kPx));
    frame->SetColumnCount(1);
    master.GetNextLayer()->AddObject(frame, true);
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphString::FontName, CString(u"DejaVu Sans"));
    frame->GetStory(0)->SetText(CString(u"Shared"), Story::CGlyphAtts::GetDefault()->ApplyToCopy(glyphs));
    frame->Compose();
    frame->SetBrushFill(&fill);
    return frame;
}

} // namespace

TEST(SharedMasterFills, PublishingOnAllCoresLeavesTheMastersSharedFillsShared)
{
    auto document = std::make_unique<DornelDoc>();
    auto* master = new Spread;
    master->InsertPage(new Page(CSize(800 * kPx, 400 * kPx)), nullptr, 0);
    document->InsertMasterSpread(master, 0);
    for (int page = 0; page < 2; ++page) {
        auto* spread = new Spread;
        spread->InsertPage(new Page(CSize(800 * kPx, 600 * kPx)), master, 0);
        document->InsertSpread(spread, -1);
    }
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x0000FF));
    pairs.Add(10000, VorelGDI::CRGBColour(0xFF0000));
    const VorelGDI::CFillLinear gradient(pairs);
    // Green is the middle byte of the value, so the page shows #00ff00 whichever end red is stored
    // at.
    const VorelGDI::CFillSolid solid(0x00FF00);
    std::vector<const DrawObject*> shapes;
    // What holds each fill besides its shape, as an undo record does.
    std::vector<Kernel::CowPtr<VorelGDI::CFill>> held;
    for (int i = 0; i < 10; ++i) {
        // One branch is cast to the base class because the two fill classes convert to a common
        // type only through it. Even indexes get the gradient, odd ones the solid fill.
        const DrawObject* shape = AddShape(*master, i, i % 2 ? static_cast<const VorelGDI::CFill&>(solid) : gradient);
        shapes.push_back(shape);
        // This copy shares the fill with the shape. Code that then asked the shape for a writable
        // fill would give it a clone, and the two pointers would differ.
        held.push_back(shape->GetDrawAttributes().m_pBrushFill);
    }
    for (int i = 0; i < 2; ++i) {
        const DrawObject* frame = AddFrame(*document, *master, i, i ? static_cast<const VorelGDI::CFill&>(solid) : gradient);
        shapes.push_back(frame);
        held.push_back(frame->GetDrawAttributes().m_pBrushFill);
    }

    // At least two threads are asked for, since idealThreadCount() may return 1 and then the two
    // pages would not be written at once.
    const int threads = std::max(2, QThread::idealThreadCount());
    // A clash between threads need not show in one run, so the same document is published
    // repeatedly, each time by a new exporter into a new folder.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        TempDir out;
        HTMLExport exporter(document.get(), std::vector<int>{0, 1}, {});
        exporter.SetMode(HTMLExport::ModePublishFolder);
        exporter.SetThreadCount(threads);
        HTMLExportRequest request;
        request.OutputFolder = CString(out.Path());
        ASSERT_TRUE(exporter.ExportSite(request));
        int pages = 0;
        for (const CString& file : exporter.GetPageFiles()) {
            if (!file.ToQString().endsWith(u".html"_qs))
                continue;
            ++pages;
            // The solid frame's fill is read as its background.
            EXPECT_TRUE(ReadAll(file.ToQString()).contains("background-color:#00ff00"));
        }
        // Without this count the loop above would also pass when no page was written.
        ASSERT_EQ(pages, 2);
        // Addresses are compared, not colours: an equal clone would look the same on the page.
        // Indexes 10 and 11 are the two text frames.
        for (std::size_t i = 0; i < shapes.size(); ++i)
            ASSERT_EQ(shapes[i]->GetBrushFill(), held[i].get()) << "shape " << i << "'s fill was un-shared";
    }
}

/*
 * Publishes a small three-page document to a temporary folder, once with one thread and once with
 * three, and checks what the export reports to the progress display. The recorder installs itself
 * as DNProgress's display for one pass, so it must exist before ExportSite runs. Its list mixes
 * the position given on showing with the later moves, in call order, which is what the order
 * checks rest on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "document/DNProgress.h"
#include "document/DornelDoc.h"
#include "document/IProgressDisplay.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "support/TempDir.h"
#include "support/TestShape.h"
#include "web/export/HTMLExport.h"
#include "support/web/HtmlValidation.h"

namespace {

constexpr int kPx = 750;

// The positions the status bar was given while it showed.
class RecordedDisplay : public IProgressDisplay
{
public:
    // The display is registered by raw pointer, so the destructor has to clear it before the
    // object goes.
    RecordedDisplay() { DNProgress::SetDisplay(this); }
    ~RecordedDisplay() override { DNProgress::SetDisplay(nullptr); }
    void ShowProgress(const CString& caption, int range, int position) override
    {
        this->caption = caption.ToQString().toStdString();
        this->range = range;
        positions.push_back(position);
    }
    void MoveProgress(int position) override { positions.push_back(position); }
    void SetProgressRange(int range, int) override { this->range = range; }
    void HideProgress() override { hidden = true; }

    std::string caption;
    // Starts at -1 so that a range never reported can't pass for a reported one.
    int range = -1;
    std::vector<int> positions;
    bool hidden = false;
};

} // namespace

// The pages are written by writers of their own, on threads or not; the
// export's progress takes their steps as they finish, forward only, and
// ends full.
TEST(ExportProgressTest, ThePageWritersStepsMoveTheExportsProgress)
{
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        DornelDoc document;
        Kernel::CPtr<LayerInfo> info(new LayerInfo);
        for (int page = 0; page < 3; ++page) {
            auto* spread = new Spread(&document, page);
            spread->GetNextLayer()->SetInfo(info.get());
            spread->InsertPage(new Page(0, 0, 816 * kPx, 1056 * kPx), nullptr, -1);
            document.GetSpreads().Add(spread);
            // Four objects on each of three pages at two steps each give 3 * 4 * 2 = 24, the range
            // and last position expected below.
            for (int box = 0; box < 4; ++box)
                spread->GetNextLayer()->AddObject(new TestShape(VCRect(0, 0, (40 + box) * kPx, 30 * kPx)), true);
        }
        RecordedDisplay display;
        TempDir out;
        HTMLExport exporter(&document, std::vector<int>{0, 1, 2}, {});
        exporter.SetMode(HTMLExport::ModePublishFolder);
        exporter.SetThreadCount(threads);
        HTMLExportRequest request;
        request.OutputFolder = CString(out.Path());
        ASSERT_TRUE(exporter.ExportSite(request));
        EXPECT_EQ(display.caption, "Exporting Web site...");
        EXPECT_EQ(display.range, 24) << "two steps an object";
        ASSERT_GE(display.positions.size(), 2u);
        EXPECT_EQ(display.positions.front(), 0);
        // Sorted order allows the same position twice in a row but fails on a step back.
        EXPECT_TRUE(std::is_sorted(display.positions.begin(), display.positions.end()));
        EXPECT_EQ(display.positions.back(), 24);
        EXPECT_TRUE(display.hidden);
        EXPECT_TRUE(AreAllPagesValidHtml401(out.Path()));
        if (threads == 1) {
            // Each page moves it on: steps before the end.
            EXPECT_GE(display.positions.size(), 4u);
            // With one thread the second recorded position has to lie strictly between 0 and 24; a
            // jump straight to the end fails here.
            EXPECT_GT(display.positions[1], 0);
            EXPECT_LT(display.positions[1], 24);
        }
    }
}

// A master object attached to the page bottom is published where the page
// it is drawn for puts it: at its own distance above each page's bottom.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <vector>

#include "ExportTestFiles.h"
#include "OnePageSite.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "support/TempDir.h"
#include "web/export/HTMLExport.h"
#include "support/web/HtmlValidation.h"

namespace {

constexpr int kPx = OnePageSite::kPx;

// The top of the one positioned object of the page (the master's box), in
// pixels; -1 when there is none.
int BoxTop(const QByteArray& page)
{
    static const QRegularExpression box(QStringLiteral("position:absolute; left:(\\d+)px; top:(\\d+)px"));
    const QRegularExpressionMatch match = box.match(QString::fromUtf8(page));
    return match.hasMatch() ? match.captured(2).toInt() : -1;
}

} // namespace

TEST(MasterBottomExport, AMasterObjectAtTheBottomFollowsEachPagesHeight)
{
    // A master of 400 pixels with a box 50 pixels above its bottom; pages
    // of 400, 700 and 300 pixels show it.
    auto document = std::make_unique<DornelDoc>();
    auto* master = new Spread;
    master->InsertPage(new Page(CSize(800 * kPx, 400 * kPx)), nullptr, 0);
    document->InsertMasterSpread(master, 0);
    const std::vector<int> heights = {400, 700, 300};
    for (int height : heights) {
        auto* spread = new Spread;
        spread->InsertPage(new Page(CSize(800 * kPx, height * kPx)), master, 0);
        document->InsertSpread(spread, -1);
    }
    auto* box = new QuickShape;
    box->SetShapeType(0);
    box->SetSize(CSize(100 * kPx, 20 * kPx));
    box->SetTransform(V2DLtTranslate(10 * kPx, 330 * kPx));
    const VorelGDI::CFillSolid fill(0x0000ff);
    box->SetBrushFill(&fill);
    box->SetAttachedToBottom(true);
    master->GetNextLayer()->AddObject(box, true);
    // The view shows the tall page: its master offset stands while the
    // site is published.
    document->GetSpread(1)->ApplyMasterHeights();
    const int viewOffset = box->GetBottomOffset();

    for (int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        TempDir out;
        HTMLExport exporter(document.get(), std::vector<int>{0, 1, 2}, {});
        exporter.SetMode(HTMLExport::ModePublishFolder);
        exporter.SetThreadCount(threads);
        HTMLExportRequest request;
        request.OutputFolder = CString(out.Path());
        ASSERT_TRUE(exporter.ExportSite(request));

        std::vector<CString> names;
        std::vector<CString> folders;
        document->GetPageFileNames(names, &folders);
        ASSERT_EQ(names.size(), heights.size());
        for (size_t i = 0; i < heights.size(); ++i) {
            const QByteArray page = ReadAll(out.File((folders[i] + names[i]).ToQString()));
            EXPECT_EQ(BoxTop(page), heights[i] - 70) << "page " << i << "\n" << page.toStdString();
            EXPECT_TRUE(IsValidHtml401(out.File((folders[i] + names[i]).ToQString())));
        }
        EXPECT_EQ(box->GetBottomOffset(), viewOffset) << "the view's master is left as it was";
    }
}

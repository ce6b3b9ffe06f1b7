/*
 * Publishes a page with a background and checks the colours given to the body tag and to the main
 * div. GiveBackground stores the same two colours every time, and the flags of the row decide
 * which of them is in use; one that is not comes out as transparent. The exported index.html is
 * then searched for the row's two strings. Two rows are repeated without a site colour scheme and
 * expect the same result.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/Spread.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/export/HTMLExport.h"
#include "support/web/HtmlValidation.h"

namespace {

struct BackgroundCase
{
    const char* name;
    bool siteScheme;
    bool useColour;
    bool usePageColour;
    // What the body and the page's main div are given.
    const char* body;
    const char* div;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of
// BackgroundCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const BackgroundCase& c, std::ostream* out)
{
    *out << c.name;
}

class PageBackgroundTest : public ::testing::TestWithParam<BackgroundCase>
{
};

// The page's background is read from the spread that decides it: the
// page's master when it has one.
void GiveBackground(Spread* page, const BackgroundCase& c)
{
    // A page without a master gives null for the second entry, which the check below skips.
    for (Spread* spread : {page, page->GetMaster()})
    {
        if (!spread || !spread->GetPageProperties())
            continue;
        // Made anew for each spread, so that page and master do not share one object.
        auto* background = new WebBackgroundInfo;
        background->SetInUse(true);
        background->SetUseColour(c.useColour);
        background->SetUsePageColour(c.usePageColour);
        // Red is in the low byte: 0x996633 is published as #336699, and 0xCCBBAA below as #aabbcc.
        background->SetColour(0x00996633u);
        background->SetOnPageColour(0x00CCBBAAu);
        spread->GetPageProperties()->SetBackgroundInfo(background);
    }
}

TEST_P(PageBackgroundTest, BodyAndMainAreaTakeTheirOwnColourAndTransparency)
{
    const BackgroundCase& c = GetParam();
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    const Kernel::CPtr<ColourScheme> scheme(c.siteScheme ? new ColourScheme : nullptr);
    document.SetColourScheme(scheme.get(), c.siteScheme ? 1 : 0);
    GiveBackground(document.GetSpreadOfPage(0), c);
    TempDir dir;
    HTMLExport exporter(&document, {0}, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    HTMLExportRequest request;
    request.OutputFolder = CString(dir.Path());
    ASSERT_TRUE(exporter.ExportSite(request));
    QFile file(dir.File("index.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    // The colour is joined to the opening of the style attribute, so it has to be the first
    // declaration there and not just appear somewhere in the page.
    EXPECT_TRUE(page.contains(QByteArray("<body text=\"#000000\" style=\"") + c.body)) << page.constData();
    EXPECT_TRUE(page.contains(QByteArray("<div style=\"") + c.div)) << page.constData();
    EXPECT_TRUE(IsValidHtml401(dir.File("index.html")));
}

// No name generator is given, so the tests are numbered from 0. The row names contain spaces,
// which test names may not, and only appear as the printed parameter.
INSTANTIATE_TEST_SUITE_P(
    Rows, PageBackgroundTest,
    ::testing::Values(
        BackgroundCase{"only a background colour", true, true, false, "background-color:#336699;",
                       "background-color:transparent;"},
        BackgroundCase{"only an on-page colour", true, false, true, "background-color:transparent;",
                       "background-color:#aabbcc;"},
        BackgroundCase{"both colours", true, true, true, "background-color:#336699;", "background-color:#aabbcc;"},
        BackgroundCase{"both colours, no site scheme", false, true, true, "background-color:#336699;",
                       "background-color:#aabbcc;"},
        BackgroundCase{"only a background colour, no site scheme", false, true, false, "background-color:#336699;",
                       "background-color:transparent;"}));

} // namespace

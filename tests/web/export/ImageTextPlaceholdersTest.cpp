/*
 * Checks that placeholders in an image's alternative and title texts are replaced by their values
 * and that markup characters are escaped exactly once. Each case sets the texts on one object,
 * publishes the second page to a temporary folder and reads the img element back from the written
 * file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/HtmlValidation.h"
#include "web/export/HTMLExport.h"

namespace {

// A file that cannot be opened reads as empty text, which then fails the search for the image.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The page's img element whose alternative text starts with the marker.
QRegularExpressionMatch ImageWithAlt(const QString& page, const QString& marker)
{
    const QRegularExpression img(u"<img [^>]* title=\"([^\"]*)\" alt=\"("_qs + QRegularExpression::escape(marker) +
                                 u"[^\"]*)\""_qs);
    return img.match(page);
}

TEST(ImageTextPlaceholdersTest, AltAndTitleTextsTakeTheirValuesEscapedOnce)
{
    struct Case
    {
        const char16_t* alt;
        bool useDefaultAlt;
        const char16_t* title;
        const char* expectedAlt;
        const char* expectedTitle;
    };
    // "E" stands 96 pixels from the page's left edge and is 192 wide; the page's title
    // holds markup characters.
    const Case cases[] = {
        {u"Box at %left%px on %thistitle%", false, u"%thistitle% \"quoted\"",
         "Box at 96px on Second &amp; &lt;more&gt;", "Second &amp; &lt;more&gt; &quot;quoted&quot;"},
        {u"Box 100% & %nosuchword%", false, u"", "Box 100% &amp; %nosuchword%", ""},
        // The default alternative text is the title, expanded as well.
        {u"ignored", true, u"Box %width% wide", "Box 192 wide", "Box 192 wide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedAlt);
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        // Page values come from the pages' nodes in the site tree.
        for (int index = 0; index < 3; ++index) {
            // Each of the three pages gets a node that refers to its own properties, so this must
            // be done before the export looks up %thistitle%.
            auto* node = new WebSiteDocPage;
            node->SetPageProperties(doc.GetSpreadOfPage(index)->GetPageProperties());
            doc.GetWebSiteProperties()->GetRoot()->AppendChild(node);
        }
        // Index 1 is the second page, the same one that is passed to the exporter and written as
        // page2.html.
        WebPageProperties* page = doc.GetSpreadOfPage(1)->GetPageProperties();
        page->SetUseTitle(true);
        page->SetTitleText(CString(u"Second & <more>"));
        WebExportInfo* settings = fixture.Find(u"E")->GetWebExportInfo(true);
        settings->SetAltText(CString(c.alt));
        settings->SetUseDefaultAltText(c.useDefaultAlt);
        settings->SetTitleText(CString(c.title));
        TempDir dir;
        HTMLExport exporter(&doc, {1}, {});
        exporter.SetMode(HTMLExport::ModePublishFolder);
        HTMLExportRequest request;
        request.OutputFolder = CString(dir.Path());
        ASSERT_TRUE(exporter.ExportSite(request));
        const QString written = ReadText(dir.File("page2.html"));
        // Searches by the first three characters of the expected text, "Box", so an image whose
        // text is wrong further on is still found and the comparison below shows the difference.
        const QRegularExpressionMatch match =
            ImageWithAlt(written, QString::fromUtf8(c.expectedAlt).left(3));
        ASSERT_TRUE(match.hasMatch()) << written.toStdString();
        // The title attribute comes before alt in the element, so group 2 holds the alternative
        // text and group 1 the title. Escaping twice would show here as "&amp;amp;".
        EXPECT_EQ(match.captured(2).toStdString(), c.expectedAlt);
        EXPECT_EQ(match.captured(1).toStdString(), c.expectedTitle);
        EXPECT_TRUE(IsValidHtml401(dir.File("page2.html")));
    }
}

} // namespace

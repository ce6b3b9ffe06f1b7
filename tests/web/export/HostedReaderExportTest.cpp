#include <gtest/gtest.h>

#include <QDir>

#include "model/Layer.h"
#include "model/Spread.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "web/objects/IRSSObject.h"

// A hosted reader is published as an inline frame on the service's render
// page for its feed, each value one query value of that address.
TEST(HostedReaderExportTest, AReaderIsAFrameOnTheRenderPage)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* reader = new IRSSObject;
    reader->m_strTarget = u"http://example.com/feed.php?a=1%26b=2";
    reader->m_strTitleFace = u"Times New Roman";
    reader->FitToRect(CRect(36000, 36000, 186000, 261000), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(reader, true);
    TempDir out;
    ASSERT_TRUE(PublishSiteOnAllCores(document, out.Path()));
    const QString page = QString::fromUtf8(ReadAll(QDir(out.Path()).filePath(QStringLiteral("index.html"))));
    const qsizetype frame = page.indexOf(QStringLiteral("<iframe"));
    ASSERT_GE(frame, 0) << page.toStdString();
    const QString tag = page.mid(frame, page.indexOf(u'>', frame) - frame);
    EXPECT_TRUE(tag.contains(QStringLiteral("/rss/render.php?titlefamily=Times%20New%20Roman&amp;headlinefamily=")))
        << tag.toStdString();
    EXPECT_TRUE(tag.contains(QStringLiteral("&amp;src=http%3A%2F%2Fexample.com%2Ffeed.php%3Fa%3D1%26b%3D2\"")))
        << tag.toStdString();
    EXPECT_TRUE(tag.contains(QStringLiteral("frameborder=\"0\""))) << tag.toStdString();
    EXPECT_TRUE(IsValidHtml401(QDir(out.Path()).filePath(QStringLiteral("index.html"))));
}

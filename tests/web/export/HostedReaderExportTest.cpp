#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

#include "model/Layer.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/Spread.h"
#include "platform/common/VCRegistry.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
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

namespace {

// The values of that key in the addresses of the page's inline frames.
QStringList FrameValues(const QString& dom, const QString& key)
{
    static const QRegularExpression frame(QStringLiteral("<iframe[^>]*\\ssrc=\"([^\"]*)\""));
    QStringList values;
    for (const QRegularExpressionMatch& match : frame.globalMatch(dom)) {
        QString src = match.captured(1);
        src.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        src.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        values << QUrlQuery(QUrl(src, QUrl::StrictMode)).queryItemValue(key, QUrl::FullyDecoded);
    }
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

// Every attack line, and control characters, as each face of a reader and
// its feed address: the published page validates, Chromium keeps its title
// and structure, and each frame's address gives the texts back as they
// were typed.
TEST(HostedReaderExportTest, AttackStringsStayValuesOfTheFramesAddress)
{
    QStringList lines = AttackStrings();
    ASSERT_FALSE(lines.isEmpty());
    lines << QStringLiteral("bell\x07 tab\t escape\x1b end");
    // Nothing answers there: the frames never wait for a real service.
    ScopedRegistryFiles registry([](VCRegistry& install) {
        install.Set(CString(u"Misc"), CString(u"VwrUri"), CString(u"127.0.0.1:9"));
    });
    QString doms[2];
    for (int attacked = 0; attacked < 2; ++attacked) {
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        WebPageProperties* properties = document.GetSpreadOfPage(0)->GetPageProperties();
        properties->SetTitleText(CString(u"Readers"));
        properties->SetUseTitle(true);
        for (int i = 0; i < lines.size(); ++i) {
            const CString text(attacked ? lines[i] : QStringLiteral("plain %1").arg(i));
            auto* reader = new IRSSObject;
            reader->m_strTarget = text;
            reader->m_strTitleFace = text;
            reader->m_strHeadlineFace = text;
            reader->m_strSummaryFace = text;
            const LONG left = 36000 + 160000 * (i % 4);
            const LONG top = 36000 + 90000 * (i / 4);
            reader->FitToRect(CRect(left, top, left + 150000, top + 80000), false);
            document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(reader, true);
        }
        TempDir out;
        ASSERT_TRUE(PublishSiteOnAllCores(document, out.Path()));
        const QString path = QDir(out.Path()).filePath(QStringLiteral("index.html"));
        EXPECT_TRUE(IsValidHtml401(path)) << attacked;
        doms[attacked] = DumpDomWithChromium(path);
    }
    if (doms[0].isEmpty())
        GTEST_SKIP() << "Chromium is not available";
    EXPECT_EQ(DomTitle(doms[0]), QStringLiteral("Readers"));
    EXPECT_EQ(DomTitle(doms[1]), QStringLiteral("Readers"));
    EXPECT_EQ(DomStructure(doms[1]), DomStructure(doms[0])) << doms[1].toStdString();
    // An escape already in a text ("%26") is kept as one: the service reads
    // it as the character it stands for.
    QStringList typed;
    for (const QString& line : lines)
        typed << QUrl::fromPercentEncoding(line.toUtf8());
    std::sort(typed.begin(), typed.end());
    for (const char* key : {"src", "titlefamily", "headlinefamily", "summaryfamily"})
        EXPECT_EQ(FrameValues(doms[1], QString::fromLatin1(key)), typed) << key;
}

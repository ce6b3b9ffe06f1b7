// An active inline frame as Chromium runs it from a server: the page's own
// address may name another page of the site for the frame to show, and
// nothing else.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QUrl>

#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/ServedFolder.h"
#include "support/web/SitePublish.h"
#include "web/objects/IFrameObject.h"

namespace {

// The address the frame of that id shows in the DOM.
QString FrameSource(const QString& dom, const QString& id)
{
    // The id goes into the pattern unescaped, so it must hold no regular expression characters;
    // "ifrm_1" has none. Each [^>]* keeps the match inside one tag, so the id cannot be taken from
    // a later element.
    const QRegularExpression frame(QStringLiteral("<iframe[^>]*\\bid=\"%1\"[^>]*>").arg(id));
    const QRegularExpressionMatch tag = frame.match(dom);
    // A missing frame and a frame without a src give different results, "(no frame)" and a null
    // string. Neither equals a page name, so a row fails in both cases and its message tells them
    // apart.
    if (!tag.hasMatch())
        return QStringLiteral("(no frame)");
    const QRegularExpressionMatch src = QRegularExpression(QStringLiteral("\\bsrc=\"([^\"]*)\"")).match(tag.captured(0));
    return src.hasMatch() ? src.captured(1) : QString();
}

} // namespace

TEST(ActiveFrameInBrowser, ThePagesAddressNamesAnotherSitePageForTheFrame)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* frame = new IFrameObject;
    // At 750 units to the pixel this is a box of 200 by 100 pixels, with its corner at 10, 10.
    frame->FitToRect(CRect(7500, 7500, 157500, 82500), false);
    frame->SetActive(true);
    // This id is also the query key in the rows below: "?ifrm_1=" addresses this frame, "?other="
    // does not.
    frame->SetObjectID(CString(u"ifrm_1"));
    document.GetHtmlIds()->RecordExportName(frame);
    auto* link = new Hyperlink;
    // Pages count from 0 here, so 1 is the page published as page2.html, the frame's own page in
    // the rows.
    link->SetSitePage(1);
    frame->SetHyperlink(link);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(frame, true);
    TempDir out;
    // The site is published once and the rows differ only in their query, so the same files must
    // give each result.
    ASSERT_TRUE(PublishSiteOnAllCores(document, out.Path()));
    FolderServer server(out.Path());
    struct Row
    {
        const char* what;
        QString query;
        QString shown;
    };
    const Row rows[] = {
        {"no query: the frame's own page", QString(), QStringLiteral("page2.html")},
        {"another page of the site", QStringLiteral("?ifrm_1=page3.html"), QStringLiteral("page3.html")},
        {"another frame's name", QStringLiteral("?other=page3.html"), QStringLiteral("page2.html")},
        {"another site", QStringLiteral("?ifrm_1=") + QUrl::toPercentEncoding(QStringLiteral("http://example.org/")),
         QStringLiteral("page2.html")},
        {"a script address", QStringLiteral("?ifrm_1=") + QUrl::toPercentEncoding(QStringLiteral("javascript:alert(1)")),
         QStringLiteral("page2.html")},
    };
    for (const Row& row : rows) {
        const QString dom = DumpServedPage(server.Url(QStringLiteral("index.html") + row.query));
        // An empty dump is taken as no browser; the skip leaves the whole test, so later rows do
        // not run either.
        if (dom.isEmpty())
            GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";
        EXPECT_EQ(FrameSource(dom, QStringLiteral("ifrm_1")), row.shown) << row.what;
    }
}

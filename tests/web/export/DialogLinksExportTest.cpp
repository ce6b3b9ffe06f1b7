#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <memory>

#include "document/web/CRSSFeeds.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/links/MailtoLink.h"
#include "model/links/RSSFeed.h"
#include "model/links/ScriptUrl.h"
#include "model/shapes/QuickShape.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "web/export/HTMLExport.h"

namespace {

// The links the hyperlink dialog makes, as it stores them.
struct LinkKind
{
    const char* name;
    std::function<void(Hyperlink&)> make;
    QString href;
};

MailtoLink TypedMail(const char* subject, const char* body)
{
    MailtoLink mail;
    mail.m_strAddress = CString(u"shop@example.org");
    mail.m_strSubject = MailtoLink::EncodeField(CString(QString::fromUtf8(subject)));
    mail.m_strBody = MailtoLink::EncodeField(CString(QString::fromUtf8(body)));
    return mail;
}

QuickShape* AddLinkedShape(DornelDoc& document, int left, Hyperlink* link)
{
    auto* shape = new QuickShape;
    shape->SetSize(CSize(60000, 45000));
    shape->SetTransform(V2DLtTranslate(left, 75000));
    const VorelGDI::CFillSolid fill(0x2080C0u);
    shape->SetBrushFill(&fill);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(shape, true);
    shape->SetHyperlink(link);
    return shape;
}

QStringList Hrefs(const QByteArray& page)
{
    QStringList hrefs;
    const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (auto it = href.globalMatch(QString::fromUtf8(page)); it.hasNext();)
        hrefs << it.next().captured(1);
    return hrefs;
}

// Every link kind the dialog makes on a page is published with the address
// it stands for, an e-mail link with its fields encoded so that "#", "&" and
// line breaks reach the mail program; the page validates.
TEST(DialogLinksExport, EachKindIsPublishedWithItsAddress)
{
    const LinkKind kinds[] = {
        {"site page", [](Hyperlink& l) { l.SetSitePage(1); }, QString()},
        {"anchor", [](Hyperlink& l) { l.SetAnchor(0, CString(u"top")); }, QString()},
        {"internet page", [](Hyperlink& l) { l.SetURL(CString(u"https://example.org/shop")); },
         QStringLiteral("https://example.org/shop")},
        {"e-mail", [](Hyperlink& l) { l.SetEmail(TypedMail("Order #12 & more", "Hello,\nplease").Compose()); },
         QStringLiteral("mailto:shop@example.org?subject=Order%20%2312%20%26%20more&amp;body=Hello,%0D%0Aplease")},
        {"site feed", [](Hyperlink& l) { l.SetRSSFeed(CString(u"101_0")); }, QStringLiteral("feed.xml")},
    };
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto feed = std::make_unique<RSSFeed>(CString(u"101"));
    feed->GetOutputFile().SetExplicitName(CString(u"feed.xml"));
    document.GetRSSFeeds()->AddFeed(std::move(feed));
    HTMLExport exporter(&document, {0, 1, 2}, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    int left = 40000;
    for (const LinkKind& kind : kinds) {
        auto* link = new Hyperlink;
        kind.make(*link);
        Hyperlink copy(*link);
        AddLinkedShape(document, left, link);
        left += 70000;
        CString href;
        CString target;
        CString attributes;
        exporter.ResolveHyperlink(&copy, href, target, attributes, nullptr, false, false);
        EXPECT_FALSE(href.IsEmpty()) << kind.name;
        EXPECT_NE(href, CString(u"#")) << kind.name;
    }
    TempDir out;
    ASSERT_TRUE(PublishSiteOnAllCores(document, out.Path()));
    const QString index = QDir(out.Path()).filePath(QStringLiteral("index.html"));
    EXPECT_TRUE(IsValidHtml401(index));
    const QStringList hrefs = Hrefs(ReadAll(index));
    for (const LinkKind& kind : kinds)
        if (!kind.href.isEmpty())
            EXPECT_TRUE(hrefs.contains(kind.href)) << kind.name << ": " << hrefs.join(u' ').toStdString();
    EXPECT_TRUE(hrefs.contains(QStringLiteral("page2.html")) || hrefs.contains(QStringLiteral("./page2.html")) ||
                std::any_of(hrefs.begin(), hrefs.end(), [](const QString& h) { return h.endsWith(u"page2.html"); }))
        << hrefs.join(u' ').toStdString();
}

// A page with an address link and an e-mail link whose fields and titles
// hold the text, published into the folder; the page's path.
QString PublishLinksWith(const QString& text, const QString& folder)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // As the dialog would store them: the address only when its scheme
    // runs no script; the document may still carry one read from a file.
    auto* url = new Hyperlink;
    url->SetURL(CString(text));
    url->m_strTitle = CString(text);
    AddLinkedShape(document, 40000, url);
    auto* mail = new Hyperlink;
    mail->SetEmail(TypedMail(text.toUtf8().constData(), text.toUtf8().constData()).Compose());
    mail->m_strTitle = CString(text);
    AddLinkedShape(document, 120000, mail);
    if (!PublishSiteOnAllCores(document, folder))
        return QString();
    return QDir(folder).filePath(QStringLiteral("index.html"));
}

// The attack lines, typed into an address, an e-mail subject and a title:
// script addresses are refused where they are typed (and again when a
// document carries one), and nothing else leaves its attribute. The
// browser builds the same elements and attributes as from plain words,
// follows no script address and keeps the page's title.
TEST(DialogLinksExport, AttackStringsStayInsideTheirLinks)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    TempDir clean;
    const QString cleanIndex = PublishLinksWith(QStringLiteral("https://example.org/plain"), clean.Path());
    ASSERT_FALSE(cleanIndex.isEmpty());
    const QString cleanDom = DumpDomWithChromium(cleanIndex);
    ASSERT_FALSE(cleanDom.isEmpty()) << "chromium did not run";
    const QString cleanShape = DomStructure(cleanDom).join(u' ');
    for (const QString& attack : attacks) {
        const std::string where = attack.toStdString();
        TempDir out;
        const QString index = PublishLinksWith(attack, out.Path());
        ASSERT_FALSE(index.isEmpty()) << where;
        EXPECT_TRUE(IsValidHtml401(index)) << where;
        const QByteArray page = ReadAll(index);
        for (const QString& href : Hrefs(page))
            EXPECT_FALSE(IsScriptUrl(CString(href))) << where << ": " << href.toStdString();
        for (const char* escaped : {"<img src=x", "onerror=\"", "onmouseover=\"", "onload=\"", "onfocus='"})
            EXPECT_FALSE(page.contains(escaped)) << where << ": " << escaped;
        EXPECT_FALSE(page.contains("<script>document")) << where;

        const QString dom = DumpDomWithChromium(index);
        ASSERT_FALSE(dom.isEmpty()) << where;
        for (const QString& href : Hrefs(dom.toUtf8()))
            EXPECT_FALSE(href.trimmed().startsWith(QStringLiteral("javascript:"), Qt::CaseInsensitive))
                << where << ": " << href.toStdString();
        EXPECT_EQ(DomTitle(dom), DomTitle(cleanDom)) << where;
        EXPECT_EQ(DomStructure(dom).join(u' ').toStdString(), cleanShape.toStdString()) << where;
    }
}

} // namespace

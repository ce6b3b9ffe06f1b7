// A published site map: its generated columns are written as positioned
// divs of HTML text whose links lead to the listed pages, the page
// validates, and the browser shows the links in the site's order; a page
// added since the last refresh is listed in the next publish.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include <vector>

#include "../objects/NavSiteFixture.h"
#include "AttackLinesCheck.h"
#include "ExportTestFiles.h"
#include "model/HyperlinkTarget.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "web/export/HTMLExport.h"
#include "web/objects/SiteMapNavBarObject.h"

namespace {

using F = NavSiteFixture;

// The links in the DOM, in order, as "text -> address".
QStringList Links(const QString& dom)
{
    static const QRegularExpression anchor(QStringLiteral("<a [^>]*href=\"([^\"]*)\"[^>]*>([^<]*)</a>"));
    QStringList out;
    for (auto it = anchor.globalMatch(dom); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out << m.captured(2) + QStringLiteral(" -> ") + m.captured(1);
    }
    return out;
}

bool Publish(DornelDoc& document, const QString& folder)
{
    std::vector<int> pages;
    for (int page = 0; page < document.GetNumPages(); ++page)
        pages.push_back(page);
    HTMLExport exporter(&document, pages, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    exporter.SetThreadCount(2);
    HTMLExportRequest request;
    request.OutputFolder = CString(folder);
    return exporter.ExportSite(request);
}

// A two-column map on the About page of a site whose page names, other
// pages' titles, outside link address and title, and the map's target
// window all hold the text; the About page's own title stays plain. The
// page's path, empty when publishing failed.
QString PublishMapWith(const QString& text, const QString& folder)
{
    NavSiteFixture site;
    const CString typed(text);
    site.PutInEveryName(typed, F::About, CString(u"Site map"));
    auto* map = new SiteMapNavBarObject;
    map->SetNumColumns(2);
    map->SetIncludeAnchors(true);
    map->SetTarget(HyperlinkTarget(HyperlinkTarget::Named, typed.GetString()));
    map->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)), 0);
    site.PageSpread(F::About)->GetNextLayer()->AddObject(map, true);
    if (!Publish(site.doc, folder))
        return QString();
    std::vector<CString> names;
    std::vector<CString> folders;
    site.doc.GetPageFileNames(names, &folders);
    return QDir(folder).filePath((folders[F::About] + names[F::About]).ToQString());
}

} // namespace

TEST(SiteMapExport, ColumnsPublishAsLinkedTextThatValidates)
{
    NavSiteFixture site;
    auto* map = new SiteMapNavBarObject;
    map->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)), 0);
    site.PageSpread(F::About)->GetNextLayer()->AddObject(map, true);

    TempDir out;
    ASSERT_TRUE(Publish(site.doc, out.Path()));
    std::vector<CString> names;
    std::vector<CString> folders;
    site.doc.GetPageFileNames(names, &folders);
    const QString about = QDir(out.Path()).filePath((folders[F::About] + names[F::About]).ToQString());
    const QByteArray page = ReadAll(about);
    EXPECT_TRUE(IsValidHtml401(about));
    EXPECT_EQ(page.count("</div>") >= 1, true);

    const QString dom = DumpDomWithChromium(about);
    ASSERT_FALSE(dom.isEmpty()) << "chromium did not run";
    const auto file = [&](int index) { return (folders[index] + names[index]).ToQString(); };
    const QStringList expected = {
        "Welcome -> " + file(F::Welcome), "About -> " + file(F::About),   "Team -> " + file(F::Team),
        "Contact -> " + file(F::Contact), "Services -> " + file(F::Services), "Blog -> https://blog.example.org/",
    };
    EXPECT_EQ(Links(dom), expected) << page.toStdString();

    // A page renamed since: the next publish lists its new name.
    site.PageSpread(F::Team)->GetPageProperties()->SetPageName(CString(u"Crew"));
    site.doc.UpdateAllViews(nullptr, 60, nullptr);
    TempDir again;
    ASSERT_TRUE(Publish(site.doc, again.Path()));
    EXPECT_TRUE(Links(DumpDomWithChromium(QDir(again.Path()).filePath(file(F::About)))).join(u'|').contains(
        QStringLiteral("Crew -> ")));
}

// A site map on a master is published on the pages whose layers show that
// master.
TEST(SiteMapExport, AMapOnTheMasterIsPublishedOnItsPages)
{
    NavSiteFixture site;
    auto* map = new SiteMapNavBarObject;
    map->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)), 0);
    Spread* master = site.doc.GetMasterSpread(0);
    ASSERT_NE(master, nullptr);
    master->GetNextLayer()->AddObject(map, true);
    Spread* teamSpread = site.PageSpread(F::Team);
    teamSpread->GetNextLayer()->SetMasterSpread(0, master);
    ASSERT_EQ(teamSpread->GetMaster(), master);
    int linked = 0;
    for (Layer* layer = teamSpread->GetNextLayer(); layer; layer = teamSpread->GetNextLayer(layer))
        linked += layer->GetMasterSpreadCount();
    ASSERT_GT(linked, 0) << "the page's layers show the master";

    TempDir out;
    ASSERT_TRUE(Publish(site.doc, out.Path()));
    std::vector<CString> names;
    std::vector<CString> folders;
    site.doc.GetPageFileNames(names, &folders);
    const QString team = QDir(out.Path()).filePath((folders[F::Team] + names[F::Team]).ToQString());
    const QByteArray page = ReadAll(team);
    EXPECT_TRUE(page.contains("Services</a>")) << page.toStdString();
    EXPECT_TRUE(IsValidHtml401(team));
}

// Every attack line in every text a site map publishes: the page validates,
// the browser builds the same elements and attributes as from plain words,
// keeps the page's title, and no entry's address runs script.
TEST(SiteMapExport, AttackLinesInEveryTextStayText)
{
    ExpectAttackLinesStayText(PublishMapWith, QStringLiteral("Site map"));
}

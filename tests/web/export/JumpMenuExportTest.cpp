// The published jump menu: a select element of the bar's pages with the
// script that opens the chosen one, on a change of the list or by its Go
// button. In Chromium choosing an entry opens that page's address, also
// when page names hold quotes and markup.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <vector>

#include "../objects/NavSiteFixture.h"
#include "ExportTestFiles.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "web/export/HTMLExport.h"
#include "web/objects/ComboboxNavBarObject.h"

namespace {

using F = NavSiteFixture;

bool Publish(DornelDoc& document, const QString& folder)
{
    std::vector<int> pages;
    for (int page = 0; page < document.GetNumPages(); ++page)
        pages.push_back(page);
    HTMLExport exporter(&document, pages, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    HTMLExportRequest request;
    request.OutputFolder = CString(folder);
    return exporter.ExportSite(request);
}

struct Published
{
    QString path;
    QByteArray page;
    QString name; // the script name of the bar
    std::vector<CString> files;
};

Published PublishBar(NavSiteFixture& site, const TempDir& out, bool button)
{
    auto* bar = new ComboboxNavBarObject;
    bar->SetIncludeButton(button);
    bar->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)), 0);
    site.PageSpread(F::About)->GetNextLayer()->AddObject(bar, true);
    Published result;
    if (!Publish(site.doc, out.Path()))
        return result;
    std::vector<CString> names;
    std::vector<CString> folders;
    site.doc.GetPageFileNames(names, &folders);
    for (size_t i = 0; i < names.size(); ++i)
        result.files.push_back(folders[i] + names[i]);
    result.path = QDir(out.Path()).filePath(result.files[F::About].ToQString());
    result.page = ReadAll(result.path);
    static const QRegularExpression select(QStringLiteral("<select id=\"([A-Za-z0-9_]+)_combo\""));
    result.name = select.match(QString::fromUtf8(result.page)).captured(1);
    return result;
}

// Chooses the entry in a copy of the page whose window.open only records
// its address in the title, and answers that title.
QString ChooseInChromium(const Published& published, int index, bool button)
{
    QByteArray probe = published.page;
    const QString choose =
        QStringLiteral("<script type=\"text/javascript\">window.open=function(u,t){document.title='OPEN '+u;};"
                       "var c=document.getElementById('%1_combo');c.selectedIndex=%2;%3</script>")
            .arg(published.name)
            .arg(index)
            .arg(button ? QStringLiteral("document.getElementById('%1_btn').click();").arg(published.name)
                        : QStringLiteral("c.onchange();"));
    probe.replace("</body>", choose.toUtf8() + "</body>");
    const QString path = QFileInfo(published.path).dir().filePath(QStringLiteral("probe.html"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(probe);
    file.close();
    return DomTitle(DumpDomWithChromium(path));
}

} // namespace

TEST(JumpMenuExport, ChoosingAnEntryOpensItsPage)
{
    for (const bool button : {false, true}) {
        NavSiteFixture site;
        TempDir out;
        const Published published = PublishBar(site, out, button);
        ASSERT_FALSE(published.name.isEmpty()) << published.page.toStdString();
        const std::string page = published.page.toStdString();
        EXPECT_TRUE(IsValidHtml401(published.path)) << page;
        // The bar's own page is selected; sub-pages follow their page.
        EXPECT_NE(page.find("<option SELECTED value=\"" + Utf8(published.files[F::About]) + "\">About</option>"),
                  std::string::npos)
            << page;
        EXPECT_NE(page.find(">&nbsp;&nbsp;&nbsp;&nbsp;Contact</option>"), std::string::npos) << page;
        EXPECT_EQ(page.find("Secret"), std::string::npos) << page;
        EXPECT_EQ(page.find("onchange=") == std::string::npos, button) << page;
        EXPECT_EQ(page.find("_btn\" type=\"button\" value=\"Go\"") != std::string::npos, button) << page;

        // Welcome, About, Team, Contact, ...: the third entry is Team.
        const QString title = ChooseInChromium(published, 2, button);
        ASSERT_FALSE(title.isEmpty()) << "chromium did not run";
        EXPECT_EQ(title, QStringLiteral("OPEN ") + published.files[F::Team].ToQString()) << page;
    }
}

// A page name with quotes, an ampersand and a closing script tag stays
// text: the page validates, the entry shows the name as typed and still
// opens its page.
TEST(JumpMenuExport, PageNamesWithMarkupStayText)
{
    const CString hostile(u"Te\"am' & </script><b>x</b>");
    NavSiteFixture site;
    site.PageSpread(F::Team)->GetPageProperties()->SetPageName(hostile);
    site.doc.UpdateAllViews(nullptr, 60, nullptr);
    TempDir out;
    const Published published = PublishBar(site, out, false);
    ASSERT_FALSE(published.name.isEmpty());
    EXPECT_TRUE(IsValidHtml401(published.path)) << published.page.toStdString();
    const QString dom = DumpDomWithChromium(published.path);
    ASSERT_FALSE(dom.isEmpty()) << "chromium did not run";
    EXPECT_EQ(dom.count(QStringLiteral("<b>")), 0) << dom.toStdString();
    const QString title = ChooseInChromium(published, 2, false);
    EXPECT_EQ(title, QStringLiteral("OPEN ") + published.files[F::Team].ToQString());
}

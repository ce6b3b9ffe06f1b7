// A site of twenty pages with problems of many kinds, published, fixed by
// the checker and published again: the pages then validate, no page holds
// one id twice, and nothing the checker still reports has a fix.
#include <map>
#include <set>

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "CheckerSite.h"
#include "model/Hyperlink.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "support/TempDir.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"

namespace {

// Pages count from 0 to 19. Page 0 gets no problem and serves as the target of the links on the
// image buttons.
constexpr int kPages = 20;

void BuildProblems(CheckerSite& site)
{
    for (int page = 1; page < kPages; ++page)
    {
        // Text in a face other computers lack.
        site.AddText(page, QStringLiteral("Words of page %1").arg(page), CRect(36000, 120000, 300000, 180000),
                     QStringLiteral("No Such Face"));
        // Pages 1 to 19 each get one more problem by their remainder. Remainder 1 falls on four
        // pages (1, 7, 13, 19) and each other remainder on three.
        switch (page % 6)
        {
        case 1:
            site.AddTwinIds(page);
            break;
        case 2:
            site.AddLinkToMissingAnchor(page);
            break;
        case 3: {
            WebFormObject* form = site.AddForm(page, CRect(36000, 300000, 300000, 500000));
            // The problem is the shared name: the fields stand apart, row 0 from 320000 to 340000
            // and row 1 from 360000 to 380000.
            for (int row = 0; row < 2; ++row)
            {
                auto* edit = new WebFormEditObject;
                edit->SetName(CString(u"name"));
                edit->FitToRect(CRect(50000, 320000 + row * 40000, 200000, 340000 + row * 40000), false);
                site.AddToForm(form, edit);
            }
            break;
        }
        case 4: {
            Frame* turned = site.AddText(page, QStringLiteral("Turned"), CRect(36000, 600000, 200000, 640000));
            turned->ApplyTransform(V2DLtGeneral(V2DLtRotate(4500)), 0);
            break;
        }
        case 5: {
            QuickShape* box = site.AddBox(page, CRect(400000, 36000, 430000, 60000));
            box->GetWebFormObjectInfo(true)->SetImageButton(true);
            auto* link = new Hyperlink;
            // The link goes to a page that exists, so the problem is the link and the image button
            // on one box, not a broken target.
            link->SetSitePage(0);
            box->SetHyperlink(link);
            break;
        }
        default:
            // No fix: stays reported.
            site.AddLooseSubmitButton(page);
            break;
        }
    }
}

// Searches the subfolders too and sorts the full paths, since a directory iterator promises no
// order.
QStringList Pages(const QString& folder)
{
    QStringList pages;
    QDirIterator it(folder, {QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        pages << it.next();
    pages.sort();
    return pages;
}

// The id values the browser's document holds more than once.
QStringList RepeatedIds(const QString& dom)
{
    // The white space before id keeps out attributes that merely end in it, such as data-id. The
    // group captures the value between the double quotes.
    static const QRegularExpression id(QStringLiteral("\\sid=\"([^\"]*)\""));
    std::map<QString, int> counts;
    for (auto match = id.globalMatch(dom); match.hasNext();)
        ++counts[match.next().captured(1)];
    QStringList repeated;
    // The map holds each value once, so an id found three times is still listed once.
    for (const auto& [value, count] : counts)
        if (count > 1)
            repeated << value;
    return repeated;
}

} // namespace

TEST(PublishedSiteTest, FixedSitePublishesValidPagesWithUniqueIds)
{
    CheckerSite site(kPages);
    BuildProblems(site);
    DornelDoc& document = site.GetDocument();

    TempDir before;
    ASSERT_TRUE(PublishSiteOnAllCores(document, before.Path() + QLatin1Char('/')));
    const QStringList first = Pages(before.Path());
    // Each page of the site must come out as one HTML file, neither dropped nor doubled.
    ASSERT_EQ(first.size(), kPages);
    bool repeatedBefore = false;
    // Once one page shows a repeated id, the rest are not opened in the browser.
    for (const QString& page : first)
        if (!repeatedBefore)
            repeatedBefore = !RepeatedIds(DumpDomWithChromium(page)).isEmpty();
    EXPECT_TRUE(repeatedBefore) << "the twin ids reach the published pages";

    // Every kind found with a fix is fixed whole, each as one step.
    {
        WebSiteChecker engine(&document, false);
        site.Check(engine);
        // The kinds are gathered before anything is fixed, so the loop over problem indices does
        // not run while problems are being changed. The set makes each kind fixed once, however
        // many pages have it.
        std::set<int> kinds;
        for (int i = 0; i < engine.GetProblemCount(); ++i)
            if (engine.GetProblem(i)->HasPrimaryFix())
                kinds.insert(engine.GetProblem(i)->GetKind());
        // Without this, a checker that found nothing to fix would also pass the later test that no
        // problem still has a fix.
        EXPECT_TRUE(kinds.count(4) && kinds.count(5) && kinds.count(18) && kinds.count(19) && kinds.count(29) &&
                    kinds.count(34));
        for (int kind : kinds)
            engine.FixAllOfKind(kind);
    }
    {
        // A new checker looks at the fixed document, so nothing the first one found is carried
        // over.
        WebSiteChecker engine(&document, false);
        site.Check(engine);
        int loose = 0;
        for (int i = 0; i < engine.GetProblemCount(); ++i)
        {
            WebSiteError* problem = engine.GetProblem(i);
            CString title;
            problem->GetTitle(title);
            EXPECT_FALSE(problem->HasPrimaryFix() || problem->HasSecondaryFix())
                << "kind " << problem->GetKind() << " " << title.ToQString().toStdString();
            loose += problem->GetKind() == 30 ? 1 : 0;
        }
        // The loose buttons stand on pages 6, 12 and 18, the multiples of 6 below 20.
        EXPECT_EQ(loose, 3) << "the loose buttons have no fix and stay";
    }

    TempDir after;
    ASSERT_TRUE(PublishSiteOnAllCores(document, after.Path() + QLatin1Char('/')));
    const QStringList pages = Pages(after.Path());
    ASSERT_EQ(pages.size(), kPages);
    for (const QString& page : pages)
    {
        // Validity is tested on the published file, but ids are counted in the document the
        // browser builds from it.
        EXPECT_TRUE(IsValidHtml401(page)) << page.toStdString();
        const QString dom = DumpDomWithChromium(page);
        // An empty dump holds no ids and would pass the next test unseen.
        ASSERT_FALSE(dom.isEmpty()) << "Chromium read " << page.toStdString();
        EXPECT_EQ(RepeatedIds(dom), QStringList()) << page.toStdString();
    }
}

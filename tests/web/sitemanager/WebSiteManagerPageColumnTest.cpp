// The Page column of the Site Manager's object lists (hyperlinks, anchors,
// text, the checker's problems) names a page by its output file under "Web UI Show Pages As
// Filenames", as the page filter beside it does, and by its title without it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "SiteManagerSite.h"
#include "document/text/StoryRoot.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/HotSpot.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "settings/AppAttributesMgr.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerAnchor.h"
#include "web/sitemanager/ui/WebSiteManagerAnchorListCtrl.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/sitemanager/ui/WebSiteManagerChecker.h"
#include "web/sitemanager/ui/WebSiteManagerCheckerListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerHyperlink.h"
#include "web/sitemanager/ui/WebSiteManagerHyperlinkListCtrl.h"
#include "web/sitemanager/ui/LinkTypeComboEx.h"
#include "web/sitemanager/ui/WebSiteManagerText.h"
#include "web/sitemanager/ui/WebSiteManagerTextListCtrl.h"

namespace {

// The provider is built on the first call and lives until the program ends, so the pointer
// FillAbout hands to a frame layout outlives whichever site the frame belongs to.
Story::FixedMetricsFontProvider& Fonts()
{
    static Story::FixedMetricsFontProvider fonts;
    return fonts;
}

// "About" holds a frame that is an anchor, a hot spot with a link and a
// button on no form, a problem the checker finds there.
void FillAbout(SiteManagerSite& site)
{
    DornelDoc& document = site.GetDocument();
    Spread* about = site.SpreadNamed(QStringLiteral("About"));
    auto* frame = new Frame;
    frame->SetSize(CSize(200000, 100000));
    frame->SetTransform(V2DLtTranslate(50000, 100000));
    about->GetNextLayer()->AddObject(frame, true);
    frame->AttachStoryLayout(&document.GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    // The provider goes in before SetText, so the text is measured with fixed metrics from the
    // start and does not depend on the fonts of the machine.
    frame->GetFrameLayout()->SetFontProvider(&Fonts());
    frame->SetText(CString(u"About us"));
    frame->SetAnchorName(CString(u"top"));
    auto* spot = new HotSpot;
    about->GetNextLayer()->AddObject(spot, true);
    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://example.org/"));
    spot->SetHyperlink(link);
    auto* button = new WebFormButtonObject;
    button->SetButtonType(WebFormButtonType::Reset);
    button->FitToRect(CRect(36000, 500000, 90000, 520000), false);
    about->GetNextLayer()->AddObject(button, true);
}

// The Page cells of every row of the list shown on the page.
QStringList PageCells(SiteManagerSite& site, int pageId)
{
    // Remembered state outlives a dialog, so it is cleared before the dialog is built; clearing it
    // later would come after the page has taken up its filters.
    WebSiteManager::ResetRemembered();
    // The page filters a list remembers from before would hide the rows.
    WebSiteManagerHyperlink::ResetRemembered();
    WebSiteManagerText::ResetRemembered();
    WebSiteManagerAnchor::ResetRemembered();
    WebSiteManagerChecker::ResetRemembered();
    // A new dialog is built on each call, so the cells show the setting as it stands at that
    // moment. The page id decides which of the branches below matches.
    WebSiteManager dialog(&site.GetDocument(), nullptr, 0, pageId);
    dialog.InitDialog();
    dialog.show();
    QApplication::processEvents();
    WebSiteManagerListCtrl* list = nullptr;
    // The lists are reached through differently named getters, so the casts find out which page is
    // open. A page of another class leaves the list null and the result empty, which the caller's
    // ASSERT on the titled cells reports.
    if (auto* links = dynamic_cast<WebSiteManagerHyperlink*>(dialog.GetCurrentPage())) {
        // The link in FillAbout sits on a hot spot, so the list is switched to object links, and
        // the events are run before its rows are read.
        links->GetKindCombo()->setCurrentIndex(WebSiteManagerHyperlinkListCtrl::ObjectLinks);
        QApplication::processEvents();
        list = links->GetHyperlinkList();
    } else if (auto* anchors = dynamic_cast<WebSiteManagerAnchor*>(dialog.GetCurrentPage())) {
        list = anchors->GetAnchorList();
    } else if (auto* texts = dynamic_cast<WebSiteManagerText*>(dialog.GetCurrentPage())) {
        list = texts->GetTextList();
    } else if (auto* checker = dynamic_cast<WebSiteManagerChecker*>(dialog.GetCurrentPage())) {
        // The checker is started with a click before its list is read, while the other lists are
        // read as the page opens them.
        QTest::mouseClick(checker->GetStartButton(), Qt::LeftButton);
        QApplication::processEvents();
        list = checker->GetCheckerList();
    }
    QStringList cells;
    if (list)
        for (int row = 0; row < list->GetRowCount(false); ++row)
            cells << list->GetItemText(row, 0).ToQString();
    return cells;
}

// The name becomes the suffix of the generated test, so it must be unique within the suite and
// made of letters, digits or underscores.
struct ListCase
{
    const char* name;
    int pageId;
};

class PageColumn : public ::testing::TestWithParam<ListCase>
{
protected:
    // The setting belongs to the application and not to the site. It is put back here because
    // TearDown also runs after a failed ASSERT has left the test body early.
    void TearDown() override
    {
        GetAppAttributes()->Set(CString(u"Web UI Show Pages As Filenames"), false);
        WebSiteManager::ResetRemembered();
    }
};

} // namespace

TEST_P(PageColumn, NamesThePageByItsOutputFileUnderTheSetting)
{
    SiteManagerSite site;
    FillAbout(site);
    const QString file = site.SpreadNamed(QStringLiteral("About"))->GetPageProperties()->GetOutputPath().ToQString();
    ASSERT_FALSE(file.isEmpty());
    // If the output file were named like the title, the checks below would contradict each other,
    // so this stops the test at the cause.
    ASSERT_NE(file, QStringLiteral("About"));

    GetAppAttributes()->Set(CString(u"Web UI Show Pages As Filenames"), false);
    const QStringList titled = PageCells(site, GetParam().pageId);
    // An empty list would satisfy the check that no cell holds the file name, so it has to be
    // ruled out first.
    ASSERT_FALSE(titled.isEmpty());
    EXPECT_TRUE(titled.contains(QStringLiteral("About"))) << titled.join(u'|').toStdString();
    EXPECT_FALSE(titled.contains(file));

    GetAppAttributes()->Set(CString(u"Web UI Show Pages As Filenames"), true);
    // The same site is listed again under the other setting, so a difference between the two
    // results comes from the setting alone.
    const QStringList named = PageCells(site, GetParam().pageId);
    EXPECT_TRUE(named.contains(file)) << named.join(u'|').toStdString();
    EXPECT_FALSE(named.contains(QStringLiteral("About"))) << named.join(u'|').toStdString();
}

// The ids must lead to the pages that PageCells can cast to. An id of another page gives no cells
// and fails at the first ASSERT in the test.
INSTANTIATE_TEST_SUITE_P(Lists, PageColumn,
                         ::testing::Values(ListCase{"Hyperlinks", 14}, ListCase{"Text", 16},
                                           ListCase{"Anchors", 19}, ListCase{"Checker", 22}),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

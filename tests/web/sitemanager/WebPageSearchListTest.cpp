// The Search page: language codes shown as they are, a chosen code
// replacing them, and the search texts written as the page's one step.
#include <gtest/gtest.h>

#include <QApplication>

#include "SiteManagerSite.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSearch.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSearchListCtrl.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

using Search = WebPageManagerSearchListCtrl;

// Covers two rows that differ: one whose language text is a list of codes and is left alone, and
// one with a single code that is exchanged for another. Both rows are written by the same page
// change.
TEST(WebPageSearchListTest, CodesStayAsTheyAreUntilOneIsChosenAndTextsAreThePagesStep)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebPageProperties& home = *document.GetSpread(0)->GetPageProperties();
    WebPageProperties& about = *document.GetSpread(1)->GetPageProperties();
    home.SetWebLanguage(CString(u"en-gb, fr"));
    home.SetDescription(CString(u"The harbour"));
    about.SetWebLanguage(CString(u"de"));
    WebSiteManager dialog(&document, nullptr, 0, 0);
    dialog.InitDialog();
    dialog.show();
    dialog.SelectPageById(WebPageManagerSearch::kTemplateId);
    QApplication::processEvents();
    ASSERT_EQ(dialog.GetCurrentPage()->GetID(), WebPageManagerSearch::kTemplateId);
    Search& list = *static_cast<WebPageManagerSearch*>(dialog.GetCurrentPage())->GetSearchList();
    // Both rows start as -1 and are looked up by spread index. The two assertions after the loop
    // stop the test before a missing row is used as an index.
    int homeRow = -1;
    int aboutRow = -1;
    for (int row = 0; row < list.GetRowCount(false); ++row) {
        const int index = document.GetSpreadIndex(list.GetRowSpread(row), false);
        if (index == 0)
            homeRow = row;
        if (index == 1)
            aboutRow = row;
    }
    ASSERT_GE(homeRow, 0);
    ASSERT_GE(aboutRow, 0);
    EXPECT_EQ(list.GetItemText(homeRow, Search::LanguageColumn).ToQString(), u"en-gb, fr");
    // The text "en-gb, fr" matches no single entry of the combo, so nothing is selected while the
    // cell still shows the stored text. The single code "de" does have an entry, as the next check
    // shows.
    EXPECT_EQ(list.GetRowCells(homeRow)[Search::LanguageColumn].comboSelection, -1);
    EXPECT_EQ(list.GetCombo(0)->itemText(list.GetRowCells(aboutRow)[Search::LanguageColumn].comboSelection),
              u"de");
    EXPECT_EQ(list.GetItemText(homeRow, Search::DescriptionColumn).ToQString(), u"The harbour");

    // Home: a new description only; About: French chosen.
    list.GetSearchData(homeRow)->description = CString();
    // Marks the description cell alone. The language cell of this row stays unmarked with its
    // selection at -1, and that must not clear the stored codes when the page is written.
    list.GetRowCells(homeRow)[Search::DescriptionColumn].modified = 1;
    CellState& code = list.GetRowCells(aboutRow)[Search::LanguageColumn];
    // findText gives -1 when there is no such entry, which would leave the cell without a
    // selection, so the test depends on the combo listing "fr".
    code.comboSelection = list.GetCombo(0)->findText(QStringLiteral("fr"));
    code.modified = 1;
    // Taken after both rows were edited, so the two changes together must add a single step.
    const int steps = site.UndoCount();
    dialog.SelectPageById(20657);
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_TRUE(document.GetSpread(0)->GetPageProperties()->GetDescription().IsEmpty());
    EXPECT_EQ(document.GetSpread(0)->GetPageProperties()->GetWebLanguage().ToQString(), u"en-gb, fr")
        << "an untouched column keeps its text";
    EXPECT_EQ(document.GetSpread(1)->GetPageProperties()->GetWebLanguage().ToQString(), u"fr");
    WebSiteManager::ResetRemembered();
}

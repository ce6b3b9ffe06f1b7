// What the page sheet stores survives saving and reopening, and the
// published page carries it: title, description, background colour and
// entry transition, in a page onsgmls accepts.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "../SiteManagerSite.h"
#include "model/ColourScheme.h"
#include "model/Spread.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "ui/panels/TessaryLayerList.h"
#include "web/sitemanager/sheets/WebPageBackgroundDlg.h"
#include "web/sitemanager/sheets/WebPageEffectsDlg.h"
#include "web/sitemanager/sheets/WebPageNavigationDlg.h"
#include "web/sitemanager/sheets/WebPagePropertySheet.h"
#include "web/sitemanager/sheets/WebSearchDlg.h"

#include <QPushButton>

namespace {

// Enters a value on four pages of the sheet, making each page active before its controls are used.
// The test below looks for these same values in the reopened document and in the published page,
// so a change here needs the matching change there.
void FillSheet(WebPagePropertySheet& sheet)
{
    sheet.SetActivePage(WebPagePropertySheet::NavigationPage);
    WebPageNavigationDlg& navigation = sheet.GetNavigationPage();
    navigation.GetUseTitleBox()->setChecked(true);
    navigation.GetTitleEdit()->setText(QStringLiteral("Welcome & hello"));
    sheet.SetActivePage(WebPagePropertySheet::SearchPage);
    sheet.GetSearchPage().GetDescriptionEdit()->setPlainText(QStringLiteral("A \"quoted\" description"));
    sheet.SetActivePage(WebPagePropertySheet::BackgroundPage);
    WebPageBackgroundDlg& background = sheet.GetBackgroundPage();
    // The remove button acts on the selected row, so the second row is selected first. The test
    // later expects the page to have no master.
    background.GetMasterList()->setCurrentRow(1);
    background.GetRemoveButton()->click();
    background.GetUseSchemeBox()->setChecked(false);
    // Colours are held as 0x00BBGGRR, with red in the lowest byte. 0x00996633 is therefore red 33,
    // green 66, blue 99 and is published as #336699; 0x00CCBBAA likewise becomes #aabbcc.
    background.GetBackgroundButton()->SetColour(0x00996633);
    background.GetOnPageButton()->SetColour(0x00CCBBAA);
    sheet.SetActivePage(WebPagePropertySheet::EffectsPage);
    WebPageEffectsDlg& effects = sheet.GetEffectsPage();
    effects.GetOverrideBox(true)->setChecked(true);
    // Index 3 of the combo is stored as effect 3 but published as Transition=2, one lower.
    effects.GetEffectCombo(true)->setCurrentIndex(3);
    effects.GetDurationEdit(true)->setValue(1500);
}

// Returns the text of the first index file that can be opened, whatever its extension. The result
// is empty if there is none, which the caller has to check before searching it.
QString ReadPage(const QString& folder)
{
    // The home page is the site's index page.
    QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("index.*")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    return QString();
}

} // namespace

TEST(PageSheetPublishTest, TheSheetsValuesAreStoredAndPublished)
{
    // The sheet remembers its last page between uses, so that is cleared to keep earlier tests
    // from deciding where it opens.
    WebPagePropertySheet::ForgetRememberedPage();
    TempDir dir;
    const CString path(dir.File(QStringLiteral("site.tsy")));
    {
        // The site that is edited and saved lives only in this block. Everything checked
        // afterwards comes from a second site that has read the file, so a value that was never
        // saved cannot pass.
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        ScriptedDialogs script;
        // The answer is registered before the sheet is opened, because EditPageProperties returns
        // only after the sheet has been filled in and accepted.
        script.AnswerOK([](QWidget& window) { FillSheet(static_cast<WebPagePropertySheet&>(window)); });
        ASSERT_TRUE(EditPageProperties(&document, site.SpreadNamed(QStringLiteral("Home")), -1));
        EXPECT_EQ(site.SpreadNamed(QStringLiteral("Home"))->GetMaster(), nullptr);
        ASSERT_TRUE(document.OnSaveDocument(path));
    }
    SiteManagerSite reader;
    DornelDoc& document = reader.GetDocument();
    ASSERT_TRUE(document.OnOpenDocument(path));
    // The page's own background is published with or without a site scheme.
    Spread* home = document.GetSpread(0);
    WebPageProperties& properties = *home->GetPageProperties();
    EXPECT_EQ(properties.GetTitle(), CString(u"Welcome & hello"));
    EXPECT_EQ(properties.GetDescription(), CString(u"A \"quoted\" description"));
    ASSERT_NE(properties.GetBackgroundInfo(), nullptr);
    EXPECT_TRUE(properties.GetBackgroundInfo()->GetInUse());
    // The stored colour is compared in the same byte order as it was set; the order is turned
    // round only in the published text.
    EXPECT_EQ(properties.GetBackgroundInfo()->GetColour(), 0x00996633u);
    EXPECT_TRUE(properties.GetPageEntryTransition());
    EXPECT_EQ(properties.GetPageEntryEffect(), 3);
    EXPECT_EQ(properties.GetPageEntryDuration(), 1500);
    EXPECT_EQ(home->GetMaster(), nullptr) << "the master below the page was removed";

    const QString folder = dir.File(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(PublishSiteOnAllCores(document, folder));
    const QString page = ReadPage(folder);
    ASSERT_FALSE(page.isEmpty());
    // The ampersand typed in the title must appear as a reference in the HTML, and the quotes in
    // the description as &quot;, since they would otherwise end the attribute. Tag and colour
    // checks ignore case; the description check does not.
    EXPECT_TRUE(page.contains(QStringLiteral("<title>Welcome &amp; hello</title>"), Qt::CaseInsensitive)) << page.left(2000).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<meta name=\"description\" content=\"A &quot;quoted&quot; description\">")));
    EXPECT_TRUE(page.contains(QStringLiteral("Page-Enter")));
    EXPECT_TRUE(page.contains(QStringLiteral("Transition=2")));
    EXPECT_TRUE(page.contains(QStringLiteral("background-color:#336699"), Qt::CaseInsensitive)) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("background-color:#aabbcc"), Qt::CaseInsensitive));
    QDir out(folder);
    // This loop would pass without checking anything if no index file existed; the earlier
    // assertion that the page is not empty rules that out.
    for (const QString& name : out.entryList({QStringLiteral("index.*")}, QDir::Files))
        EXPECT_TRUE(IsValidHtml401(out.filePath(name)));
}

/*
 * Edits a word of flag bits plus a sitemap frequency and priority, either for the site or for one
 * page that may override the site. The constructor merges the site's and the page's bits into
 * m_nFlags, OnInitDialog spreads them over check boxes, UpdateEnabling locks the boxes that have
 * no effect at the moment, and OnOK gathers them into the word again. Apply then hands the result
 * to a command if it differs from what is stored. The sitemap's file name takes a separate path
 * and is committed to the document at once.
 */
#include "web/sitemanager/sheets/WebSearchEngineDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "commands/web/WebSitePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogService.h"
#include "web/sitemanager/sheets/WebSitemapFileDlg.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/ui/VUIHintCtrl.h"
#include "platform/ui/VUIFittedCombo.h"

namespace {

// The bits a page may set for itself; robots.txt and the sitemap file are
// the site's.
constexpr int kPageBits = 0x2 | 0x10 | 0x20 | 0x40 | 0x80 | 0x100;

} // namespace

WebSearchEngineDlg::WebSearchEngineDlg(DornelDoc* document, bool siteForm, Spread* spread)
    : CPropertyPage(siteForm ? IDD_SITE : IDD), m_pDocument(document), m_bSiteForm(siteForm)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Search Engine");
    // The site's word is kept beside m_nFlags because the page form needs it later for its hint,
    // its enabling and the two file bits. The fallback 496 is 0x1F0: Index, Follow, LastModified,
    // ShowFrequency and ShowPriority set, the other bits clear.
    m_nSiteFlags = document ? document->GetKeyValues().m_nWebSearchEngineFlags : 496;
    const int siteFrequency = document ? document->GetKeyValues().m_nSitemapFrequencyOption : 4;
    const int sitePriority = document ? document->GetKeyValues().m_nSitemapPriorityOption : 5;
    if (siteForm) {
        // The site's word has no override bit.
        m_nFlags = m_nSiteFlags & ~Override;
        m_nFrequency = siteFrequency;
        m_nPriority = sitePriority;
        return;
    }
    WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    // Missing page properties are what marks a new page; Apply relies on this to send its settings
    // even if the dialog was never shown.
    m_bNewPage = properties == nullptr;
    if (!properties) {
        // A new page starts overriding, with the site's choices.
        m_nFlags = (m_nSiteFlags & ~Override) | Override;
        return;
    }
    const int page = properties->GetSearchEngineFlags();
    if (page & Override) {
        // The page's own bits replace the site's, while the robots.txt and sitemap file bits stay
        // the site's. With a site word of 0x1F8 and a page word of 0x13, 0x8 is left of the site,
        // 0x12 comes from the page and Override adds 0x1, giving 0x1B.
        m_nFlags = (m_nSiteFlags & ~(kPageBits | Override)) | (page & kPageBits) | Override;
        m_nFrequency = properties->GetSitemapFrequencyOptions();
        m_nPriority = properties->GetSitemapPriorityOptions();
    } else {
        // A page that does not override shows the site's current choices, whatever else its stored
        // word holds.
        m_nFlags = m_nSiteFlags & ~Override;
        m_nFrequency = siteFrequency;
        m_nPriority = sitePriority;
    }
}

// The position in each list is the stored number, so the order of the entries must not change:
// frequency 4 is "Monthly", priority 5 is "0.5" and 10 is "1.0".
void WebSearchEngineDlg::FillSitemapLists(QComboBox* frequency, QComboBox* priority)
{
    frequency->addItems({QStringLiteral("Always"), QStringLiteral("Hourly"), QStringLiteral("Daily"),
                         QStringLiteral("Weekly"), QStringLiteral("Monthly"), QStringLiteral("Yearly"),
                         QStringLiteral("Never")});
    for (int i = 0; i <= 10; ++i)
        priority->addItem(QStringLiteral("%1.%2").arg(i / 10).arg(i % 10));
}

BOOL WebSearchEngineDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto box = [](const char* text, UINT id, QWidget* parent) {
        auto* check = new QCheckBox(QString::fromUtf8(text), parent);
        // The id doubles as the object name, by which GetBox finds the box again.
        check->setObjectName(QString::number(id));
        return check;
    };
    if (!m_bSiteForm) {
        m_pOverride = box("Override site search engine settings", IDC_OVERRIDE, this);
        layout->addWidget(m_pOverride);
    }
    auto* settings = new QGroupBox(QStringLiteral("Search Engine Settings"), this);
    auto* settingsBox = new QVBoxLayout(settings);
    m_pRobotsMeta = box(m_bSiteForm ? "Create robots meta tags" : "Create robots meta tag", IDC_ROBOTS_META, settings);
    settingsBox->addWidget(m_pRobotsMeta);
    // These widgets exist in the site form only and stay null otherwise, so code shared by both
    // forms must test the form or the pointer first.
    if (m_bSiteForm) {
        m_pRobotsFile = box("Create search engine robots file (robots.txt)", IDC_ROBOTS_FILE, settings);
        m_pSitemapFile = box("Create search engine sitemap file", IDC_SITEMAP_FILE, settings);
        settingsBox->addWidget(m_pRobotsFile);
        settingsBox->addWidget(m_pSitemapFile);
        auto* nameRow = new QHBoxLayout;
        m_pSitemapLabel = new QLabel(QStringLiteral("File name:"), settings);
        m_pSitemapName = new QLineEdit(settings);
        m_pSitemapName->setObjectName(QString::number(IDC_SITEMAP_NAME));
        m_pSitemapName->setReadOnly(true);
        m_pChangeSitemapName = new QPushButton(QStringLiteral("Change ..."), settings);
        m_pChangeSitemapName->setObjectName(QString::number(IDC_CHANGE_SITEMAP_NAME));
        nameRow->addWidget(m_pSitemapLabel);
        nameRow->addWidget(m_pSitemapName, 1);
        nameRow->addWidget(m_pChangeSitemapName);
        settingsBox->addLayout(nameRow);
        connect(m_pChangeSitemapName, &QPushButton::clicked, this, [this] { OnChangeSitemapName(); });
    }
    m_pIndex = box(m_bSiteForm ? "Index pages on this site" : "Index this page", IDC_INDEX, settings);
    m_pFollow = box(m_bSiteForm ? "Follow links from pages" : "Follow links from this page", IDC_FOLLOW, settings);
    settingsBox->addWidget(m_pIndex);
    settingsBox->addWidget(m_pFollow);
    layout->addWidget(settings);
    auto* sitemap = new QGroupBox(QStringLiteral("Sitemap Settings"), this);
    auto* grid = new QGridLayout(sitemap);
    m_pLastModified = box("Display when page was last modified", IDC_LAST_MODIFIED, sitemap);
    m_pShowFrequency = box("Display page change frequency:", IDC_SHOW_FREQUENCY, sitemap);
    m_pShowPriority = box("Display page priority:", IDC_SHOW_PRIORITY, sitemap);
    m_pFrequency = new VUIFittedCombo(sitemap);
    m_pFrequency->setObjectName(QString::number(IDC_FREQUENCY));
    m_pPriority = new VUIFittedCombo(sitemap);
    m_pPriority->setObjectName(QString::number(IDC_PRIORITY));
    FillSitemapLists(m_pFrequency, m_pPriority);
    grid->addWidget(m_pLastModified, 0, 0, 1, 2);
    grid->addWidget(m_pShowFrequency, 1, 0);
    grid->addWidget(m_pFrequency, 1, 1);
    grid->addWidget(m_pShowPriority, 2, 0);
    grid->addWidget(m_pPriority, 2, 1);
    layout->addWidget(sitemap);
    if (!m_bSiteForm) {
        m_pHint = new VUIHintCtrl(this);
        // The text is picked once from the site's sitemap bit as read at construction: it points
        // either to this page's index option or to the site setting that has to come first.
        m_pHint->SetHintText(
            (m_nSiteFlags & SitemapFile)
                ? QStringLiteral("Hint:\nTo access Sitemap Settings, please check the option to \u2018Allow search engines to index this page\u2019.")
                : QStringLiteral("Hint:\nTo access Sitemap Settings, please check the 'Create Sitemap.xml' box in File - Site Properties - Search Engine."));
        layout->addWidget(m_pHint);
        m_pSiteSettings = new QPushButton(QStringLiteral("Site, Search Engine Settings..."), this);
        m_pSiteSettings->setObjectName(QString::number(IDC_SITE_SETTINGS));
        connect(m_pSiteSettings, &QPushButton::clicked, this, [this] { OnSiteSettings(); });
        layout->addWidget(m_pSiteSettings);
    }
    layout->addStretch(1);

    if (m_pOverride)
        m_pOverride->setChecked(m_nFlags & Override);
    if (m_bSiteForm) {
        m_pRobotsFile->setChecked(m_nFlags & RobotsFile);
        m_pSitemapFile->setChecked(m_nFlags & SitemapFile);
        m_pSitemapName->setText(m_pDocument ? m_pDocument->GetSitemapFileName().ToQString() : QString());
    }
    m_pRobotsMeta->setChecked(m_nFlags & RobotsMeta);
    m_pIndex->setChecked(m_nFlags & Index);
    m_pFollow->setChecked(m_nFlags & Follow);
    m_pLastModified->setChecked(m_nFlags & LastModified);
    m_pShowFrequency->setChecked(m_nFlags & ShowFrequency);
    m_pShowPriority->setChecked(m_nFlags & ShowPriority);
    // A stored number outside the list falls back to "Monthly" here and to 0.5 below, so that
    // currentIndex gives OnOK a valid entry.
    m_pFrequency->setCurrentIndex(m_nFrequency >= 0 && m_nFrequency < 7 ? m_nFrequency : 4);
    m_pPriority->setCurrentIndex(m_nPriority >= 0 && m_nPriority <= 10 ? m_nPriority : 5);
    // Only boxes whose state UpdateEnabling reads are connected; m_pFollow and m_pLastModified
    // decide nothing else. The boxes were set before connecting, hence the explicit call after the
    // loop, when all the widgets it touches exist.
    for (QCheckBox* check :
         {m_pOverride, m_pRobotsMeta, m_pRobotsFile, m_pSitemapFile, m_pIndex, m_pShowFrequency, m_pShowPriority})
        if (check)
            connect(check, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    UpdateEnabling();
    return TRUE;
}

void WebSearchEngineDlg::OnSiteSettings()
{
    // Only a page sheet can hand over to the site's sheet: it applies the
    // page first.
    CPropertySheet* sheet = GetSheet();
    if (!sheet || sheet->objectName() != QStringLiteral("WebPagePropertySheet"))
        return;
    // The request is raised before OK is pressed, so that WantsSiteSettings already reports it
    // when the sheet ends.
    m_bSiteSettingsRequested = true;
    sheet->PressButton(PSBTN_OK);
    // A page that refused OK keeps the sheet open, and the request lapses.
    if (!sheet->IsEnded())
        m_bSiteSettingsRequested = false;
}

// The edit is read-only, so this dialog is the one way to a new name here. Cancelling it, or
// confirming the same name, creates no command.
void WebSearchEngineDlg::OnChangeSitemapName()
{
    if (!m_pDocument)
        return;
    WebSitemapFileDlg dialog(this);
    dialog.SetFileName(m_pDocument->GetSitemapFileName());
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    if (dialog.GetFileName() != m_pDocument->GetSitemapFileName()) {
        // Its own step, kept even when the sheet is cancelled.
        auto* command = new WebSitePropertiesCmd(*m_pDocument, IDS_SET_SITEMAP_FILE_NAME);
        command->SetSitemapFile(dialog.GetFileName());
        CmdTransaction transaction(m_pDocument, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
        transaction.FastUpdate();
    }
    // The text is read back from the document rather than from the dialog, so the edit shows what
    // is actually stored.
    m_pSitemapName->setText(m_pDocument->GetSitemapFileName().ToQString());
}

// Boxes the current form lacks are null and skipped, so asking for one of them, or for any box
// before OnInitDialog, returns null.
QCheckBox* WebSearchEngineDlg::GetBox(UINT id) const
{
    for (QCheckBox* check : {m_pOverride, m_pRobotsMeta, m_pRobotsFile, m_pSitemapFile, m_pIndex, m_pFollow,
                             m_pLastModified, m_pShowFrequency, m_pShowPriority})
        if (check && check->objectName() == QString::number(id))
            return check;
    return nullptr;
}

// Only the enabled state changes here; a locked box keeps its tick, and OnOK still reads it. The
// page form has no boxes for the two files and takes their state from the site's word.
void WebSearchEngineDlg::UpdateEnabling()
{
    const bool own = m_bSiteForm || m_pOverride->isChecked();
    const bool robots = m_pRobotsMeta->isChecked();
    const bool robotsFile = m_bSiteForm ? m_pRobotsFile->isChecked() : (m_nSiteFlags & RobotsFile) != 0;
    const bool sitemapFile = m_bSiteForm ? m_pSitemapFile->isChecked() : (m_nSiteFlags & SitemapFile) != 0;
    // Indexing matters as soon as one of the three outputs is on, whereas following links below
    // depends on the robots meta tag alone. With only the sitemap file on, Index can be changed
    // and Follow cannot.
    const bool index = own && (robots || robotsFile || sitemapFile);
    if (m_bSiteForm) {
        m_pSitemapLabel->setEnabled(sitemapFile);
        m_pSitemapName->setEnabled(sitemapFile);
        m_pChangeSitemapName->setEnabled(sitemapFile);
    }
    m_pRobotsMeta->setEnabled(own);
    m_pIndex->setEnabled(index);
    m_pFollow->setEnabled(own && robots);
    // Sitemap entries need the file to be written and the page to be indexed; each list also needs
    // its own box ticked.
    const bool entries = own && sitemapFile && m_pIndex->isChecked();
    m_pLastModified->setEnabled(entries);
    m_pShowFrequency->setEnabled(entries);
    m_pShowPriority->setEnabled(entries);
    m_pFrequency->setEnabled(entries && m_pShowFrequency->isChecked());
    m_pPriority->setEnabled(entries && m_pShowPriority->isChecked());
}

void WebSearchEngineDlg::OnOK()
{
    // Without widgets the merge made by the constructor stands.
    if (!m_pRobotsMeta)
        return;
    int flags = 0;
    if (m_bSiteForm) {
        if (m_pRobotsFile->isChecked())
            flags |= RobotsFile;
        if (m_pSitemapFile->isChecked())
            flags |= SitemapFile;
    } else {
        // The word is rebuilt from zero, so the two bits the page form cannot show have to be
        // carried over from the site, or they would be lost.
        flags = m_nSiteFlags & (RobotsFile | SitemapFile);
        if (m_pOverride->isChecked())
            flags |= Override;
    }
    if (m_pRobotsMeta->isChecked())
        flags |= RobotsMeta;
    if (m_pIndex->isChecked())
        flags |= Index;
    if (m_pFollow->isChecked())
        flags |= Follow;
    if (m_pLastModified->isChecked())
        flags |= LastModified;
    if (m_pShowFrequency->isChecked())
        flags |= ShowFrequency;
    if (m_pShowPriority->isChecked())
        flags |= ShowPriority;
    m_nFlags = flags;
    m_nFrequency = m_pFrequency->currentIndex();
    m_nPriority = m_pPriority->currentIndex();
}

// Before OnOK has run on a shown dialog this is the constructor's merge, not the present state of
// the boxes.
int WebSearchEngineDlg::GetFlags() const
{
    return m_nFlags;
}

void WebSearchEngineDlg::Apply(Spread* spread, WebPagePropertiesCmd& command)
{
    WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    if (!properties || m_bSiteForm)
        return;
    // An existing page the user never looked at keeps its word as it is.
    if (!m_pOverride && !m_bNewPage)
        return;
    // A changed frequency or priority counts only while its show bit is set, but once a command is
    // due all three values go with it.
    if (m_bNewPage || m_nFlags != properties->GetSearchEngineFlags() ||
        ((m_nFlags & ShowFrequency) && m_nFrequency != properties->GetSitemapFrequencyOptions()) ||
        ((m_nFlags & ShowPriority) && m_nPriority != properties->GetSitemapPriorityOptions()))
        command.SetSearchEngine(m_nFlags, m_nFrequency, m_nPriority);
}

// The constructor strips Override from the site's word, so a stored word that has this bit counts
// as changed.
void WebSearchEngineDlg::Apply(WebSitePropertiesCmd& command)
{
    if (!m_bSiteForm || !m_pDocument)
        return;
    const DocumentKeyValues& values = m_pDocument->GetKeyValues();
    if (m_nFlags != values.m_nWebSearchEngineFlags ||
        ((m_nFlags & ShowFrequency) && m_nFrequency != values.m_nSitemapFrequencyOption) ||
        ((m_nFlags & ShowPriority) && m_nPriority != values.m_nSitemapPriorityOption))
        command.SetSearchEngineOptions(m_nFlags, m_nFrequency, m_nPriority);
}

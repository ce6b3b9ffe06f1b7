#include "web/sitemanager/sheets/WebSearchEngineDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/WebPagePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/ui/VUIHintCtrl.h"

namespace {

// The bits a page may set for itself; robots.txt and the sitemap file are
// the site's.
constexpr int kPageBits = 0x2 | 0x10 | 0x20 | 0x40 | 0x80 | 0x100;

} // namespace

WebSearchEngineDlg::WebSearchEngineDlg(DornelDoc* document, Spread* spread) : CPropertyPage(IDD)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Search Engine");
    m_nSiteFlags = document ? document->GetKeyValues().m_nWebSearchEngineFlags : 496;
    const int siteFrequency = document ? document->GetKeyValues().m_nSitemapFrequencyOption : 4;
    const int sitePriority = document ? document->GetKeyValues().m_nSitemapPriorityOption : 5;
    WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    m_bNewPage = properties == nullptr;
    if (!properties) {
        // A new page starts overriding, with the site's choices.
        m_nFlags = (m_nSiteFlags & ~Override) | Override;
        return;
    }
    const int page = properties->GetSearchEngineFlags();
    if (page & Override) {
        m_nFlags = (m_nSiteFlags & ~(kPageBits | Override)) | (page & kPageBits) | Override;
        m_nFrequency = properties->GetSitemapFrequencyOptions();
        m_nPriority = properties->GetSitemapPriorityOptions();
    } else {
        m_nFlags = m_nSiteFlags & ~Override;
        m_nFrequency = siteFrequency;
        m_nPriority = sitePriority;
    }
}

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
    auto box = [this](const char* text, UINT id, QWidget* parent) {
        auto* check = new QCheckBox(QString::fromUtf8(text), parent);
        check->setObjectName(QString::number(id));
        return check;
    };
    m_pOverride = box("Override site search engine settings", IDC_OVERRIDE, this);
    layout->addWidget(m_pOverride);
    auto* settings = new QGroupBox(QStringLiteral("Search Engine Settings"), this);
    auto* settingsBox = new QVBoxLayout(settings);
    m_pRobotsMeta = box("Create robots meta tag", IDC_ROBOTS_META, settings);
    m_pIndex = box("Index this page", IDC_INDEX, settings);
    m_pFollow = box("Follow links from this page", IDC_FOLLOW, settings);
    settingsBox->addWidget(m_pRobotsMeta);
    settingsBox->addWidget(m_pIndex);
    settingsBox->addWidget(m_pFollow);
    layout->addWidget(settings);
    auto* sitemap = new QGroupBox(QStringLiteral("Sitemap Settings"), this);
    auto* grid = new QGridLayout(sitemap);
    m_pLastModified = box("Display when page was last modified", IDC_LAST_MODIFIED, sitemap);
    m_pShowFrequency = box("Display page change frequency:", IDC_SHOW_FREQUENCY, sitemap);
    m_pShowPriority = box("Display page priority:", IDC_SHOW_PRIORITY, sitemap);
    m_pFrequency = new QComboBox(sitemap);
    m_pFrequency->setObjectName(QString::number(IDC_FREQUENCY));
    m_pPriority = new QComboBox(sitemap);
    m_pPriority->setObjectName(QString::number(IDC_PRIORITY));
    FillSitemapLists(m_pFrequency, m_pPriority);
    grid->addWidget(m_pLastModified, 0, 0, 1, 2);
    grid->addWidget(m_pShowFrequency, 1, 0);
    grid->addWidget(m_pFrequency, 1, 1);
    grid->addWidget(m_pShowPriority, 2, 0);
    grid->addWidget(m_pPriority, 2, 1);
    layout->addWidget(sitemap);
    m_pHint = new VUIHintCtrl(this);
    m_pHint->SetHintText(
        (m_nSiteFlags & SitemapFile)
            ? QStringLiteral("Hint:\nTo access Sitemap Settings, please check the option to \u2018Allow search engines to index this page\u2019.")
            : QStringLiteral("Hint:\nTo access Sitemap Settings, please check the 'Create Sitemap.xml' box in File - Site Properties - Search Engine."));
    layout->addWidget(m_pHint);
    m_pSiteSettings = new QPushButton(QStringLiteral("Site, Search Engine Settings..."), this);
    m_pSiteSettings->setObjectName(QString::number(IDC_SITE_SETTINGS));
    // It would end the sheet and open the site's own sheet on its Search
    // Engine page, which the program does not have yet.
    m_pSiteSettings->setEnabled(false);
    layout->addWidget(m_pSiteSettings);
    layout->addStretch(1);

    m_pOverride->setChecked(m_nFlags & Override);
    m_pRobotsMeta->setChecked(m_nFlags & RobotsMeta);
    m_pIndex->setChecked(m_nFlags & Index);
    m_pFollow->setChecked(m_nFlags & Follow);
    m_pLastModified->setChecked(m_nFlags & LastModified);
    m_pShowFrequency->setChecked(m_nFlags & ShowFrequency);
    m_pShowPriority->setChecked(m_nFlags & ShowPriority);
    m_pFrequency->setCurrentIndex(m_nFrequency >= 0 && m_nFrequency < 7 ? m_nFrequency : 4);
    m_pPriority->setCurrentIndex(m_nPriority >= 0 && m_nPriority <= 10 ? m_nPriority : 5);
    for (QCheckBox* check : {m_pOverride, m_pRobotsMeta, m_pIndex, m_pShowFrequency, m_pShowPriority})
        connect(check, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    UpdateEnabling();
    return TRUE;
}

QCheckBox* WebSearchEngineDlg::GetBox(UINT id) const
{
    for (QCheckBox* check : {m_pOverride, m_pRobotsMeta, m_pIndex, m_pFollow, m_pLastModified, m_pShowFrequency,
                             m_pShowPriority})
        if (check && check->objectName() == QString::number(id))
            return check;
    return nullptr;
}

void WebSearchEngineDlg::UpdateEnabling()
{
    const bool own = m_pOverride->isChecked();
    const bool robots = m_pRobotsMeta->isChecked();
    const bool sitemapFile = (m_nSiteFlags & SitemapFile) != 0;
    const bool index = own && (robots || (m_nSiteFlags & RobotsFile) || sitemapFile);
    m_pRobotsMeta->setEnabled(own);
    m_pIndex->setEnabled(index);
    m_pFollow->setEnabled(own && robots);
    const bool entries = own && sitemapFile && m_pIndex->isChecked();
    m_pLastModified->setEnabled(entries);
    m_pShowFrequency->setEnabled(entries);
    m_pShowPriority->setEnabled(entries);
    m_pFrequency->setEnabled(entries && m_pShowFrequency->isChecked());
    m_pPriority->setEnabled(entries && m_pShowPriority->isChecked());
}

void WebSearchEngineDlg::OnOK()
{
    if (!m_pOverride)
        return;
    int flags = m_nSiteFlags & (RobotsFile | SitemapFile);
    if (m_pOverride->isChecked())
        flags |= Override;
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

int WebSearchEngineDlg::GetFlags() const
{
    return m_nFlags;
}

void WebSearchEngineDlg::Apply(Spread* spread, WebPagePropertiesCmd& command)
{
    WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    if (!properties)
        return;
    // An existing page the user never looked at keeps its word as it is.
    if (!m_pOverride && !m_bNewPage)
        return;
    if (m_bNewPage || m_nFlags != properties->GetSearchEngineFlags() ||
        ((m_nFlags & ShowFrequency) && m_nFrequency != properties->GetSitemapFrequencyOptions()) ||
        ((m_nFlags & ShowPriority) && m_nPriority != properties->GetSitemapPriorityOptions()))
        command.SetSearchEngineOptions(m_nFlags, m_nFrequency, m_nPriority);
}

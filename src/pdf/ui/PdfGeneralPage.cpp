/*
 * Sets the compatibility, whether the file opens after publishing and, when asked for, whether all
 * pages or only the chosen ranges are written. TakeValues does more than copy: it also adjusts the
 * colour and transparency modes that PdfAdvancedPage shows, so the settings fit the compatibility
 * just chosen.
 */
#include "pdf/ui/PdfGeneralPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>

#include "pdf/PublishPDFSettings.h"
#include "pdf/ui/PdfCompatibilityNames.h"

namespace {

// A range of one page is written as a single number: the ranges 3 to 3 and 7 to 9 give "3, 7-9".
QString RangesText(const PublishPDFSettings& settings)
{
    QStringList ranges;
    for (const auto& [first, last] : settings.m_PageRanges)
        ranges << (first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last));
    return QStringLiteral("The &chosen chapters: pages %1").arg(ranges.join(QStringLiteral(", ")));
}

} // namespace

PdfGeneralPage::PdfGeneralPage(PublishPDFSettings& settings, bool pageRanges)
    : PdfSettingsPage(settings, u"General"), m_bPageRanges(pageRanges)
{
    setObjectName(QStringLiteral("PdfGeneralPage"));
}

PdfGeneralPage::~PdfGeneralPage() = default;

BOOL PdfGeneralPage::OnInitDialog()
{
    auto* layout = new QFormLayout(this);
    m_pCompatibility = new QComboBox(this);
    m_pCompatibility->setObjectName(QString::number(IDC_COMPATIBILITY));
    m_pCompatibility->addItems(PdfCompatibilityNames());
    layout->addRow(QStringLiteral("&Compatibility:"), m_pCompatibility);
    m_pOpenAfter = new QCheckBox(QStringLiteral("&Open the file after publishing"), this);
    m_pOpenAfter->setObjectName(QString::number(IDC_OPEN_AFTER));
    layout->addRow(m_pOpenAfter);
    // Without page ranges both radio buttons stay null, which the other methods test through
    // m_pRanges.
    if (m_bPageRanges) {
        m_pAllPages = new QRadioButton(QStringLiteral("&All %1 pages").arg(m_rSettings.m_nTotalPageCount), this);
        m_pAllPages->setObjectName(QString::number(IDC_ALL_PAGES));
        m_pRanges = new QRadioButton(RangesText(m_rSettings), this);
        m_pRanges->setObjectName(QString::number(IDC_PAGE_RANGES));
        // With no ranges there is nothing to choose, so only all pages remains open. The text and
        // this state are set once here; ShowValues does not renew them.
        m_pRanges->setEnabled(!m_rSettings.m_PageRanges.empty());
        layout->addRow(m_pAllPages);
        layout->addRow(m_pRanges);
    }
    ShowValues();
    return TRUE;
}

void PdfGeneralPage::ShowValues()
{
    m_pCompatibility->setCurrentIndex(m_rSettings.m_nCompatibility);
    m_pOpenAfter->setChecked(m_rSettings.m_bOpenAfterPublishing);
    if (m_pRanges) {
        // A stored wish for ranges counts only if there are some; otherwise all pages is shown.
        const bool ranges = m_rSettings.m_bPageRangesOnly && !m_rSettings.m_PageRanges.empty();
        m_pRanges->setChecked(ranges);
        // The two buttons exclude each other, and Qt does not uncheck the checked one directly.
        // Checking its partner is what clears it, so both calls are needed.
        m_pAllPages->setChecked(!ranges);
    }
}

void PdfGeneralPage::TakeValues()
{
    // Stored first, because the checks below ask the settings about the new compatibility.
    m_rSettings.m_nCompatibility = m_pCompatibility->currentIndex();
    m_rSettings.m_bOpenAfterPublishing = m_pOpenAfter->isChecked();
    // A PDF/X file holds CMYK colours only.
    if (m_rSettings.IsPDFX() && (m_rSettings.m_nColourMode == PublishPDFSettings::RGB ||
                                 m_rSettings.m_nColourMode == PublishPDFSettings::RGBManaged))
        m_rSettings.m_nColourMode = PublishPDFSettings::CMYK;
    // Kept transparency falls back to flattened where it is not allowed; the other modes stay as
    // they are.
    if (!m_rSettings.IsAlphaTransparencyAllowed() &&
        m_rSettings.m_nTransparencyMode == PublishPDFSettings::TransparencyAlpha)
        m_rSettings.m_nTransparencyMode = PublishPDFSettings::TransparencyFlatten;
    if (m_pRanges)
        m_rSettings.m_bPageRangesOnly = m_pRanges->isChecked();
}

/*
 * Moves the font and picture options between the shared settings and four controls. OnInitDialog
 * builds them with their ranges and calls ShowValues, and TakeValues writes them back. The subset
 * limit can be edited only while subsetting is on.
 */
#include "pdf/ui/PdfCompressionPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QSpinBox>

#include "pdf/PublishPDFSettings.h"

namespace {

// The range also binds values set from code: with 0 to 100, a stored 120 is shown as 100, and
// TakeValues then writes 100 back.
QSpinBox* MakeSpin(QWidget* parent, UINT id, int low, int high, const QString& suffix)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::number(id));
    spin->setRange(low, high);
    spin->setSuffix(suffix);
    return spin;
}

} // namespace

PdfCompressionPage::PdfCompressionPage(PublishPDFSettings& settings) : PdfSettingsPage(settings, u"Compression")
{
    setObjectName(QStringLiteral("PdfCompressionPage"));
}

PdfCompressionPage::~PdfCompressionPage() = default;

BOOL PdfCompressionPage::OnInitDialog()
{
    auto* layout = new QFormLayout(this);
    m_pSubsetFonts = new QCheckBox(QStringLiteral("&Embed only the characters used (font subsets)"), this);
    m_pSubsetFonts->setObjectName(QString::number(IDC_SUBSET_FONTS));
    layout->addRow(m_pSubsetFonts);
    m_pSubsetLimit = MakeSpin(this, IDC_SUBSET_LIMIT, 0, 100, QStringLiteral(" %"));
    layout->addRow(QStringLiteral("Embed the whole font above this share of its characters:"), m_pSubsetLimit);
    m_pRasterResolution = MakeSpin(this, IDC_RASTER_RESOLUTION, 0, 4800, QStringLiteral(" dpi"));
    layout->addRow(QStringLiteral("&Effects drawn as pictures at:"), m_pRasterResolution);
    // Starts at 1, so 0 cannot be entered here, while the effects' resolution above accepts it.
    m_pMinResolution = MakeSpin(this, IDC_MIN_RESOLUTION, 1, 4800, QStringLiteral(" dpi"));
    layout->addRow(QStringLiteral("&Pictures reduced to at most:"), m_pMinResolution);
    // Follows the user's clicks at once, without waiting for ShowValues.
    connect(m_pSubsetFonts, &QCheckBox::toggled, m_pSubsetLimit, &QWidget::setEnabled);
    ShowValues();
    return TRUE;
}

void PdfCompressionPage::ShowValues()
{
    m_pSubsetFonts->setChecked(m_rSettings.m_bSubsetFonts);
    m_pSubsetLimit->setValue(m_rSettings.m_nSubsetLimit);
    // Needed besides the connection, because toggled fires only on a change. A new check box is
    // already off, so showing an off setting sends no signal and would leave the limit enabled.
    m_pSubsetLimit->setEnabled(m_rSettings.m_bSubsetFonts);
    m_pRasterResolution->setValue(m_rSettings.m_nRasterResolution);
    m_pMinResolution->setValue(m_rSettings.m_nMinResolution);
}

void PdfCompressionPage::TakeValues()
{
    m_rSettings.m_bSubsetFonts = m_pSubsetFonts->isChecked();
    // Taken even while the control is disabled, so the limit survives switching subsetting off and
    // on.
    m_rSettings.m_nSubsetLimit = m_pSubsetLimit->value();
    m_rSettings.m_nRasterResolution = m_pRasterResolution->value();
    m_rSettings.m_nMinResolution = m_pMinResolution->value();
}

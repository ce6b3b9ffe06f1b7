#include "dialogs/export/VectorExportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"

VectorExportDialog::VectorExportDialog(const VorelGDI::ImportFilter* filter, VorelGDI::tagExportInfo& info, int mode,
                                       QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pFilter(filter), m_info(info), m_nMode(mode)
{
    setObjectName(QStringLiteral("VectorExportDialog"));
    setWindowTitle(QStringLiteral("Vector Export Options"));
    // Without a filter, the one the next export would use.
    const IFilterManager* program = ModelServices::GetFilterManager();
    const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
    if (!m_pFilter && program && filters)
        m_pFilter = filters->ExportFilterFromExtension(program->GetDefaultExtension());
}

BOOL VectorExportDialog::OnInitDialog()
{
    if (m_pFilter && !m_pFilter->GetDescription().IsEmpty())
        setWindowTitle(m_pFilter->GetDescription().ToQString());
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pResolution = new QComboBox(this);
    m_pResolution->setObjectName(QString::number(IDC_RESOLUTION));
    m_pResolution->setEditable(true);
    for (const char* dpi : {"50", "75", "96", "100", "150", "200", "250", "300", "600"})
        m_pResolution->addItem(QString::fromLatin1(dpi));
    m_pResolution->setEditText(QString::number(m_info.nResolution));
    auto* resolution = new QHBoxLayout;
    resolution->addWidget(m_pResolution);
    resolution->addWidget(new QLabel(QStringLiteral("dpi"), this));
    auto* resolutionLabel = new QLabel(QStringLiteral("&Raster Effect Resolution:"), this);
    resolutionLabel->setBuddy(m_pResolution);
    fields->addRow(resolutionLabel, resolution);
    m_pBands = new QSpinBox(this);
    m_pBands->setObjectName(QString::number(IDC_BANDS));
    // The spin takes any number, so that the check below is the one place
    // that refuses it.
    m_pBands->setRange(0, 100000);
    m_pBands->setValue(m_info.nBands);
    m_pBandsLabel = new QLabel(QStringLiteral("Number of &Bands:"), this);
    m_pBandsLabel->setObjectName(QString::number(IDC_BANDS_LABEL));
    m_pBandsLabel->setBuddy(m_pBands);
    fields->addRow(m_pBandsLabel, m_pBands);
    m_pBands->setVisible(m_bShowBands);
    m_pBandsLabel->setVisible(m_bShowBands);
    layout->addLayout(fields);
    m_pTextAsCurves = new QCheckBox(QStringLiteral("Output &Text as Curves"), this);
    m_pTextAsCurves->setObjectName(QString::number(IDC_TEXT_AS_CURVES));
    m_pTextAsCurves->setChecked((m_info.dwOptions & TextAsCurves) != 0);
    layout->addWidget(m_pTextAsCurves);
    layout->addWidget(MakeOkCancelButtons(*this));
    return TRUE;
}

void VectorExportDialog::OnOK()
{
    const auto refuse = [this](QWidget* field, int low, int high) {
        MessageBoxService::ShowText(0, CString(QStringLiteral("Please enter an integer between %1 and %2.").arg(low).arg(high)),
                                    MB_OK | MB_ICONWARNING, this);
        field->setFocus();
    };
    bool number = false;
    const int resolution = m_pResolution->currentText().trimmed().toInt(&number);
    if (!number || resolution < MinResolution || resolution > MaxResolution) {
        refuse(m_pResolution, MinResolution, MaxResolution);
        return;
    }
    const int bands = m_pBands->value();
    if (m_bShowBands && (bands < MinBands || bands > MaxBands)) {
        refuse(m_pBands, MinBands, MaxBands);
        return;
    }
    m_info.nResolution = resolution;
    if (m_pTextAsCurves->isChecked())
        m_info.dwOptions |= TextAsCurves;
    else
        m_info.dwOptions &= ~TextAsCurves;
    if (m_bShowBands)
        m_info.nBands = bands;
    VCResourceDialog::OnOK();
}

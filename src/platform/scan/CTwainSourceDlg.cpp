/*
 * Shows the attached devices in a list and reports the name of the one accepted. The constructor
 * copies the devices and builds the widgets, OnInitDialog fills the list, and OnOK turns the
 * selected row back into a device name. Rows and m_devices must keep the same order, because the
 * row number is the only link between them.
 */
#include "platform/scan/CTwainSourceDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/scan/CTwain.h"

CTwainSourceDlg::CTwainSourceDlg(const std::vector<SaneSession::Device>& devices, const QString& current,
                                 QWidget* parent)
    : VCResourceDialog(0, parent), m_devices(devices), m_strCurrent(current)
{
    setObjectName(QStringLiteral("CTwainSourceDlg"));
    setWindowTitle(LoadResString(VorelGDI::CTwain::IDS_SELECT_SOURCE).ToQString());
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(LoadResString(VorelGDI::CTwain::IDS_SOURCES).ToQString(), this);
    m_pList = new QListWidget(this);
    label->setBuddy(m_pList);
    layout->addWidget(label);
    layout->addWidget(m_pList);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

// Clearing first keeps a repeated initialisation from doubling the rows. If the current source is
// empty or no longer attached, the first row is selected.
BOOL CTwainSourceDlg::OnInitDialog()
{
    m_pList->clear();
    int current = 0;
    for (std::size_t i = 0; i < m_devices.size(); ++i) {
        const SaneSession::Device& device = m_devices[i];
        const QString model = QStringList{device.vendor, device.model}.join(QLatin1Char(' ')).trimmed();
        m_pList->addItem(model.isEmpty() ? device.name : QStringLiteral("%1 (%2)").arg(model, device.name));
        if (device.name == m_strCurrent)
            current = int(i);
    }
    if (m_pList->count() > 0)
        m_pList->setCurrentRow(current);
    return TRUE;
}

void CTwainSourceDlg::OnOK()
{
    // currentRow is -1 when nothing is selected, which leaves the name empty; CTwain::SelectSource
    // treats that as no choice.
    const int row = m_pList->currentRow();
    m_strChosen = row >= 0 && row < int(m_devices.size()) ? m_devices[std::size_t(row)].name : QString();
    VCResourceDialog::OnOK();
}

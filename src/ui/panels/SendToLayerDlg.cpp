/*
 * Filters the layers down to those that can be chosen, picks a starting one and lets the user
 * change it in a combo. The constructor settles the filter and the start, and OnInitDialog hands
 * both to the combo.
 */
#include "ui/panels/SendToLayerDlg.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "model/LayerInfo.h"
#include "platform/ui/services/DialogButtons.h"
#include "ui/panels/LayersCombo.h"

namespace {

bool IsOffered(const LayerInfo* layer)
{
    return layer && layer->m_Visible && !layer->m_Locked;
}

} // namespace

SendToLayerDlg::SendToLayerDlg(const std::vector<LayerInfo*>& layers, const LayerInfo* current, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pCombo(new LayersCombo(this))
{
    setWindowTitle(QStringLiteral("Send to Layer"));
    std::copy_if(layers.begin(), layers.end(), std::back_inserter(m_Layers), IsOffered);
    // A visible, unlocked current layer must also be in the given list, or the last offered layer
    // is used.
    if (IsOffered(current) && std::find(m_Layers.begin(), m_Layers.end(), current) != m_Layers.end())
        m_pLayer = const_cast<LayerInfo*>(current);
    else if (!m_Layers.empty())
        m_pLayer = m_Layers.back();
}

BOOL SendToLayerDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pCombo->setObjectName(QString::number(IDC_LAYERS));
    fields->addRow(QStringLiteral("&Layer:"), m_pCombo);
    layout->addLayout(fields);
    layout->addWidget(MakeOkCancelButtons(*this));
    m_pCombo->Fill(m_Layers, m_pLayer);
    return TRUE;
}

void SendToLayerDlg::OnOK()
{
    // Until OK the starting choice stands, also after a cancel, so callers must check the dialog's
    // result before using GetLayer.
    m_pLayer = m_pCombo->GetSelectedLayer();
    EndDialog(IDOK);
}

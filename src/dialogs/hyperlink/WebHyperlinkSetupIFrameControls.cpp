/*
 * Edits the settings of an inline frame. OnInitPanel copies the public fields into new controls,
 * so callers must set the fields before the panel is built. Validate checks the id first and
 * copies the controls back afterwards, which means the fields change together or not at all.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupIFrameControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "model/links/LinkNameRules.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

WebHyperlinkSetupIFrameControls::WebHyperlinkSetupIFrameControls(DornelDoc* document, WebHyperlinkSetup* dialog)
    : WebHyperlinkSetupControl(IDD, document, dialog)
{
}

void WebHyperlinkSetupIFrameControls::OnInitPanel()
{
    auto* fields = new QFormLayout(this);
    fields->setContentsMargins(0, 0, 0, 0);
    // Returns a plain QWidget pointer, hence the casts at the calls; each static_cast names the
    // type created in that same expression.
    auto named = [](QWidget* widget, UINT id) {
        widget->setObjectName(QString::number(id));
        return widget;
    };
    m_pId = static_cast<QLineEdit*>(named(new QLineEdit(m_strFrameId.ToQString(), this), IDC_FRAME_ID));
    fields->addRow(DialogText(IDC_FRAME_ID), m_pId);
    m_pActive = static_cast<QCheckBox*>(named(new QCheckBox(DialogText(IDC_ACTIVE_FRAME), this), IDC_ACTIVE_FRAME));
    m_pBorder = static_cast<QCheckBox*>(named(new QCheckBox(DialogText(IDC_BORDER), this), IDC_BORDER));
    m_pTransparent = static_cast<QCheckBox*>(named(new QCheckBox(DialogText(IDC_TRANSPARENT), this), IDC_TRANSPARENT));
    m_pActive->setChecked(m_bActiveFrame);
    m_pBorder->setChecked(m_bShowBorder);
    m_pTransparent->setChecked(m_bTransparent);
    fields->addRow(m_pActive);
    fields->addRow(m_pBorder);
    fields->addRow(m_pTransparent);
    m_pScrollBars = static_cast<QComboBox*>(named(new QComboBox(this), IDC_SCROLL_BARS));
    // The item order is part of the stored value, because Validate saves the index: moving an
    // entry would change what existing numbers mean.
    m_pScrollBars->addItems({QStringLiteral("Auto"), QStringLiteral("Yes"), QStringLiteral("No")});
    // A number outside the list still selects an item: 7 becomes 2, "No", and -1 becomes 0,
    // "Auto".
    m_pScrollBars->setCurrentIndex(std::clamp(m_nScrollBars, 0, 2));
    fields->addRow(DialogText(IDC_SCROLL_BARS), m_pScrollBars);
}

bool WebHyperlinkSetupIFrameControls::Validate()
{
    // A panel that was not built has nothing to check, and its fields stay as the caller set them.
    if (!m_pId)
        return true;
    // The trimmed text is both tested and stored, so spaces around the id are neither rejected nor
    // kept.
    const CString id(m_pId->text().trimmed());
    if (!IsValidHtmlId(id)) {
        MessageBoxService::Show(IDS_INVALID_ID, MB_OK | MB_ICONWARNING, window());
        m_pId->setFocus();
        m_pId->selectAll();
        return false;
    }
    m_strFrameId = id;
    m_bActiveFrame = m_pActive->isChecked();
    m_bShowBorder = m_pBorder->isChecked();
    m_bTransparent = m_pTransparent->isChecked();
    m_nScrollBars = m_pScrollBars->currentIndex();
    return true;
}

/*
 * Asks for one name and closes with OK only when that name can go to every checked row. The OK
 * button follows the edit as the user types. OnOK then trims the text, applies the anchor name
 * rules and asks the list for conflicts, in that order. A refusal shows a message and leaves the
 * dialog open, and m_strName is set only on success.
 */
#include "web/sitemanager/ui/WebSiteManagerAnchorRenameDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/links/LinkNameRules.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/sitemanager/ui/WebSiteManagerAnchorListCtrl.h"

WebSiteManagerAnchorRenameDlg::WebSiteManagerAnchorRenameDlg(WebSiteManagerAnchorListCtrl& list, QWidget* parent)
    : VCResourceDialog(kTemplateId, parent), m_List(list), m_pName(new QLineEdit(this))
{
    setWindowTitle(LoadResString(kTemplateId).ToQString());
    m_pName->setObjectName(QString::number(kNameEdit));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Please insert a new name for the selected anchors:"), this));
    layout->addWidget(m_pName);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_pOk = buttons->button(QDialogButtonBox::Ok);
    m_pOk->setObjectName(QString::number(IDOK));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(IDCANCEL));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    layout->addWidget(buttons);
    // The edit starts empty and textChanged has not fired yet, so the button is disabled by hand.
    m_pOk->setEnabled(false);
    // Leading white space alone is no name.
    connect(m_pName, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_pOk->setEnabled(!text.trimmed().isEmpty()); });
}

void WebSiteManagerAnchorRenameDlg::OnOK()
{
    // The button state doubles as the test for an empty name.
    if (!m_pOk->isEnabled())
        return;
    CString name(m_pName->text().trimmed());
    CString message;
    UINT messageId = 0;
    if (!ValidateAnchorName(name, message, &messageId)) {
        MessageBoxService::ShowText(messageId, message, MB_OK | MB_ICONWARNING, this);
        // The rule took the spaces out of the name.
        m_pName->setText(name.ToQString());
        m_pName->setFocus();
        return;
    }
    // Asked only after the name rules, which may alter the name: the conflict test has to see the
    // exact spelling that the rows will receive.
    switch (m_List.FindRenameConflict(name)) {
    case WebSiteManagerAnchorListCtrl::NameExists:
        MessageBoxService::Show(WebSiteManagerAnchorListCtrl::IDS_NAME_EXISTS, MB_OK | MB_ICONWARNING, this);
        return;
    case WebSiteManagerAnchorListCtrl::TwoOnOnePage:
        MessageBoxService::Show(WebSiteManagerAnchorListCtrl::IDS_TWO_ON_ONE_PAGE, MB_OK | MB_ICONWARNING, this);
        return;
    default:
        break;
    }
    m_strName = name;
    EndDialog(IDOK);
}

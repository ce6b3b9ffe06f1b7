/*
 * Runs one small dialog in three forms, picked by constructor: name and label for a new control,
 * group, value and label for a radio button, or a label beside a disabled name. The constructors
 * only store the starting texts; OnInitDialog builds the widgets from them, and Validate copies
 * the edited texts back into the members that the getters return. OK and Edit Control both pass
 * through Validate, so either ends the dialog only once the fields are accepted.
 */
#include "web/forms/ui/WebFormWizNewControlDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/export/text/HtmlTextHelpers.h"

WebFormWizNewControlDlg::WebFormWizNewControlDlg(const CString& name, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strName(name)
{
    setObjectName(QStringLiteral("WebFormWizNewControlDlg"));
    setWindowTitle(QStringLiteral("Add New Control"));
}

// Keeps the pointer, not a copy, so the vector must live until OnInitDialog has filled the combo
// box; null just offers no groups. m_strName stays empty, so the value field starts blank.
WebFormWizNewControlDlg::WebFormWizNewControlDlg(const std::vector<CString>* groups, const CString& group,
                                                 QWidget* parent)
    : VCResourceDialog(IDD_RADIO, parent), m_bRadio(true), m_strGroup(group), m_pGroups(groups)
{
    setObjectName(QStringLiteral("WebFormWizNewControlDlg"));
    setWindowTitle(QStringLiteral("Add New Radio Button"));
}

WebFormWizNewControlDlg::WebFormWizNewControlDlg(const CString& name, const CString& label, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_bNameEditable(false), m_strName(name), m_strLabel(label)
{
    setObjectName(QStringLiteral("WebFormWizNewControlDlg"));
    setWindowTitle(QStringLiteral("Add New Control"));
}

BOOL WebFormWizNewControlDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    if (m_bRadio) {
        m_pGroup = new QComboBox(this);
        m_pGroup->setObjectName(QString::number(IDC_GROUP));
        m_pGroup->setEditable(true);
        if (m_pGroups)
            for (const CString& group : *m_pGroups)
                m_pGroup->addItem(group.ToQString());
        // Set after the items are added, because the first item added to an empty combo box
        // becomes current and would replace the proposed text.
        m_pGroup->setEditText(m_strGroup.ToQString());
        fields->addRow(QStringLiteral("&Group:"), m_pGroup);
    }
    m_pName = new QLineEdit(m_strName.ToQString(), this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    m_pName->setEnabled(m_bNameEditable);
    fields->addRow(m_bRadio ? QStringLiteral("&Value:") : QStringLiteral("&Name:"), m_pName);
    m_pLabel = new QLineEdit(m_strLabel.ToQString(), this);
    m_pLabel->setObjectName(QString::number(IDC_LABEL));
    fields->addRow(QStringLiteral("&Label:"), m_pLabel);
    layout->addLayout(fields);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    m_pEditControl = buttons->addButton(QStringLiteral("Edit Control"), QDialogButtonBox::ActionRole);
    m_pEditControl->setObjectName(QString::number(IDC_EDIT_CONTROL));
    m_pEditControl->setEnabled(m_bNameEditable);
    connect(m_pEditControl, &QPushButton::clicked, this, [this] {
        if (Validate())
            EndDialog(IDC_EDIT_CONTROL);
    });
    layout->addWidget(buttons);
    // A disabled field cannot take the focus, so the label gets it when the name is fixed.
    QLineEdit* focus = m_bRadio ? m_pGroup->lineEdit() : (m_bNameEditable ? m_pName : m_pLabel);
    if (focus) {
        focus->setFocus();
        focus->selectAll();
    }
    return TRUE;
}

// Stores field by field, so a refused name leaves the new group and label already in the members;
// the next attempt reads them again.
bool WebFormWizNewControlDlg::Validate()
{
    if (m_bRadio) {
        const CString group(m_pGroup->currentText());
        // An empty group is accepted; only a typed one must be a valid HTML name.
        if (!group.IsEmpty() && !IsValidHtmlName(group)) {
            VUIDlgUtils::InvalidInput(m_pGroup, IDS_BAD_GROUP);
            return false;
        }
        m_strGroup = group;
    }
    m_strLabel = CString(m_pLabel->text());
    CString name(m_pName->text());
    name.Trim();
    // A fixed name keeps its constructor value and skips the checks below, which could otherwise
    // block a mere label change.
    if (!m_bNameEditable)
        return true;
    if (name.IsEmpty()) {
        MessageBoxService::Show(IDS_ENTER_NAME, MB_OK, this);
        m_pName->setFocus();
        return false;
    }
    // A radio button's value need only be non-empty after trimming, while a control's name must
    // also pass the HTML name check.
    if (!m_bRadio && !IsValidHtmlName(name)) {
        VUIDlgUtils::InvalidInput(m_pName, IDS_BAD_NAME);
        return false;
    }
    m_strName = name;
    return true;
}

void WebFormWizNewControlDlg::OnOK()
{
    if (Validate())
        VCResourceDialog::OnOK();
}

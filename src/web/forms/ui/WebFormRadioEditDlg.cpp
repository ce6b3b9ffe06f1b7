/*
 * Edits a radio button in one of two modes. For an ordinary button the group name is the control's
 * own name; for an option button it is the text of a hidden value in the enclosing form. A caller
 * therefore needs both results after OK: BuildControl for the changed button and
 * BuildHiddenValueCmd for the option text.
 */
#include "web/forms/ui/WebFormRadioEditDlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "web/forms/EditWebFormCmd.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioVisitor.h"

WebFormRadioEditDlg::WebFormRadioEditDlg(bool insideForm, const std::vector<CString>* groupNames, QWidget* parent)
    : WebFormControlEditDlg(IDD, insideForm, parent), m_pGroupNames(groupNames)
{
    setObjectName(QStringLiteral("WebFormRadioEditDlg"));
    setWindowTitle(QStringLiteral("Form Radio Button"));
}

void WebFormRadioEditDlg::Load(const WebFormRadioObject& radio)
{
    LoadCommon(radio);
    m_pSource = &radio;
    m_bOptionMode = DrawObject::IsKindOfNamed(&radio, "PaypalRadioObject");
    if (m_bOptionMode) {
        // Must follow LoadCommon, since the option's text replaces the control's name as the group
        // name to edit. Outside a form the cast gives null and the text is empty.
        m_Option.Load(dynamic_cast<const WebFormObject*>(radio.GetWebFormObject()), radio.GetName());
        m_strName = m_Option.GetText();
    }
    m_strValue = radio.GetValue();
    m_bChecked = radio.GetCheck();
}

BOOL WebFormRadioEditDlg::OnInitDialog()
{
    QBoxLayout* outer = nullptr;
    QFormLayout* fields = BeginLayout(outer);
    m_pGroup = new QComboBox(this);
    m_pGroup->setObjectName(QString::number(IDC_NAME));
    m_pGroup->setEditable(true);
    m_pGroup->setInsertPolicy(QComboBox::NoInsert);
    std::vector<CString> names;
    // A list given by the caller wins and must still exist at this point; otherwise the names come
    // from the enclosing form, or from the whole spread for a button in no form.
    if (m_pGroupNames) {
        names = *m_pGroupNames;
    } else if (m_pSource && m_pSource->GetSpread()) {
        auto* source = const_cast<WebFormRadioObject*>(m_pSource);
        DrawObject* form = source->GetWebFormObject();
        WebFormRadioVisitor visitor(form ? form : source->GetSpread());
        visitor.Run();
        names = visitor.GetNames();
    }
    for (const CString& name : names)
        m_pGroup->addItem(name.ToQString());
    m_pGroup->model()->sort(0);
    // Set after the items are in, because adding the first item to an empty combo box selects it
    // and would overwrite the text.
    m_pGroup->setEditText(m_strName.ToQString());
    fields->addRow(QStringLiteral("Group Name:"), m_pGroup);
    AddValueRows(fields, m_strValue, m_bChecked);
    EndLayout(outer);
    return TRUE;
}

void WebFormRadioEditDlg::OnOK()
{
    if (!ReadCommon(m_pGroup->currentText(), m_pGroup, IDS_INVALID_GROUP_NAME))
        return;
    m_strValue = CString(GetValueEdit()->text());
    m_bChecked = GetCheckedBox()->isChecked();
    WebFormControlEditDlg::OnOK();
}

std::unique_ptr<WebFormRadioObject> WebFormRadioEditDlg::BuildControl() const
{
    auto radio = CopyOf(m_pSource);
    // An option button keeps its name; the text is the option's.
    ApplyCommon(*radio, !m_bOptionMode);
    radio->SetValue(m_strValue);
    radio->SetCheck(m_bChecked);
    return radio;
}

EditWebFormCmd* WebFormRadioEditDlg::BuildHiddenValueCmd() const
{
    // For a button named "os0" with the group name "Size", the command sets "on0" to "Size". Null
    // for an ordinary button, and for an option without a form or a known number.
    return m_bOptionMode ? m_Option.BuildHiddenValueCmd(m_strName) : nullptr;
}

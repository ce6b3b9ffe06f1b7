/*
 * Carries the settings that form control dialogs share from a control into widgets and back into
 * another control. LoadCommon fills the members, the Make and Add methods build widgets from them,
 * ReadCommon takes the widgets' values back and ApplyCommon writes the members out, and the calls
 * have to come in that order. A dialog builds only the widgets it needs; the pointers of the
 * others stay null and the later steps skip them.
 */
#include "web/forms/ui/WebFormControlEditDlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "web/export/text/HtmlTextHelpers.h"
#include "web/forms/WebFormBaseObject.h"
#include "web/forms/WebFormValidationInfo.h"

WebFormControlEditDlg::WebFormControlEditDlg(UINT templateId, bool insideForm, QWidget* parent)
    : VCResourceDialog(templateId, parent), m_bInsideForm(insideForm)
{
}

// Has to run before the widgets are made: they take the members' values once, at creation, and do
// not follow later changes.
void WebFormControlEditDlg::LoadCommon(const WebFormBaseObject& control)
{
    m_strName = control.GetFormControlName();
    m_bDisabled = control.GetDisabled();
    m_cAccessKey = control.GetAccessKey();
    m_bNoTranslation = control.GetNoTranslation();
    m_bRequired = control.GetValidationInfo().GetNonEmpty();
    m_strRequiredMsg = control.GetValidationInfo().GetNonEmptyMsg();
}

QLineEdit* WebFormControlEditDlg::MakeNameEdit()
{
    m_pName = new QLineEdit(m_strName.ToQString(), this);
    // Widgets carry their control ID as decimal text, so this one is named "27488".
    m_pName->setObjectName(QString::number(IDC_NAME));
    return m_pName;
}

QCheckBox* WebFormControlEditDlg::MakeDisabledBox()
{
    m_pDisabled = new QCheckBox(QStringLiteral("&Disabled"), this);
    m_pDisabled->setObjectName(QString::number(IDC_DISABLED));
    m_pDisabled->setChecked(m_bDisabled);
    return m_pDisabled;
}

QLineEdit* WebFormControlEditDlg::MakeAccessKeyEdit()
{
    // A key of 0 means none and shows as an empty field rather than a null character.
    m_pAccessKey = new QLineEdit(m_cAccessKey ? QString(QChar(m_cAccessKey)) : QString(), this);
    m_pAccessKey->setObjectName(QString::number(IDC_ACCESS_KEY));
    m_pAccessKey->setMaxLength(1);
    // The next key typed replaces the character.
    m_pAccessKey->selectAll();
    // With a length limit of one, a key typed while nothing is selected would be refused.
    // Selecting does not change the text, so the signal does not trigger itself.
    QObject::connect(m_pAccessKey, &QLineEdit::textChanged, m_pAccessKey, [this] { m_pAccessKey->selectAll(); });
    return m_pAccessKey;
}

QCheckBox* WebFormControlEditDlg::MakeNoTranslationBox(const char* text)
{
    m_pNoTranslation = new QCheckBox(QString::fromUtf8(text), this);
    m_pNoTranslation->setObjectName(QString::number(IDC_NO_TRANSLATION));
    m_pNoTranslation->setChecked(m_bNoTranslation);
    return m_pNoTranslation;
}

// The value and the checked state come from the caller, not from the common members, and
// ReadCommon does not read them back; they are reached through GetValueEdit and GetCheckedBox.
void WebFormControlEditDlg::AddValueRows(QFormLayout* fields, const CString& value, bool checked)
{
    m_pValue = new QLineEdit(value.ToQString(), this);
    m_pValue->setObjectName(QString::number(IDC_VALUE));
    fields->addRow(QStringLiteral("Button Value:"), m_pValue);
    m_pChecked = new QCheckBox(QStringLiteral("&Checked"), this);
    m_pChecked->setObjectName(QString::number(IDC_CHECKED));
    m_pChecked->setChecked(checked);
    fields->addRow(m_pChecked);
    fields->addRow(MakeDisabledBox());
    fields->addRow(QStringLiteral("Access key:"), MakeAccessKeyEdit());
}

void WebFormControlEditDlg::AddValidationGroup(QBoxLayout* layout, const char* requiredText)
{
    auto* group = new QGroupBox(QStringLiteral("Validation"), this);
    auto* rows = new QFormLayout(group);
    m_pRequired = new QCheckBox(QString::fromUtf8(requiredText), group);
    m_pRequired->setObjectName(QString::number(IDC_REQUIRED));
    m_pRequired->setChecked(m_bRequired);
    m_pMessageLabel = new QLabel(QStringLiteral("Message:"), group);
    m_pMessageLabel->setObjectName(QString::number(IDC_MESSAGE_LABEL));
    m_pMessage = new QLineEdit(m_strRequiredMsg.ToQString(), group);
    m_pMessage->setObjectName(QString::number(IDC_MESSAGE));
    rows->addRow(m_pRequired);
    rows->addRow(m_pMessageLabel, m_pMessage);
    layout->addWidget(group);
    QObject::connect(m_pRequired, &QCheckBox::clicked, this, [this] { UpdateValidationGroup(); });
    // The clicked signal comes from user action only, not from setChecked, so the initial state is
    // set by this call.
    UpdateValidationGroup();
}

// Outside a form the whole group is disabled but keeps its check mark and text, which ReadCommon
// still reads, so an existing rule is not lost.
void WebFormControlEditDlg::UpdateValidationGroup()
{
    if (!m_pRequired)
        return;
    m_pRequired->setEnabled(m_bInsideForm);
    const bool message = m_bInsideForm && m_pRequired->isChecked();
    m_pMessageLabel->setEnabled(message);
    m_pMessage->setEnabled(message);
}

// The required rule is stored before the name check, so it may change even when the name is
// refused; the other members change only after the name passes. A name typed as " city " is
// checked and stored as "city".
bool WebFormControlEditDlg::ReadCommon(const QString& name, QWidget* nameControl, UINT invalidNameId)
{
    if (m_pRequired) {
        m_bRequired = m_pRequired->isChecked();
        // An unchecked rule drops its message.
        m_strRequiredMsg = m_bRequired ? CString(m_pMessage->text()) : CString();
    }
    CString trimmed(name);
    trimmed.Trim();
    if (!IsValidHtmlName(trimmed)) {
        InvalidInput(nameControl, invalidNameId);
        return false;
    }
    m_strName = trimmed;
    if (m_pDisabled)
        m_bDisabled = m_pDisabled->isChecked();
    if (m_pAccessKey) {
        const QString key = m_pAccessKey->text();
        m_cAccessKey = key.isEmpty() ? char16_t(0) : char16_t(key.at(0).unicode());
    }
    if (m_pNoTranslation)
        m_bNoTranslation = m_pNoTranslation->isChecked();
    return true;
}

// The disabled state and access key are written even without a widget, as loaded. The
// no-translation flag and the rules are written only if their widgets exist; otherwise the control
// keeps its own.
void WebFormControlEditDlg::ApplyCommon(WebFormBaseObject& control, bool setName) const
{
    if (setName)
        control.SetName(m_strName);
    control.SetDisabled(m_bDisabled);
    control.SetAccessKey(m_cAccessKey);
    if (m_pNoTranslation)
        control.SetNoTranslation(m_bNoTranslation);
    if (m_pRequired) {
        WebFormValidationInfo rules;
        rules.SetNonEmpty(m_bRequired, m_strRequiredMsg);
        control.SetValidationInfo(rules);
    }
}

// Makes the outer layout the dialog's own and hands it back through the reference, for the caller
// to add further groups and then pass to EndLayout.
QFormLayout* WebFormControlEditDlg::BeginLayout(QBoxLayout*& outer)
{
    outer = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    outer->addLayout(fields);
    return fields;
}

// Comes last, because the buttons go below whatever the outer layout already holds.
void WebFormControlEditDlg::EndLayout(QBoxLayout* outer)
{
    outer->addWidget(MakeOkCancelButtons(*this));
}

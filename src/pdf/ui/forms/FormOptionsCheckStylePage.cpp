/*
 * Reads the check style and default state of the selected fields, shows them, and writes back what
 * the user changed. OnInitDialog keeps the values read as baselines; OnOK compares the controls
 * with them, gathers the differences in one command and moves the baselines along, so that a
 * second OnOK writes only newer changes.
 */
#include "pdf/ui/forms/FormOptionsCheckStylePage.h"

#include <QBoxLayout>
#include <QComboBox>

#include "pdf/forms/FormObject.h"
#include "pdf/forms/FormPropertyCmd.h"
#include "pdf/forms/options/CButtonStyleProperty.h"
#include "pdf/forms/options/CCurrentBoolProperty.h"
#include "pdf/forms/options/CDefaultBoolProperty.h"

FormOptionsCheckStylePage::FormOptionsCheckStylePage(UINT templateId, CmdTransaction* transaction,
                                                     DornelDoc* document, Selection* selection)
    : FormOptionsPage(templateId, transaction, document, selection)
{
}

BOOL FormOptionsCheckStylePage::OnInitDialog()
{
    // The row number is the style value itself, read into the list and written from it unchanged,
    // so the order of these names must stay.
    m_pStyle = AddList(IDC_STYLE, QStringLiteral("Check &style:"),
                       {QStringLiteral("Check"), QStringLiteral("Circle"), QStringLiteral("Cross"),
                        QStringLiteral("Diamond"), QStringLiteral("Square"), QStringLiteral("Star")});
    m_pDefault = AddCheck(IDC_DEFAULT_ON, QStringLiteral("&Checked by default"));
    Layout().addStretch();
    Common(m_nStyle, [](const FormObject& f, int& v) { f.GetButtonStyle(v); });
    Common(m_nDefault, [](const FormObject& f, int& v) { f.GetDefaultBool(v); });
    m_pStyle->setCurrentIndex(m_nStyle);
    ShowCheck(m_pDefault, m_nDefault);
    connect(m_pStyle, &QComboBox::currentIndexChanged, this, [this](int value) {
        if (value != m_nStyle)
            SetModified();
    });
    connect(m_pDefault, &QCheckBox::clicked, this, [this] { SetModified(); });
    return TRUE;
}

void FormOptionsCheckStylePage::OnOK()
{
    if (!m_pStyle || !ShouldWrite()) {
        FormOptionsPage::OnOK();
        return;
    }
    auto* command = new FormPropertyCmd;
    // With no row chosen the index is -1, which is no style and must not reach the fields.
    if (const int style = m_pStyle->currentIndex(); style != -1 && style != m_nStyle) {
        command->Set<CButtonStyleProperty>(style);
        m_nStyle = style;
    }
    if (const int on = CheckValue(m_pDefault); on != kMixed && on != m_nDefault) {
        command->Set<CDefaultBoolProperty>(on);
        command->Set<CCurrentBoolProperty>(on);
        m_nDefault = on;
    }
    RunCommand(command);
    FormOptionsPage::OnOK();
}

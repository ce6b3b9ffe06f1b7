/*
 * Adds the editable and spelling checks to the shared item page and keeps the default as a
 * selected row. The base OnInitDialog calls AddOwnChecks before it fills the list and
 * SelectDefaults after it; the base OnOK calls WriteOwn, which adds to the same command as the
 * items.
 */
#include "pdf/ui/forms/FormOptionsComboBoxPage.h"

#include <QSignalBlocker>

#include "pdf/forms/FormObject.h"
#include "pdf/forms/options/CCurrentStringProperty.h"
#include "pdf/forms/options/CDefaultStringProperty.h"
#include "pdf/forms/options/CEditableProperty.h"
#include "pdf/forms/options/CSpellCheckProperty.h"
#include "pdf/ui/forms/CSwitchableListBox.h"

FormOptionsComboBoxPage::FormOptionsComboBoxPage(CmdTransaction* transaction, DornelDoc* document,
                                                 Selection* selection)
    : FormOptionsItemsPage(IDD, transaction, document, selection)
{
}

void FormOptionsComboBoxPage::AddOwnChecks()
{
    m_pEditable = AddCheck(IDC_EDITABLE, QStringLiteral("&Editable"));
    m_pSpellCheck = AddCheck(IDC_SPELL_CHECK, QStringLiteral("Check s&pelling"));
    Common(m_nEditable, [](const FormObject& f, int& v) { f.GetEditable(v); });
    Common(m_nSpellCheck, [](const FormObject& f, int& v) { f.GetSpellCheck(v); });
    ShowCheck(m_pEditable, m_nEditable);
    ShowCheck(m_pSpellCheck, m_nSpellCheck);
    for (QCheckBox* box : {m_pEditable, m_pSpellCheck})
        connect(box, &QCheckBox::clicked, this, [this] { SetModified(); });
}

void FormOptionsComboBoxPage::SelectDefaults()
{
    // An empty default leaves the box unchecked and selects no row.
    CString text;
    Common(text, [](const FormObject& f, CString& v) { f.GetDefaultString(v); });
    if (text.IsEmpty())
        return;
    DefaultBox()->setChecked(true);
    const QSignalBlocker quiet(List());
    for (int i = 0; i < List()->count(); ++i)
        if (List()->item(i)->text().startsWith(text.ToQString(), Qt::CaseInsensitive)) {
            List()->SelectOnly(i);
            break;
        }
}

void FormOptionsComboBoxPage::WriteOwn(FormPropertyCmd& command)
{
    WriteCheck<CEditableProperty>(command, m_pEditable, m_nEditable);
    WriteCheck<CSpellCheckProperty>(command, m_pSpellCheck, m_nSpellCheck);
    // The checks above go to all selected fields, but the default is a row of one field's list, so
    // it is written for a single field only.
    if (!IsOneField())
        return;
    // Unless the box is checked and exactly one row is selected, the text is empty, and writing it
    // clears both the default and the current value.
    const int row = List()->GetFirstSel();
    const CString text =
        DefaultBox()->isChecked() && List()->GetSelCount() == 1 && row >= 0 ? CString(List()->item(row)->text()) : CString();
    command.Set<CDefaultStringProperty>(text);
    command.Set<CCurrentStringProperty>(text);
}

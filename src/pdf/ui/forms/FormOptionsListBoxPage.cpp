/*
 * Adds to the shared item page what a list box needs: a multiple selection box and a default that
 * can span several rows. AddOwnChecks has to run before ApplyListModes and WriteOwn, since both
 * read the box it makes. SelectDefaults turns the field's stored row numbers into selected rows,
 * and WriteOwn turns the selected rows back into row numbers.
 */
#include "pdf/ui/forms/FormOptionsListBoxPage.h"

#include <QSignalBlocker>

#include "pdf/forms/FormObject.h"
#include "pdf/forms/options/CCurrentUIntArrayProperty.h"
#include "pdf/forms/options/CDefaultUIntArrayProperty.h"
#include "pdf/forms/options/CMultiSelectProperty.h"
#include "pdf/ui/forms/CSwitchableListBox.h"

FormOptionsListBoxPage::FormOptionsListBoxPage(CmdTransaction* transaction, DornelDoc* document, Selection* selection)
    : FormOptionsItemsPage(IDD, transaction, document, selection)
{
}

void FormOptionsListBoxPage::AddOwnChecks()
{
    m_pMultiple = AddCheck(IDC_MULTIPLE, QStringLiteral("Multiple se&lection"));
    Common(m_nMultiple, [](const FormObject& f, int& v) { f.GetMultiSelect(v); });
    ShowCheck(m_pMultiple, m_nMultiple);
    connect(m_pMultiple, &QCheckBox::clicked, this, [this] {
        List()->SetExtendedSel(CheckValue(m_pMultiple) == 1);
        SetModified();
    });
}

void FormOptionsListBoxPage::ApplyListModes()
{
    List()->SetSorted(CheckValue(SortedBox()) == 1);
    List()->SetExtendedSel(CheckValue(m_pMultiple) == 1);
}

void FormOptionsListBoxPage::SelectDefaults()
{
    if (!IsOneField())
        return;
    std::vector<UINT> rows;
    Field()->GetDefaultUIntArray(rows);
    // Rows are selected by code here, so the list's signals are held back and no slot takes this
    // for the user's choice.
    const QSignalBlocker quiet(List());
    for (UINT row : rows)
        List()->SetSel(int(row), true);
    DefaultBox()->setChecked(List()->GetSelCount() > 0);
}

void FormOptionsListBoxPage::WriteOwn(FormPropertyCmd& command)
{
    WriteCheck<CMultiSelectProperty>(command, m_pMultiple, m_nMultiple);
    if (!IsOneField())
        return;
    // Stays empty when the default box is off, which clears the default. With the box on and rows
    // 0 and 2 selected, both properties get {0, 2}.
    std::vector<UINT> rows;
    if (DefaultBox()->isChecked()) {
        std::vector<int> selected;
        List()->GetSelItems(List()->count(), selected);
        rows.assign(selected.begin(), selected.end());
    }
    command.SetOption(new CDefaultUIntArrayProperty(&rows));
    command.SetOption(new CCurrentUIntArrayProperty(&rows));
}

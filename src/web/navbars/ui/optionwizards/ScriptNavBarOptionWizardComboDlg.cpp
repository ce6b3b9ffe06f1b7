/*
 * Edits the entries of a combo option and the index of its default. The list widget is the working
 * copy: AddOwnControls fills it from the option, and the four button handlers change only the
 * widget. OnOK reads the list back in display order, checks it and the default index, and then
 * assigns a fresh option.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardComboDlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/mfc/CStringArray.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/navbars/options/ScriptNavBarOptionCombo.h"

ScriptNavBarOptionWizardComboDlg::ScriptNavBarOptionWizardComboDlg(ScriptNavBarOptionCombo& option, DornelDoc*,
                                                                   QWidget* parent)
    : ScriptNavBarOptionWizardBaseDlg(IDD, option, parent)
{
}

ScriptNavBarOptionWizardComboDlg::~ScriptNavBarOptionWizardComboDlg() = default;

void ScriptNavBarOptionWizardComboDlg::AddOwnControls(QFormLayout& form)
{
    const auto& option = static_cast<const ScriptNavBarOptionCombo&>(GetOption());
    m_pEntries = NamedControl(new QListWidget(this), IDC_ENTRIES);
    // The order is part of the option, and the default is a position in it, so the widget must not
    // sort.
    m_pEntries->setSortingEnabled(false);
    for (const CString& value : option.GetValues())
        m_pEntries->addItem(value.ToQString());
    m_pNewEntry = NamedControl(new QLineEdit(this), IDC_NEW_ENTRY);
    auto* buttons = new QVBoxLayout;
    // Creates one button, connects it to a member handler and appends it to the column, so the
    // order of the calls below is the order on screen.
    const auto button = [&](UINT id, const QString& text, void (ScriptNavBarOptionWizardComboDlg::*handler)()) {
        auto* pressed = NamedControl(new QPushButton(text, this), id);
        // Push buttons in a dialog are auto-default in Qt, and Enter could otherwise press one of
        // these.
        pressed->setAutoDefault(false);
        connect(pressed, &QPushButton::clicked, this, handler);
        buttons->addWidget(pressed);
    };
    button(IDC_ADD, QStringLiteral("&Add"), &ScriptNavBarOptionWizardComboDlg::OnAdd);
    button(IDC_DELETE, QStringLiteral("&Delete"), &ScriptNavBarOptionWizardComboDlg::OnDelete);
    button(IDC_UP, QStringLiteral("&Up"), &ScriptNavBarOptionWizardComboDlg::OnUp);
    button(IDC_DOWN, QStringLiteral("D&own"), &ScriptNavBarOptionWizardComboDlg::OnDown);
    buttons->addStretch(1);
    auto* entries = new QVBoxLayout;
    entries->addWidget(m_pEntries);
    entries->addWidget(m_pNewEntry);
    auto* row = new QHBoxLayout;
    row->addLayout(entries, 1);
    row->addLayout(buttons);
    form.addRow(QStringLiteral("Values:"), row);
    m_pDefault = NewNavBarIntegerEdit(this, IDC_DEFAULT, option.GetIndex());
    form.addRow(QStringLiteral("Default Value:"), m_pDefault);
}

void ScriptNavBarOptionWizardComboDlg::OnAdd()
{
    // Only an empty text is refused; the text is added as typed, and duplicates are accepted.
    if (m_pNewEntry->text().isEmpty()) {
        MessageBoxService::ShowText(0, CString(u"Enter a name for the new value"), MB_OK, this);
        m_pNewEntry->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_pEntries->addItem(m_pNewEntry->text());
    m_pNewEntry->setFocus(Qt::OtherFocusReason);
    // With the text selected, typing the next value replaces the one just added.
    m_pNewEntry->selectAll();
}

void ScriptNavBarOptionWizardComboDlg::OnDelete()
{
    const int row = m_pEntries->currentRow();
    // The row is tested first because there is no current item when it is negative. A current item
    // that is not selected is left alone.
    if (row < 0 || !m_pEntries->currentItem()->isSelected())
        return;
    // takeItem hands ownership to the caller, so the item has to be deleted here.
    delete m_pEntries->takeItem(row);
    // Selects the entry that moved into the gap, or the new last one: deleting row 3 of four
    // leaves three, and min(3, 2) selects row 2.
    if (m_pEntries->count() > 0)
        m_pEntries->setCurrentRow(std::min(row, m_pEntries->count() - 1));
}

void ScriptNavBarOptionWizardComboDlg::OnUp()
{
    const int row = m_pEntries->currentRow();
    if (row <= 0)
        return;
    // The item is taken out before insertItem runs, so the target row counts in the shortened
    // list. For A, B, C with row 2 current, C is removed and put back at 1, giving A, C, B.
    m_pEntries->insertItem(row - 1, m_pEntries->takeItem(row));
    m_pEntries->setCurrentRow(row - 1);
}

void ScriptNavBarOptionWizardComboDlg::OnDown()
{
    const int row = m_pEntries->currentRow();
    // The last entry cannot move down, and an empty list has row -1.
    if (row < 0 || row >= m_pEntries->count() - 1)
        return;
    // Again the target counts after removal: moving A down in A, B, C leaves B, C, and inserting
    // at 1 gives B, A, C.
    m_pEntries->insertItem(row + 1, m_pEntries->takeItem(row));
    m_pEntries->setCurrentRow(row + 1);
}

void ScriptNavBarOptionWizardComboDlg::OnOK()
{
    if (!ValidateBase())
        return;
    CStringArray values;
    for (int i = 0; i < m_pEntries->count(); ++i)
        values.Add(CString(m_pEntries->item(i)->text()));
    // Has to come before the index check, whose message would otherwise give an upper limit of -1.
    if (values.GetSize() == 0) {
        MessageBoxService::ShowText(0, CString(u"You must enter some values to appear in the combobox"), MB_OK, this);
        m_pNewEntry->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int index = m_pDefault->value();
    // With three values, 0 to 2 pass and 3 is refused. The check waits until OK because the
    // entries can change after the index was typed.
    if (index < 0 || index >= values.GetSize()) {
        MessageBoxService::ShowText(
            0, CString(QStringLiteral("Default value must be between 0 and %1").arg(values.GetSize() - 1)), MB_OK,
            this);
        m_pDefault->setFocus(Qt::OtherFocusReason);
        return;
    }
    const ScriptNavBarOptionCombo fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                        static_cast<ScriptNavBarExportMethod>(m_nExportMethod), values, index);
    static_cast<ScriptNavBarOptionCombo&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}

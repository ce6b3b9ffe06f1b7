/*
 * Edits a cursor option's default through a combo box filled from the option class's own list of
 * texts. The number read in the constructor becomes the box's index, and OnOK turns the index back
 * into the number.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardCursorDlg.h"

#include <QComboBox>
#include <QFormLayout>

#include "platform/mfc/CStringArray.h"
#include "web/navbars/options/ScriptNavBarOptionCursor.h"

ScriptNavBarOptionWizardCursorDlg::ScriptNavBarOptionWizardCursorDlg(ScriptNavBarOptionCursor& option, DornelDoc*,
                                                                     QWidget* parent)
    : ScriptNavBarOptionWizardBaseDlg(IDD, option, parent), m_nCursor(option.GetCursorType())
{
}

ScriptNavBarOptionWizardCursorDlg::~ScriptNavBarOptionWizardCursorDlg() = default;

void ScriptNavBarOptionWizardCursorDlg::AddOwnControls(QFormLayout& form)
{
    m_pCursor = NamedControl(new QComboBox(this), IDC_CURSOR);
    CStringArray texts;
    // The index in this list is used as the cursor type, so the order of the texts must match the
    // type numbers.
    ScriptNavBarOptionCursor::GetCursorTexts(texts);
    for (int i = 0; i < texts.GetSize(); ++i)
        m_pCursor->addItem(texts.GetAt(i).ToQString());
    // A number outside the list falls back to the first entry: with ten texts, 9 is kept, while 10
    // and -1 become 0.
    m_pCursor->setCurrentIndex(m_nCursor >= 0 && m_nCursor < m_pCursor->count() ? m_nCursor : 0);
    form.addRow(QStringLiteral("Default Cursor:"), m_pCursor);
}

void ScriptNavBarOptionWizardCursorDlg::UpdateEnabling()
{
    EnableMethodWithExported();
}

void ScriptNavBarOptionWizardCursorDlg::OnOK()
{
    if (!ValidateBase())
        return;
    m_nCursor = m_pCursor->currentIndex();
    const ScriptNavBarOptionCursor fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                         static_cast<ScriptNavBarExportMethod>(m_nExportMethod), m_nCursor);
    static_cast<ScriptNavBarOptionCursor&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}

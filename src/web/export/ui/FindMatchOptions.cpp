/*
 * Creates the two match check boxes inside a dialog's layout and translates between their ticks
 * and the editor's flag bits. The boxes belong to the parent widget, so this object only points to
 * them and must not be used after the dialog is gone.
 */
#include "web/export/ui/FindMatchOptions.h"

#include <QBoxLayout>
#include <QCheckBox>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/export/ui/HTMLEditCtrl.h"

FindMatchOptions::FindMatchOptions(QWidget& parent, QBoxLayout& layout, DWORD flags)
    : m_pWholeWord(new QCheckBox(QStringLiteral("Match &whole word only"), &parent)),
      m_pMatchCase(new QCheckBox(QStringLiteral("Match &case"), &parent))
{
    m_pWholeWord->setObjectName(QString::number(IDC_EDIT_WHOLE_WORD));
    m_pWholeWord->setChecked(flags & HTMLEditCtrl::FIND_WHOLE_WORD);
    m_pMatchCase->setObjectName(QString::number(IDC_EDIT_MATCH_CASE));
    m_pMatchCase->setChecked(flags & HTMLEditCtrl::FIND_MATCH_CASE);
    layout.addWidget(m_pWholeWord);
    layout.addWidget(m_pMatchCase);
}

// Returns only these two bits; a dialog with a direction adds its own on top.
DWORD FindMatchOptions::GetFlags() const
{
    DWORD flags = 0;
    if (m_pWholeWord->isChecked())
        flags |= HTMLEditCtrl::FIND_WHOLE_WORD;
    if (m_pMatchCase->isChecked())
        flags |= HTMLEditCtrl::FIND_MATCH_CASE;
    return flags;
}

void FindMatchOptions::ShowNotFound(const QString& what, QWidget* parent)
{
    // The searched text is put into the resource string's placeholder, while the string's id goes
    // along to the message box as well.
    const CString format = LoadResString(IDS_CANNOT_FIND);
    MessageBoxService::ShowText(IDS_CANNOT_FIND, CString(FormatChecked(format.GetString(), {what})),
                                MB_OK | MB_ICONINFORMATION, parent);
}

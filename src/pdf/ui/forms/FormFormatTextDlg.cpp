/*
 * Runs a dialog around a single format text, with the differences between kinds held in m_kind.
 * Its parse function fills the box from the host's scripts, Validate refuses an empty box, and its
 * build function makes the new scripts on OK.
 */
#include "pdf/ui/forms/FormFormatTextDlg.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QSignalBlocker>

#include "pdf/ui/forms/IFormFormatHost.h"

// The base is constructed first, so templateId is read before kind is moved from.
FormFormatTextDlg::FormFormatTextDlg(Kind kind) : FormFormatDlg(kind.templateId), m_kind(std::move(kind)) {}

BOOL FormFormatTextDlg::CreateChild(QWidget* page, IFormFormatHost* host)
{
    return AttachTo(page, host);
}

BOOL FormFormatTextDlg::OnInitDialog()
{
    CString text;
    if (Host())
        m_kind.parse(Host()->GetFormatScript(), Host()->GetKeystrokeScript(), text);
    m_pFormat = AddList(m_kind.comboId, QString::fromLatin1(m_kind.label), m_kind.entries, true);
    {
        const QSignalBlocker quiet(m_pFormat);
        // Clearing the index also clears the edit text, so the stored text is set afterwards. A
        // format that is not in the list is thus shown as it stands.
        m_pFormat->setCurrentIndex(-1);
        m_pFormat->setEditText(text.ToQString());
    }
    Layout().addStretch();
    return TRUE;
}

BOOL FormFormatTextDlg::Validate()
{
    return RefuseEmpty(m_pFormat, m_kind.emptyMessage);
}

void FormFormatTextDlg::OnOK()
{
    if (!ShouldWrite())
        return;
    CString format, keystroke;
    m_kind.build(format, keystroke, CString(m_pFormat->currentText()));
    Host()->SetFormatScript(format);
    Host()->SetKeystrokeScript(keystroke);
}

/*
 * Edits the time format behind a field's format and keystroke scripts. The scripts are parsed into
 * one text when the page opens, the text must not be empty, and OnOK writes both scripts anew from
 * it.
 */
#include "pdf/ui/FormFormatTimeDlg.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QSignalBlocker>

#include "pdf/forms/FormFieldScripts.h"
#include "pdf/ui/IFormFormatHost.h"

FormFormatTimeDlg::FormFormatTimeDlg() : FormFormatDlg(IDD) {}

BOOL FormFormatTimeDlg::CreateChild(QWidget* page, IFormFormatHost* host)
{
    return AttachTo(page, host);
}

BOOL FormFormatTimeDlg::OnInitDialog()
{
    CString text;
    if (Host())
        FormFieldScripts::ParseTimeScripts(Host()->GetFormatScript(), Host()->GetKeystrokeScript(), text);
    m_pFormat = AddList(IDC_FORMAT, QStringLiteral("&Time format:"),
                        {QStringLiteral("HH:MM"), QStringLiteral("h:MM tt"), QStringLiteral("HH:MM:ss"),
                                QStringLiteral("h:MM:ss tt")},
                        true);
    {
        // Blocked while the stored format is filled in, so listeners do not take it for a change.
        // The text may be one the list lacks, hence index -1.
        const QSignalBlocker quiet(m_pFormat);
        m_pFormat->setCurrentIndex(-1);
        m_pFormat->setEditText(text.ToQString());
    }
    Layout().addStretch();
    return TRUE;
}

BOOL FormFormatTimeDlg::Validate()
{
    return RefuseEmpty(m_pFormat, IDS_NO_FORMAT);
}

void FormFormatTimeDlg::OnOK()
{
    // Nothing reaches the host unless ShouldWrite agrees.
    if (!ShouldWrite())
        return;
    CString format, keystroke;
    FormFieldScripts::BuildTimeScripts(format, keystroke, CString(m_pFormat->currentText()));
    Host()->SetFormatScript(format);
    Host()->SetKeystrokeScript(keystroke);
}

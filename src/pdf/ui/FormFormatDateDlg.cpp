/*
 * Edits the date format behind a field's format and keystroke scripts. OnInitDialog parses the
 * host's scripts into one format text and shows it in the combo, Validate refuses an empty format,
 * and OnOK builds both scripts from the text and hands them to the host.
 */
#include "pdf/ui/FormFormatDateDlg.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QSignalBlocker>

#include "pdf/forms/FormFieldScripts.h"
#include "pdf/ui/IFormFormatHost.h"

FormFormatDateDlg::FormFormatDateDlg() : FormFormatDlg(IDD) {}

BOOL FormFormatDateDlg::CreateChild(QWidget* page, IFormFormatHost* host)
{
    return AttachTo(page, host);
}

BOOL FormFormatDateDlg::OnInitDialog()
{
    CString text;
    // Without a host the text stays empty and the combo starts blank.
    if (Host())
        FormFieldScripts::ParseDateScripts(Host()->GetFormatScript(), Host()->GetKeystrokeScript(), text);
    m_pFormat = AddList(IDC_FORMAT, QStringLiteral("&Date format:"),
                        {QStringLiteral("m/d"), QStringLiteral("m/d/yy"), QStringLiteral("mm/dd/yy"), QStringLiteral("mm/yy"),
                                QStringLiteral("d-mmm"), QStringLiteral("d-mmm-yy"), QStringLiteral("dd-mmm-yy"),
                                QStringLiteral("yy-mm-dd"), QStringLiteral("mmm-yy"), QStringLiteral("mmmm-yy"),
                                QStringLiteral("mmm d, yyyy"), QStringLiteral("mmmm d, yyyy"),
                                QStringLiteral("m/d/yy h:MM tt"), QStringLiteral("m/d/yy HH:MM")},
                        true);
    {
        // Showing the stored format is not a user's edit, so the combo's signals are held back.
        // Clearing the index first lets a format outside the list appear as plain text.
        const QSignalBlocker quiet(m_pFormat);
        m_pFormat->setCurrentIndex(-1);
        m_pFormat->setEditText(text.ToQString());
    }
    Layout().addStretch();
    return TRUE;
}

BOOL FormFormatDateDlg::Validate()
{
    return RefuseEmpty(m_pFormat, IDS_NO_FORMAT);
}

void FormFormatDateDlg::OnOK()
{
    if (!ShouldWrite())
        return;
    CString format, keystroke;
    // Both scripts come from the same text, so display and typing follow one format.
    FormFieldScripts::BuildDateScripts(format, keystroke, CString(m_pFormat->currentText()));
    Host()->SetFormatScript(format);
    Host()->SetKeystrokeScript(keystroke);
}

/*
 * Sets up the shared text dialog for times, with its formats, its message for an empty one, and
 * the time parser and builder.
 */
#include "pdf/ui/forms/FormFormatTimeDlg.h"

#include "pdf/forms/FormFieldScripts.h"

FormFormatTimeDlg::FormFormatTimeDlg()
    : FormFormatTextDlg({IDD, IDC_FORMAT, IDS_NO_FORMAT, "&Time format:",
                         QStringList{QStringLiteral("HH:MM"), QStringLiteral("h:MM tt"), QStringLiteral("HH:MM:ss"),
                                                         QStringLiteral("h:MM:ss tt")},
                         &FormFieldScripts::ParseTimeScripts, &FormFieldScripts::BuildTimeScripts})
{
}

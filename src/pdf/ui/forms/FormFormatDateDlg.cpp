/*
 * Sets up the shared text dialog for dates, with the formats offered, the message for an empty one
 * and the parser and builder that translate between a format text and the pair of scripts.
 */
#include "pdf/ui/forms/FormFormatDateDlg.h"

#include "pdf/forms/FormFieldScripts.h"

// Case matters in these texts: a small m is the month and a capital M the minute, as in m/d/yy
// h:MM tt.
FormFormatDateDlg::FormFormatDateDlg()
    : FormFormatTextDlg({IDD, IDC_FORMAT, IDS_NO_FORMAT, "&Date format:",
                         QStringList{QStringLiteral("m/d"), QStringLiteral("m/d/yy"), QStringLiteral("mm/dd/yy"), QStringLiteral("mm/yy"),
                                                         QStringLiteral("d-mmm"), QStringLiteral("d-mmm-yy"), QStringLiteral("dd-mmm-yy"),
                                                         QStringLiteral("yy-mm-dd"), QStringLiteral("mmm-yy"), QStringLiteral("mmmm-yy"),
                                                         QStringLiteral("mmm d, yyyy"), QStringLiteral("mmmm d, yyyy"),
                                                         QStringLiteral("m/d/yy h:MM tt"), QStringLiteral("m/d/yy HH:MM")},
                         &FormFieldScripts::ParseDateScripts, &FormFieldScripts::BuildDateScripts})
{
}

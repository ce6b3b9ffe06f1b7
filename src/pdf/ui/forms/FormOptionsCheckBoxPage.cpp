/*
 * Passes its template id to the check style page, which does everything else.
 */
#include "pdf/ui/forms/FormOptionsCheckBoxPage.h"

FormOptionsCheckBoxPage::FormOptionsCheckBoxPage(CmdTransaction* transaction, DornelDoc* document, Selection* selection)
    : FormOptionsCheckStylePage(IDD, transaction, document, selection)
{
}

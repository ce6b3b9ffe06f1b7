/*
 * Builds the check box options page by passing its own IDD to FormOptionsCheckStylePage.
 */
#include "pdf/ui/FormOptionsCheckBoxPage.h"

FormOptionsCheckBoxPage::FormOptionsCheckBoxPage(CmdTransaction* transaction, DornelDoc* document, Selection* selection)
    : FormOptionsCheckStylePage(IDD, transaction, document, selection)
{
}

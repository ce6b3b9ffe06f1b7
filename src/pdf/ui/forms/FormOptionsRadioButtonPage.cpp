/*
 * Hands its own template id to the check style page, which does the rest.
 */
#include "pdf/ui/forms/FormOptionsRadioButtonPage.h"

FormOptionsRadioButtonPage::FormOptionsRadioButtonPage(CmdTransaction* transaction, DornelDoc* document, Selection* selection)
    : FormOptionsCheckStylePage(IDD, transaction, document, selection)
{
}

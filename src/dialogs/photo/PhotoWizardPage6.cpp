/*
 * Supplies the text of the closing page on top of PhotoWizardTextPage.
 */
#include "dialogs/photo/PhotoWizardPage6.h"

#include "platform/ui/CPropertySheet.h"

// Back stays available so that the choice can still be changed; Finish takes the place of Next.
PhotoWizardPage6::PhotoWizardPage6()
    : PhotoWizardTextPage(IDD,
                          QStringLiteral("You have chosen the brightness and contrast with which this picture "
                                         "prints best.\n\nClick Finish to close the wizard, or Back to look at "
                                         "the variants again."),
                          PSWIZB_BACK | PSWIZB_FINISH)
{
}

/*
 * Supplies the text of the opening page; PhotoWizardTextPage does the layout and the button
 * handling.
 */
#include "dialogs/photo/PhotoWizardPage1.h"

#include "platform/ui/CPropertySheet.h"

// Only Next is offered, as no page comes before this one. The base keeps the button set and
// applies it at activation.
PhotoWizardPage1::PhotoWizardPage1()
    : PhotoWizardTextPage(IDD,
                          QStringLiteral("This wizard helps you find the brightness and contrast with which this "
                                         "picture prints best.\n\nIt shows the picture in several variants, and "
                                         "prints test sheets of the same variants with their values under each. "
                                         "You choose the best one first among large steps, then among small steps "
                                         "around your first choice.\n\nClick Next to continue."),
                          PSWIZB_NEXT)
{
}

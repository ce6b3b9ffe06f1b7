/*
 * Shows the closing text of the wizard in the shared content column and stores no answer.
 */
#include "tables/ui/calendar/CalendarWizardStep6.h"

#include <QBoxLayout>
#include <QLabel>

#include "platform/ui/CPropertySheet.h"

// Finish takes the place of Next here, while Back still leads to the earlier steps.
CalendarWizardStep6::CalendarWizardStep6(CalendarWizard* wizard) : CalendarWizardPage(IDD, wizard, PSWIZB_BACK | PSWIZB_FINISH) {}

BOOL CalendarWizardStep6::OnInitDialog()
{
    QBoxLayout* layout = GetContentLayout();
    auto* text0 = new QLabel(QStringLiteral("Those are all the questions.\n\nSelect Finish to create the calendar with the selected options."), this);
    text0->setWordWrap(true);
    layout->addWidget(text0);
    layout->addStretch();
    return TRUE;
}

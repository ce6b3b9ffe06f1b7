/*
 * Shows the wizard's opening text in the shared content column; it asks nothing and so stores no
 * answer.
 */
#include "tables/ui/calendar/CalendarWizardStep1.h"

#include <QBoxLayout>
#include <QLabel>

#include "platform/ui/CPropertySheet.h"

// As the first step it offers Next without Back.
CalendarWizardStep1::CalendarWizardStep1(CalendarWizard* wizard) : CalendarWizardPage(IDD, wizard, PSWIZB_NEXT) {}

BOOL CalendarWizardStep1::OnInitDialog()
{
    QBoxLayout* layout = GetContentLayout();
    auto* text0 = new QLabel(QStringLiteral("The Calendar Wizard lets you create great-looking calendars in a variety of styles."), this);
    text0->setWordWrap(true);
    layout->addWidget(text0);
    auto* text1 = new QLabel(QStringLiteral("To begin the Wizard, click Next."), this);
    text1->setWordWrap(true);
    layout->addWidget(text1);
    // The stretch takes the spare height and keeps the text at the top.
    layout->addStretch();
    return TRUE;
}

#pragma once

#include <initializer_list>
#include <utility>

#include "platform/ui/CPropertyPage.h"

class CalendarWizard;
class QBoxLayout;
class QButtonGroup;

// What every step of the calendar wizard shares: the wizard's picture on
// the left, the step's own controls beside it, and the wizard buttons the
// step shows when it becomes active.
class CalendarWizardPage : public CPropertyPage
{
    Q_OBJECT

public:
    CalendarWizardPage(UINT templateId, CalendarWizard* wizard, DWORD buttons);

    BOOL OnSetActive() override;

protected:
    CalendarWizard* GetWizard() const { return m_pWizard; }
    // The column the step's controls go in (made on first use).
    QBoxLayout* GetContentLayout();
    // Radio buttons by control id and text under the question, numbered
    // from 0 in their order, with the chosen one checked. The question and
    // the buttons go into the parent's layout.
    QButtonGroup* AddChoices(QWidget* parent, QBoxLayout* layout, const QString& question,
                             std::initializer_list<std::pair<UINT, const char*>> entries, int chosen);

private:
    CalendarWizard* m_pWizard;
    DWORD m_dwButtons;
    QBoxLayout* m_pContent = nullptr;
};

#pragma once

#include "web/ecommerce/ui/ECommButtonWizPage.h"

class MalsButtonWizard;

// A page of the Mal's wizard.
class MalsButtonWizPage : public ECommButtonWizPage
{
    Q_OBJECT

public:
    MalsButtonWizPage(UINT templateId, MalsButtonWizard& wizard);

protected:
    MalsButtonWizard& m_Wizard;
};

#pragma once

#include "web/ecommerce/ui/ECommButtonWizPage.h"

class RomanButtonWizard;

// A page of the RomanCart wizard.
class RomanButtonWizPage : public ECommButtonWizPage
{
    Q_OBJECT

public:
    RomanButtonWizPage(UINT templateId, RomanButtonWizard& wizard);

protected:
    RomanButtonWizard& m_Wizard;
};

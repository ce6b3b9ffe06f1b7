#pragma once

#include "model/webinfo/WebEditCommand.h"

// Leads to a form control: shows and selects it and opens the form wizard
// on its form with the control chosen.
class WebEditCommandFormWizard : public WebEditCommand
{
public:
    explicit WebEditCommandFormWizard(DrawObject* control);

    WebEditCommandFormWizard* Clone() const override;
    void Display(StoryNavigator* navigator) override;
    void Edit(StoryNavigator* navigator) override;

    DrawObject* GetObject() const { return m_pObject; }

protected:
    WebEditCommandFormWizard(const WebEditCommandFormWizard&) = default;

private:
    DrawObject* m_pObject;
};

#pragma once

#include "model/webinfo/WebEditCommand.h"

// Leads to a form: shows and selects it and opens its property sheet.
class WebEditCommandFormPropertySheet : public WebEditCommand
{
public:
    explicit WebEditCommandFormPropertySheet(DrawObject* form);

    WebEditCommandFormPropertySheet* Clone() const override;
    void Display(StoryNavigator* navigator) override;
    void Edit(StoryNavigator* navigator) override;

    DrawObject* GetObject() const { return m_pObject; }

protected:
    WebEditCommandFormPropertySheet(const WebEditCommandFormPropertySheet&) = default;

private:
    DrawObject* m_pObject;
};

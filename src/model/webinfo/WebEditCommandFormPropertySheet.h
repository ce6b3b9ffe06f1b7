#pragma once

#include "model/webinfo/WebEditCommand.h"

// Leads to a form: shows and selects it and opens its property sheet.
class WebEditCommandFormPropertySheet : public WebEditCommand
{
public:
    explicit WebEditCommandFormPropertySheet(DrawObject* form);

    WebEditCommandFormPropertySheet* Clone() const override;
    bool CanDisplay() const override;
    void Display(StoryNavigator* navigator) override;
    bool CanEdit() const override;
    void Edit(StoryNavigator* navigator) override;
    bool CanEditFromWarnings() const override;
    bool CanEditFromFileTree() const override;
    bool CanEditResource() const override;

    DrawObject* GetObject() const { return m_pObject; }

protected:
    WebEditCommandFormPropertySheet(const WebEditCommandFormPropertySheet&) = default;

private:
    DrawObject* m_pObject;
};

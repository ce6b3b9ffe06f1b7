#pragma once

#include "model/webinfo/WebEditCommand.h"

// Leads to an object's HTML attributes: shows and selects the object and
// opens its attributes dialog.
class WebEditCommandHtmlId : public WebEditCommand
{
public:
    explicit WebEditCommandHtmlId(DrawObject* object);

    WebEditCommandHtmlId* Clone() const override;
    void Display(StoryNavigator* navigator) override;
    void Edit(StoryNavigator* navigator) override;

    DrawObject* GetObject() const { return m_pObject; }

protected:
    WebEditCommandHtmlId(const WebEditCommandHtmlId&) = default;

private:
    DrawObject* m_pObject;
};

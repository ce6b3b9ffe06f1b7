#pragma once

#include "model/webinfo/WebEditCommand.h"

// Leads to an object's hyperlink: shows and selects the object and edits
// its link.
class WebEditCommandHyperlink : public WebEditCommand
{
public:
    explicit WebEditCommandHyperlink(DrawObject* object);

    WebEditCommandHyperlink* Clone() const override;
    void AddOutputFiles(WebFileVisitor& visitor) override;
    void Display(StoryNavigator* navigator) override;
    void Edit(StoryNavigator* navigator) override;

    DrawObject* GetObject() const { return m_pObject; }

protected:
    WebEditCommandHyperlink(const WebEditCommandHyperlink&) = default;

private:
    DrawObject* m_pObject;
};

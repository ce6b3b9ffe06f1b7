#pragma once

#include "model/webinfo/WebEditCommand.h"

class CObject;
class DrawObject;

// Leads to HTML code that an object or a table cell owns: shows the object
// (for a cell, its table) and opens the code editor.
class WebEditCommandEditHTML : public WebEditCommand
{
public:
    WebEditCommandEditHTML(DrawObject* object, CObject* owner);

    WebEditCommandEditHTML* Clone() const override;
    void AddOutputFiles(WebFileVisitor& visitor) override;
    void Display(StoryNavigator* navigator) override;
    void Edit(StoryNavigator* navigator) override;

    DrawObject* GetObject() const { return m_pObject; }
    CObject* GetOwner() const { return m_pOwner; }

protected:
    WebEditCommandEditHTML(const WebEditCommandEditHTML&) = default;

private:
    DrawObject* m_pObject;
    CObject* m_pOwner;
};

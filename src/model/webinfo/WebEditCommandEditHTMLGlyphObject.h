#pragma once

#include "model/webinfo/WebEditCommand.h"

// Leads to the HTML code of an object in text: goes to its place and
// opens the code editor of the object there.
class WebEditCommandEditHTMLGlyphObject : public WebEditCommand
{
public:
    explicit WebEditCommandEditHTMLGlyphObject(const Story::CLogPos& position);

    WebEditCommandEditHTMLGlyphObject* Clone() const override;
    void AddOutputFiles(WebFileVisitor& visitor) override;
    void Display(StoryNavigator* navigator) override;
    void Edit(StoryNavigator* navigator) override;

    const Story::CLogPos& GetPosition() const { return m_position; }

protected:
    WebEditCommandEditHTMLGlyphObject(const WebEditCommandEditHTMLGlyphObject&) = default;

private:
    Story::CLogPos m_position;
};

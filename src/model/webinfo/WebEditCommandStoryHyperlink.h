#pragma once

#include "model/webinfo/WebEditCommand.h"

class DrawObject;

// Leads to a link in text: goes to its start, then edits the hyperlink of
// the whole run of the link.
class WebEditCommandStoryHyperlink : public WebEditCommand
{
public:
    WebEditCommandStoryHyperlink(DrawObject* object, const Story::CLogPos& from, const Story::CLogPos& to);

    WebEditCommandStoryHyperlink* Clone() const override;
    void Display(StoryNavigator* navigator) override;
    void Edit(StoryNavigator* navigator) override;

    DrawObject* GetObject() const { return m_pObject; }
    const Story::CLogPos& GetFrom() const { return m_from; }
    const Story::CLogPos& GetTo() const { return m_to; }

protected:
    WebEditCommandStoryHyperlink(const WebEditCommandStoryHyperlink&) = default;

private:
    DrawObject* m_pObject;
    Story::CLogPos m_from;
    Story::CLogPos m_to;
};

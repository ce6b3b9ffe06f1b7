/*
 * Sets a story's name on Do and Redo, and on Undo puts back the name read in the constructor; with
 * a null story these do nothing.
 */
#include "commands/text/StoryNameCmd.h"

#include "platform/story/text/CStory.h"

StoryNameCmd::StoryNameCmd(Story::CStory* story, const CString& name) : m_pStory(story), m_strName(name)
{
    if (story)
        m_strOldName = story->GetName();
}

StoryNameCmd::~StoryNameCmd() = default;

CString StoryNameCmd::GetDescription(int) const
{
    return CString(u"Story Name");
}

void StoryNameCmd::Do()
{
    Redo();
}

void StoryNameCmd::Undo()
{
    if (m_pStory)
        m_pStory->SetName(m_strOldName);
}

void StoryNameCmd::Redo()
{
    if (m_pStory)
        m_pStory->SetName(m_strName);
}

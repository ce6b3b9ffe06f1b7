#pragma once

#include "platform/story/text/CStory.h"

// The program's story: the engine's, with the mark that one of its frames
// is an HTML frame (its text is published as live HTML text).
class CStoryProxy : public Story::CStory
{
    DECLARE_SERIAL(CStoryProxy)
public:
    // Nothing stored of its own: the story's rows.
    static const AttributeTable<CStoryProxy>& GetAttributeTable();

    CStoryProxy() = default;
    ~CStoryProxy() override = default;

    bool IsHtmlFrame() const { return m_bHtmlFrame; }
    void SetHtmlFrame(bool html) { m_bHtmlFrame = html; }

private:
    // Not stored: the frames set it again when they are read.
    bool m_bHtmlFrame = false;
};

// Sets the mark when the story is the program's; nothing otherwise.
void SetStoryHtmlFrameFlag(Story::CStory* story, bool html);
// The story's first paragraph, at most the count of characters long.
CString GetStoryDisplayName(Story::CStory* story, int characters);

#include "model/text/CStoryProxy.h"

IMPLEMENT_SERIAL(CStoryProxy, Story::CStory, VERSIONABLE_SCHEMA | 10)

void SetStoryHtmlFrameFlag(Story::CStory* story, bool html)
{
    if (auto* proxy = dynamic_cast<CStoryProxy*>(story))
        proxy->SetHtmlFrame(html);
}

CString GetStoryDisplayName(Story::CStory* story, int characters)
{
    return story ? story->GetDisplayName(characters) : CString();
}

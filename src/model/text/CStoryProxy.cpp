/*
 * Registers the program's story class with the archive and the attribute tables, where it adds no
 * rows to the engine's. The free functions accept a null story: the flag setter does nothing and
 * the name is empty.
 */
#include "model/text/CStoryProxy.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CStoryProxy, Story::CStory, VERSIONABLE_SCHEMA | 10)

const AttributeTable<CStoryProxy>& CStoryProxy::GetAttributeTable()
{
    static const AttributeTable<CStoryProxy> table(RUNTIME_CLASS(CStoryProxy), &Story::CStory::GetAttributeTable());
    return table;
}

void SetStoryHtmlFrameFlag(Story::CStory* story, bool html)
{
    if (auto* proxy = dynamic_cast<CStoryProxy*>(story))
        proxy->SetHtmlFrame(html);
}

CString GetStoryDisplayName(Story::CStory* story, int characters)
{
    return story ? story->GetDisplayName(characters) : CString();
}

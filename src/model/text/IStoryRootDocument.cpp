/*
 * Climbs from the placeholder to its story, from there to the final owning story, and asks that
 * story's root for the document; a gap on the way ends the climb with null.
 */
#include "model/text/IStoryRootDocument.h"

#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

IDornelDoc* IStoryRootDocument::FromPlaceHolder(const Story::CGlyphPlaceHolder* placeholder)
{
    if (!placeholder)
        return nullptr;
    auto* story = dynamic_cast<Story::CStory*>(placeholder->GetStory());
    if (!story)
        return nullptr;
    Story::CStory* owner = story->GetFinalOwningStory();
    const auto* root = dynamic_cast<const IStoryRootDocument*>(owner ? owner->GetRoot() : nullptr);
    return root ? root->GetRootDocument() : nullptr;
}

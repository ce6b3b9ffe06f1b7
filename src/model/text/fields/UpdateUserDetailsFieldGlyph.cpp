/*
 * For each user-details field met inside a story, marks all layouts of that story as uncomposed
 * and then has the field update itself at the position where the walk stands.
 */
#include "model/text/fields/UpdateUserDetailsFieldGlyph.h"

#include "model/text/BaseLayout.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/text/StoryLayoutList.h"
#include "platform/story/text/CStory.h"

void UpdateUserDetailsFieldGlyph::OnUserDetailsField(GlyphFieldUserDetails& field)
{
    Story::CStory* story = GetCurrentStory();
    if (!story)
        return;
    if (StoryLayoutList* layouts = StoryLayoutList::Of(story->GetRoot()))
        for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetLayouts(story))
            layout->Uncompose(true);
    field.UpdateAt(GetCurrentPosition());
}

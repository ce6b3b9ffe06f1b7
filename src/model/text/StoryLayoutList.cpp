/*
 * Maps each story to a pointer that holds it and to its layouts in the order they were appended.
 * Append keeps the two sides in step by also giving the layout its story. The static methods reach
 * the list through the root, and do nothing when the root is not an IStoryLayoutOwner.
 */
#include "model/text/StoryLayoutList.h"

#include <algorithm>

#include "model/text/BaseLayout.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

void StoryLayoutList::Append(Story::CStory* story, BaseLayout* layout)
{
    if (!story || !layout)
        return;
    // Indexing makes the entry for a new story. The key is a bare pointer, so the CPtr beside it
    // keeps the story alive as long as the entry stands.
    auto& entry = m_layouts[story];
    entry.first = Kernel::CPtr<Story::CStory>(story);
    if (std::none_of(entry.second.begin(), entry.second.end(), [&](const auto& held) { return held.get() == layout; }))
        entry.second.emplace_back(layout);
    if (layout->GetStory() != story)
        layout->SetStory(story);
}

bool StoryLayoutList::Remove(Story::CStory* story, BaseLayout* layout)
{
    const auto it = m_layouts.find(story);
    if (it == m_layouts.end())
        return false;
    auto& layouts = it->second.second;
    const auto found = std::find_if(layouts.begin(), layouts.end(), [&](const auto& held) { return held.get() == layout; });
    if (found == layouts.end())
        return false;
    // The entry stays when its last layout goes, so Knows still answers true until RemoveStory.
    layouts.erase(found);
    return true;
}

void StoryLayoutList::RemoveStory(Story::CStory* story)
{
    m_layouts.erase(story);
}

bool StoryLayoutList::Knows(const Story::CStory* story) const
{
    return m_layouts.contains(story);
}

std::vector<Kernel::CPtr<BaseLayout>> StoryLayoutList::GetLayouts(const Story::CStory* story) const
{
    const auto it = m_layouts.find(story);
    return it == m_layouts.end() ? std::vector<Kernel::CPtr<BaseLayout>>() : it->second.second;
}

std::vector<Kernel::CPtr<BaseLayout>> StoryLayoutList::GetAllLayouts() const
{
    std::vector<Kernel::CPtr<BaseLayout>> all;
    // Stories come in the map's order, which is that of their pointers, not of the document; only
    // the order within one story is meaningful.
    for (const auto& entry : m_layouts)
        all.insert(all.end(), entry.second.second.begin(), entry.second.second.end());
    return all;
}

StoryLayoutList* StoryLayoutList::Of(Story::CRoot* root)
{
    auto* owner = dynamic_cast<IStoryLayoutOwner*>(root);
    return owner ? &owner->GetStoryLayouts() : nullptr;
}

void StoryLayoutList::UpdateComposedLayouts(Story::CStory* story)
{
    // GetLayouts returns a copy, so the loop stays valid even if an update changes the list.
    if (StoryLayoutList* list = story ? Of(story->GetRoot()) : nullptr)
        for (const Kernel::CPtr<BaseLayout>& layout : list->GetLayouts(story))
            if (layout->IsComposed())
                layout->FastUpdate();
}

void StoryLayoutList::ForgetRemovedStory(Story::CRoot* root, Story::CStory* story)
{
    if (!root || !story || story->GetRoot())
        return;
    if (StoryLayoutList* layouts = Of(root))
        layouts->RemoveStory(story);
}

#pragma once

#include <map>
#include <vector>

#include "platform/kernel/CPtr.h"

class BaseLayout;
namespace Story {
class CRoot;
class CStory;
} // namespace Story

// The program's layouts of each story of a root, in order. The engine's
// story does not hold its layouts, so the root keeps them here: a layout
// lives as long as it stands in this list (or its reader holds it).
class StoryLayoutList
{
public:
    StoryLayoutList() = default;
    StoryLayoutList(const StoryLayoutList&) = delete;
    StoryLayoutList& operator=(const StoryLayoutList&) = delete;

    // Appends the layout to the story's list (once) and gives it the story.
    void Append(Story::CStory* story, BaseLayout* layout);
    // False when the layout is not in the story's list.
    bool Remove(Story::CStory* story, BaseLayout* layout);
    // Forgets the story and its layouts.
    void RemoveStory(Story::CStory* story);
    // Whether a layout was ever appended to the story (and the story not
    // forgotten since).
    bool Knows(const Story::CStory* story) const;
    std::vector<Kernel::CPtr<BaseLayout>> GetLayouts(const Story::CStory* story) const;
    // The layouts of every story.
    std::vector<Kernel::CPtr<BaseLayout>> GetAllLayouts() const;

    // The list of the root, when the root keeps one.
    static StoryLayoutList* Of(Story::CRoot* root);
    // A story taken out of the root for good: the root's list forgets it
    // (nothing when the story is back in a root).
    static void ForgetRemovedStory(Story::CRoot* root, Story::CStory* story);
    // The story's text changed by a command run on it directly, not through
    // a layout: each composed layout of it is brought up to date. A composed
    // layout is not composed again when it is next drawn, and drawing shows
    // no lines composed from the text before the change.
    static void UpdateComposedLayouts(Story::CStory* story);

private:
    std::map<const Story::CStory*, std::pair<Kernel::CPtr<Story::CStory>, std::vector<Kernel::CPtr<BaseLayout>>>>
        m_layouts;
};

// A story root that keeps the program's layouts of its stories.
class IStoryLayoutOwner
{
public:
    virtual ~IStoryLayoutOwner() = default;
    virtual StoryLayoutList& GetStoryLayouts() = 0;
};

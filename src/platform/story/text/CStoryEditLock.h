#pragma once

namespace Story {

class CRoot;
class CStory;

// Held by every change of a story's paragraphs. It takes the root's
// rendering lock, so a drawing thread never reads text that is being
// freed, and on release marks the story (and the stories owning it, when
// it is a note) edited: composed lines published before then no longer
// match the text, and drawing leaves them alone until the layout publishes
// again.
class CStoryEditLock
{
public:
    explicit CStoryEditLock(CStory* story);
    ~CStoryEditLock();
    CStoryEditLock(const CStoryEditLock&) = delete;
    CStoryEditLock& operator=(const CStoryEditLock&) = delete;

private:
    CStory* m_pStory;
    CRoot* m_pRoot = nullptr;
};

} // namespace Story

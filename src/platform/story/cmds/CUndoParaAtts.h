#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/text/CLogPos.h"

namespace Story {

class CStory;

// The paragraph attribute sets of the paragraphs a range touches.
class CUndoParaAtts
{
public:
    CUndoParaAtts() = default;
    void StoreRange(const CLogRange& range);
    // Paragraphs [first, last], by index.
    void StoreRange(CStory* story, int first, int last);
    void RestoreRange() const;

    bool IsEmpty() const { return m_atts.empty(); }
    CStory* GetStory() const { return m_story.get(); }
    int GetFirst() const { return m_nFirst; }
    int GetCount() const { return int(m_atts.size()); }

private:
    Kernel::CPtr<CStory> m_story;
    int m_nFirst = 0;
    std::vector<Kernel::CPtr<const CParaAtts>> m_atts;
};

} // namespace Story

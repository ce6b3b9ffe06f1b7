/*
 * Gathers anchor glyphs from stories into one list, then searches that list or deletes its glyphs
 * from the text. A walk arrives through VisitTextObject and VisitStory, which hand each new story
 * to a small collector; CollectRange uses the same collector for part of a story. MergeDepth is
 * raised while a merge area is walked, and the collector copies it as a flag into each record. The
 * records hold plain glyph pointers and positions, so they are only good while the text stays as
 * it was collected.
 */
#include "model/visitors/GlyphAnchorVisitor.h"

#include <algorithm>

#include "model/merge/MergeArea.h"
#include "model/text/TextObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/story/visitors/CVisitorLogical.h"

namespace {

// Appends the anchor glyphs of the paragraphs it is handed.
class GlyphAnchorStoryVisitor : public Story::CVisitorLogical
{
public:
    GlyphAnchorStoryVisitor(std::vector<GlyphAnchorVisitor::Anchor>& owner, bool inMergeArea)
        : m_Owner(owner), m_bInMergeArea(inMergeArea)
    {
    }

    using Story::CVisitorLogical::VisitParagraph;
    // The bound last is exclusive and both bounds are clamped: 2 to 9 in a paragraph of 5 glyphs
    // examines 2, 3 and 4.
    void VisitParagraph(Story::CParagraph& paragraph, int first, int last) override
    {
        Story::CStory* story = paragraph.GetStory();
        const int index = story ? story->GetParagraphIndex(&paragraph) : -1;
        const int end = std::min(last, paragraph.size());
        for (int i = std::max(first, 0); i < end; ++i)
            if (const auto* anchor = dynamic_cast<const Story::CGlyphAnchor*>(paragraph[i].GetGlyph()))
                m_Owner.push_back({anchor, Story::CLogPos(story, index, i), m_bInMergeArea});
    }

private:
    std::vector<GlyphAnchorVisitor::Anchor>& m_Owner;
    bool m_bInMergeArea;
};

} // namespace

int GlyphAnchorVisitor::VisitTextObject(TextObject* object)
{
    // The story indexes are tried from 0 until GetStory returns null.
    if (object)
        for (int i = 0; Story::CStory* story = object->GetStory(i); ++i)
            VisitStory(*story);
    return 0;
}

// Walks the area's children itself, so that the depth is raised exactly while they are visited. A
// counter, unlike a flag, stays right when one area lies inside another.
int GlyphAnchorVisitor::VisitMergeArea(MergeArea* area)
{
    ++MergeDepth;
    int result = 0;
    // The area itself as any drawable, then its contents inside the depth.
    try {
        result = Visitor::VisitMergeArea(area);
        // Any other result from the base visit is passed on, and the children are not walked.
        if (result == 0) {
            Tree* node = area;
            for (Tree* child = node->GetFirstChild(); child && result != 2;) {
                // The sibling is fetched before the visit, so the loop does not depend on the
                // child's links afterwards.
                Tree* next = child->GetNextSibling();
                result = child->WalkVisitor(this, true);
                child = next;
            }
            // Returning 1 keeps the caller from entering the children a second time; a 2 from a
            // child passes through and ends the whole walk.
            if (result == 0)
                result = 1;
        }
    } catch (...) {
        // The depth must drop on an exception too, or later stories would be flagged as lying in a
        // merge area.
        --MergeDepth;
        throw;
    }
    --MergeDepth;
    return result;
}

void GlyphAnchorVisitor::VisitStory(Story::CStory& story)
{
    // The first visit decides the flag: a story reached outside a merge area first keeps false
    // even if an area shows it later.
    if (!m_Visited.insert(&story).second)
        return;
    GlyphAnchorStoryVisitor collector(Anchors, MergeDepth > 0);
    collector.VisitStory(story);
}

void GlyphAnchorVisitor::CollectRange(const Story::CLogPos& start, const Story::CLogPos& end)
{
    // This path does not consult m_Visited, so collecting the same range twice lists its anchors
    // twice.
    GlyphAnchorStoryVisitor collector(Anchors, MergeDepth > 0);
    collector.VisitRange(start, end);
}

bool GlyphAnchorVisitor::GetAnchor(int index, const Story::CGlyphAnchor*& anchor, Story::CLogPos* position,
                                   bool* inMergeArea) const
{
    // On failure the outputs keep their old values.
    if (index < 0 || index >= GetCount())
        return false;
    const Anchor& record = Anchors[size_t(index)];
    anchor = record.Glyph;
    if (position)
        *position = record.Position;
    if (inMergeArea)
        *inMergeArea = record.InMergeArea;
    return true;
}

bool GlyphAnchorVisitor::HasAnchorName(const CString& name) const
{
    for (const Anchor& record : Anchors)
        if (record.Glyph->GetAnchorName() == name)
            return true;
    return false;
}

// For the anchor at index 2 this gives 3; for the last one it gives the count, which ends the
// callers' loops at once. An unlisted anchor restarts the search at 0.
int GlyphAnchorVisitor::IndexAfter(const Story::CGlyphAnchor* anchor) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (Anchors[size_t(i)].Glyph == anchor)
            return i + 1;
    return 0;
}

bool GlyphAnchorVisitor::FindAnchor(const CString& name, const Story::CGlyphAnchor*& anchor,
                                    Story::CLogPos* position, bool continueSearch) const
{
    // With continueSearch the anchor argument is read before it is written, so a caller can pass
    // the last find back in to get the next.
    for (int i = continueSearch ? IndexAfter(anchor) : 0; i < GetCount(); ++i)
        if (Anchors[size_t(i)].Glyph->GetAnchorName() == name)
            return GetAnchor(i, anchor, position);
    return false;
}

bool GlyphAnchorVisitor::FindAnchorById(int id, const Story::CGlyphAnchor*& anchor, Story::CLogPos* position,
                                        const Story::CGlyphAnchor* after) const
{
    for (int i = after ? IndexAfter(after) : 0; i < GetCount(); ++i)
        if (Anchors[size_t(i)].Glyph->GetAnchorID() == id)
            return GetAnchor(i, anchor, position);
    return false;
}

void GlyphAnchorVisitor::DeleteAnchors()
{
    // With anchors at 3 and 7 of a paragraph, removing 3 first would shift the other to 6 and
    // leave its record wrong.
    for (auto it = Anchors.rbegin(); it != Anchors.rend(); ++it) {
        const Story::CLogPos& at = it->Position;
        if (!at.HasPosition())
            continue;
        const Story::CLogPos next(at.GetStory(), at.GetIPara(), at.GetIGlyph() + 1);
        Story::CSelection selection(at, next);
        // Inserting empty text over a selection of just this glyph removes it.
        Kernel::CPtr<Story::CCmdInsertText> remove(new Story::CCmdInsertText(CString()));
        remove->BaseDo(&selection);
    }
    // Only the list is emptied; m_Visited still holds its stories, so VisitStory will pass over
    // them.
    Anchors.clear();
}

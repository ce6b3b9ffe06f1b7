#pragma once

#include <set>
#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"
#include "platform/story/text/CLogPos.h"

namespace Story {
class CGlyphAnchor;
class CStory;
} // namespace Story

// Collects the named anchors placed in text, with their text positions, in
// walk and text order: those of every text object a walk reaches (each
// story once, however many frames show it), or those of one text range.
class GlyphAnchorVisitor : public Visitor
{
public:
    struct Anchor
    {
        const Story::CGlyphAnchor* Glyph = nullptr;
        Story::CLogPos Position;
        bool InMergeArea = false;
    };

    GlyphAnchorVisitor() = default;
    ~GlyphAnchorVisitor() override = default;

    int VisitTextObject(TextObject* object) override;
    int VisitMergeArea(MergeArea* area) override;
    // The anchors of one story.
    void VisitStory(Story::CStory& story);
    // The anchors between two positions of one story.
    void CollectRange(const Story::CLogPos& start, const Story::CLogPos& end);

    int GetCount() const { return int(Anchors.size()); }
    // False when the index is out of range; position and flag may be null.
    bool GetAnchor(int index, const Story::CGlyphAnchor*& anchor, Story::CLogPos* position = nullptr,
                   bool* inMergeArea = nullptr) const;
    // Exact, case-sensitive comparison.
    bool HasAnchorName(const CString& name) const;
    // The first anchor of that name, or with continueSearch the first one
    // after the anchor passed in; the anchor and its position are written.
    bool FindAnchor(const CString& name, const Story::CGlyphAnchor*& anchor, Story::CLogPos* position,
                    bool continueSearch) const;
    bool FindAnchorById(int id, const Story::CGlyphAnchor*& anchor, Story::CLogPos* position,
                        const Story::CGlyphAnchor* after) const;
    // Deletes every collected anchor glyph from its story, last first so
    // that the positions of the earlier ones stay valid; the list is then
    // empty.
    void DeleteAnchors();

    std::vector<Anchor> Anchors;
    int MergeDepth = 0;

private:
    // The index after the given anchor, 0 when it is none or not listed.
    int IndexAfter(const Story::CGlyphAnchor* anchor) const;

    std::set<const Story::CStory*> m_Visited;
};

#pragma once

#include <set>

#include "model/visitors/Visitor.h"

namespace Story {
class CStory;
} // namespace Story

// Turns the text holders of a walk (frames, tables, artistic and path text)
// into calls of one operation, VisitStory.
class StoryVisitor : public Visitor
{
public:
    StoryVisitor() = default;
    ~StoryVisitor() override = default;

    // The frame's story once per walk (however many frames show it), then
    // the story of each of the frame's own columns.
    int VisitFrame(Frame* frame) override;
    // The story of every cell but the table's closing row and column.
    int VisitTableObject(TableObject* table) override;
    // 1 (not entered) for an object without a story.
    int VisitArtTextObject(ArtTextObject* object) override;

    // 0.
    virtual int VisitStory(Story::CStory* story);

    std::set<const Story::CStory*> VisitedStories;

protected:
    // The cells' stories in cell order; skipBroken also passes over cells
    // another cell of a merge breaks into.
    int VisitTableStories(TableObject* table, bool skipBroken);
};

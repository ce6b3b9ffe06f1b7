#pragma once

#include "model/visitors/Visitor.h"

namespace Story {
class CStory;
} // namespace Story

// Finds the object that holds a story: the frame, table or artistic text
// showing it or, for a note's story, the holder of the story it belongs to.
// Stories inside 3-D, warp and theme-graphic objects are found too.
class VisitStoryObjects : public Visitor
{
public:
    explicit VisitStoryObjects(Story::CStory* wanted) : WantedStory(wanted) {}
    ~VisitStoryObjects() override = default;

    int VisitFrame(Frame* frame) override;
    int VisitTableObject(TableObject* table) override;
    int VisitArtTextObject(ArtTextObject* object) override;
    int VisitThreeDObject(ThreeDObject* object) override;
    int VisitWarpObject(WarpObject* object) override;
    int VisitThemeGraphicObject(ThemeGraphicObject* object) override;

    DrawObject* FoundObject = nullptr;
    Story::CStory* WantedStory;

private:
    // 2 once found (here or before), else 0.
    int Check(DrawObject* object, const Story::CStory* shown);
};

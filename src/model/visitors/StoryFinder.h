#pragma once

#include <cstdint>
#include <vector>

#include "model/visitors/StoryVisitor.h"

namespace Story {
class CLayout;
} // namespace Story

// Collects the distinct stories of what it visits, in the order found.
class StoryFinder : public StoryVisitor
{
public:
    enum Option : uint32_t
    {
        // Record each story's final owning story, and do not descend into
        // the layouts a layout owns.
        FinalOwner = 0x1,
        EnterWarp = 0x2,
        EnterThreeD = 0x4,
        EnterThemeGraphics = 0x8,
        // Pass over table cells that a merge breaks into.
        SkipBrokenCells = 0x20
    };

    explicit StoryFinder(uint32_t options = 0) : Options(options) {}
    ~StoryFinder() override = default;

    int VisitDrawObject(DrawObject* object) override;
    int VisitTableObject(TableObject* table) override;
    int VisitThreeDObject(ThreeDObject* object) override;
    int VisitWarpObject(WarpObject* object) override;
    int VisitThemeGraphicObject(ThemeGraphicObject* object) override;
    // Every layer is entered, printing or not.
    int VisitLayer(Layer* layer) override;
    int VisitStory(Story::CStory* story) override;

    // The layout's story, then (without FinalOwner) those of the note
    // layouts it owns, recursively.
    void AddLayout(Story::CLayout* layout);
    // The position of the story in Stories, the end when absent; the first
    // position for no story.
    std::vector<Story::CStory*>::const_iterator Find(const Story::CStory* story) const;

    std::vector<Story::CStory*> Stories;
    uint32_t Options;
};

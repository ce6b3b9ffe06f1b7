#include <gtest/gtest.h>

#include <vector>

#include "model/Layer.h"
#include "model/Selection.h"
#include "model/settings/ObjectPosition.h"
#include "model/settings/ObjectPositions.h"
#include "model/shapes/GroupObject.h"
#include "platform/gdi/fills/CFillSolid.h"

namespace {

// A group that counts how often a snapshot puts it back.
class CountingGroup : public GroupObject
{
public:
    void RestorePosition(const ObjectPosition& position, bool refresh) override
    {
        ++restores;
        GroupObject::RestorePosition(position, refresh);
    }
    int restores = 0;
};

VorelGDI::CFillSolid Shade(int level)
{
    return VorelGDI::CFillSolid(static_cast<DWORD>(0x10000 * (level % 256) + 0x100 * (level / 256) + 7));
}

} // namespace

// A full snapshot of a group nested many levels deep puts every level back
// once, each with its own fill again although the groups above pass theirs
// on to their members as they are put back.
TEST(DeepGroupSnapshot, EveryLevelIsPutBackOnceWithItsOwnFill)
{
    for (const int depth : {3, 12, 255}) {
        SCOPED_TRACE(depth);
        Layer layer;
        std::vector<CountingGroup*> levels;
        for (int level = 0; level < depth; ++level) {
            auto* group = new CountingGroup;
            if (levels.empty())
                layer.AppendChild(group);
            else
                levels.back()->AppendChild(group);
            levels.push_back(group);
        }
        auto* box = new DrawObject;
        box->SetSize(CSize(2000, 2000));
        levels.back()->AppendChild(box);
        for (int level = 0; level < depth; ++level) {
            const VorelGDI::CFillSolid shade = Shade(level);
            levels[static_cast<size_t>(level)]->DrawObject::SetBrushFill(&shade);
        }
        const VorelGDI::CFillSolid boxShade = Shade(depth);
        box->SetBrushFill(&boxShade);

        Selection selection;
        selection.AddObject(levels.front());
        ObjectPositions positions;
        positions.Capture(selection, true, false);
        const VorelGDI::CFillSolid other = Shade(depth + 1);
        levels.front()->SetBrushFill(&other);
        positions.RestoreAll(true);

        EXPECT_EQ(levels.front()->GetParent(), &layer);
        for (int level = 0; level < depth; ++level) {
            CountingGroup* group = levels[static_cast<size_t>(level)];
            EXPECT_EQ(group->restores, 1) << "level " << level;
            ASSERT_NE(group->GetBrushFill(), nullptr);
            EXPECT_TRUE(*group->GetBrushFill() == Shade(level)) << "level " << level;
        }
        EXPECT_EQ(box->GetParent(), levels.back());
        ASSERT_NE(box->GetBrushFill(), nullptr);
        EXPECT_TRUE(*box->GetBrushFill() == boxShade);
    }
}

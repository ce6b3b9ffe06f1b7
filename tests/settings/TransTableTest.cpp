/*
 * Checks which hints the transparency and fill tables send when they change, in what order and
 * about which object, and then what the built-in tables contain. A recorder makes itself the
 * target of update hints for as long as it lives and notes each hint as it arrives. Tests that
 * need entries to start with mostly add them before creating the recorder, so that only the change
 * under test is noted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/fills/CTransparencyConical.h"
#include "platform/gdi/fills/CTransparencyEllipse.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/mfc/CException.h"
#include "settings/AppFillTables.h"
#include "settings/FillTableHint.h"
#include "settings/TransTableHint.h"
#include "settings/UpdateHint.h"

namespace {

// What the open documents would be told: each hint, and whether its object
// is one of the table's own entries.
class HintRecorder : public IUpdateHintTarget
{
public:
    // The fill is kept as an address to compare with, not to read through: the entry it pointed to
    // may be gone once the table has finished its change.
    struct Told
    {
        int hint;
        const VorelGDI::CFill* fill;
        bool stored;
        bool transparencyHint;
    };
    // Registers on construction and sets the target to null on destruction, not back to an earlier
    // one, so recorders must not be nested.
    HintRecorder() { SetUpdateHintTarget(this); }
    ~HintRecorder() override { SetUpdateHintTarget(nullptr); }
    // Takes the extra pointer to be an UpdateHint without checking the two ids. A hint whose
    // object is of neither known kind is still recorded, with a null fill and stored false.
    bool OnCmdMsg(UINT, int, void* extra) override
    {
        const auto* update = static_cast<UpdateHint*>(extra);
        VorelGDI::CFill* fill = nullptr;
        FillTable* table = nullptr;
        const bool transparency = dynamic_cast<TransTableHint*>(update->GetObject()) != nullptr;
        if (const auto* hint = dynamic_cast<TransTableHint*>(update->GetObject())) {
            fill = hint->GetTransparency();
            table = hint->GetTable();
        } else if (const auto* hint = dynamic_cast<FillTableHint*>(update->GetObject())) {
            fill = hint->GetFill();
            table = hint->GetTable();
        }
        // Looked up by address during the call, since the table may change as soon as it returns;
        // an equal fill at another address does not count as stored.
        bool stored = false;
        if (table)
            for (int i = 0; i < table->GetCount(); ++i)
                stored = stored || table->GetFill(i) == fill;
        told.push_back({update->GetHint(), fill, stored, transparency});
        return true;
    }
    std::vector<int> Hints() const
    {
        std::vector<int> hints;
        for (const Told& t : told)
            hints.push_back(t.hint);
        return hints;
    }
    std::vector<Told> told;
};

TEST(TransTable, AddingAnEqualEntryMovesItToTheEndAndTellsBoth)
{
    TransTable table;
    const VorelGDI::CTransparencyFlat first(10), second(20);
    table.Add(first);
    table.Add(second);
    HintRecorder recorder;
    // Equal to the first entry but a separate object, so the checks below can tell the caller's
    // fill from the table's copy.
    const VorelGDI::CTransparencyFlat again(10);
    table.Add(again);
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_EQ(*table.GetFill(1), again);
    // From 10, 20 the old 10 is removed first (31, the hint RemoveAt also sends) and the new one
    // is appended (30), leaving 20, 10.
    EXPECT_EQ(recorder.Hints(), (std::vector<int>{31, 30}));
    // The add tells of the caller's object, not the stored copy.
    EXPECT_EQ(recorder.told[1].fill, &again);
    EXPECT_FALSE(recorder.told[1].stored);
}

TEST(TransTable, ReplaceAndRemoveTellAndRefuseBadIndexes)
{
    TransTable table;
    table.Add(VorelGDI::CTransparencyFlat(10));
    table.Add(VorelGDI::CTransparencyFlat(20));
    HintRecorder recorder;
    const VorelGDI::CTransparencyFlat replacement(99);
    table.ReplaceAt(0, replacement);
    EXPECT_EQ(*table.GetFill(0), replacement);
    // One replacement tells twice: 32 about the old entry while the table still holds it, then 33
    // about the caller's object.
    EXPECT_EQ(recorder.Hints(), (std::vector<int>{32, 33}));
    EXPECT_TRUE(recorder.told[0].stored) << "the old entry is told before it goes";
    EXPECT_EQ(recorder.told[1].fill, &replacement);
    // Cleared so that the emptiness check below covers the refused calls alone.
    recorder.told.clear();
    // Past the end nothing happens; negative indexes are refused.
    table.ReplaceAt(2, replacement);
    EXPECT_THROW(table.ReplaceAt(-1, replacement), CInvalidArgException);
    // With two entries, index 2 is just past the end: removing there throws, while replacing there
    // returns quietly.
    EXPECT_THROW(table.RemoveAt(2), CInvalidArgException);
    EXPECT_TRUE(recorder.told.empty());
    EXPECT_EQ(table.GetCount(), 2);
    table.RemoveAt(1);
    EXPECT_EQ(recorder.Hints(), std::vector<int>{31});
    EXPECT_EQ(table.GetCount(), 1);
    // The list was cleared above, so this looks at the hint of the removal only.
    for (const HintRecorder::Told& each : recorder.told)
        EXPECT_TRUE(each.transparencyHint) << each.hint;
}

// The fill tables' adds stay silent: their callers tell of them.
TEST(TransTable, FillTablesKeepTheirOwnHints)
{
    FillTable table;
    HintRecorder recorder;
    table.Add(VorelGDI::CTransparencyFlat(10));
    table.Add(VorelGDI::CTransparencyFlat(10));
    EXPECT_TRUE(recorder.told.empty());
    table.RemoveAt(0);
    EXPECT_EQ(recorder.Hints(), std::vector<int>{FillTableHint::kRemoved});
    EXPECT_FALSE(recorder.told[0].transparencyHint);
    table.Add(VorelGDI::CTransparencyFlat(10));
    // Here a negative index is ignored, where the transparency table throws. The count of 1 also
    // shows that equal fills collapse into one entry: had the adds piled up, two would be left.
    table.ReplaceAt(-1, VorelGDI::CTransparencyFlat(5));
    EXPECT_EQ(table.GetCount(), 1);
}

// Twenty of each gradient kind, each with two mono stops below 255 at the
// built-in positions; the first ten round ones centred.
TEST(TransTable, TheBuiltInGradientsHoldThreeKinds)
{
    AppTransTableGradient& table = GetAppTransTableGradient();
    // At least 60, not exactly: the table is shared by the whole program and may hold more, and
    // only the first 60 are examined.
    ASSERT_GE(table.GetCount(), 60);
    using Kind = VorelGDI::CFill::Kind;
    const Kind kinds[] = {Kind::TransparencyLinear, Kind::TransparencyEllipse, Kind::TransparencyConical};
    for (int i = 0; i < 60; ++i) {
        const VorelGDI::CFill* entry = table.GetFill(i);
        // Integer division picks the kind: entries 0 to 19 give 0, 20 to 39 give 1, and 40 to 59
        // give 2. The assertion also guards the static_cast that follows.
        ASSERT_EQ(entry->GetKind(), kinds[i / 20]) << i;
        const auto& pairs = static_cast<const VorelGDI::CFillGradient*>(entry)->GetColourIntPairs();
        ASSERT_EQ(pairs.GetCount(), 2) << i;
        EXPECT_EQ(pairs.GetPosition(0), 1250);
        EXPECT_EQ(pairs.GetPosition(1), 3750);
        for (int stop = 0; stop < 2; ++stop) {
            const auto* level = dynamic_cast<const VorelGDI::CMonoColour*>(&pairs.GetColour(stop));
            ASSERT_NE(level, nullptr) << i;
        }
        const std::vector<CPoint> controls = entry->GetControls();
        // Selects entries 20 to 29 and 40 to 49, the first half of each round kind.
        if (i >= 20 && i % 20 < 10)
            EXPECT_EQ(controls.front(), CPoint(500, 500)) << i;
        // An ellipse has its centre first and then one point 1000 to the right and one 1000 down:
        // a centre of (500, 500) gives (1500, 500) and (500, 1500).
        if (i >= 20 && i < 40) {
            ASSERT_EQ(controls.size(), 3u);
            EXPECT_EQ(controls[1], CPoint(controls[0].x + 1000, controls[0].y)) << i;
            EXPECT_EQ(controls[2], CPoint(controls[0].x, controls[0].y + 1000)) << i;
        }
    }
    // The flat table runs from 255 down to 5, with no level 0.
    AppTransTableSolid& flat = GetAppTransTableSolid();
    ASSERT_GE(flat.GetCount(), 50);
    EXPECT_EQ(*flat.GetFill(0), VorelGDI::CTransparencyFlat(255));
    EXPECT_EQ(*flat.GetFill(49), VorelGDI::CTransparencyFlat(5));
    // Find returns -1 for a fill the table does not hold.
    EXPECT_EQ(flat.Find(VorelGDI::CTransparencyFlat(0)), -1);
}

} // namespace

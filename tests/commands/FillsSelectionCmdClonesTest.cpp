// What a fill command copies: every clone of a fill is counted, so a
// command that copies a fill more than once per object shows.

#include <gtest/gtest.h>

#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/objects/FillsSelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "support/document/DocumentFixture.h"

namespace {

// A solid fill that counts the clones made of it and of its clones.
class CountedFill : public VorelGDI::CFillSolid
{
public:
    explicit CountedFill(DWORD rgb) : VorelGDI::CFillSolid(rgb) {}
    CountedFill* Clone() const override
    {
        ++s_clones;
        return new CountedFill(*this);
    }
    static inline int s_clones = 0;
};

DWORD Rgb(const DrawObject& object)
{
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(object.GetBrushFill());
    return solid ? solid->GetColour().GetRGB() : 0xFFFFFFFFu;
}

void RunFill(DocumentFixture& fixture, FillsSelectionCmd* command, const std::vector<const char16_t*>& labels)
{
    Selection selection = fixture.Select(labels);
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), &selection);
}

TEST(FillsSelectionCmdClonesTest, AFillCommandClonesOncePerObject)
{
    DocumentFixture fixture;
    const std::vector<const char16_t*> labels = {u"A", u"B", u"E", u"K", u"P"};
    const CountedFill old(0x000010u);
    for (const char16_t* label : labels)
        fixture.Find(label)->SetBrushFill(&old);
    const CountedFill green(0x00FF00u);

    CountedFill::s_clones = 0;
    auto* command = new FillsSelectionCmd(&green, CRect(0, 0, 0, 0), true);
    EXPECT_EQ(CountedFill::s_clones, 1) << "the command keeps one copy of the fill";

    CountedFill::s_clones = 0;
    RunFill(fixture, command, labels);
    EXPECT_EQ(CountedFill::s_clones, int(labels.size()));
    for (const char16_t* label : labels)
        EXPECT_EQ(Rgb(*fixture.Find(label)), 0x00FF00u);

    // The old fills were kept as they were held, and come back.
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    for (const char16_t* label : labels)
        EXPECT_EQ(Rgb(*fixture.Find(label)), 0x000010u);
}

} // namespace

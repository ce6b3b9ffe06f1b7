/*
 * Checks that LoseShadeFill puts a none fill where the pointer was null, and otherwise keeps the
 * same object with its shade held to -100..100.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/LoseShadeFill.h"

namespace {

TEST(LoseShadeFillTest, AMissingFillBecomesNoneAndShadesStayInRange)
{
    VorelGDI::CFill* fill = nullptr;
    VorelGDI::LoseShadeFill(fill);
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill->IsNone());
    delete fill;

    struct Case
    {
        int shade;
        int kept;
    };
    for (const Case c : {Case{250, 100}, Case{-101, -100}, Case{-40, -40}, Case{0, 0}}) {
        SCOPED_TRACE(c.shade);
        auto* solid = new VorelGDI::CFillSolid(0x112233);
        solid->SetShade(c.shade);
        VorelGDI::CFill* held = solid;
        VorelGDI::LoseShadeFill(held);
        // Taken over only after the call, which receives the pointer by reference and may replace
        // it.
        std::unique_ptr<VorelGDI::CFill> owned(held);
        // The same fill is kept.
        EXPECT_EQ(held, solid);
        EXPECT_EQ(held->GetShade(), c.kept);
    }
}

} // namespace

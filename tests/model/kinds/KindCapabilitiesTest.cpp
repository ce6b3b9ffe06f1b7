// A kind's record names only what differs from its base kind; the rest,
// and the answers the drawable works out, come from below.
#include <gtest/gtest.h>

#include "model/DrawObject.h"
#include "model/kinds/KindCapabilities.h"

namespace {

class Unfilled : public DrawObject
{
    DECLARE_DYNAMIC(Unfilled)
};
IMPLEMENT_DYNAMIC(Unfilled, DrawObject)
TESSARY_KIND_CAPABILITIES(Unfilled, .CanHaveFill = No, .CanRotate = No, .ExportPrefixId = 4001);

// Declares nothing of its own.
class PlainUnfilled : public Unfilled
{
    DECLARE_DYNAMIC(PlainUnfilled)
};
IMPLEMENT_DYNAMIC(PlainUnfilled, Unfilled)

class LinkedUnfilled : public Unfilled
{
    DECLARE_DYNAMIC(LinkedUnfilled)
};
IMPLEMENT_DYNAMIC(LinkedUnfilled, Unfilled)
TESSARY_KIND_CAPABILITIES(LinkedUnfilled, .CanHaveHyperlink = Yes, .CanRotate = Yes);

TEST(KindCapabilitiesTest, AKindWithoutARecordAnswersAsItsBase)
{
    PlainUnfilled object;
    EXPECT_FALSE(object.CanHaveFill());
    EXPECT_FALSE(object.CanRotate());
    EXPECT_EQ(object.GetExportPrefixId(), 4001u);
    EXPECT_TRUE(object.CanHaveTransparency());
}

TEST(KindCapabilitiesTest, ARecordChangesOnlyTheAnswersItNames)
{
    LinkedUnfilled object;
    EXPECT_TRUE(object.CanHaveHyperlink());
    EXPECT_TRUE(object.CanRotate());
    EXPECT_FALSE(object.CanHaveFill());
    EXPECT_EQ(object.GetExportPrefixId(), 4001u);
    DrawObject plain;
    EXPECT_FALSE(plain.CanHaveHyperlink());
    EXPECT_TRUE(plain.CanHaveFill());
}

TEST(KindCapabilitiesTest, AnswersNoKindGivesAreWorkedOutFromTheObject)
{
    // A plain drawable rotates when every child does; a kind's own answer
    // stands whatever its children say.
    DrawObject parent;
    EXPECT_TRUE(parent.CanRotate());
    parent.AppendChild(new Unfilled);
    EXPECT_FALSE(parent.CanRotate());
    EXPECT_FALSE(parent.CapabilityI());
    LinkedUnfilled linked;
    linked.AppendChild(new Unfilled);
    EXPECT_TRUE(linked.CanRotate());
    EXPECT_FALSE(parent.HasLayerEffectsObject());
}

} // namespace

/*
 * Runs a table of drawables through CanApply3D and checks both its answer and the text it gives on
 * refusal. CanTake3DEffect is asked about the same object and must agree, so the two entry points
 * cannot drift apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ThreeDSamples.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/PictureObject.h"
#include "model/shapes/CanApply3D.h"
#include "model/shapes/CanTake3DEffect.h"
#include "model/shapes/QuickShape.h"

using namespace ThreeDSamples;

namespace {

// Holds a factory and not an object, so that nothing is built until the row runs and the loop's
// unique_ptr then owns the result.
struct Row
{
    const char* what;
    std::function<DrawObject*()> make;
    bool topLevel;
    const char16_t* refusal; // null when accepted
};

} // namespace

// Instant 3D is offered only for what it can extrude: an open curve, a
// bordered object or a 3-D object inside a group would give nothing to see.
TEST(CanApply3DTest, AcceptsClosedShapesAndSaysWhyItRefusesTheRest)
{
    // In the refused groups the offending child comes second, after an acceptable one, so looking
    // at the first child alone would wrongly accept them. A 3-D object is accepted by itself and
    // refused only within a group.
    const Row rows[] = {
        {"closed curve", ClosedCurve, true, nullptr},
        {"quick shape", [] { return new QuickShape; }, true, nullptr},
        {"bitmap", [] { return new BitmapObject; }, true, nullptr},
        {"3-D object on its own", [] { return ThreeDAround(ClosedCurve()); }, true, nullptr},
        {"group of closed shapes", [] { return GroupOf({ClosedCurve(), new QuickShape}); }, true, nullptr},
        {"open curve", OpenCurve, true, u"Instant 3D effects cannot be applied to non-closed shapes"},
        {"group with one open curve", [] { return GroupOf({ClosedCurve(), OpenCurve()}); }, true,
         u"Instant 3D effects cannot be applied to non-closed shapes"},
        {"group holding a 3-D object", [] { return GroupOf({ClosedCurve(), ThreeDAround(ClosedCurve())}); }, true,
         u"Instant 3D effects cannot be applied to a group which itself contains 3D objects"},
        {"plain picture", [] { return new PictureObject; }, true,
         u"Instant 3D effects cannot be applied to the selected objects"},
        {"plain drawable", [] { return new DrawObject; }, true,
         u"Instant 3D effects cannot be applied to the selected objects"},
        {"bordered closed curve", [] { return Bordered(ClosedCurve()); }, true,
         u"Instant 3D effects cannot be applied to objects with borders"},
    };
    for (const Row& row : rows) {
        std::unique_ptr<DrawObject> object(row.make());
        // Made anew for each row, so text from an earlier refusal cannot linger; an accepted
        // object must leave it empty.
        CString refusal;
        EXPECT_EQ(CanApply3D(*object, row.topLevel, &refusal), row.refusal == nullptr) << row.what;
        // The 3-D dialog's name for the test answers the same.
        EXPECT_EQ(CanTake3DEffect(*object, row.topLevel), row.refusal == nullptr) << row.what;
        EXPECT_EQ(refusal.ToQString(), row.refusal ? QString::fromUtf16(row.refusal) : QString()) << row.what;
    }
}

// The drawable's attributes as one unit: each one is carried by a copy and
// put back by a placement snapshot, and drawing makes them current.

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/settings/ObjectPosition.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "support/WhiteImage.h"

namespace {

using VorelGDI::CFill;
using VorelGDI::CFillSolid;
using VorelGDI::CLineStyleSolid;
using VorelGDI::CTransparencyFlat;

// Two fills match by value, and two nulls match each other; one null against a fill does not. The
// transparencies are compared through this function too.
bool SameFill(const CFill* a, const CFill* b)
{
    return a && b ? *a == *b : a == b;
}

// The caller owns the result; the decoration cases wrap it in a unique_ptr.
DrawObject* Labelled(const char16_t* label)
{
    auto* object = new DrawObject;
    object->SetLabel(CString(label));
    return object;
}

// Comparing labels is enough here because the two values of each decoration case differ in nothing
// else, for example "front A" and "front B".
bool SameDecoration(const DrawObject* a, const DrawObject* b)
{
    return a && b ? a->GetLabel() == b->GetLabel() : a == b;
}

// One row of the table that drives the parameterised tests. The rule for a new row is that set
// with 0 and set with 1 must leave objects that same reports as different; otherwise the tests
// fail or prove nothing.
struct AttributeCase
{
    const char* name;
    // Gives the attribute one of two different values.
    std::function<void(DrawObject&, int)> set;
    std::function<bool(const DrawObject&, const DrawObject&)> same;
};

// Builds one row per attribute. The fill and transparency rows share two small factories that take
// a pointer to the setter and return the function that calls it, so such a row needs only its
// setter and its comparison.
std::vector<AttributeCase> Attributes()
{
    const auto fill = [](auto setter) {
        return [setter](DrawObject& o, int v) {
            // Value 1 is red and value 0 is green, as red sits in the low byte. The fill is gone
            // when the function returns, so the object must not hold on to the address it was
            // given.
            const CFillSolid value(v ? 0x0000FF : 0x00FF00);
            (o.*setter)(&value);
        };
    };
    const auto transparency = [](auto setter) {
        return [setter](DrawObject& o, int v) {
            const CTransparencyFlat value(v ? 200 : 60);
            (o.*setter)(&value);
        };
    };
    return {
        {"BrushFill", fill(&DrawObject::SetBrushFill),
         [](const DrawObject& a, const DrawObject& b) {
             return SameFill(a.GetBrushFill(), b.GetBrushFill());
         }},
        {"BrushTransparency", transparency(&DrawObject::SetBrushTransparency),
         [](const DrawObject& a, const DrawObject& b) {
             return SameFill(a.GetBrushTransparency(), b.GetBrushTransparency());
         }},
        {"PenFill", fill(&DrawObject::SetPenFill),
         [](const DrawObject& a, const DrawObject& b) {
             // The saved pen fill is compared too, so a copy or a snapshot that carries only the
             // current one fails.
             return SameFill(a.GetPenFill(), b.GetPenFill()) &&
                    SameFill(a.GetSavedPenFill(), b.GetSavedPenFill());
         }},
        {"PenTransparency", transparency(&DrawObject::SetPenTransparency),
         [](const DrawObject& a, const DrawObject& b) {
             return SameFill(a.GetPenTransparency(), b.GetPenTransparency());
         }},
        {"LineStyle",
         [](DrawObject& o, int v) {
             const CLineStyleSolid line(v ? 3000 : 1500);
             o.SetLineStyle(&line);
         },
         [](const DrawObject& a, const DrawObject& b) {
             // All four pointers are followed without a null test, so both objects need a current
             // and a saved line style before this is called.
             return *a.GetLineStyle() == *b.GetLineStyle() &&
                    *a.GetSavedLineStyle() == *b.GetSavedLineStyle();
         }},
        {"Border",
         [](DrawObject& o, int v) {
             const Border border(u"Art", v ? 9000 : 4500);
             o.SetBorder(&border);
         },
         [](const DrawObject& a, const DrawObject& b) {
             // A border missing on either side counts as different, even when both are missing, so
             // losing the border can never look like a match.
             return a.GetBorder() && b.GetBorder() && a.GetBorder()->IsEqual(*b.GetBorder());
         }},
        {"FrontDecoration",
         [](DrawObject& o, int v) {
             // The decoration is destroyed at the end of this call, so a later GetFrontDecoration
             // is only usable if the object made its own.
             const std::unique_ptr<DrawObject> decoration(Labelled(v ? u"front B" : u"front A"));
             o.SetFrontDecoration(decoration.get());
         },
         [](const DrawObject& a, const DrawObject& b) {
             return SameDecoration(a.GetFrontDecoration(), b.GetFrontDecoration());
         }},
        {"BackDecoration",
         [](DrawObject& o, int v) {
             const std::unique_ptr<DrawObject> decoration(Labelled(v ? u"back B" : u"back A"));
             o.SetBackDecoration(decoration.get());
         },
         [](const DrawObject& a, const DrawObject& b) {
             return SameDecoration(a.GetBackDecoration(), b.GetBackDecoration());
         }},
    };
}

// Names the case in failure messages.
void PrintTo(const AttributeCase& c, std::ostream* out)
{
    *out << c.name;
}

class DrawAttributesTest : public ::testing::TestWithParam<AttributeCase>
{
};

TEST_P(DrawAttributesTest, ACopyCarriesTheAttributeAsItsOwn)
{
    const AttributeCase& c = GetParam();
    DrawObject original;
    c.set(original, 0);
    // Clone returns an object the caller must delete, hence the unique_ptr.
    const std::unique_ptr<DrawObject> copy(original.Clone());
    EXPECT_TRUE(c.same(*copy, original));
    // The copy holds its own value: changing the original leaves it.
    c.set(original, 1);
    EXPECT_FALSE(c.same(*copy, original));
    // Checks CopyFrom separately from Clone. Its source is the clone, which still holds value 0,
    // and the target starts with default attributes.
    DrawObject copied;
    copied.CopyFrom(copy.get());
    EXPECT_TRUE(c.same(copied, *copy));
}

TEST_P(DrawAttributesTest, APlacementSnapshotPutsTheAttributeBack)
{
    const AttributeCase& c = GetParam();
    DrawObject object;
    c.set(object, 0);
    // A second object holds value 0 for comparison, since the first one is changed during the
    // test.
    DrawObject expected;
    c.set(expected, 0);
    // Declared after the object, so it is destroyed before the object it restores.
    const std::unique_ptr<ObjectPosition> snapshot(object.CreatePosition(1));
    c.set(object, 1);
    // Stops the test if the change did not show, because the check after Restore would then
    // succeed without anything having been put back.
    ASSERT_FALSE(c.same(object, expected));
    snapshot->Restore(false);
    EXPECT_TRUE(c.same(object, expected));
    // The snapshot keeps its copy and restores again.
    c.set(object, 1);
    snapshot->Restore(false);
    EXPECT_TRUE(c.same(object, expected));
}

// The row's name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Attributes, DrawAttributesTest, ::testing::ValuesIn(Attributes()),
                         [](const ::testing::TestParamInfo<AttributeCase>& info) { return info.param.name; });

TEST(DrawAttributesTransformTest, LineAndScalableBorderWidthsFollowAScaleButTheKeptLineStays)
{
    DrawObject object;
    const CLineStyleSolid kept(1000);
    object.SetLineStyle(&kept);
    const CLineStyleSolid line(2000);
    // After this second call the current line is 2000 wide and the saved one is 1000. Scaling by 2
    // must then give 4000 for the line and 6000 for the border, while the saved line stays at
    // 1000.
    object.SetLineStyle(&line);
    Border border;
    border.SetWidth(3000);
    border.SetScalable(true);
    object.SetBorder(&border);
    object.TransformAttributes(V2DLtGeneral(V2DLtScale(2, 2)));
    EXPECT_EQ(object.GetLineStyle()->GetWidth(), 4000);
    EXPECT_EQ(object.GetBorder()->GetWidth(), 6000);
    EXPECT_EQ(object.GetSavedLineStyle()->GetWidth(), 1000);
}

// ---------------------------------------------------------------- drawing

// One 96-dpi pixel.
constexpr LONG kPx = 750;

// A kind that draws its box with whatever brush and pen are current.
class PlainBox : public DrawObject
{
public:
    // Sets no brush or pen itself, so the colours that appear come from what
    // RenderAttributedContent made current.
    int RenderContent(VorelGDI::CRenderContextStack& context) override
    {
        // Runs from 6000 to 30000 units, which is pixel 8 to pixel 40 at 96 dpi. That puts (24,
        // 24) in the middle and (8, 24) on the left edge.
        context.Rectangle(CRect(8 * kPx, 8 * kPx, 40 * kPx, 40 * kPx));
        return 0;
    }
};

// Input and expected colours use different byte orders: a brush of 0x0000FF is red and is expected
// as qRgb(255, 0, 0).
struct PaintCase
{
    const char* name;
    DWORD brush; // 0xFFFFFFFF: no brush
    DWORD pen;   // 0xFFFFFFFF: no line
    QRgb inside; // the middle of the box
    QRgb onEdge; // the left edge of the box
};

// Names the case in failure messages.
void PrintTo(const PaintCase& c, std::ostream* out)
{
    *out << c.name;
}

class AttributedContentTest : public ::testing::TestWithParam<PaintCase>
{
};

constexpr DWORD kNone = 0xFFFFFFFF;

TEST_P(AttributedContentTest, TheObjectsOwnBrushAndPenDrawTheContent)
{
    const PaintCase& c = GetParam();
    PlainBox box;
    // With no brush given, the object keeps its default one, and the white middle expected in
    // those cases depends on that default leaving the paper white.
    if (c.brush != kNone) {
        const CFillSolid brush(c.brush);
        box.SetBrushFill(&brush);
    }
    // The missing line is set explicitly, where a missing brush is simply left at its default.
    if (c.pen == kNone) {
        const VorelGDI::CLineStyleNone noLine;
        box.SetLineStyle(&noLine);
    } else {
        const CFillSolid pen(c.pen);
        box.SetPenFill(&pen);
        // Four pixels, or 3000 units, make the stroke wide enough to cover the sampled edge pixel.
        const CLineStyleSolid line(4 * kPx);
        box.SetLineStyle(&line);
    }
    QImage image = WhiteImage(48, 48);
    {
        // The inner block ends the context before the image's pixels are read.
        VorelGDI::CRenderContextStack context(image, 96);
        box.RenderAttributedContent(context);
    }
    EXPECT_EQ(image.pixel(24, 24), c.inside);
    // With no line the fill itself reaches this pixel, so BrushOnly expects red here; with both
    // set, the blue pen must lie over the green brush.
    EXPECT_EQ(image.pixel(8, 24), c.onEdge);
}

// Colour words have red in the low byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttributedContentTest,
    ::testing::Values(PaintCase{"BrushOnly", 0x0000FF, kNone, qRgb(255, 0, 0), qRgb(255, 0, 0)},
                      PaintCase{"PenOnly", kNone, 0xFF0000, qRgb(255, 255, 255), qRgb(0, 0, 255)},
                      PaintCase{"BrushAndPen", 0x00FF00, 0xFF0000, qRgb(0, 255, 0), qRgb(0, 0, 255)},
                      PaintCase{"Neither", kNone, kNone, qRgb(255, 255, 255), qRgb(255, 255, 255)}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return info.param.name; });

TEST(AttributedContentStackTest, TheCurrentBrushAndPenAreBackAfterwards)
{
    // A red box drawn after the object's content still uses the brush
    // pushed before it, so the object popped what it pushed.
    PlainBox box;
    const CFillSolid blue(0xFF0000);
    box.SetBrushFill(&blue);
    QImage image = WhiteImage(96, 48);
    {
        VorelGDI::CRenderContextStack context(image, 96);
        // Red differs from the object's blue, so a brush left behind by the object would show up
        // in the second box.
        context.PushBrush(CFillSolid(0x0000FF));
        box.RenderAttributedContent(context);
        // Covers pixels 56 to 88, clear of the first box, so (72, 24) shows this rectangle alone.
        context.Rectangle(CRect(56 * kPx, 8 * kPx, 88 * kPx, 40 * kPx));
        context.PopBrush();
    }
    EXPECT_EQ(image.pixel(24, 24), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(72, 24), qRgb(255, 0, 0));
}

} // namespace

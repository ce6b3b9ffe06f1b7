// The drawable's defaults, its creation by name, the fit flags and the
// stickiness; the other behaviours have files of their own.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/DrawObject.h"
#include "model/DrawObjectTestKinds.h"
#include "model/Tree.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/gdi/CLineStyleSolid.h"
#include "platform/gdi/CMargins.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"

using namespace DrawObjectKinds;

namespace {

using VorelGDI::CFillSolid;
using VorelGDI::CLineStyleSolid;

V2DLtGeneral Rotation(double hundredths)
{
    return V2DLtGeneral(V2DLtRotate(hundredths * 3.14159265358979323846 / 18000.0));
}

const VorelGDI::CFillSolid* AsSolid(const VorelGDI::CFill* fill)
{
    return dynamic_cast<const VorelGDI::CFillSolid*>(fill);
}

} // namespace

// ---------------------------------------------------------------------------
// A fresh object

TEST(DrawObjectTest, AFreshObjectHasTheDefaults)
{
    DrawObject object;

    EXPECT_EQ(object.GetLabel(), CString(u"Unnamed"));
    EXPECT_TRUE(object.GetAnchorName().IsEmpty());
    EXPECT_TRUE(object.GetObjectID().IsEmpty());
    EXPECT_EQ(object.GetTypeName(), CString(u"Object"));
    EXPECT_EQ(object.GetClassLabel(), CString(u"Unknown Object"));
    EXPECT_EQ(object.GetExportPrefixId(), 3235u);

    ASSERT_NE(object.GetLineStyle(), nullptr);
    EXPECT_TRUE(dynamic_cast<const CLineStyleSolid*>(object.GetLineStyle()));
    EXPECT_EQ(object.GetLineStyle()->GetWidth(), 750);
    ASSERT_NE(object.GetSavedLineStyle(), nullptr);
    EXPECT_EQ(object.GetSavedLineStyle()->GetWidth(), 750);
    EXPECT_FALSE(object.GetSavedLineStyle()->IsNone());
    EXPECT_TRUE(object.GetPenFill()->IsNone());
    EXPECT_TRUE(object.GetBrushFill()->IsNone());
    EXPECT_FALSE(object.GetBrushFill()->IsTransparency());
    EXPECT_TRUE(object.GetBrushTransparency()->IsTransparency());
    EXPECT_TRUE(object.GetPenTransparency()->IsTransparency());
    EXPECT_TRUE(object.GetExtraFill()->IsNone());
    EXPECT_TRUE(object.GetExtraTransparency()->IsTransparency());
    const VorelGDI::CFillSolid* saved = AsSolid(object.GetSavedPenFill());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(*saved, CFillSolid(0, CString(), 255));

    EXPECT_EQ(object.GetBorder(), nullptr);
    EXPECT_EQ(object.GetFrontDecoration(), nullptr);
    EXPECT_EQ(object.GetBackDecoration(), nullptr);
    EXPECT_EQ(object.GetHyperlink(), nullptr);
    EXPECT_EQ(object.GetAnchorInfo(), nullptr);
    EXPECT_EQ(object.GetWebExportInfo(false), nullptr);
    EXPECT_EQ(object.GetWebFormObjectInfo(false), nullptr);
    EXPECT_EQ(object.GetHiddenObject(), nullptr);
    EXPECT_EQ(object.GetObjectStyle(), nullptr);

    EXPECT_EQ(Placements(object), (std::vector<int>{6830, 6831, 6832, 6833, 6834, 6835, 6836, 6837, 9806,
                                                    6838, 6851, 9791, 5872}));
    EXPECT_FALSE(object.HasAnnotationCode());

    EXPECT_FALSE(object.GetNoScale());
    EXPECT_FALSE(object.GetStretchToFit());
    EXPECT_FALSE(object.GetScaleToFitMin());
    EXPECT_TRUE(object.GetScaleToFitMax());
    EXPECT_EQ(object.GetFrameAlignment(), 4);
    EXPECT_EQ(object.GetOutlineApply(), 15);
    EXPECT_EQ(object.GetPossStickiness(), 0);
    EXPECT_EQ(object.GetStickiness(), 0);
    EXPECT_FALSE(object.IsLocked());
    EXPECT_FALSE(object.AreBoundsValid());
    EXPECT_FALSE(object.IsPreviewUpToDate());
    EXPECT_EQ(object.GetPreviewNotBefore(), 0u);
    EXPECT_FALSE(object.HasClipArea());
    EXPECT_TRUE(object.GetTransform().IsIdentity());
    EXPECT_TRUE(object.GetScale().IsIdentity());
    EXPECT_TRUE(object.GetWrapOutline().IsNoWrap());
    EXPECT_EQ(object.GetWrapOutline().GetBorders(), CRect(5000, 5000, 5000, 5000));

    EXPECT_EQ(object.GetDefaultSize(), CSize(144000, 144000));
    EXPECT_EQ(object.GetNaturalSize(), CSize(144000, 144000));
    EXPECT_EQ(&object.GetMargins(), &VorelGDI::CMargins::GetNull());
    EXPECT_EQ(object.GetEditToolClass(), CRuntimeClass::FromName("SelectTool"));
    EXPECT_EQ(object.GetContentObject(), &object);
    EXPECT_FALSE(object.HasLayerEffectsObject());
    EXPECT_FALSE(object.HasEnabledEffects());
    EXPECT_EQ(object.GetResolution(), 96);
    // The line is on but the pen is off: nothing visible yet.
    EXPECT_FALSE(object.HasVisibleAttributes());
    CSize extent(7, 7);
    EXPECT_FALSE(object.GetPenExtent(extent));
    EXPECT_EQ(extent, CSize(7, 7));
}

TEST(DrawObjectTest, ItIsCreatableByName)
{
    const CRuntimeClass* cls = CRuntimeClass::FromName("DrawObject");
    ASSERT_EQ(cls, RUNTIME_CLASS(DrawObject));
    EXPECT_TRUE(cls->IsVersionable());
    EXPECT_EQ(cls->GetSchema(), 10u);
    std::unique_ptr<CObject> made(cls->CreateObject());
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(DrawObject));
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(Tree)));
    EXPECT_NE(CRuntimeClass::FromName("WrapOutline"), nullptr);
}

// ---------------------------------------------------------------------------
// Fit flags

TEST(DrawObjectTest, FitFlagsAreExclusive)
{
    using Setter = void (DrawObject::*)(bool);
    struct Case
    {
        Setter set;
        bool on;
        // no scale, stretch, min, max after the change on a fresh object
        bool expected[4];
    };
    const Case cases[] = {
        {&DrawObject::SetStretchToFit, true, {false, true, false, false}},
        {&DrawObject::SetNoScale, true, {true, false, false, false}},
        {&DrawObject::SetScaleToFitMin, true, {false, false, true, false}},
        {&DrawObject::SetScaleToFitMax, false, {false, false, false, false}},
        {&DrawObject::SetStretchToFit, false, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        DrawObject object;
        (object.*c.set)(c.on);
        const bool got[4] = {object.GetNoScale(), object.GetStretchToFit(), object.GetScaleToFitMin(),
                             object.GetScaleToFitMax()};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(got[i], c.expected[i]) << "case " << (&c - cases) << " flag " << i;
    }

    DrawObject object;
    object.SetStretchToFit(true);
    object.SetStretchToFit(false);
    EXPECT_FALSE(object.GetNoScale() || object.GetStretchToFit() || object.GetScaleToFitMin() ||
                 object.GetScaleToFitMax());
}

// ---------------------------------------------------------------------------
// Stickiness

TEST(DrawObjectTest, StickinessFollowsTheWorldRotation)
{
    // Bits 1 and 16 stored: a quarter turn moves 1 to 8 and swaps 16 and 32.
    struct Case
    {
        double hundredths;
        BYTE stored;
        BYTE expected;
    };
    const Case cases[] = {
        {0, 0x11, 0x11},
        {9000, 0x11, 0x28},
        {18000, 0x11, 0x12},
        {27000, 0x11, 0x24},
        {-9000, 0x11, 0x24},
        {36000, 0x11, 0x11},
        {4500, 0x11, 0},
        {9000.1, 0x11, 0},
        // Within the tolerance of an exact angle.
        {9000 + 1e-6, 0x11, 0x28},
        {-1e-6, 0x11, 0x11},
        // 180 degrees is the quarter turn twice: 1 and 2 swap, 4 and 8 swap.
        {18000, 0x0F, 0x0F},
        {18000, 0x05, 0x0A},
        {18000, 0x22, 0x21},
        {9000, 0x04, 0x01},
        {27000, 0x08, 0x01},
    };
    for (const Case& c : cases) {
        DrawObject object;
        object.SetTransform(Rotation(c.hundredths));
        object.SetStickiness(c.stored);
        object.SetPossStickiness(c.stored);
        EXPECT_EQ(object.GetWorldStickiness(), c.expected) << c.hundredths << " of " << int(c.stored);
        EXPECT_EQ(object.GetWorldPossStickiness(), c.expected) << c.hundredths;
        EXPECT_EQ(object.GetStickiness(), c.stored);
    }
}

TEST(DrawObjectTest, StickinessAddsTheAncestorsRotations)
{
    auto* outer = new DrawObject;
    Tree root;
    root.AppendChild(outer);
    auto* inner = new DrawObject;
    outer->AppendChild(inner);
    outer->SetTransform(Rotation(9000));
    inner->SetTransform(Rotation(9000));
    inner->SetStickiness(0x01);
    EXPECT_EQ(inner->GetWorldStickiness(), 0x02);
    EXPECT_EQ(outer->GetStickiness(), 0);
}

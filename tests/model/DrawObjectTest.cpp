// The drawable's defaults, its creation by name, the fit flags and the
// stickiness; the other behaviours have files of their own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/DrawObject.h"
#include "model/DrawObjectTestKinds.h"
#include "model/Tree.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/styles/ObStyle.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/CMargins.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"

using namespace DrawObjectKinds;

namespace {

using VorelGDI::CFillSolid;
using VorelGDI::CLineStyleSolid;

// Angles in these tests are hundredths of a degree, so 9000 becomes 9000 * pi / 18000 = pi / 2, a
// quarter turn.
V2DLtGeneral Rotation(double hundredths)
{
    return V2DLtGeneral(V2DLtRotate(hundredths * 3.14159265358979323846 / 18000.0));
}

// The object's property form as text.
std::string Form(DrawObject& object, bool writesAll)
{
    // With writesAll the form also carries values that equal their defaults; without it they are
    // left out. Both forms are taken from the same call, so the tests can compare a full and a
    // sparse form of one object.
    VCClassPropertySession pass(nullptr, writesAll, false);
    EXPECT_TRUE(object.GetProperties(pass.GetRoot()));
    return VCPropertyXml::Write(*pass.GetRoot()).toStdString();
}

// Gives null for a fill of another class as well as for a null fill, so callers assert the result
// before they compare it.
const VorelGDI::CFillSolid* AsSolid(const VorelGDI::CFill* fill)
{
    return dynamic_cast<const VorelGDI::CFillSolid*>(fill);
}

} // namespace

// ---------------------------------------------------------------------------
// A fresh object

TEST(DrawObjectTest, AFreshObjectHasTheDefaults)
{
    // This object is never written, so the checks on bounds and preview further down see the state
    // straight after construction.
    DrawObject object;

    // The stored defaults, as written: every key the form carries, with
    // the value a fresh object has (writing computes the boxes, so on an
    // object of its own).
    DrawObject written;
    const std::string all = Form(written, true);
    const char* const lines[] = {
        R"(<value key="DPI" type="int">96</value>)",
        R"(<value key="Transform" type="matrix">1 0 0 1 0 0</value>)",
        R"(<value key="Scale" type="scale">1 1</value>)",
        R"(<value key="IsCustomWrapOutline" type="bool">false</value>)",
        R"(<value key="IsCropToWrap" type="bool">false</value>)",
        R"(<value key="ClipFeather" type="int">0</value>)",
        R"(<value key="Label" type="string">Unnamed</value>)",
        R"(<value key="Locked" type="bool">false</value>)",
        R"(<value key="AnchorName" type="string"/>)",
        R"(<value key="IsMergeField" type="bool">false</value>)",
        R"(<value key="IsFrameObject" type="bool">false</value>)",
        R"(<value key="NoScale" type="bool">false</value>)",
        R"(<value key="StretchToFit" type="bool">false</value>)",
        R"(<value key="ScaleToFitMin" type="bool">false</value>)",
        R"(<value key="ScaleToFitMax" type="bool">true</value>)",
        R"(<value key="FrameAlignment" type="long">4</value>)",
        R"(<value key="OutlineApply" type="long">15</value>)",
        R"(<value key="IsAttachedToBottom" type="bool">false</value>)",
        R"(<value key="PossStickiness" type="byte">0</value>)",
        R"(<value key="Stickiness" type="byte">0</value>)",
        R"(<value key="ObjectID" type="string"/>)",
        R"(<node key="LineStyle" class="CLineStyleSolid">
  <value key="Width" type="int">750</value>
  <value key="BehindContents" type="ulong">0</value>
  <value key="StartLineEnd" type="int">0</value>
  <value key="FinishLineEnd" type="int">0</value>
  <value key="CornerType" type="int">0</value>
  <value key="CornerValue" type="double">0</value>
  <value key="ScaleWithObject" type="byte">0</value>
  <value key="InternalEnds" type="bool">false</value>
  <value key="LineEndScale" type="double">1</value>
  <value key="Cap" type="int">0</value>
  <value key="InnerWidthScalar" type="double">0.5</value>
  <value key="OuterWidthScalar" type="double">0.5</value>
 </node>)",
        R"(<node key="WrapOutline">
  <value key="WrapStyle" type="string">None</value>
  <value key="WrapToSide" type="string">Both</value>
  <value key="Borders" type="rect">5000 5000 5000 5000</value>
 </node>)",
        R"(<node key="Hyperlink"/>)",
        R"(<node key="WebExportInfo"/>)",
        R"(<node key="Border"/>)",
        R"(<node key="FrontDecoration"/>)",
        R"(<node key="BackDecoration"/>)",
        R"(<node key="AnchorInfo"/>)",
        R"(<node key="HiddenObject"/>)",
    };
    // Each entry is searched for separately, so the order of the keys is not checked here. The
    // entries that span several lines must match in line breaks and indentation too. The entry is
    // printed on failure to show which key differs.
    for (const char* line : lines)
        EXPECT_NE(all.find(line), std::string::npos) << line;

    // The reader's defaults are the same ones: an object read from an empty
    // form, whatever values it held before, writes the fresh object's form
    // ...
    DrawObject reread;
    // Every value set here differs from its default, for instance the label "Logo" against
    // "Unnamed" and the alignment 1 against 4. A reader that skipped missing keys instead of
    // resetting them would leave one of these behind and fail the comparison below.
    reread.SetLabel(u"Logo");
    reread.SetStickiness(3);
    reread.SetTransform(Rotation(9000));
    reread.SetNoScale(true);
    reread.SetFrameAlignment(1);
    reread.SetObjectID(u"id7");
    VCClassPropertySession empty(nullptr, false, true);
    ASSERT_TRUE(reread.SetProperties(empty.GetRoot()));
    // Compares the whole text, so unlike the search above it also catches a changed order or an
    // extra key.
    EXPECT_EQ(Form(reread, true), all);
    // ... and so the sparse form leaves out every value.
    EXPECT_EQ(Form(written, false), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<properties version=\"1\">\n"
                                    " <node key=\"LineStyle\" class=\"CLineStyleSolid\"/>\n"
                                    " <node key=\"WrapOutline\"/>\n"
                                    "</properties>\n");

    // What is not stored.
    EXPECT_EQ(object.GetTypeName(), CString(u"Object"));
    EXPECT_EQ(object.GetClassLabel(), CString(u"Unknown Object"));
    EXPECT_EQ(object.GetExportPrefixId(), 3235u);

    // The assertion ends the test on null, because the next lines go through the pointer.
    ASSERT_NE(object.GetSavedLineStyle(), nullptr);
    EXPECT_EQ(object.GetSavedLineStyle()->GetWidth(), 750);
    EXPECT_FALSE(object.GetSavedLineStyle()->IsNone());
    // The pen in use is none although the saved line style is not: the object keeps a line of
    // width 750 in reserve without drawing it.
    EXPECT_TRUE(object.GetPenFill()->IsNone());
    EXPECT_TRUE(object.GetBrushFill()->IsNone());
    EXPECT_FALSE(object.GetBrushFill()->IsTransparency());
    EXPECT_TRUE(object.GetBrushTransparency()->IsTransparency());
    EXPECT_TRUE(object.GetPenTransparency()->IsTransparency());
    EXPECT_TRUE(object.GetExtraFill()->IsNone());
    EXPECT_TRUE(object.GetExtraTransparency()->IsTransparency());
    // The saved pen fill is a real solid fill while the current pen fill is none. It is cast first
    // so that the comparison is made between two solid fills by value.
    const VorelGDI::CFillSolid* saved = AsSolid(object.GetSavedPenFill());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(*saved, CFillSolid(0, CString(), 255));

    EXPECT_TRUE(object.GetWebFormObjectInfo(false) == nullptr);
    EXPECT_TRUE(object.GetObjectStyle() == nullptr);

    // Vectors compare in order, so this fixes the sequence as well as the set of ids. The ids are
    // not ascending: 9806 stands between 6837 and 6838, and 5872 comes last.
    EXPECT_EQ(Placements(object), (std::vector<int>{6830, 6831, 6832, 6833, 6834, 6835, 6836, 6837, 9806,
                                                    6838, 6851, 9791, 5872}));
    EXPECT_FALSE(object.GetAnnotationPart().HasAnnotationCode());

    // Nothing has asked for the bounds or the preview yet, so both must still count as not
    // computed.
    EXPECT_FALSE(object.AreBoundsValid());
    EXPECT_FALSE(object.IsPreviewUpToDate());
    EXPECT_EQ(object.GetPreviewNotBefore(), 0u);
    EXPECT_FALSE(object.HasClipArea());

    EXPECT_EQ(object.GetDefaultSize(), CSize(144000, 144000));
    EXPECT_EQ(object.GetNaturalSize(), CSize(144000, 144000));
    // The addresses are compared: a fresh object hands out the one shared null margins object, not
    // merely margins with equal values.
    EXPECT_EQ(&object.GetMargins(), &VorelGDI::CMargins::GetNull());
    EXPECT_EQ(object.GetEditToolClass(), CRuntimeClass::FromName("SelectTool"));
    // A plain drawable is its own content object, so callers get the object back rather than null.
    EXPECT_EQ(object.GetContentObject(), &object);
    EXPECT_FALSE(object.HasLayerEffectsObject());
    EXPECT_FALSE(object.HasEnabledEffects());
    // The line is on but the pen is off: nothing visible yet.
    EXPECT_FALSE(object.HasVisibleAttributes());
    // Starts at 7 by 7, a size no default would produce, so that the check below can tell an
    // untouched argument from one that was zeroed before the call returned false.
    CSize extent(7, 7);
    EXPECT_FALSE(object.GetPenExtent(extent));
    EXPECT_EQ(extent, CSize(7, 7));
}

TEST(DrawObjectTest, ItIsCreatableByName)
{
    // The class is looked up by its text name, then compared with the static record to show that
    // both lead to the same class.
    const CRuntimeClass* cls = CRuntimeClass::FromName("DrawObject");
    ASSERT_EQ(cls, RUNTIME_CLASS(DrawObject));
    EXPECT_TRUE(cls->IsVersionable());
    EXPECT_EQ(cls->GetSchema(), 10u);
    // CreateObject hands back a new object that the caller must delete, hence the owning pointer.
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
    // One row is one setter call on a fresh object and the state of all four flags after it.
    struct Case
    {
        Setter set;
        bool on;
        // no scale, stretch, min, max after the change on a fresh object
        bool expected[4];
    };
    // A fresh object has only the max flag on. Turning another flag on must clear it, as in the
    // first three rows; turning max off leaves no flag on; turning off a flag that was not on
    // leaves max as it was.
    const Case cases[] = {
        {&DrawObject::SetStretchToFit, true, {false, true, false, false}},
        {&DrawObject::SetNoScale, true, {true, false, false, false}},
        {&DrawObject::SetScaleToFitMin, true, {false, false, true, false}},
        {&DrawObject::SetScaleToFitMax, false, {false, false, false, false}},
        {&DrawObject::SetStretchToFit, false, {false, false, false, true}},
    };
    // A new object is made for each row, since the expected values assume the starting state with
    // only max on.
    for (const Case& c : cases) {
        DrawObject object;
        (object.*c.set)(c.on);
        // The order must match that of the expected array: no scale, stretch, min, max.
        const bool got[4] = {object.GetNoScale(), object.GetStretchToFit(), object.GetScaleToFitMin(),
                             object.GetScaleToFitMax()};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(got[i], c.expected[i]) << "case " << (&c - cases) << " flag " << i;
    }

    // Turning stretch on clears max, and turning it off again does not bring max back, so the
    // object ends with no flag at all. This differs from the last row above, where stretch was
    // never on.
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
        // Rotation of the object in hundredths of a degree; negative values and full turns are
        // allowed.
        double hundredths;
        BYTE stored;
        BYTE expected;
    };
    // One quarter turn moves the low bits along 1, 8, 2, 4 and back to 1, and swaps 16 and 32. So
    // 0x11 gives 8 + 32 = 0x28 after one turn, 2 + 16 = 0x12 after two and 4 + 32 = 0x24 after
    // three. A rotation of -9000 equals 27000. An angle that is no quarter turn, such as 4500 or
    // 9000.1, gives 0.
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
        // Both values get the same bits, because the possible stickiness must turn by the same
        // rule as the actual one.
        object.SetPossStickiness(c.stored);
        EXPECT_EQ(object.GetWorldStickiness(), c.expected) << c.hundredths << " of " << int(c.stored);
        EXPECT_EQ(object.GetWorldPossStickiness(), c.expected) << c.hundredths;
        // The stored value stays in the object's own frame; the rotation is applied only in the
        // world result.
        EXPECT_EQ(object.GetStickiness(), c.stored);
    }
}

TEST(DrawObjectTest, StickinessAddsTheAncestorsRotations)
{
    // The nodes are created with new and not deleted here, as the tree takes them over when they
    // are appended.
    auto* outer = new DrawObject;
    Tree root;
    root.AppendChild(outer);
    auto* inner = new DrawObject;
    outer->AppendChild(inner);
    outer->SetTransform(Rotation(9000));
    inner->SetTransform(Rotation(9000));
    inner->SetStickiness(0x01);
    // The two quarter turns add up to 18000, so bit 1 goes to 8 and then to 2. With the inner
    // rotation alone the result would be 8. The plain Tree at the top adds nothing.
    EXPECT_EQ(inner->GetWorldStickiness(), 0x02);
    EXPECT_EQ(outer->GetStickiness(), 0);
}

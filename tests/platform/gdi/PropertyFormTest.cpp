/*
 * Stores fills, line styles and margins in a property tree, takes them back and checks what the
 * tree holds in between. A Pass supplies the session and its root node, Put writes an object into
 * a node and Take makes a new object from it. Some tests call SetProperties on an existing object
 * instead, to see which of its old values survive missing or bad keys. Fills also make the trip
 * through XML.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleCalligraphic.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/CMargins.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/kernel/CVariant.h"

using namespace VorelGDI;

namespace {

// One pass: a root node in a session with the two default flags.
struct Pass
{
    // With writesAll, values equal to their default are stored as well. With fillsDefaults, a key
    // missing on reading sets the default instead of leaving the object's value alone.
    explicit Pass(bool writesAll = false, bool fillsDefaults = false)
        : session(nullptr, writesAll, fillsDefaults)
    {
    }
    VCClassProperty& Root() { return *session.GetRoot(); }

    // The session owns the tree that Root hands out, so a node must not be used after its Pass is
    // gone.
    VCClassPropertySession session;
};

void Put(VCClassProperty& node, VCObject& object)
{
    // The class name is stored along with the values; reading relies on it to know which class to
    // make.
    node.PutObject(object.GetRuntimeClassName(), &object);
}

// The object the node holds, as the expected class; null when refused.
template <typename T> std::unique_ptr<T> Take(VCClassProperty& node)
{
    IPropHandler* handler = nullptr;
    // The expected class may be a base such as CFill; a node holding an object of another family
    // is refused.
    if (!node.TakeObject(handler, RUNTIME_CLASS(T)))
        return nullptr;
    auto* object = dynamic_cast<T*>(handler);
    EXPECT_NE(object, nullptr);
    // The object was made for this call, and the caller now owns it.
    return std::unique_ptr<T>(object);
}

} // namespace

TEST(PropertyForm, ValuesRoundTripThroughTheTreeAndItsXml)
{
    // The name holds characters that XML must escape and one outside the 16-bit range, which takes
    // two UTF-16 units. Losing either kind would make the fills compare unequal.
    CFillSolid named(CRGBColour(0x336699, CString(u"Sky <&> \U0001F600"), 40, 17));
    named.SetShade(-25);
    CFillNone shadedNone;
    shadedNone.SetShade(60);
    CFillSolid grey{CMonoColour(200)};
    CTransparencyNone noTransparency;
    CTransparencyFlat flat(75);
    CFillSolid defaultSolid;
    for (bool writesAll : {false, true}) {
        for (CFill* fill : {static_cast<CFill*>(&named), static_cast<CFill*>(&shadedNone),
                            static_cast<CFill*>(&grey), static_cast<CFill*>(&noTransparency),
                            static_cast<CFill*>(&flat), static_cast<CFill*>(&defaultSolid)}) {
            SCOPED_TRACE(fill->GetRuntimeClassName());
            SCOPED_TRACE(writesAll);
            Pass write(writesAll);
            Put(write.Root(), *fill);
            Pass read;
            // The second tree is built from the XML text alone, in a session of its own, so
            // nothing can leak over from the first.
            VCPropertyXml::Read(VCPropertyXml::Write(write.Root()), read.Root());
            // Checking both trees tells a fault in storing the object from one in the XML step.
            for (VCClassProperty* node : {&write.Root(), &read.Root()}) {
                const auto back = Take<CFill>(*node);
                ASSERT_NE(back, nullptr);
                // Take asks only for a CFill, so the exact class has to come back from the stored
                // name.
                EXPECT_EQ(back->GetRuntimeClass(), fill->GetRuntimeClass());
                EXPECT_TRUE(*back == *fill);
            }
        }
    }

    CLineStyleSolid wide(2000);
    // This style keeps its default width, so its node holds no width and reading must arrive at
    // the same value without one.
    CLineStyleSolid standard;
    CLineStyleNone none;
    CLineStyleSolid shaped(900);
    shaped.SetCorner(2, 3.5);
    shaped.SetCap(1);
    shaped.SetStartLineEnd(4);
    // The shaped and calligraphic styles move several settings off their defaults at once, so a
    // key that is dropped or swapped shows up in the comparison.
    shaped.SetIsInternalEnds(true);
    shaped.SetInnerWidthScalar(1);
    shaped.SetOuterWidthScalar(0);
    CLineStyleCalligraphic nib(2500, 0.6);
    nib.SetLineEndScale(2);
    nib.SetBehindContents(1);
    nib.SetScaleWithObject(1);
    nib.SetFinishLineEnd(3);
    CLineStyleDashed dashed(4000);
    dashed.SetSegmentSpacing({200, 100, 100, 100});
    for (CLineStyle* style : {static_cast<CLineStyle*>(&wide), static_cast<CLineStyle*>(&standard),
                              static_cast<CLineStyle*>(&none), static_cast<CLineStyle*>(&shaped),
                              static_cast<CLineStyle*>(&nib), static_cast<CLineStyle*>(&dashed)}) {
        Pass write;
        Put(write.Root(), *style);
        const auto back = Take<CLineStyle>(write.Root());
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(*back == *style);
    }

    CMargins margins(1, -2, 3, 400000);
    Pass write;
    Put(write.Root(), margins);
    const auto back = Take<CMargins>(write.Root());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(*back == margins);
}

TEST(PropertyForm, KeysAndDefaultsLeftOut)
{
    CFillSolid fill(DWORD(0x0000FF), CString(u"Red"), 128);
    fill.SetShade(10);
    Pass write;
    Put(write.Root(), fill);
    VCClassProperty& root = write.Root();
    EXPECT_EQ(root.GetClassName(), CString(u"CFillSolid"));
    CVariant value;
    ASSERT_TRUE(root.GetValue(u"Shade", value));
    EXPECT_EQ(value, CVariant(10));
    // The colour is not a value of the fill but a child node with its own class name and keys.
    auto* colour = static_cast<VCClassProperty*>(root.FindChild(u"Colour"));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetClassName(), CString(u"CRGBColour"));
    ASSERT_TRUE(colour->GetValue(u"RGB", value));
    // The expected variants use the type of their key: an unsigned long for the colour word, a
    // string for the name and a byte for the opacity.
    EXPECT_EQ(value, CVariant::FromULong(0x0000FF));
    ASSERT_TRUE(colour->GetValue(u"Name", value));
    EXPECT_EQ(value, CVariant(u"Red"));
    ASSERT_TRUE(colour->GetValue(u"Alpha", value));
    EXPECT_EQ(value, CVariant(BYTE(128)));
    // The tint was left at its default, so its key is missing although the other three colour keys
    // are written.
    EXPECT_FALSE(colour->HasValue(u"Tint"));

    // A default black solid fill writes only its colour's class.
    CFillSolid black;
    Pass plain;
    Put(plain.Root(), black);
    EXPECT_EQ(plain.Root().GetValueCount(), 0);
    // The child node is written even when it holds no values, because its class name says which
    // kind of colour to make.
    ASSERT_EQ(plain.Root().GetChildCount(), 1);
    EXPECT_EQ(plain.Root().GetChildAt(0)->GetValueCount(), 0);

    // Writing all values writes the defaults too.
    Pass all(true);
    Put(all.Root(), black);
    EXPECT_TRUE(all.Root().HasValue(u"Shade"));
    for (const char16_t* key : {u"RGB", u"Name", u"Tint", u"Alpha"})
        EXPECT_TRUE(all.Root().GetChildAt(0)->HasValue(key)) << QString::fromUtf16(key).toStdString();

    CLineStyleSolid standard;
    Pass line;
    Put(line.Root(), standard);
    // A missing width stands for the default of 750.
    EXPECT_FALSE(line.Root().HasValue(u"Width"));
    CLineStyleSolid wide(1000);
    Pass wideLine;
    Put(wideLine.Root(), wide);
    ASSERT_TRUE(wideLine.Root().GetValue(u"Width", value));
    EXPECT_EQ(value, CVariant(1000));
}

TEST(PropertyForm, MissingKeysFillDefaultsOnlyWhenThePassAsks)
{
    for (bool fillsDefaults : {false, true}) {
        SCOPED_TRACE(fillsDefaults);
        Pass read(false, fillsDefaults);
        VCClassProperty& empty = read.Root();

        CLineStyleSolid style(1000);
        // The properties go into an object that already has other values, so a kept value and a
        // filled default can be told apart: 1000 against 750.
        ASSERT_TRUE(style.SetProperties(&empty));
        EXPECT_EQ(style.GetWidth(), fillsDefaults ? 750 : 1000);

        CFillSolid fill{CMonoColour(9)};
        fill.SetShade(30);
        ASSERT_TRUE(fill.SetProperties(&empty));
        EXPECT_EQ(fill.GetShade(), fillsDefaults ? 0 : 30);
        // The casts give both branches the common base type, which the conditional operator needs.
        // The default is an RGB colour, so filling it replaces the grey one by another class.
        EXPECT_TRUE(fill.GetColour() == (fillsDefaults ? static_cast<const CColour&>(CRGBColour())
                                                       : static_cast<const CColour&>(CMonoColour(9))));

        CMargins margins(1, 2, 3, 4);
        ASSERT_TRUE(margins.SetProperties(&empty));
        EXPECT_TRUE(margins == (fillsDefaults ? CMargins() : CMargins(1, 2, 3, 4)));
    }
}

TEST(PropertyForm, BadValuesAreRefusedAndChangeNothing)
{
    // The colour differs from the default in its word, name, tint and opacity, so a reset to
    // defaults would be noticed.
    const CFillSolid original(CRGBColour(0x112233, CString(u"Mine"), 5, 99));
    struct Row
    {
        const char* name;
        void (*fill)(VCClassProperty& node);
    };
    const Row rows[] = {
        {"shade beyond 100", [](VCClassProperty& n) { n.SetValue(u"Shade", CVariant(101)); }},
        {"shade that is no number", [](VCClassProperty& n) { n.SetValue(u"Shade", CVariant(u"dark")); }},
        {"colour child holding a fill",
         [](VCClassProperty& n) {
             CFillNone none;
             n.AddChild(u"Colour")->PutObject("CFillNone", &none);
         }},
        {"colour child holding nothing", [](VCClassProperty& n) { n.AddChild(u"Colour"); }},
        {"colour word with a high byte",
         [](VCClassProperty& n) {
             CRGBColour c;
             IClassProperty* child = n.AddChild(u"Colour");
             // A complete colour is stored first and one key is then spoiled, so the refusal can
             // be traced to that key alone.
             child->PutObject("CRGBColour", &c);
             // A colour word has 24 bits; this is the first value above 0xFFFFFF.
             child->SetValue(u"RGB", CVariant::FromULong(0x01000000));
         }},
        {"tint beyond 100",
         [](VCClassProperty& n) {
             CRGBColour c;
             IClassProperty* child = n.AddChild(u"Colour");
             child->PutObject("CRGBColour", &c);
             child->SetValue(u"Tint", CVariant(-101));
         }},
        {"name that is a number",
         [](VCClassProperty& n) {
             CMonoColour c;
             IClassProperty* child = n.AddChild(u"Colour");
             child->PutObject("CMonoColour", &c);
             child->SetValue(u"Name", CVariant(7));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The pass fills defaults, which makes the test stricter: a reader that applied keys one
        // by one would already have reset some values before it met the bad one.
        Pass read(false, true);
        row.fill(read.Root());
        CFillSolid fill(original);
        EXPECT_FALSE(fill.SetProperties(&read.Root()));
        EXPECT_TRUE(fill == original);
    }

    Pass line;
    // A negative width is refused as a whole and is not turned into a positive or default one.
    line.Root().SetValue(u"Width", CVariant(-750));
    CLineStyleSolid style(1000);
    EXPECT_FALSE(style.SetProperties(&line.Root()));
    EXPECT_EQ(style.GetWidth(), 1000);
}

TEST(PropertyForm, TakeRefusesAnotherFamily)
{
    CLineStyleSolid style;
    Pass write;
    Put(write.Root(), style);
    EXPECT_EQ(Take<CFill>(write.Root()), nullptr);
    // The refused take must leave the node as it was, so the right family can still be taken from
    // it.
    EXPECT_NE(Take<CLineStyle>(write.Root()), nullptr);
}

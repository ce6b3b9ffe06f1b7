/*
 * Checks how fills, line styles, colours and margins behave as values: equality, cloning, null
 * objects, ownership of colours, tinting and creation by class name. The equality tables hold
 * factories instead of objects, and the loops call them, so every row works on objects of its own.
 * Fill, Shaded, SolidOf and NullFill build those factories and can be nested, as when Shaded wraps
 * the result of Fill.
 */
#include <gtest/gtest.h>

#include <QColor>

#include <functional>
#include <memory>

#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/CMargins.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyNone.h"

using namespace VorelGDI;

namespace {

using MakeFill = std::function<std::unique_ptr<CFill>()>;

// Returns a factory that makes a new T on each call from arguments captured by value. The argument
// types are deduced as written, so the casts in the tables matter: BYTE(75) reaches the
// constructor of T as a BYTE, not as an int.
template <typename T, typename... Args> MakeFill Fill(Args... args)
{
    return [=] { return std::unique_ptr<CFill>(new T(args...)); };
}

MakeFill Shaded(MakeFill make, int shade)
{
    // The shade is set on the fill just made by the inner factory, so a factory passed in here
    // still yields unshaded fills when it is used elsewhere.
    return [=] {
        auto fill = make();
        fill->SetShade(shade);
        return fill;
    };
}

MakeFill SolidOf(std::function<CColour*()> makeColour)
{
    return [=] {
        // The colour is destroyed when the lambda returns, while the fill lives on. This works
        // because CFillSolid keeps a copy, which SolidFillOwnsCopiesOfItsColour checks.
        std::unique_ptr<CColour> colour(makeColour());
        return std::unique_ptr<CFill>(new CFillSolid(*colour));
    };
}

MakeFill NullFill()
{
    // Clones the null fill because the unique_ptr deletes what it holds, and the shared object
    // must not be deleted.
    return [] { return std::unique_ptr<CFill>(CFill::GetNull().Clone()); };
}

// One row of the table: equal is the answer expected whichever of the two fills stands on the
// left, and a is also the one that gets cloned.
struct FillPair
{
    const char* name;
    MakeFill a;
    MakeFill b;
    bool equal;
};

} // namespace

TEST(FillValue, EqualityAndCloneTable)
{
    const FillPair cases[] = {
        {"none, none", Fill<CFillNone>(), Fill<CFillNone>(), true},
        {"none, null fill", Fill<CFillNone>(), NullFill(), true},
        {"none, transparency none", Fill<CFillNone>(), Fill<CTransparencyNone>(), false},
        {"none, shaded none", Fill<CFillNone>(), Shaded(Fill<CFillNone>(), 20), false},
        {"shaded alike", Shaded(Fill<CFillNone>(), -30), Shaded(Fill<CFillNone>(), -30), true},
        {"black, default solid", Fill<CFillSolid>(DWORD(0)), Fill<CFillSolid>(), true},
        {"black, named black", Fill<CFillSolid>(DWORD(0)), Fill<CFillSolid>(DWORD(0), CString(u"Black")),
         false},
        {"opaque, half opaque", Fill<CFillSolid>(DWORD(0)), Fill<CFillSolid>(DWORD(0), CString(), BYTE(128)),
         false},
        {"red, blue", Fill<CFillSolid>(DWORD(0x0000FF)), Fill<CFillSolid>(DWORD(0xFF0000)), false},
        {"rgb black, grey black", SolidOf([] { return new CRGBColour(0); }),
         SolidOf([] { return new CMonoColour(0); }), false},
        {"tinted, untinted", SolidOf([] { return new CRGBColour(0x808080, CString(), 20); }),
         Fill<CFillSolid>(DWORD(0x808080)), false},
        {"solid, shaded solid", Fill<CFillSolid>(DWORD(0)), Shaded(Fill<CFillSolid>(DWORD(0)), 10), false},
        {"flat 75, flat 75", Fill<CTransparencyFlat>(BYTE(75)), Fill<CTransparencyFlat>(BYTE(75)), true},
        {"flat 75, flat 76", Fill<CTransparencyFlat>(BYTE(75)), Fill<CTransparencyFlat>(BYTE(76)), false},
        {"flat, solid of the same grey", Fill<CTransparencyFlat>(BYTE(255)),
         SolidOf([] { return new CMonoColour(255); }), false},
        {"transparency none, null transparency", Fill<CTransparencyNone>(),
         [] { return std::unique_ptr<CFill>(CTransparency::GetNull().Clone()); }, true},
    };
    for (const FillPair& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = c.a();
        const auto b = c.b();
        EXPECT_EQ(*a == *b, c.equal);
        // Asked both ways round because a comparison that looks only at its left operand's class
        // could answer differently for a flat transparency against a solid fill than for the solid
        // against the flat one.
        EXPECT_EQ(*b == *a, c.equal);
        EXPECT_EQ(*a != *b, !c.equal);

        const std::unique_ptr<CFill> copy(a->Clone());
        // A Clone that returned the object itself would pass all the comparisons below, so the
        // addresses are compared first.
        ASSERT_NE(copy.get(), a.get());
        // Catches a subclass that inherits its base's Clone: a CTransparencyFlat copied as a plain
        // CFillSolid would have the right grey but the wrong class.
        EXPECT_EQ(copy->GetRuntimeClass(), a->GetRuntimeClass());
        EXPECT_EQ(copy->GetKind(), a->GetKind());
        EXPECT_TRUE(*copy == *a);
        // The copy has to give the same answer against b as the fill it was made from.
        EXPECT_EQ(*copy == *b, c.equal);
    }
}

TEST(FillValue, KindsAnswerNoneAndTransparency)
{
    struct Row
    {
        MakeFill make;
        CFill::Kind kind;
        bool none;
        bool transparency;
    };
    const Row rows[] = {
        {Fill<CFillNone>(), CFill::Kind::None, true, false},
        {Fill<CFillSolid>(), CFill::Kind::Solid, false, false},
        {Fill<CTransparencyNone>(), CFill::Kind::TransparencyNone, true, true},
        {Fill<CTransparencyFlat>(BYTE(75)), CFill::Kind::TransparencyFlat, false, true},
    };
    for (const Row& row : rows) {
        const auto fill = row.make();
        SCOPED_TRACE(fill->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(fill->GetKind(), row.kind);
        EXPECT_EQ(fill->IsNone(), row.none);
        EXPECT_EQ(fill->IsTransparency(), row.transparency);
    }
    // Both null objects answer IsNone, so IsTransparency is what tells them apart.
    EXPECT_TRUE(CFill::GetNull().IsNone());
    EXPECT_FALSE(CFill::GetNull().IsTransparency());
    EXPECT_TRUE(CTransparency::GetNull().IsNone());
    EXPECT_TRUE(CTransparency::GetNull().IsTransparency());
    // The shared null objects are the none kinds, and a fill's null is not
    // a transparency's.
    EXPECT_EQ(CFill::GetNull().GetRuntimeClass(), RUNTIME_CLASS(CFillNone));
    EXPECT_EQ(CTransparency::GetNull().GetRuntimeClass(), RUNTIME_CLASS(CTransparencyNone));
    EXPECT_EQ(CLineStyle::GetNull().GetRuntimeClass(), RUNTIME_CLASS(CLineStyleNone));
    EXPECT_NE(&CFill::GetNull(), &CTransparency::GetNull());
}

TEST(FillValue, DefaultSavedPenFillIsOpaqueBlackWithoutName)
{
    // Colour 0, an empty name and alpha 255 are spelled out here, and the last check shows that
    // the default constructor makes an equal fill.
    const CFillSolid fill(0, CString(), 255);
    // The cast proves that the stored colour is a CRGBColour, and the assert after it stops the
    // test before a null pointer is used.
    const auto* colour = dynamic_cast<const CRGBColour*>(&fill.GetColour());
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetRGB(), 0u);
    EXPECT_TRUE(colour->GetName().IsEmpty());
    EXPECT_EQ(colour->GetAlpha(), 255);
    EXPECT_EQ(colour->GetTint(), 0);
    EXPECT_EQ(fill.GetShade(), 0);
    EXPECT_EQ(colour->ToQColor(), QColor(0, 0, 0, 255));
    EXPECT_TRUE(fill == CFillSolid());
}

TEST(FillValue, SolidFillOwnsCopiesOfItsColour)
{
    CRGBColour red(255, 0, 0);
    CFillSolid fill(red);
    // Red sits in the low byte, so the colour changes from 0x0000FF to 0x00FF00 here. The fill
    // must still answer 0x0000FF, as it took its copy before the change.
    red.SetRGB(0x00FF00);
    EXPECT_EQ(fill.GetColour().GetRGB(), 0x0000FFu);

    CFillSolid other(DWORD(0x123456));
    other = fill;
    EXPECT_TRUE(other == fill);
    // Equal fills must still hold separate colour objects; if assignment copied only the pointer,
    // both would own the same one.
    EXPECT_NE(&other.GetColour(), &fill.GetColour());

    // Setting a fill's own colour again keeps it intact.
    fill.SetColour(fill.GetColour());
    // The argument was the fill's own stored colour, so a SetColour that released the old colour
    // before copying the new one would have read a destroyed object.
    EXPECT_EQ(fill.GetColour().GetRGB(), 0x0000FFu);
}

TEST(FillValue, TintMovesEachChannelTowardsWhiteOrBlack)
{
    // A positive percent moves each channel that share of the way to 255, and a negative one that
    // share of the way to 0. For 0x80 at -50 that is 128 * 0.5 = 64, or 0x40; for 0x20 at 25 it is
    // 32 + 223 * 0.25 = 87.75, rounded to 88, or 0x58.
    struct Row
    {
        DWORD word;
        int percent;
        DWORD tinted;
    };
    const Row rows[] = {
        {0x123456, 0, 0x123456},   {0x808080, 50, 0xC0C0C0}, // 128 + 127 * 0.5 = 191.5, rounded to 192
        {0x808080, -50, 0x404040}, {0x0000FF, 100, 0xFFFFFF}, {0xFFFFFF, -100, 0x000000},
        {0x804020, 25, 0xA07058},  // (0x20, 0x40, 0x80) each a quarter of the way to 255
        {0x808080, 150, 0xFFFFFF}, // clamped to 100
        {0xFF123456, 0, 0x123456}, // the high byte is no colour
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.percent);
        EXPECT_EQ(CColour::GetTintedRGB(row.word, row.percent), row.tinted);
    }
    // ToQColor applies the tint, taking 0x80 to 0x40 in each channel, and passes the alpha of 100
    // through untouched.
    const CRGBColour tinted(0x808080, CString(u"Grey"), -50, 100);
    EXPECT_EQ(tinted.ToQColor(), QColor(0x40, 0x40, 0x40, 100));
}

TEST(FillValue, FlatTransparencyIsASolidGreyLevel)
{
    CTransparencyFlat flat(75);
    // The level is kept as the grey of a CMonoColour in a CFillSolid, yet the equality table holds
    // a flat transparency unequal to a plain solid fill of the same grey.
    EXPECT_TRUE(flat.IsKindOf(RUNTIME_CLASS(CFillSolid)));
    ASSERT_NE(dynamic_cast<const CMonoColour*>(&flat.GetColour()), nullptr);
    EXPECT_EQ(flat.GetLevel(), 75);
    // Without an argument the level is 255, which is fully opaque.
    EXPECT_EQ(CTransparencyFlat().GetLevel(), 255);

    flat.SetLevel(0);
    EXPECT_EQ(flat.GetLevel(), 0);
    EXPECT_TRUE(flat == CTransparencyFlat(0));
}

TEST(FillValue, CreateByClassNameMakesOnlyFillKinds)
{
    struct Row
    {
        const char* name;
        // The class expected back, or null where the factory has to refuse the name.
        const CRuntimeClass* made;
    };
    const Row rows[] = {
        {"CFillSolid", RUNTIME_CLASS(CFillSolid)},
        {"CTransparencyFlat", RUNTIME_CLASS(CTransparencyFlat)},
        {"CFill", nullptr},           // abstract
        {"CLineStyleSolid", nullptr}, // not a fill
        {"CRGBColour", nullptr},
        {"NoSuchFill", nullptr},
        {nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name ? row.name : "(null)");
        // The caller owns the new object. A refused name gives null, which the unique_ptr accepts,
        // and a null name has to be refused in the same way instead of being read.
        const std::unique_ptr<CFill> fill(CFill::CreateByClassName(row.name));
        EXPECT_EQ(fill ? fill->GetRuntimeClass() : nullptr, row.made);
    }
    const std::unique_ptr<CLineStyle> style(CLineStyle::CreateByClassName("CLineStyleSolid"));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->GetWidth(), 750);
    // The filter works in the other direction too: a fill's class name makes no line style. The
    // result is null, so there is nothing to delete.
    EXPECT_EQ(CLineStyle::CreateByClassName("CFillNone"), nullptr);
}

TEST(LineStyleValue, EqualityAndCloneTable)
{
    using MakeStyle = std::function<std::unique_ptr<CLineStyle>()>;
    struct Row
    {
        const char* name;
        MakeStyle a;
        MakeStyle b;
        bool equal;
    };
    const MakeStyle none = [] { return std::make_unique<CLineStyleNone>(); };
    const MakeStyle null = [] { return std::unique_ptr<CLineStyle>(CLineStyle::GetNull().Clone()); };
    // Takes a width and returns a factory for it, so the rows can write solid(750) where a
    // MakeStyle is needed.
    const auto solid = [](int width) -> MakeStyle {
        return [=] { return std::make_unique<CLineStyleSolid>(width); };
    };
    const MakeStyle defaultSolid = [] { return std::make_unique<CLineStyleSolid>(); };
    // 750 is the default width, hence the equal first row. A solid style of width 0 is still a
    // different value from the none style.
    const Row rows[] = {
        {"default solid, 750", defaultSolid, solid(750), true},
        {"750, 1000", solid(750), solid(1000), false},
        {"none, null", none, null, true},
        {"none, solid of width 0", none, solid(0), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto a = row.a();
        const auto b = row.b();
        EXPECT_EQ(*a == *b, row.equal);
        EXPECT_EQ(*b == *a, row.equal);
        const std::unique_ptr<CLineStyle> copy(a->Clone());
        EXPECT_EQ(copy->GetRuntimeClass(), a->GetRuntimeClass());
        EXPECT_TRUE(*copy == *a);
        EXPECT_EQ(*copy == *b, row.equal);
    }
    EXPECT_TRUE(CLineStyle::GetNull().IsNone());
    EXPECT_FALSE(CLineStyleSolid().IsNone());
    EXPECT_EQ(CLineStyleSolid().GetWidth(), 750);
}

TEST(MarginsValue, NullMarginsAndEquality)
{
    EXPECT_TRUE(CMargins::GetNull() == CMargins(0, 0, 0, 0));
    const CMargins m(1, 2, 3, 4);
    // Each of the four differs from m in one side only, so a comparison that forgot a side would
    // fail for that entry.
    for (const CMargins& other :
         {CMargins(9, 2, 3, 4), CMargins(1, 9, 3, 4), CMargins(1, 2, 9, 4), CMargins(1, 2, 3, 9)})
        EXPECT_TRUE(m != other);
    EXPECT_TRUE(m == CMargins(m));
}

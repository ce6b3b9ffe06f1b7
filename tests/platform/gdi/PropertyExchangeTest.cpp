#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/common/VCClassProperty.h"
#include "platform/common/VCClassPropertySession.h"
#include "platform/common/VCPropertyXml.h"
#include "platform/gdi/CFillLinear.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/gdi/CGradientFillWithTransparencyMixed.h"
#include "platform/gdi/CLineStyleSolid.h"
#include "platform/gdi/CMargins.h"
#include "platform/gdi/CMonoColour.h"
#include "platform/gdi/CRGBColour.h"
#include "platform/gdi/CTransparencyLinear.h"
#include "platform/kernel/CGradientSolid.h"
#include "platform/kernel/IPropHandler.h"

using namespace VorelGDI;

namespace {

// One class's exchange seen from outside: a new object, the same class with
// one value away from its default, and the key that value is stored under.
struct Row
{
    const char* name;
    const char16_t* key;
    std::function<std::unique_ptr<IPropHandler>()> makeDefault;
    std::function<std::unique_ptr<IPropHandler>()> makeChanged;
    std::function<bool(IPropHandler&, IPropHandler&)> equal;
};

template <typename T> bool Equal(IPropHandler& a, IPropHandler& b)
{
    return dynamic_cast<T&>(a) == dynamic_cast<T&>(b);
}

template <typename T, typename Change> Row MakeRow(const char* name, const char16_t* key, Change change)
{
    return {name, key, [] { return std::unique_ptr<IPropHandler>(new T()); },
            [change] {
                auto object = std::make_unique<T>();
                change(*object);
                return std::unique_ptr<IPropHandler>(std::move(object));
            },
            &Equal<T>};
}

// The object's properties written in a pass with that flag.
struct Written
{
    explicit Written(IPropHandler& object, bool writesAll = false) : session(nullptr, writesAll, false)
    {
        object.GetProperties(session.GetRoot());
    }
    VCClassProperty& Root() { return *session.GetRoot(); }
    bool Holds(const char16_t* key) { return Root().HasValue(key) || Root().FindChild(key) != nullptr; }

    VCClassPropertySession session;
};

// The written node read back through its XML in a pass with that flag.
struct Reread
{
    Reread(Written& written, bool fillsDefaults) : session(nullptr, false, fillsDefaults)
    {
        VCPropertyXml::Read(VCPropertyXml::Write(written.Root()), *session.GetRoot());
    }
    bool Into(IPropHandler& object) { return object.SetProperties(session.GetRoot()); }

    VCClassPropertySession session;
};

std::vector<Row> MakeRows()
{
    // The default's pairs, so that only the type differs.
    ColourIntPairs pairs;
    pairs.Add(0, CRGBColour(0x000000));
    pairs.Add(ColourIntPairs::MaxPosition, CRGBColour(0xFFFFFF));
    return {
        MakeRow<CRGBColour>("rgb colour word", u"RGB", [](CRGBColour& c) { c.SetRGB(0x102030); }),
        MakeRow<CRGBColour>("colour name", u"Name", [](CRGBColour& c) { c.SetName(CString(u"Sea")); }),
        MakeRow<CRGBColour>("colour tint", u"Tint", [](CRGBColour& c) { c.SetTint(-40); }),
        MakeRow<CMonoColour>("colour opacity", u"Alpha", [](CMonoColour& c) { c.SetAlpha(9); }),
        MakeRow<CMonoColour>("grey level", u"Level", [](CMonoColour& c) { c.SetLevel(77); }),
        MakeRow<CFillSolid>("fill shade", u"Shade", [](CFillSolid& f) { f.SetShade(-60); }),
        MakeRow<CFillLinear>("gradient start", u"Start",
                             [](CFillLinear& f) { f.SetControlPoints(CPoint(5, -5), CPoint(72000, 0)); }),
        MakeRow<CTransparencyLinear>(
            "gradient end", u"End",
            [](CTransparencyLinear& f) { f.SetControlPoints(CPoint(), CPoint(1, 2)); }),
        MakeRow<CLineStyleSolid>("line width", u"Width", [](CLineStyleSolid& s) { s.SetWidth(3000); }),
        MakeRow<CMargins>("margin", u"Bottom", [](CMargins& m) { m.bottom = -12; }),
        Row{"gradient type", u"GradientType",
            [] { return std::unique_ptr<IPropHandler>(new CGradientFillWithTransparencyMixed()); },
            [pairs] {
                return std::unique_ptr<IPropHandler>(new CGradientFillWithTransparencyMixed(
                    nullptr, pairs, CGradientFillWithTransparencyMixed::TransparencySide));
            },
            &Equal<Kernel::CGradient>},
    };
}

} // namespace

TEST(PropertyExchange, EachKeyWritesReadsAndDefaultsOnePlace)
{
    for (const Row& row : MakeRows()) {
        SCOPED_TRACE(row.name);
        const auto standard = row.makeDefault();
        const auto changed = row.makeChanged();
        ASSERT_FALSE(row.equal(*standard, *changed));

        // A value at its default is left out, unless the pass writes all.
        Written plain(*standard);
        EXPECT_FALSE(plain.Holds(row.key));
        Written all(*standard, true);
        EXPECT_TRUE(all.Holds(row.key));

        // Another value is written and read back, in both kinds of read.
        Written other(*changed);
        EXPECT_TRUE(other.Holds(row.key));
        for (bool fillsDefaults : {false, true}) {
            SCOPED_TRACE(fillsDefaults);
            auto back = row.makeDefault();
            ASSERT_TRUE(Reread(other, fillsDefaults).Into(*back));
            EXPECT_TRUE(row.equal(*back, *changed));

            // Everything written but all values at their defaults: so a
            // write-all pass reads back the default from either read.
            auto fromAll = row.makeChanged();
            ASSERT_TRUE(Reread(all, fillsDefaults).Into(*fromAll));
            EXPECT_TRUE(row.equal(*fromAll, *standard));
        }

        // A missing key gives the default only when the pass fills defaults.
        for (bool fillsDefaults : {false, true}) {
            SCOPED_TRACE(fillsDefaults);
            auto target = row.makeChanged();
            ASSERT_TRUE(Reread(plain, fillsDefaults).Into(*target));
            EXPECT_TRUE(row.equal(*target, fillsDefaults ? *standard : *changed));
        }
    }
}

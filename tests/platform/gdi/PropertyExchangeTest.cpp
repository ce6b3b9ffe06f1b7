/*
 * Runs a table of property keys through one shared check, CheckPropertyRows. A row names a key,
 * and supplies an object that differs from its class's default in the value under that key. The
 * table spans colours, fills, transparencies, line styles, margins and a gradient.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CGradientFillWithTransparencyMixed.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/CMargins.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/kernel/CGradient.h"
#include "support/PropertyTable.h"

using namespace VorelGDI;

namespace {

std::vector<PropertyRow> MakeRows()
{
    // The default's pairs, so that only the type differs.
    ColourIntPairs pairs;
    // The pairs are captured by value in the last row's lambda, so they outlive this function.
    pairs.Add(0, CRGBColour(0x000000));
    pairs.Add(ColourIntPairs::MaxPosition, CRGBColour(0xFFFFFF));
    return {
        MakePropertyRow<CRGBColour>("rgb colour word", u"RGB", [](CRGBColour& c) { c.SetRGB(0x102030); }),
        MakePropertyRow<CRGBColour>("colour name", u"Name",
                                    [](CRGBColour& c) { c.SetName(CString(u"Sea")); }),
        MakePropertyRow<CRGBColour>("colour tint", u"Tint", [](CRGBColour& c) { c.SetTint(-40); }),
        MakePropertyRow<CMonoColour>("colour opacity", u"Alpha", [](CMonoColour& c) { c.SetAlpha(9); }),
        MakePropertyRow<CMonoColour>("grey level", u"Level", [](CMonoColour& c) { c.SetLevel(77); }),
        MakePropertyRow<CFillSolid>("fill shade", u"Shade", [](CFillSolid& f) { f.SetShade(-60); }),
        MakePropertyRow<CFillLinear>(
            "gradient start", u"Start",
            [](CFillLinear& f) { f.SetControlPoints(CPoint(5, -5), CPoint(72000, 0)); }),
        MakePropertyRow<CTransparencyLinear>(
            "gradient end", u"End",
            [](CTransparencyLinear& f) { f.SetControlPoints(CPoint(), CPoint(1, 2)); }),
        MakePropertyRow<CLineStyleSolid>("line width", u"Width",
                                         [](CLineStyleSolid& s) { s.SetWidth(3000); }),
        MakePropertyRow<CMargins>("margin", u"Bottom", [](CMargins& m) { m.bottom = -12; }),
        PropertyRow{"gradient type", u"GradientType",
                    [] { return std::unique_ptr<IPropHandler>(new CGradientFillWithTransparencyMixed()); },
                    [pairs] {
                        // This row is spelled out in full because the type is given to the
                        // constructor instead of being set on a finished object. It therefore
                        // supplies its own makers, and it compares the two as Kernel::CGradient.
                        return std::unique_ptr<IPropHandler>(new CGradientFillWithTransparencyMixed(
                            nullptr, pairs, CGradientFillWithTransparencyMixed::TransparencySide));
                    },
                    &PropertyEqual<Kernel::CGradient>},
    };
}

} // namespace

TEST(PropertyExchange, EachKeyWritesReadsAndDefaultsOnePlace)
{
    // A new key is covered by adding a row to the table; the check itself stays as it is.
    CheckPropertyRows(MakeRows());
}

/*
 * Builds a new quick shape, setting its type before the parameters, because the number of
 * parameters to fill is asked of the shape, and then its size, line and fills.
 */
#include "model/shapes/StyleSampleShape.h"

#include <algorithm>

#include "model/shapes/QuickShape.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DQuickShapeParam.h"

namespace {

struct KindSettings
{
    int kind;
    int count;
    // Entries from count on are filler: kind 0 has 33 alone, and the three zeros behind it are not
    // read.
    int values[4];
};

constexpr KindSettings kKindSettings[] = {
    {0, 1, {33}},
    {15, 4, {3, 615, 400, 30}},
    {36, 1, {4}},
};

} // namespace

QuickShape* MakeStyleSampleShape(int kind, const StyleSampleLook& look)
{
    auto* shape = new QuickShape;
    shape->SetShapeType(kind);
    // A kind missing from the table keeps the parameters its type starts with.
    for (const KindSettings& settings : kKindSettings)
        if (settings.kind == kind)
            // A kind takes the values of the parameters it has.
            for (int i = 0; i < std::min(settings.count, shape->GetParamCount()); ++i)
                shape->SetParam(i, V2DQuickShapeParam(0, 0, settings.values[i], 0));
    shape->SetSize(CSize(look.side, look.side));
    const VorelGDI::CLineStyleSolid line(look.lineWidth);
    shape->SetLineStyle(&line);
    const VorelGDI::CFillSolid pen(look.pen, CString(), 255);
    shape->SetPenFill(&pen);
    const VorelGDI::CFillSolid brush(look.brush, CString(), 255);
    shape->SetBrushFill(&brush);
    return shape;
}

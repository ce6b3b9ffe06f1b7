#pragma once

// The value handlers the style classes' attribute tables share: the kind
// id, and the owned objects a style holds by their archived class.

#include <memory>

#include "model/ArchivedObjectRows.h"
#include "model/AttributeRows.h"
#include "model/Border.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CLayerEffects.h"

namespace StyleRows {

// The kind id: an int property, archived as a double word. Its other
// value is no kind's own, which a new attribute of the kind already holds.
struct KindId : Attr::Int
{
    void Serialize(CArchive& ar, int& value) const { VCFF::SerializeAsDWord(ar, value); }
    int Other(const int& def, int seed) const { return def + 4099 + seed; }
};

using Attr::ArchivedObject;
using Attr::FillTraits;

struct LineTraits
{
    static bool Equal(const VorelGDI::CLineStyle& a, const VorelGDI::CLineStyle& b) { return a == b; }
    static VorelGDI::CLineStyle* Clone(const VorelGDI::CLineStyle& line) { return line.Clone(); }
    static VorelGDI::CLineStyle* Other(int seed) { return new VorelGDI::CLineStyleSolid(1000 * (2 + seed)); }
};

struct BorderTraits
{
    static bool Equal(const Border& a, const Border& b) { return a.IsEqual(b); }
    static Border* Clone(const Border& border) { return border.Clone(); }
    static Border* Other(int seed)
    {
        auto* border = new Border;
        border->SetWidth(border->GetWidth() + 100 * (1 + seed));
        return border;
    }
};

struct EffectsTraits
{
    static bool Equal(const CLayerEffects& a, const CLayerEffects& b) { return a == b; }
    static CLayerEffects* Clone(const CLayerEffects& effects) { return new CLayerEffects(effects); }
    static CLayerEffects* Other(int)
    {
        auto* effects = new CLayerEffects;
        effects->SetScaleWithObject(!effects->IsScaleWithObject());
        return effects;
    }
};

using Fill = ArchivedObject<VorelGDI::CFill, FillTraits>;

} // namespace StyleRows

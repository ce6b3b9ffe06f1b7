#pragma once

// The value handlers the style classes' attribute tables share: the kind
// id, and the owned objects a style holds by their archived class.

#include <memory>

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

// An owned object of the archive by its class; a read first deletes the
// object held, and the archive hands over only new objects of that class.
template <typename T, typename Traits> struct ArchivedObject : Attr::Owned<std::unique_ptr<T>, Traits>
{
    void Serialize(CArchive& ar, std::unique_ptr<T>& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteObject(value.get());
            return;
        }
        value.reset();
        value.reset(static_cast<T*>(ar.ReadNewObject(RUNTIME_CLASS(T))));
    }
};

struct FillTraits
{
    static bool Equal(const VorelGDI::CFill& a, const VorelGDI::CFill& b) { return a == b; }
    static VorelGDI::CFill* Clone(const VorelGDI::CFill& fill) { return fill.Clone(); }
    static VorelGDI::CFill* Other(int seed)
    {
        return new VorelGDI::CFillSolid(VorelGDI::MakeColourWord(10 + seed, 20, 30), CString(), 255);
    }
};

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

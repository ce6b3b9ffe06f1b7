#pragma once

// Values for stores of the application's defaults in tests: a gradient
// whose control points show how a fill was fitted to a new object's box,
// and the setters of fills and lines the stores take as owned copies.

#include <memory>

#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/lines/CLineStyle.h"

namespace DefaultsStore {

inline VorelGDI::CFillLinear Gradient(BYTE red)
{
    VorelGDI::CFillLinear fill;
    fill.Add(0, VorelGDI::CRGBColour(VorelGDI::MakeColourWord(red, 20, 30)));
    fill.Add(100, VorelGDI::CRGBColour(VorelGDI::MakeColourWord(30, red, 20)));
    fill.SetControlPoints(POINT{0, 0}, POINT{72000, 36000});
    return fill;
}

inline void SetFill(VCAttributesMgr& store, const CString& key, const VorelGDI::CFill& fill)
{
    std::unique_ptr<VorelGDI::CFill> copy(fill.Clone());
    store.Set(key, copy.get());
}

inline void SetLineStyle(VCAttributesMgr& store, const CString& key, const VorelGDI::CLineStyle& line)
{
    std::unique_ptr<VorelGDI::CLineStyle> copy(line.Clone());
    store.Set(key, copy.get());
}

// Every set of wrap defaults (borders, style, side) away from its default.
inline void SetEveryWrapSetOther(VCAttributesMgr& store)
{
    for (const char16_t* set : {u"Shape", u"Text", u"Inline", u"Floating"}) {
        store.Set(CString(u"Wrap Borders ") + set, RECT{100, 200, 300, 400});
        store.Set(CString(u"Wrap Style ") + set, 2);
        store.Set(CString(u"Wrap Side ") + set, 1);
    }
}

} // namespace DefaultsStore

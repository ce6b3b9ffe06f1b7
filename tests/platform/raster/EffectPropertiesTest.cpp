/*
 * Checks the stored properties of the layer effects from a table instead of one test per field.
 * MakeRows pairs a property name with a setter that changes the matching field, and the single
 * test hands all the rows to the shared checker. The effect class is given as a template argument,
 * so each row works on its own concrete type.
 */
#include <gtest/gtest.h>

#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CInnerGlowEffect.h"
#include "platform/raster/CInnerShadowEffect.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/COutlineEffect.h"
#include "platform/raster/CReflectionEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "support/PropertyTable.h"

namespace {

// Each level of the effects' fields, with the classes whose defaults differ
// from their base's (shadow and glow opacities and colours), so that a
// constructor and a property default that disagree show.
std::vector<PropertyRow> MakeRows()
{
    // A row is a label for messages, the property's name and a setter for one field. Names repeat
    // between classes: Opacity appears for feather, shadow and inner glow, and Colour for outline,
    // inner shadow and outer glow. Only the class and the label tell such rows apart, so labels
    // have to stay distinct. A setter should move its field off the default, as a value equal to
    // the default can't show whether it was stored or merely filled in. That is why the style row
    // takes InnerBevel + 1, since a default bevel already paints as an inner one.
    return {
        MakePropertyRow<CFeatherEffect>("enabled", u"Enabled",
                                        [](CFeatherEffect& e) { e.SetEnabled(false); }),
        MakePropertyRow<CFeatherEffect>("feather opacity", u"Opacity",
                                        [](CFeatherEffect& e) { e.SetOpacity(40); }),
        MakePropertyRow<CFeatherEffect>("feather blur", u"Blur", [](CFeatherEffect& e) { e.SetBlur(11.5); }),
        MakePropertyRow<COutlineEffect>("blend mode", u"BlendMode",
                                        [](COutlineEffect& e) { e.SetBlendMode(CEffectBlend::Darken); }),
        MakePropertyRow<COutlineEffect>("outline colour", u"Colour",
                                        [](COutlineEffect& e) { e.SetColour(0x00FF80); }),
        MakePropertyRow<COutlineEffect>("outline width", u"Width",
                                        [](COutlineEffect& e) { e.SetWidth(7.25); }),
        MakePropertyRow<COutlineEffect>("outline alignment", u"Alignment",
                                        [](COutlineEffect& e) { e.SetAlignment(COutlineEffect::Inner); }),
        MakePropertyRow<CShadowEffect>("shadow opacity", u"Opacity",
                                       [](CShadowEffect& e) { e.SetOpacity(255); }),
        MakePropertyRow<CShadowEffect>("shadow radius", u"Radius",
                                       [](CShadowEffect& e) { e.SetRadius(2.5); }),
        MakePropertyRow<CShadowEffect>("shadow intensity", u"Intensity",
                                       [](CShadowEffect& e) { e.SetIntensity(3.0); }),
        MakePropertyRow<CShadowEffect>("shadow shear", u"ShearY",
                                       [](CShadowEffect& e) { e.SetShearY(0.25); }),
        MakePropertyRow<CShadowEffect>("shadow scale", u"ScaleX", [](CShadowEffect& e) { e.SetScaleX(1.5); }),
        MakePropertyRow<CShadowEffect>("shadow lock", u"Lock", [](CShadowEffect& e) { e.SetLock(2); }),
        MakePropertyRow<CInnerShadowEffect>("inner shadow colour", u"Colour",
                                            [](CInnerShadowEffect& e) { e.SetColour(0x204060); }),
        MakePropertyRow<COuterGlowEffect>("glow colour", u"Colour",
                                          [](COuterGlowEffect& e) { e.SetColour(0x000000); }),
        MakePropertyRow<CInnerGlowEffect>("inner glow opacity", u"Opacity",
                                          [](CInnerGlowEffect& e) { e.SetOpacity(255); }),
        MakePropertyRow<CBevelEffect>("bevel highlight colour", u"HighlightColour",
                                      [](CBevelEffect& e) { e.SetHighlightColour(0x808080); }),
        MakePropertyRow<CBevelEffect>("bevel shadow blend", u"ShadowBlend",
                                      [](CBevelEffect& e) { e.SetShadowBlend(CEffectBlend::Normal); }),
        MakePropertyRow<CBevelEffect>("bevel depth", u"Depth", [](CBevelEffect& e) { e.SetDepth(1.0); }),
        MakePropertyRow<CBevelEffect>("bevel elevation", u"Elevation",
                                      [](CBevelEffect& e) { e.SetElevation(0.2); }),
        MakePropertyRow<CBevelEffect>("bevel style", u"Style",
                                      [](CBevelEffect& e) { e.SetStyle(CBevelEffect::InnerBevel + 1); }),
        MakePropertyRow<CReflectionEffect>("reflection height", u"Height",
                                           [](CReflectionEffect& e) { e.SetHeight(0.3); }),
        MakePropertyRow<CReflectionEffect>("reflection offset", u"Offset",
                                           [](CReflectionEffect& e) { e.SetOffset(-4.0); }),
    };
}

} // namespace

// Coverage is only as complete as the table. A field without a row is not checked here, so a new
// property, or a subclass that changes an inherited default, needs a row of its own.
TEST(EffectProperties, EachFieldWritesReadsAndDefaultsOnePlace)
{
    // The rows are built for this one call and share no state with other tests.
    CheckPropertyRows(MakeRows());
}

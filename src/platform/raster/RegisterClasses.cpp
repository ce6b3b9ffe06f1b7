// Adds this library's run-time classes to the by-name registry. Static
// libraries drop object files nothing references, so registration is an
// explicit call that main and every test's main make.
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CObject.h"
#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CColourFillEffect.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CInnerGlowEffect.h"
#include "platform/raster/CInnerShadowEffect.h"
#include "platform/raster/CLevelsParams.h"
#include "platform/raster/CRedEyeParams.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/COutlineEffect.h"
#include "platform/raster/CReflectionEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/raster/CHSLParams.h"
#include "platform/raster/CSharpenParams.h"
#include "platform/raster/CThresholdParams.h"

// Works in two passes: first the classes are registered, then their attribute tables are
// requested. A class added to this library with a table of its own needs a line in both passes.
void RegisterPlatformRasterClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CLayerEffects));
    CRuntimeClass::Register(RUNTIME_CLASS(CShadowEffect));
    CRuntimeClass::Register(RUNTIME_CLASS(CInnerShadowEffect));
    CRuntimeClass::Register(RUNTIME_CLASS(COuterGlowEffect));
    CRuntimeClass::Register(RUNTIME_CLASS(CInnerGlowEffect));
    CRuntimeClass::Register(RUNTIME_CLASS(CBevelEffect));
    CRuntimeClass::Register(RUNTIME_CLASS(CFeatherEffect));
    CRuntimeClass::Register(RUNTIME_CLASS(COutlineEffect));
    CRuntimeClass::Register(RUNTIME_CLASS(CReflectionEffect));
    CRuntimeClass::Register(RUNTIME_CLASS(CColourFillEffect));
    // The base of the parameter sets is registered like the sets themselves, but it is the one
    // class here for which the second pass requests no table.
    CRuntimeClass::Register(RUNTIME_CLASS(CFilterParams));
    CRuntimeClass::Register(RUNTIME_CLASS(CCompositeFilterParams));
    CRuntimeClass::Register(RUNTIME_CLASS(CBrightnessContrastParams));
    CRuntimeClass::Register(RUNTIME_CLASS(CSharpenParams));
    CRuntimeClass::Register(RUNTIME_CLASS(CThresholdParams));
    CRuntimeClass::Register(RUNTIME_CLASS(CHSLParams));
    CRuntimeClass::Register(RUNTIME_CLASS(CLevelsParams));
    CRuntimeClass::Register(RUNTIME_CLASS(CRedEyeParams));
    // The returned references are dropped on purpose, as the calls matter for their effect. A
    // table held as a function-local static, as in CThresholdParams, is built on the first call,
    // so requesting it here builds it at start-up instead of at its first use in archiving or
    // property exchange.
    CLayerEffects::GetAttributeTable();
    CShadowEffect::GetAttributeTable();
    CInnerShadowEffect::GetAttributeTable();
    COuterGlowEffect::GetAttributeTable();
    CInnerGlowEffect::GetAttributeTable();
    CBevelEffect::GetAttributeTable();
    CFeatherEffect::GetAttributeTable();
    COutlineEffect::GetAttributeTable();
    CReflectionEffect::GetAttributeTable();
    CColourFillEffect::GetAttributeTable();
    // The parameter sets follow the layer effects. Their order differs from that of the
    // registrations above, so compare the two lists by name, not by position, when adding or
    // removing a class.
    CBrightnessContrastParams::GetAttributeTable();
    CLevelsParams::GetAttributeTable();
    CRedEyeParams::GetAttributeTable();
    CSharpenParams::GetAttributeTable();
    CCompositeFilterParams::GetAttributeTable();
    CThresholdParams::GetAttributeTable();
    CHSLParams::GetAttributeTable();
}

// Adds this library's run-time classes to the by-name registry. Static
// libraries drop object files nothing references, so registration is an
// explicit call that main and every test's main make.
#include "platform/gdi/BitmapResource.h"
#include "platform/gdi/CCMYKBitmap.h"
#include "platform/gdi/CExportCacheData.h"
#include "platform/gdi/CFillBitmap.h"
#include "platform/gdi/CFillConical.h"
#include "platform/gdi/CFillEllipse.h"
#include "platform/gdi/CFillLinear.h"
#include "platform/gdi/CFillNone.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/gdi/CGradientFillWithTransparency.h"
#include "platform/gdi/CGradientFillWithTransparencyMixed.h"
#include "platform/gdi/CLineStyleNone.h"
#include "platform/gdi/CLineStyleCalligraphic.h"
#include "platform/gdi/CLineStyleDashed.h"
#include "platform/gdi/CLineStyleSolid.h"
#include "platform/gdi/CLtBitmap.h"
#include "platform/gdi/CColourAttributes.h"
#include "platform/gdi/CColourMapper.h"
#include "platform/gdi/CMargins.h"
#include "platform/gdi/CTransparencyAttributes.h"
#include "platform/gdi/CMonoColour.h"
#include "platform/gdi/CCMYKColour.h"
#include "platform/gdi/CHSLColour.h"
#include "platform/gdi/CPantoneColour.h"
#include "platform/gdi/CRegistrationColour.h"
#include "platform/gdi/CRefColour.h"
#include "platform/gdi/CRGBColour.h"
#include "platform/gdi/CTransparencyBitmap.h"
#include "platform/gdi/CTransparencyConical.h"
#include "platform/gdi/CTransparencyEllipse.h"
#include "platform/gdi/CTransparencyFlat.h"
#include "platform/gdi/CTransparencyLinear.h"
#include "platform/gdi/CTransparencyNone.h"
#include "platform/gdi/CWarpMesh.h"
#include "platform/gdi/CGDIMetafile.h"
#include "platform/gdi/SMetaFile.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/EPSResource.h"
#include "platform/gdi/EnhMetafileResource.h"
#include "platform/gdi/MetafileResource.h"
#include "platform/gdi/SMetaFileResource.h"
#include "platform/gdi/VCLogFont.h"
#include "platform/gdi/VOZBitmapResource.h"

void RegisterPlatformGdiClasses()
{
    using namespace VorelGDI;
    // Abstract bases and resource kinds too, so that a class name can be
    // looked up for type tests; only the others can be created.
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(CColour),
        RUNTIME_CLASS(CRGBColour),
        RUNTIME_CLASS(CMonoColour),
        RUNTIME_CLASS(CCMYKColour),
        RUNTIME_CLASS(CHSLColour),
        RUNTIME_CLASS(CPantoneColour),
        RUNTIME_CLASS(CRegistrationColour),
        RUNTIME_CLASS(CRefColour),
        RUNTIME_CLASS(CFill),
        RUNTIME_CLASS(CFillNone),
        RUNTIME_CLASS(CFillSolid),
        RUNTIME_CLASS(CTransparencyNone),
        RUNTIME_CLASS(CTransparencyFlat),
        RUNTIME_CLASS(CFillGradient),
        RUNTIME_CLASS(CFillLinear),
        RUNTIME_CLASS(CFillBitmap),
        RUNTIME_CLASS(CTransparencyLinear),
        RUNTIME_CLASS(CFillEllipse),
        RUNTIME_CLASS(CFillConical),
        RUNTIME_CLASS(CTransparencyEllipse),
        RUNTIME_CLASS(CTransparencyConical),
        RUNTIME_CLASS(CTransparencyBitmap),
        RUNTIME_CLASS(CGradientFillWithTransparency),
        RUNTIME_CLASS(CGradientFillWithTransparencyMixed),
        RUNTIME_CLASS(CLineStyle),
        RUNTIME_CLASS(CLineStyleNone),
        RUNTIME_CLASS(CLineStyleSolid),
        RUNTIME_CLASS(CLineStyleCalligraphic),
        RUNTIME_CLASS(CLineStyleDashed),
        RUNTIME_CLASS(CMargins),
        RUNTIME_CLASS(CLtBitmap),
        RUNTIME_CLASS(CCMYKBitmap),
        RUNTIME_CLASS(CExportCacheData),
        RUNTIME_CLASS(CWarpMesh),
        RUNTIME_CLASS(DocResource),
        RUNTIME_CLASS(BitmapResource),
        RUNTIME_CLASS(VOZBitmapResource),
        RUNTIME_CLASS(MetafileResource),
        RUNTIME_CLASS(EnhMetafileResource),
        RUNTIME_CLASS(SMetaFileResource),
        RUNTIME_CLASS(EPSResource),
        RUNTIME_CLASS(CGDIMetafile),
        RUNTIME_CLASS(CMetafile),
        RUNTIME_CLASS(CEnhMetafile),
        RUNTIME_CLASS(SMetaFile),
        RUNTIME_CLASS(VCLogFont),
        RUNTIME_CLASS(CColourMapper),
        RUNTIME_CLASS(CTransparencyAttributes),
        RUNTIME_CLASS(CColourAttributes),
    };
    for (const CRuntimeClass* cls : classes)
        CRuntimeClass::Register(cls);
}

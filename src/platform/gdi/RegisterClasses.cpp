// Adds this library's run-time classes to the by-name registry. Static
// libraries drop object files nothing references, so registration is an
// explicit call that main and every test's main make.
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CCMYKBitmap.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/fills/CFillConical.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CGradientFillWithTransparency.h"
#include "platform/gdi/fills/CGradientFillWithTransparencyMixed.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleCalligraphic.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CColourAttributes.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/CMargins.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CCMYKColour.h"
#include "platform/gdi/colour/CHSLColour.h"
#include "platform/gdi/colour/CPantoneColour.h"
#include "platform/gdi/colour/CRegistrationColour.h"
#include "platform/gdi/colour/CRefColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyBitmap.h"
#include "platform/gdi/fills/CTransparencyConical.h"
#include "platform/gdi/fills/CTransparencyEllipse.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/metafiles/SMetaFile.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/EnhMetafileResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/gdi/fonts/VCLogFont.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"

// Works in two passes: first each class in the list goes into the registry, then the attribute
// table getters are run for the classes that have a call below. Both passes name their classes by
// hand, so a new class needs its header included, a line in the list and, if it has an attribute
// table of its own, a call in the second pass. Nothing is returned or reported, so a class left
// out here shows up only later, when something looks for its name.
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
    // The array is a local and holds only pointers. RUNTIME_CLASS yields the address of a class's
    // static CRuntimeClass object, which lives as long as the program, so the array may go away on
    // return while the registered pointers stay good. Each class is listed once, and bases need no
    // special place, since a base such as CFillGradient stands after some of the fills and before
    // others.
    for (const CRuntimeClass* cls : classes)
        CRuntimeClass::Register(cls);
    // The returned tables are dropped, so these calls matter only for the getters having run once
    // the function returns. They come after the loop, when the classes above are all registered.
    // Not every registered class has a call: CColour, CFill, CFillGradient and CLineStyle have
    // none, nor do CRefColour, CLtBitmap, CCMYKBitmap, CWarpMesh, VCLogFont and the metafile
    // classes that are not resources. Each class that is called here is also in the list above.
    CLineStyleNone::GetAttributeTable();
    CLineStyleSolid::GetAttributeTable();
    CLineStyleCalligraphic::GetAttributeTable();
    CLineStyleDashed::GetAttributeTable();
    CRGBColour::GetAttributeTable();
    CMargins::GetAttributeTable();
    CMonoColour::GetAttributeTable();
    CCMYKColour::GetAttributeTable();
    CRegistrationColour::GetAttributeTable();
    CHSLColour::GetAttributeTable();
    CPantoneColour::GetAttributeTable();
    CFillNone::GetAttributeTable();
    CTransparencyNone::GetAttributeTable();
    CFillSolid::GetAttributeTable();
    CTransparencyFlat::GetAttributeTable();
    CFillLinear::GetAttributeTable();
    CFillEllipse::GetAttributeTable();
    CFillBitmap::GetAttributeTable();
    // The resource kinds are called one by one, although they share DocResource as a base; a call
    // for one kind is not taken to cover another.
    BitmapResource::GetAttributeTable();
    VOZBitmapResource::GetAttributeTable();
    SMetaFileResource::GetAttributeTable();
    EPSResource::GetAttributeTable();
    MetafileResource::GetAttributeTable();
    EnhMetafileResource::GetAttributeTable();
    CFillConical::GetAttributeTable();
    CTransparencyLinear::GetAttributeTable();
    CTransparencyEllipse::GetAttributeTable();
    CTransparencyConical::GetAttributeTable();
    CGradientFillWithTransparency::GetAttributeTable();
    CGradientFillWithTransparencyMixed::GetAttributeTable();
    CTransparencyBitmap::GetAttributeTable();
    CColourAttributes::GetAttributeTable();
    CTransparencyAttributes::GetAttributeTable();
    CColourMapper::GetAttributeTable();
    CExportCacheData::GetAttributeTable();
    // The base of the resources comes last, after the calls for its derived kinds, so the order of
    // these calls does not run from base to derived.
    DocResource::GetAttributeTable();
}

// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references), and
// gives the document its way to rebuild generated objects.
#include "web/objects/WebObjectResources.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/ResourceHelpers.h"
#include "platform/mfc/CObject.h"
#include "web/objects/AnimatedGIFObject.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/GeneratedObjectRefresh.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/JavaParamPair.h"
#include "web/objects/PopupRolloverBaseObject.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PopupRolloverTextObject.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/ComboboxNavBarObject.h"
#include "web/objects/RemotePictureObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/IRSSObject.h"
#include "web/objects/RSSFeedObject.h"
#include "web/objects/SiteMapNavBarObject.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/VideoParamPair.h"
#include "web/objects/YoutubeObject.h"
#include "web/objects/GoogleAdsenseObject.h"
#include "web/objects/GoogleMapsObject.h"

// Works in a fixed sequence: it lists the classes, asks for their attribute tables, registers each
// class by name, and then installs the hooks through which other code reaches an object's resource
// and the refresher. Another kind of object needs an entry in the class list and a table call, and
// an accessor as well if its resource is to be found from a plain DrawObject pointer.
void RegisterWebObjectsClasses()
{
    // The array holds only the addresses of the classes' static descriptors, so it may go out of
    // scope once the loop below has run. It names the same classes as the table calls that follow,
    // though in another order; a class added to one belongs in the other too.
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(SiteMapNavBarObject),
        RUNTIME_CLASS(ComboboxNavBarObject),
        RUNTIME_CLASS(IFrameObject),
        RUNTIME_CLASS(IRSSObject),
        RUNTIME_CLASS(JavaAppletObject),
        RUNTIME_CLASS(JavaParamPair),
        RUNTIME_CLASS(AnimatedMarqueeObject),
        RUNTIME_CLASS(AnimatedMarqueeParam),
        RUNTIME_CLASS(HTMLFragmentObject),
        RUNTIME_CLASS(PVRolloverObject),
        RUNTIME_CLASS(AnimatedGIFObject),
        RUNTIME_CLASS(IWebServiceObject),
        RUNTIME_CLASS(SoundObject),
        RUNTIME_CLASS(VideoObject),
        RUNTIME_CLASS(VideoParamPair),
        RUNTIME_CLASS(YoutubeObject),
        RUNTIME_CLASS(GoogleMapsObject),
        RUNTIME_CLASS(GoogleAdsenseObject),
        RUNTIME_CLASS(RolloverObject),
        RUNTIME_CLASS(RSSFeedObject),
        RUNTIME_CLASS(RemotePictureObject),
        RUNTIME_CLASS(PopupRolloverBaseObject),
        RUNTIME_CLASS(PopupRolloverObject),
        RUNTIME_CLASS(PopupRolloverDrawObject),
        RUNTIME_CLASS(PopupRolloverTextObject),
        RUNTIME_CLASS(SiteSearchObject),
        RUNTIME_CLASS(SiteSearchQueryObject),
    };
    // The returned references are dropped, because the calls matter for what they set up. A table
    // such as RolloverObject's is a static local, built on the first call, so asking here builds
    // it at registration rather than in the middle of a first load or copy. The order need not put
    // base classes first where a table asks for its base's table while being built, as
    // RemotePictureObject's does.
    IFrameObject::GetAttributeTable();
    AnimatedGIFObject::GetAttributeTable();
    ComboboxNavBarObject::GetAttributeTable();
    SiteMapNavBarObject::GetAttributeTable();
    IRSSObject::GetAttributeTable();
    YoutubeObject::GetAttributeTable();
    GoogleAdsenseObject::GetAttributeTable();
    GoogleMapsObject::GetAttributeTable();
    RemotePictureObject::GetAttributeTable();
    IWebServiceObject::GetAttributeTable();
    SoundObject::GetAttributeTable();
    JavaParamPair::GetAttributeTable();
    HTMLFragmentObject::GetAttributeTable();
    AnimatedMarqueeParam::GetAttributeTable();
    VideoParamPair::GetAttributeTable();
    SiteSearchQueryObject::GetAttributeTable();
    SiteSearchObject::GetAttributeTable();
    RolloverObject::GetAttributeTable();
    PopupRolloverBaseObject::GetAttributeTable();
    PopupRolloverTextObject::GetAttributeTable();
    PopupRolloverDrawObject::GetAttributeTable();
    PopupRolloverObject::GetAttributeTable();
    PVRolloverObject::GetAttributeTable();
    JavaAppletObject::GetAttributeTable();
    AnimatedMarqueeObject::GetAttributeTable();
    VideoObject::GetAttributeTable();
    RSSFeedObject::GetAttributeTable();
    // Registration comes after the table calls, so a class entered here already has had its table
    // requested. A null entry is passed over.
    for (const CRuntimeClass* cls : classes)
        if (cls)
            CRuntimeClass::Register(cls);
    WebObjectResources::Install();
    // Accessors are keyed by class name and receive a plain DrawObject. The static_cast checks
    // nothing at run time, so the string must name the very class that the lambda casts to; a
    // mismatch would read one object's memory as another kind.
    SetObjectResourceAccessor("SoundObject", [](const DrawObject* object) -> VorelGDI::DocResource* {
        return static_cast<const SoundObject*>(object)->GetIconResource();
    });
    SetObjectResourceAccessor("VideoObject", [](const DrawObject* object) -> VorelGDI::DocResource* {
        return static_cast<const VideoObject*>(object)->GetIconResource();
    });
    SetObjectResourceAccessor("AnimatedGIFObject", [](const DrawObject* object) -> VorelGDI::DocResource* {
        return static_cast<const AnimatedGIFObject*>(object)->GetResource();
    });
    // A rollover has up to four pictures, so its accessor answers with the one for the state drawn
    // on the page: draw state 2 gives the Down picture, and a state without a picture gives null.
    SetObjectResourceAccessor("RolloverObject", [](const DrawObject* object) -> VorelGDI::DocResource* {
        const auto* rollover = static_cast<const RolloverObject*>(object);
        return rollover->GetStateResource(rollover->GetDrawState());
    });
    // The two popup kinds are separate classes, so each needs its own entry and its own cast even
    // though both answer through GetPopupResource.
    SetObjectResourceAccessor("PopupRolloverObject", [](const DrawObject* object) -> VorelGDI::DocResource* {
        return static_cast<const PopupRolloverObject*>(object)->GetPopupResource();
    });
    SetObjectResourceAccessor("PopupRolloverDrawObject", [](const DrawObject* object) -> VorelGDI::DocResource* {
        return static_cast<const PopupRolloverDrawObject*>(object)->GetPopupResource();
    });
    GeneratedObjectRefresher::Install();
}

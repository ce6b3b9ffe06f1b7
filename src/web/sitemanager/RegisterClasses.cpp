// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "platform/mfc/CObject.h"
#include "web/sitemanager/WebResourceListCustomNavBarHyperlinkedFile.h"
#include "web/sitemanager/WebResourceListItem.h"
#include "web/sitemanager/WebResourceListItemAnnoResource.h"
#include "web/sitemanager/WebResourceListItemAnnoResourceGlyphObject.h"
#include "web/sitemanager/WebResourceListItemBitmapObject.h"
#include "web/sitemanager/WebResourceListItemBkImage.h"
#include "web/sitemanager/WebResourceListItemBkSound.h"
#include "web/sitemanager/WebResourceListItemEPSObject.h"
#include "web/sitemanager/WebResourceListItemFavIcon.h"
#include "web/sitemanager/WebResourceListItemFormScript.h"
#include "web/sitemanager/WebResourceListItemGlyphObject.h"
#include "web/sitemanager/WebResourceListItemHyperlink.h"
#include "web/sitemanager/WebResourceListItemMetaFileObject.h"
#include "web/sitemanager/WebResourceListItemAnimMarqueeHyperlinkedFile.h"
#include "web/sitemanager/WebResourceListItemObjectHyperlink.h"
#include "web/sitemanager/WebResourceListItemSound.h"
#include "web/sitemanager/WebResourceListItemVideo.h"
#include "web/sitemanager/WebResourceListItemOffsitePage.h"
#include "web/sitemanager/WebResourceListItemPicObject.h"
#include "web/sitemanager/WebResourceListItemRedirect.h"
#include "web/sitemanager/WebResourceListItemSMetaFileObject.h"
#include "web/sitemanager/WebResourceListItemSchemeBkImage.h"
#include "web/sitemanager/WebResourceListItemSiteResource.h"
#include "web/sitemanager/WebResourceListItemTextHyperlink.h"
#include "web/sitemanager/WebResourceListItemJavaAppletClass.h"
#include "web/sitemanager/WebResourceListItemJavaAppletResource.h"
#include "web/sitemanager/WebResourceListItemObjectResource.h"
#include "web/sitemanager/WebResourceListItemPVRolloverResource.h"
#include "web/sitemanager/WebResourceListItemPopupRolloverResource.h"
#include "web/sitemanager/WebResourceListItemRolloverResource.h"
#include "web/sitemanager/WebResourceListItemVideoResource.h"
#include "web/sitemanager/WebResourceListNavTreeHyperlinkedFile.h"

// Has to run before anything looks up one of these classes by name. There is no guard against a
// second call: it would hand each class to Register again.
void RegisterWebSitemanagerClasses()
{
    // A new class needs its header included above and a line here; with the header alone it
    // compiles but is not registered by this call. RUNTIME_CLASS names the class itself, so a
    // misspelt or removed class stops the build instead of failing at a later lookup by name. The
    // array holds pointers to the classes' descriptors, not copies, so it can be a local that ends
    // with the function. Its length comes from the entries, and no count has to be kept in step
    // when one is added or taken out.
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(WebResourceListCustomNavBarHyperlinkedFile),
        RUNTIME_CLASS(WebResourceListItem),
        RUNTIME_CLASS(WebResourceListItemAnimMarqueeHyperlinkedFile),
        RUNTIME_CLASS(WebResourceListItemAnnoResource),
        RUNTIME_CLASS(WebResourceListItemAnnoResourceGlyphObject),
        RUNTIME_CLASS(WebResourceListItemBitmapObject),
        RUNTIME_CLASS(WebResourceListItemBkImage),
        RUNTIME_CLASS(WebResourceListItemBkSound),
        RUNTIME_CLASS(WebResourceListItemEPSObject),
        RUNTIME_CLASS(WebResourceListItemFavIcon),
        RUNTIME_CLASS(WebResourceListItemFormScript),
        RUNTIME_CLASS(WebResourceListItemGlyphObject),
        RUNTIME_CLASS(WebResourceListItemHyperlink),
        RUNTIME_CLASS(WebResourceListItemMetaFileObject),
        RUNTIME_CLASS(WebResourceListItemObjectHyperlink),
        RUNTIME_CLASS(WebResourceListItemOffsitePage),
        RUNTIME_CLASS(WebResourceListItemPicObject),
        RUNTIME_CLASS(WebResourceListItemRedirect),
        RUNTIME_CLASS(WebResourceListItemSMetaFileObject),
        RUNTIME_CLASS(WebResourceListItemSchemeBkImage),
        RUNTIME_CLASS(WebResourceListItemSiteResource),
        RUNTIME_CLASS(WebResourceListItemSound),
        RUNTIME_CLASS(WebResourceListItemTextHyperlink),
        RUNTIME_CLASS(WebResourceListItemVideo),
        RUNTIME_CLASS(WebResourceListItemJavaAppletClass),
        RUNTIME_CLASS(WebResourceListItemJavaAppletResource),
        RUNTIME_CLASS(WebResourceListItemObjectResource),
        RUNTIME_CLASS(WebResourceListItemPVRolloverResource),
        RUNTIME_CLASS(WebResourceListItemPopupRolloverResource),
        RUNTIME_CLASS(WebResourceListItemRolloverResource),
        RUNTIME_CLASS(WebResourceListItemVideoResource),
        RUNTIME_CLASS(WebResourceListNavTreeHyperlinkedFile),
    };
    // Registers in the order of the array, which is not sorted by inheritance:
    // WebResourceListItem, for one, comes second.
    for (const CRuntimeClass* cls : classes)
        CRuntimeClass::Register(cls);
}

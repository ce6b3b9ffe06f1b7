/*
 * Fills in the identity the program gives itself for TWAIN, and turns an acquired image into an
 * object for the active view. The image becomes a bitmap with a resolution, the bitmap a resource
 * of the view's document, and InsertCmdTarget receives an object built on that resource. If the
 * bitmap or the document's resource manager can't be had, the work stops before a resource is
 * added.
 */
#include "app/CMainFrame.h"

#include "app/cmdtargets/InsertCmdTarget.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCVersionString.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/ui/services/MessageBoxService.h"

void CMainFrame::GetTwainIdentity(VorelGDI::TW_IDENTITY& identity) const
{
    identity.Id = 0;
    identity.Version.MajorNum = 1;
    identity.Version.MinorNum = 5;
    identity.Version.Language = 13;
    identity.Version.Country = 1;
    identity.Version.Info = VCVersionString(CString(u"%=FileVersion%"));
    identity.ProtocolMajor = 1;
    identity.ProtocolMinor = 9;
    // Control and image.
    identity.SupportedGroups = 3;
    identity.Manufacturer = VCVersionString(CString(u"%=CompanyName%"));
    identity.ProductFamily = VCVersionString(CString(u"%=ProductName%"));
    identity.ProductName = VCVersionString(CString(u"%=FileDescription%"));
}

void CMainFrame::OnTwainImage(const QImage& image, const VorelGDI::TW_IMAGEINFO& info)
{
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap;
    // A null image or a size that isn't allowed leaves the pointer null, so it ends in the same
    // out-of-memory message as a bitmap that fails to build.
    if (!image.isNull() && VorelGDI::CLtBitmap::IsAllowedSize(image.width(), image.height()))
        bitmap = new VorelGDI::CLtBitmap(image, info.BitsPerPixel);
    if (!bitmap || !bitmap->IsValid()) {
        MessageBoxService::Show(kInsufficientMemory, MB_OK | MB_ICONWARNING, this);
        return;
    }
    const int dpi = VorelGDI::CLtBitmap::DefaultResolution;
    // Each axis falls back on its own: 300 by 0 becomes 300 by the default resolution.
    bitmap->SetResolution(info.XResolution > 0 ? info.XResolution : dpi, info.YResolution > 0 ? info.YResolution : dpi);
    DornelView* view = GetActiveDornelView();
    auto* document = view ? dynamic_cast<DornelDoc*>(view->GetDocument()) : nullptr;
    // With no active view, or a view on another kind of document, this stays null and the image is
    // dropped without a message.
    ResourceManager* resources = document ? document->GetResourceManager() : nullptr;
    if (!resources)
        return;
    // A resource found for this bitmap is reused, so no second one is named and added.
    Kernel::CPtr<VorelGDI::DocResource> resource(resources->FindBitmapResource(bitmap.get()));
    if (!resource) {
        Kernel::CPtr<VorelGDI::BitmapResource> made(new VorelGDI::BitmapResource);
        made->Attach(Kernel::CPtr<VorelGDI::CBitmap>(bitmap.get()), true);
        CString name;
        // "Twain 1.png", or the first number no other picture has.
        int counter = 0;
        resources->MakeUniqueFileName(name, LoadResString(kTwainFileName), counter, CString(u"png"));
        made->SetFileName(name);
        resources->AddResource(made.get());
        resource = made;
    }
    InsertCmdTarget::PlaceNewObject(view, new BitmapObject(resource.get()));
}

/*
 * Holds the behaviour that the resource rows share: identity, name, sizes, status, and going to
 * the place of use. Nearly all of it is worked out on demand from what the derived row returns
 * from GetResource(), GetSpread() and GetUsage(), so little is cached here. The edit action, set
 * by the derived constructors shown here, is owned by the row and decides whether the use can be
 * displayed or edited.
 */
#include "web/sitemanager/WebResourceListItem.h"

#include <QFileInfo>

#include "model/DrawObject.h"
#include "model/IDornelView.h"
#include "model/Spread.h"
#include "model/webinfo/WebEditCommand.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/gdi/DocResource.h"

IMPLEMENT_DYNAMIC(WebResourceListItem, CObject)

WebResourceListItem::WebResourceListItem(DornelDoc* document) : m_pDocument(document)
{
}

// Defined here because unique_ptr needs the complete WebEditCommand to delete it, and the header
// just declares that class.
WebResourceListItem::~WebResourceListItem() = default;

// Takes ownership of the action and deletes the one set before, if there was one.
void WebResourceListItem::SetEditAction(WebEditCommand* action)
{
    m_pEditAction.reset(action);
}

bool WebResourceListItem::IsSameBase(const WebResourceListItem* other) const
{
    if (!other)
        return false;
    if (other == this)
        return true;
    // Classes must match exactly, so a row of a derived class differs from one of its base. Two
    // rows without a resource pass this test and are then told apart by usage text.
    if (other->GetRuntimeClass() != GetRuntimeClass() || other->GetResource() != GetResource())
        return false;
    CString mine;
    CString theirs;
    GetUsage(mine);
    other->GetUsage(theirs);
    // Users with equal descriptions that share a resource look the same here, which is why several
    // derived rows also compare their owner, spread or index.
    return mine == theirs;
}

bool WebResourceListItem::IsSameAs(const WebResourceListItem* other) const
{
    return IsSameBase(other);
}

void WebResourceListItem::GetName(CString& name) const
{
    const VorelGDI::DocResource* resource = GetResource();
    name = resource ? VCFileName::GetFileTitle(resource->GetFileName()) : CString();
}

bool WebResourceListItem::GetFileSize(qint64& size) const
{
    size = 0;
    const VorelGDI::DocResource* resource = GetResource();
    if (!resource)
        return false;
    // A linked, loaded resource reports success even if the size ends up 0, as QFileInfo gives 0
    // for a file that does not exist. Embedded or unloaded resources need a positive data size
    // instead.
    if (!resource->IsEmbedded() && resource->IsLoaded()) {
        // A linked file's bytes stay on disk: its size is the file's.
        size = resource->GetDataSize();
        if (size == 0)
            size = QFileInfo(resource->GetFileName().ToQString()).size();
        return true;
    }
    if (resource->GetDataSize() > 0) {
        size = resource->GetDataSize();
        return true;
    }
    return false;
}

// An embedded resource is judged by its data alone and a linked one by its file. A file that has
// gone gets a different text depending on whether the resource had been loaded before.
CString WebResourceListItem::StatusOf(const VorelGDI::DocResource& resource)
{
    if (resource.IsEmbedded())
        return LoadResString(resource.GetDataSize() <= 0 ? IdsStatusMissing : IdsStatusOk);
    const bool exists = VCFileName::Exists(resource.GetFileName());
    if (resource.IsLoaded()) {
        if (!exists)
            return LoadResString(IdsStatusMissingSinceLoaded);
        qint64 time = 0;
        VCFileName::GetModificationTime(resource.GetFileName(), time);
        // Compares for difference, not for newer: with a stored stamp of 200, a file put back with
        // time 150 also counts as modified.
        return LoadResString(time != resource.GetTimeStamp() ? IdsStatusModifiedExternally : IdsStatusOk);
    }
    return LoadResString(exists ? IdsStatusOk : IdsStatusMissing);
}

void WebResourceListItem::GetStatus(CString& status) const
{
    const VorelGDI::DocResource* resource = GetResource();
    status = resource ? StatusOf(*resource) : CString();
}

bool WebResourceListItem::GetMemorySize(qint64& size) const
{
    auto* bitmap = dynamic_cast<VorelGDI::BitmapResource*>(GetResource());
    const Kernel::CPtr<VorelGDI::CBitmap> picture = bitmap ? bitmap->GetBitmap(true) : nullptr;
    if (!picture)
        return false;
    // Rows are rounded up to whole bytes before multiplying by the height: 10 pixels at 1 bit give
    // (10 + 7) / 8 = 2 bytes, so 5 rows take 10 bytes. The qint64 cast comes first so that the
    // product cannot overflow int. On failure size is left untouched, so callers must check the
    // result.
    size = (qint64(picture->GetWidth()) * picture->GetBitsPerPixel() + 7) / 8 * picture->GetHeight();
    return true;
}

bool WebResourceListItem::GetNativeSize(int& width, int& height) const
{
    width = height = 0;
    auto* bitmap = dynamic_cast<VorelGDI::BitmapResource*>(GetResource());
    const Kernel::CPtr<VorelGDI::CBitmap> picture = bitmap ? bitmap->GetBitmap(true) : nullptr;
    if (!picture)
        return false;
    width = picture->GetWidth();
    height = picture->GetHeight();
    return true;
}

bool WebResourceListItem::GetPlacedSize(int& width, int& height) const
{
    width = height = 0;
    return false;
}

bool WebResourceListItem::CanDisplay() const
{
    return m_pEditAction && GetSpread();
}

void WebResourceListItem::Display(IDornelView* view) const
{
    if (!view || !CanDisplay())
        return;
    Spread* spread = GetSpread();
    // If the spread is not among those shown, the current one stays, yet the object is still
    // selected below.
    for (int i = 0; i < view->GetShownSpreadCount(); ++i)
        if (view->GetShownSpread(i) == spread) {
            view->SetCurrentSpreadIndex(i);
            break;
        }
    if (DrawObject* object = GetDisplayObject())
        view->SelectObject(object, true);
}

bool WebResourceListItem::CanEdit() const
{
    return m_pEditAction && m_pEditAction->CanEditResource();
}

bool WebResourceListItem::IsLinked() const
{
    const VorelGDI::DocResource* resource = GetResource();
    return resource && !resource->IsEmbedded();
}

Spread* WebResourceListItem::SpreadOf(const DrawObject* object)
{
    if (!object)
        return nullptr;
    // The cast gives null when the object is on no spread or on something that is not a Spread.
    return dynamic_cast<Spread*>(const_cast<DrawObject*>(object)->GetSpread());
}

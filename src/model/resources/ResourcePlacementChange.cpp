/*
 * Makes the resource that replaces an old one and registers it with the ResourceManager; putting
 * it into a list is left to the caller. Every maker returns null before its AddResource call when
 * a step fails. GetSource stands apart: it only compares the file on disk with the time stamp the
 * resource keeps.
 */
#include "model/resources/ResourcePlacementChange.h"

#include <QFileInfo>

#include "model/resources/ResourceManager.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/BitmapResource.h"

ResourcePlacementChange::Source ResourcePlacementChange::GetSource(const VorelGDI::DocResource& resource)
{
    const CString file = resource.GetFileName();
    // A bare name without a folder counts as missing, without the disk being asked.
    if (VCFileName::GetFolder(file).IsEmpty() || !VCFileName::Exists(file))
        return Source::Missing;
    qint64 stamp = 0;
    VCFileName::GetModificationTime(file, stamp);
    // The times are tested for equality, not order, so a file replaced by an older one also counts
    // as changed.
    return stamp == resource.GetTimeStamp() ? Source::Unchanged : Source::Changed;
}

Kernel::CPtr<VorelGDI::DocResource> ResourcePlacementChange::MakeEmbedded(ResourceManager& resources,
                                                                        VorelGDI::DocResource& resource)
{
    if (!resource.ValidateLink(false))
        return nullptr;
    Kernel::CPtr<VorelGDI::DocResource> embedded =
        resources.FindOrImportResource(resource.GetFileName(), true, resource.GetRuntimeClass());
    if (!embedded)
        return nullptr;
    // Set on a resource the manager found as well as on one it just imported.
    embedded->SetEmbedding(true);
    resources.AddResource(embedded.get());
    return embedded;
}

Kernel::CPtr<VorelGDI::DocResource> ResourcePlacementChange::MakeLinked(ResourceManager& resources,
                                                                      const VorelGDI::DocResource& resource,
                                                                      const CString& file)
{
    Kernel::CPtr<VorelGDI::DocResource> linked = resources.FindOrImportResource(file, false, resource.GetRuntimeClass());
    if (!linked)
        return nullptr;
    // Only an empty filter is filled in, so a resource that already has one keeps it.
    if (linked->GetImportFilter().IsEmpty())
        linked->SetImportFilter(resource.GetImportFilter());
    linked->SetEmbedding(false);
    resources.AddResource(linked.get());
    return linked;
}

Kernel::CPtr<VorelGDI::DocResource> ResourcePlacementChange::MakeUpdated(ResourceManager& resources,
                                                                       VorelGDI::DocResource& resource)
{
    // Another resource of the file as it now stands serves; else a copy
    // reads the file, and only a copy that read it joins the document.
    Kernel::CPtr<VorelGDI::DocResource> fresh(
        resources.FindLinkedResource(resource.GetFileName(), resource.GetRuntimeClass()));
    // The search can return the very resource being updated, which still holds the old contents;
    // dropping it leads to the clone below.
    if (fresh.get() == &resource)
        fresh = nullptr;
    if (!fresh) {
        Kernel::CPtr<VorelGDI::DocResource> clone(resource.Clone());
        // The update runs on the clone, which its counted pointer discards when reading fails.
        if (!clone->UpdateLinked(nullptr))
            return nullptr;
        fresh = clone;
    }
    resources.AddResource(fresh.get());
    return fresh;
}

Kernel::CPtr<VorelGDI::BitmapResource> ResourcePlacementChange::MakeResampled(
    ResourceManager& resources, const VorelGDI::BitmapResource& old, const Kernel::CPtr<VorelGDI::CBitmap>& pixels)
{
    if (!pixels)
        return nullptr;
    Kernel::CPtr<VorelGDI::BitmapResource> fresh(new VorelGDI::BitmapResource);
    fresh->Attach(pixels, true);
    const CString file = old.GetFileName();
    // completeBaseName cuts at the last dot only, so photo.v2.jpg gives photo.v2 as the base for
    // the new name.
    const CString base = VCFileName::GetFolder(file) + CString(QFileInfo(file.ToQString()).completeBaseName());
    CString name;
    int counter = 0;
    // The word picture stands in when the old resource yields neither a folder nor a name.
    resources.MakeUniqueFileName(name, base.IsEmpty() ? CString(u"picture") : base, counter, CString(u"png"));
    fresh->SetFileName(name);
    resources.AddResource(fresh.get());
    return fresh;
}

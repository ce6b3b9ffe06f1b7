#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class ResourceManager;

namespace VorelGDI {
class BitmapResource;
class CBitmap;
class DocResource;
} // namespace VorelGDI

// The resource that takes an old one's place when a list of resources
// makes it linked or embedded, updates it from its file or gives it
// resampled pixels. The Resources page and the site manager's resource
// list ask their own questions, then both take the new resource from here
// and put it in the old one's place in their own undo step. Each new
// resource is one the document holds already when it can be (the same file,
// linked or embedded alike), and is in the document's resources.
class ResourcePlacementChange
{
public:
    // A linked file, or the file an embedded resource was read from, as it
    // stands against the time the resource keeps.
    enum class Source
    {
        Unchanged,
        Changed,
        Missing,
    };
    static Source GetSource(const VorelGDI::DocResource& resource);

    // The resource's file read in and embedded; null when the file is
    // missing or cannot be read.
    static Kernel::CPtr<VorelGDI::DocResource> MakeEmbedded(ResourceManager& resources,
                                                           VorelGDI::DocResource& resource);
    // A link to the file (the resource's own, or a copy saved of it),
    // keeping the resource's import filter; null when it cannot be read.
    static Kernel::CPtr<VorelGDI::DocResource> MakeLinked(ResourceManager& resources,
                                                         const VorelGDI::DocResource& resource, const CString& file);
    // The linked file read again; null when that fails. The old resource
    // is left as it was, so Undo can give it back.
    static Kernel::CPtr<VorelGDI::DocResource> MakeUpdated(ResourceManager& resources,
                                                          VorelGDI::DocResource& resource);
    // An embedded picture of the pixels, named after the old one's file in
    // its folder with a counter, kept as PNG; null without pixels.
    static Kernel::CPtr<VorelGDI::BitmapResource> MakeResampled(ResourceManager& resources,
                                                               const VorelGDI::BitmapResource& old,
                                                               const Kernel::CPtr<VorelGDI::CBitmap>& pixels);
};

// Document resources of every kind: an even first byte reads resource
// references from the archive form (several, as a document's users store
// them), an odd one a resource from the property form.

#include "FuzzSupport.h"

#include <memory>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CArchive.h"

namespace {

constexpr int kMaxReferences = 4;

// What was read, used as the program uses it: copied, compared, measured,
// previewed and stored. Only held bytes are decoded: a linked name from the
// input may name any file on this machine.
void Use(VorelGDI::DocResource& resource)
{
    const Kernel::CPtr<VorelGDI::DocResource> copy(resource.Clone());
    (void)(*copy == resource);
    (void)resource.GetPreferredFileExtension();
    if (resource.IsEmbedded()) {
        if (auto* eps = dynamic_cast<VorelGDI::EPSResource*>(&resource)) {
            eps->LoadResource(nullptr);
            eps->GetPreview();
        } else if (auto* metafile = dynamic_cast<VorelGDI::MetafileResource*>(&resource)) {
            metafile->GetBBox();
        } else if (auto* own = dynamic_cast<VorelGDI::SMetaFileResource*>(&resource)) {
            own->GetMetafile();
        }
    }
    Fuzz::StoreArchive(&resource);
    Fuzz::StoreProperties(resource);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    if (input.selector % 2 == 0) {
        Kernel::CPtr<VorelGDI::DocResource> read[kMaxReferences];
        Fuzz::Accepted([&] {
            Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) {
                for (int i = 0; i < kMaxReferences && (i == 0 || ar.GetRemaining() > 0); ++i)
                    ar >> read[i];
            });
        });
        for (const auto& resource : read)
            if (resource)
                Use(*resource);
        return 0;
    }
    IPropHandler* handler = nullptr;
    Fuzz::Accepted([&] {
        Fuzz::ReadProperties(input.bytes, [&](VCClassProperty& root) {
            if (!root.TakeObject(handler, RUNTIME_CLASS(VorelGDI::DocResource))) {
                handler = nullptr;
                Fuzz::NoteRefusal("no object taken");
            }
        });
    });
    auto* resource = dynamic_cast<VorelGDI::DocResource*>(handler);
    if (handler && !resource) {
        Fuzz::Release(handler);
        return 0;
    }
    const Kernel::CPtr<VorelGDI::DocResource> held(resource);
    if (held)
        Use(*held);
    return 0;
}

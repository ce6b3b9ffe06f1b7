// The resource store's readers: the first byte picks the form. Archives are
// read with a real document attached, so that resources are merged into its
// store as a document being opened merges them: 0 file resources by
// reference, 1 a file-resource list, 2 a resource output pair list, 3 the
// store's own list, 4 a colour scheme, 5 a page background; property XML,
// read in a pass over the document: 6 a colour scheme, 7 a background.

#include "FuzzSupport.h"

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/resources/FileResource.h"
#include "model/resources/FileResourceList.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/settings/WebBackgroundInfo.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CArchive.h"

namespace {

constexpr int kMaxReferences = 4;
constexpr int kForms = 8;

// Everything the store holds after reading is compared and stored again,
// as saving the document would. Nothing linked is opened: a name from the
// input may name any file on this machine.
void UseStore(DornelDoc& document)
{
    ResourceManager& store = *document.GetResourceManager();
    for (int i = 0; i < store.GetCount(); ++i) {
        VorelGDI::DocResource* resource = store.GetAt(i);
        (void)store.FindEqualResource(static_cast<const VorelGDI::DocResource*>(resource));
        (void)resource->GetPreferredFileExtension();
        Fuzz::StoreArchive(resource);
        Fuzz::StoreProperties(*resource);
    }
    CString name;
    int counter = 0;
    store.MakeUniqueFileName(name, u"Image", counter, CString(u"png"));
    store.SetLoading(false);
}

template <typename T> void ReadTaken(const QByteArray& bytes, DornelDoc& document)
{
    IPropHandler* handler = nullptr;
    Fuzz::Accepted([&] {
        Fuzz::ReadProperties(
            bytes,
            [&](VCClassProperty& root) {
                if (!root.TakeObject(handler, RUNTIME_CLASS(T))) {
                    handler = nullptr;
                    Fuzz::NoteRefusal("no object taken");
                }
            },
            &document);
    });
    if (!handler)
        return;
    if (auto* read = dynamic_cast<T*>(handler))
        Fuzz::StoreProperties(*read, &document);
    Fuzz::Release(handler);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    DornelDoc document;
    const auto read = [&](const std::function<void(CArchive&)>& reader) {
        return Fuzz::Accepted([&] { Fuzz::ReadArchive(input.bytes, reader, &document); });
    };
    switch (input.selector % kForms) {
    case 0: {
        Kernel::CPtr<VorelGDI::DocResource> resources[kMaxReferences];
        read([&](CArchive& ar) {
            for (int i = 0; i < kMaxReferences && (i == 0 || ar.GetRemaining() > 0); ++i)
                ReadResourceRef(ar, resources[i], RUNTIME_CLASS(FileResource));
        });
        break;
    }
    case 1: {
        FileResourceList list;
        if (read([&](CArchive& ar) { list.Serialize(ar); }))
            Fuzz::StoreArchive([&](CArchive& ar) { list.Serialize(ar); }, &document);
        break;
    }
    case 2: {
        ResourceOutputPairList pairs;
        if (read([&](CArchive& ar) { pairs.Serialize(ar); }))
            Fuzz::StoreArchive([&](CArchive& ar) { pairs.Serialize(ar); }, &document);
        break;
    }
    case 3:
        read([&](CArchive& ar) {
            document.GetResourceManager()->Serialize(ar);
            document.GetResourceManager()->MapObjects(ar);
        });
        break;
    case 4:
    case 5: {
        // Stored as the objects they are, by class name.
        CObject* object = nullptr;
        const CRuntimeClass* cls = input.selector % kForms == 4 ? RUNTIME_CLASS(ColourScheme)
                                                                 : RUNTIME_CLASS(WebBackgroundInfo);
        read([&](CArchive& ar) { object = ar.ReadObject(cls); });
        if (object) {
            Fuzz::StoreArchive(object, &document);
            Fuzz::Release(object);
        }
        break;
    }
    case 6:
        ReadTaken<ColourScheme>(input.bytes, document);
        break;
    default:
        ReadTaken<WebBackgroundInfo>(input.bytes, document);
        break;
    }
    UseStore(document);
    return 0;
}

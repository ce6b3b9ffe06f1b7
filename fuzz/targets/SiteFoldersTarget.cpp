// The site's folder tree, by the first byte: 0 from the archive form, 1 from
// property XML. Folder names become parts of output paths.

#include "FuzzSupport.h"

#include <memory>

#include "model/webinfo/WebSiteDirectory.h"
#include "platform/mfc/CArchive.h"

namespace {

// What was read, used as the export uses folders: every path made, every
// folder found again from the root by its path, and the tree stored.
void Use(WebSiteDirectory& root)
{
    std::vector<WebSiteDirectory*> pending{&root};
    while (!pending.empty()) {
        WebSiteDirectory* folder = pending.back();
        pending.pop_back();
        (void)folder->GetPath();
        (void)root.FindByPath(folder->GetWebPath());
        (void)folder->FindChild(folder->GetName());
        for (WebSiteDirectory* child : folder->GetChildren())
            pending.push_back(child);
    }
    Fuzz::StoreArchive(&root);
    Fuzz::StoreProperties(root);
}

void FromArchive(const QByteArray& bytes)
{
    std::unique_ptr<WebSiteDirectory> read;
    if (Fuzz::Accepted([&] {
            Fuzz::ReadArchive(bytes, [&](CArchive& ar) {
                read.reset(static_cast<WebSiteDirectory*>(ar.ReadObject(RUNTIME_CLASS(WebSiteDirectory))));
            });
        }) && read)
        Use(*read);
}

void FromProperties(const QByteArray& bytes)
{
    if (auto read = Fuzz::TakeFromProperties<WebSiteDirectory>(bytes))
        Use(*read);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    if (input.selector % 2 == 0)
        FromArchive(input.bytes);
    else
        FromProperties(input.bytes);
    return 0;
}

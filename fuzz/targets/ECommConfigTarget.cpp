// A site's e-commerce configuration (ECommConfigInfo) with its saved sets,
// by the first byte: even from the archive form, odd from property XML.
// What is accepted is copied, compared, asked whether each cart is
// configured, and stored again in both forms.

#include "FuzzSupport.h"

#include <memory>

#include "model/links/ECommConfigInfo.h"
#include "platform/mfc/CArchive.h"

namespace {

void Use(ECommConfigInfo& config)
{
    ECommConfigInfo copy(config);
    (void)copy.IsEqual(config);
    for (int provider = 0; provider <= 4; ++provider)
        (void)copy.IsProviderConfigured(provider);
    for (const ECommOptionInfo& option : copy.m_OptionMemory.GetSets()) {
        (void)option.GetTypeDescription();
        (void)option.GetValueDescription();
    }
    Fuzz::StoreArchive(&config);
    Fuzz::StoreProperties(config);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    if (input.selector % 2 == 0) {
        std::unique_ptr<ECommConfigInfo> read;
        if (Fuzz::Accepted([&] {
                Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) {
                    read.reset(static_cast<ECommConfigInfo*>(ar.ReadObject(RUNTIME_CLASS(ECommConfigInfo))));
                });
            }) && read)
            Use(*read);
    } else if (auto read = Fuzz::TakeFromProperties<ECommConfigInfo>(input.bytes)) {
        Use(*read);
    }
    return 0;
}

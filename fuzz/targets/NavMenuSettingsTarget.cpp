// The look of navigation-bar pop-up menus (WebNavMenuProperties), by the
// first byte: even from the archive form (every schema), odd from property
// XML. What is accepted is copied, asked for its font, and stored again in
// both forms.

#include "FuzzSupport.h"

#include <memory>

#include "platform/common/VCUnit.h"
#include "platform/mfc/CArchive.h"
#include "web/export/navbars/WebNavMenuProperties.h"

namespace {

void Use(WebNavMenuProperties& menu)
{
    WebNavMenuProperties copy(menu);
    (void)copy.GetFontName();
    (void)copy.GetFontSize(VCUnit::Points);
    for (int i = 0; i < WebNavMenuProperties::ColourCount; ++i)
        (void)copy.GetColour(WebNavMenuProperties::Colour(i));
    Fuzz::StoreArchive(&menu);
    Fuzz::StoreProperties(menu);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    if (input.selector % 2 == 0) {
        std::unique_ptr<WebNavMenuProperties> read;
        if (Fuzz::Accepted([&] {
                Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) {
                    read.reset(static_cast<WebNavMenuProperties*>(ar.ReadObject(RUNTIME_CLASS(WebNavMenuProperties))));
                });
            }) && read)
            Use(*read);
    } else if (auto read = Fuzz::TakeFromProperties<WebNavMenuProperties>(input.bytes)) {
        Use(*read);
    }
    return 0;
}

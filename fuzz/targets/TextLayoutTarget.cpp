// Text layouts with their columns and wrap shapes, as a text frame stores
// them. The selector picks the form: even the archive form, odd the
// property form. What was read is stored again in both forms.

#include "FuzzSupport.h"

#include "platform/common/properties/VCClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/layout/CLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    Kernel::CPtr<Story::CLayout> layout(new Story::CLayout);
    bool read = false;
    if (input.selector % 2 == 0) {
        read = Fuzz::Accepted([&] { Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) { layout->Serialize(ar); }); });
    } else {
        Fuzz::Accepted([&] {
            Fuzz::ReadProperties(input.bytes, [&](VCClassProperty& node) { read = layout->SetProperties(&node); });
        });
    }
    if (read) {
        Fuzz::StoreArchive([&](CArchive& ar) { layout->Serialize(ar); });
        Fuzz::StoreProperties([&](VCClassProperty& node) { layout->GetProperties(&node); });
    } else {
        Fuzz::NoteRefusal("the layout was not read");
    }
    return 0;
}

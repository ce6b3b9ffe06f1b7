// Bitmaps, fills and gradients of the graphics layer. The selector picks
// the class and the form: 0 bitmap, 1 fill, 2 gradient in the archive
// form; 3, 4, 5 the same in the property form.

#include "FuzzSupport.h"

#include <memory>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/CGradient.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CArchive.h"

namespace {

const CRuntimeClass* Requested(int kind)
{
    switch (kind) {
    case 0:
        return RUNTIME_CLASS(VorelGDI::CLtBitmap);
    case 1:
        return RUNTIME_CLASS(VorelGDI::CFill);
    default:
        return RUNTIME_CLASS(Kernel::CGradient);
    }
}

// What was read, used as the program uses it: copied, compared, stored.
void Use(CObject* object)
{
    if (auto* fill = dynamic_cast<VorelGDI::CFill*>(object)) {
        std::unique_ptr<VorelGDI::CFill> copy(fill->Clone());
        (void)(*copy == *fill);
    } else if (auto* gradient = dynamic_cast<Kernel::CGradient*>(object)) {
        std::unique_ptr<Kernel::CGradient> copy(gradient->Clone());
        (void)(*copy == *gradient);
        Fuzz::StoreArchive([&](CArchive& ar) { Kernel::CGradient::WriteInline(ar, gradient); });
    }
    Fuzz::StoreBothForms(object);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    const int kind = input.selector % 6;
    CObject* object = nullptr;
    if (kind == 2) {
        Fuzz::Accepted([&] {
            Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) { object = Kernel::CGradient::ReadInline(ar); });
        });
    } else {
        object = Fuzz::ReadObjectOfClass(input.bytes, Requested(kind % 3), kind >= 3);
    }
    if (object)
        Use(object);
    Fuzz::Release(object);
    return 0;
}

// Page hints, ruler guides and layers with their settings. The selector
// picks the class and the form: 0 page hint, 1 guides, 2 layer in the
// archive form; 3, 4, 5 the same in the property form.

#include "FuzzSupport.h"

#include <memory>

#include <QImage>

#include "model/CPageHint.h"
#include "model/Guides.h"
#include "model/Layer.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CArchive.h"

namespace {

const CRuntimeClass* Requested(int kind)
{
    switch (kind) {
    case 0:
        return RUNTIME_CLASS(CPageHint);
    case 1:
        return RUNTIME_CLASS(Guides);
    default:
        return RUNTIME_CLASS(Layer);
    }
}

// What was read, used as the program uses it: a hint is copied, laid out
// and drawn, a layer copied; everything is stored again.
void Use(CObject* object)
{
    if (auto* hint = dynamic_cast<CPageHint*>(object)) {
        std::unique_ptr<CPageHint> copy(hint->Clone(false));
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        VorelGDI::CRenderContextStack context(image, 96);
        copy->Draw(&context, nullptr);
        int part = 0;
        (void)copy->HitTest(copy->GetLocation(), nullptr, &part);
    } else if (auto* layer = dynamic_cast<Layer*>(object)) {
        std::unique_ptr<DrawObject> copy(layer->Clone());
    }
    Fuzz::StoreBothForms(object);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    const int kind = input.selector % 6;
    CObject* object = Fuzz::ReadObjectOfClass(input.bytes, Requested(kind % 3), kind >= 3);
    if (object)
        Use(object);
    Fuzz::Release(object);
    return 0;
}

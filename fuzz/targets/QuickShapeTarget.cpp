// Quick shapes. The selector picks the form: even the archive form, odd the
// property form.

#include "FuzzSupport.h"

#include <memory>

#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DOutline.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/mfc/CArchive.h"

namespace {

// What was read, used as the quick-shape object uses it: cloned, measured
// and outlined in a few boxes, its radii locked and unlocked, and stored.
void Use(V2DQuickShape& shape)
{
    const std::unique_ptr<V2DQuickShape> clone(shape.Clone());
    (void)(*clone == shape);
    for (const CRect& rect : {CRect(0, 0, 72000, 36000), CRect(0, 0, 1, 1), CRect(0, 0, 0, 0)}) {
        V2DOutline outline;
        shape.GetOutline(outline, rect);
        V2DPolyCurve curves;
        shape.GetOutline(curves, rect);
        V2DArrayPoint ports;
        shape.GetConnectionPoints(ports, rect);
    }
    shape.SetLockRadii(!shape.GetLockRadii(), CRect(0, 0, 5000, 3000));
    Fuzz::StoreArchive(&shape);
    Fuzz::StoreProperties(shape);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    CObject* object = nullptr;
    if (input.selector % 2 == 0) {
        Fuzz::Accepted([&] {
            Fuzz::ReadArchive(input.bytes,
                              [&](CArchive& ar) { object = ar.ReadNewObject(RUNTIME_CLASS(V2DQuickShape)); });
        });
    } else {
        object = Fuzz::TakeObject(input.bytes, RUNTIME_CLASS(V2DQuickShape));
    }
    if (auto* shape = dynamic_cast<V2DQuickShape*>(object))
        Use(*shape);
    Fuzz::Release(object);
    return 0;
}

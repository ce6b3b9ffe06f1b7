// Picture borders and the metafiles they hold. The selector picks the class
// and the form: 0 border, 1 metafile in the archive form; 2 border,
// 3 metafile in the property form; taken modulo 4.

#include "FuzzSupport.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <limits>
#include <memory>

#include "model/Border.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/mfc/CArchive.h"

namespace {

enum Kind
{
    BorderArchive,
    MetafileArchive,
    BorderProperties,
    MetafileProperties
};

// Small enough that drawing costs little whatever the input asks.
constexpr int kDrawSide = 48;

LONG Clamped(long long value)
{
    return static_cast<LONG>(
        std::clamp<long long>(value, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

void Use(VorelGDI::CGDIMetafile& metafile)
{
    const std::unique_ptr<VorelGDI::CGDIMetafile> copy(metafile.Clone());
    (void)copy->HasContent();
    (void)metafile.GetFrame();
    (void)metafile.GetUnitsPerInch();
    QImage target(kDrawSide, kDrawSide, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    {
        QPainter painter(&target);
        metafile.Play(painter, QRectF(0, 0, kDrawSide, kDrawSide));
        // Reversed edges mirror it.
        metafile.Play(painter, QRectF(kDrawSide, kDrawSide, -kDrawSide / 2, -kDrawSide));
    }
    Fuzz::StoreArchive(&metafile);
    Fuzz::StoreProperties(metafile);
}

// What was read, used as a drawable uses its border: copied, compared,
// measured, drawn around a box a few widths wide, and stored.
void Use(Border& border)
{
    const std::unique_ptr<Border> clone(border.Clone());
    (void)clone->IsEqual(border);
    Border assigned;
    assigned = border;
    (void)border.IsVisible();
    (void)border.HasPieces();
    const long long width = border.GetWidth();
    const RECT box{0, 0, Clamped(5 * width), Clamped(4 * width)};
    for (bool outward : {true, false}) {
        RECT bounds = box;
        border.GetBounds(bounds, outward);
    }
    VorelGDI::CBitmapRC rc(kDrawSide, kDrawSide, 32, true);
    border.Render(rc, box);
    Fuzz::StoreArchive(&border);
    Fuzz::StoreProperties(border);
}

const CRuntimeClass* Requested(int kind)
{
    return kind == BorderArchive || kind == BorderProperties ? RUNTIME_CLASS(Border)
                                                             : RUNTIME_CLASS(VorelGDI::CGDIMetafile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    const int kind = input.selector % 4;
    CObject* object = nullptr;
    if (kind == BorderArchive) {
        Fuzz::Accepted([&] {
            Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) { object = ar.ReadNewObject(Requested(kind)); });
        });
    } else if (kind == MetafileArchive) {
        Fuzz::Accepted([&] {
            Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) {
                VorelGDI::CGDIMetafile* metafile = nullptr;
                ar >> metafile;
                object = metafile;
            });
        });
    } else {
        object = Fuzz::TakeObject(input.bytes, Requested(kind));
    }
    if (auto* border = dynamic_cast<Border*>(object))
        Use(*border);
    else if (auto* metafile = dynamic_cast<VorelGDI::CGDIMetafile*>(object))
        Use(*metafile);
    Fuzz::Release(object);
    return 0;
}

/*
 * Supplies what the parameter sets share: comparison, a version byte ahead of the fields, and a
 * way to run the set's filter on an image. Derived sets provide the fields, the value comparison
 * and the filter.
 */
#include "platform/raster/CFilterParams.h"

#include <memory>

#include <QImage>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CEffectFilter.h"

IMPLEMENT_DYNAMIC(CFilterParams, VCObject)

namespace {
constexpr BYTE kParamsVersion = 1;
}

void CFilterParams::Transform(const V2DLtGeneral& transform)
{
    (void)transform;
}

bool CFilterParams::operator==(const CFilterParams& other) const
{
    // The class check comes before IsEqual because implementations cast the other set to their own
    // class.
    return this == &other || (GetRuntimeClass() == other.GetRuntimeClass() && IsEqual(other));
}

void CFilterParams::AdjustImage(QImage& image) const
{
    VorelGDI::CLtBitmap bitmap(image);
    const std::unique_ptr<CEffectFilter> filter(CreateFilter());
    // The image is replaced only when a filter exists and answers 0; otherwise this function
    // assigns nothing to it.
    if (filter && filter->Apply(bitmap) == 0)
        image = bitmap.GetImage().convertToFormat(QImage::Format_ARGB32);
}

void CFilterParams::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kParamsVersion;
    } else {
        BYTE version = 0;
        ar >> version;
        // The version is checked before any field is read, so an unknown layout is not taken for
        // this one.
        if (version != kParamsVersion)
            throw CArchiveException(CArchiveException::badSchema);
    }
    SerializeFields(ar);
}

CArchive& operator>>(CArchive& ar, CFilterParams*& params)
{
    params = static_cast<CFilterParams*>(ar.ReadNewObject(RUNTIME_CLASS(CFilterParams)));
    return ar;
}

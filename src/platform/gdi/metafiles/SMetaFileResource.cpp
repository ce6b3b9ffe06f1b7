/*
 * Manages a picture in the program's metafile format, along with the WMF preview that a wrapped
 * EPS may carry and a bitmap rendering of either. The content and the preview are decoded
 * separately, each on first request, and a fresh load of the content discards the preview taken
 * from the old one. Both load paths end in TakeLoaded, which keeps the bounds, the preview and the
 * loaded flag consistent with the content. Code that needs bounds matching the content must
 * therefore ask for the metafile first.
 */
#include "platform/gdi/metafiles/SMetaFileResource.h"

#include "platform/kernel/AttributeTable.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/metafiles/EpsFile.h"
#include "platform/gdi/metafiles/SMetaFile.h"
#include "platform/kernel/PropertyExchange.h"

#include <algorithm>
#include <cmath>

namespace VorelGDI {

IMPLEMENT_SERIAL(SMetaFileResource, DocResource, 1)

const AttributeTable<SMetaFileResource>& SMetaFileResource::GetAttributeTable()
{
    static const AttributeTable<SMetaFileResource> table(RUNTIME_CLASS(SMetaFileResource), &BoundedResource::GetAttributeTable());
    return table;
}

namespace {


} // namespace

SMetaFileResource::SMetaFileResource(CGDIResourceManager* manager)
    : BoundedResource(manager)
{
}

SMetaFileResource::SMetaFileResource(const SMetaFileResource& other)
    : BoundedResource(other)
    , m_content(other.m_content)
    , m_preview(other.m_preview)
{
    SetLoaded(m_content.Get() != nullptr);
}

SMetaFileResource::~SMetaFileResource() = default;

SMetaFileResource& SMetaFileResource::operator=(const DocResource& other)
{
    DocResource::operator=(other);
    if (const auto* metafile = dynamic_cast<const SMetaFileResource*>(&other); metafile && metafile != this) {
        // The assignment above is DocResource's, called directly, so the bounds are copied here
        // along with both decoded pictures.
        m_bbox = metafile->m_bbox;
        m_content = metafile->m_content;
        m_preview = metafile->m_preview;
        SetLoaded(m_content.Get() != nullptr);
    }
    return *this;
}

DocResource* SMetaFileResource::Clone() const
{
    return new SMetaFileResource(*this);
}

CGDIMetafile* SMetaFileResource::GetMetafile()
{
    return m_content.GetLoaded(*this);
}

SMetaFile* SMetaFileResource::GetSMetafile()
{
    // The cast gives null both when nothing could be decoded and when the content is another kind
    // of picture; the EPS getters turn either case into false or 0.
    return dynamic_cast<SMetaFile*>(GetMetafile());
}

bool SMetaFileResource::HoldsEPS()
{
    const SMetaFile* metafile = GetSMetafile();
    return metafile && metafile->HoldsEPS();
}

quint32 SMetaFileResource::GetPostScriptOffset()
{
    const SMetaFile* metafile = GetSMetafile();
    return metafile ? metafile->GetPostScriptOffset() : 0;
}

quint32 SMetaFileResource::GetPostScriptLength()
{
    const SMetaFile* metafile = GetSMetafile();
    return metafile ? metafile->GetPostScriptLength() : 0;
}

CGDIMetafile* SMetaFileResource::GetPreviewMetafile()
{
    // Tests whether decoding was tried, not whether it succeeded, so a preview that failed to
    // decode is not attempted again on each call.
    if (!m_preview.WasTried()) {
        EpsFile parts;
        const SMetaFile* metafile = GetSMetafile();
        if (metafile && metafile->HoldsEPS() && EpsFile::Split(metafile->GetEPS(), parts) &&
            !parts.metafile.isEmpty())
            m_preview.LoadFromBytes(parts.metafile, CString(u"wmf"));
        else
            m_preview.LoadFromBytes(QByteArray(), CString());
    }
    return m_preview.Get();
}

Kernel::CPtr<CLtBitmap> SMetaFileResource::GetPreviewImage(int dpi)
{
    // Fetched before m_bbox is read, since decoding can replace the bounds.
    const CGDIMetafile* content = GetMetafile();
    // A wrapped EPS without vectors of its own shows its WMF preview.
    const CGDIMetafile* metafile = content && !content->GetDisplayList() ? GetPreviewMetafile() : content;
    if (!metafile || !metafile->HasContent() || m_bbox.Width() == 0 || m_bbox.Height() == 0)
        return nullptr;
    // Bounds may run right to left or bottom to top, so the absolute extent is used here and again
    // for the target rectangle.
    const double inchesWide = std::abs(double(m_bbox.Width())) / CRenderContextStack::UnitsPerInch;
    const double inchesHigh = std::abs(double(m_bbox.Height())) / CRenderContextStack::UnitsPerInch;
    const auto pixelsAt = [&](int resolution) {
        // Part pixels round up and a side is at least 1, so a hairline picture still gets a
        // bitmap. The sizes stay doubles until they have passed fits, as a huge picture could
        // overflow an int.
        return QSizeF(std::max(1.0, std::ceil(inchesWide * resolution)), std::max(1.0, std::ceil(inchesHigh * resolution)));
    };
    const auto fits = [](const QSizeF& size) {
        return size.width() <= CLtBitmap::MaxSide && size.height() <= CLtBitmap::MaxSide &&
               size.width() * size.height() <= double(MaxPreviewPixels);
    };
    int resolution = dpi >= 1 ? dpi : DefaultPreviewDpi;
    QSizeF size = pixelsAt(resolution);
    if (!fits(size)) {
        // A resolution that keeps the preview within the bounds.
        const double shrink = std::min({std::sqrt(double(MaxPreviewPixels) / (size.width() * size.height())),
                                        CLtBitmap::MaxSide / size.width(), CLtBitmap::MaxSide / size.height()});
        // Area shrinks with the square of the resolution, hence the square root. A picture of 100
        // by 100 inches at 96 dpi needs 9600 x 9600 pixels; the factor is 4096 / 9600, giving
        // 40.96, floored to 40, and 4000 x 4000 is within the pixel limit. MaxSide may force a
        // smaller factor.
        resolution = int(std::floor(resolution * shrink));
        size = pixelsAt(resolution);
    }
    // Checked again because rounding up and the one-pixel minimum can keep a side larger than the
    // factor assumed, and because a vast picture can floor to a resolution of 0.
    if (resolution < 1 || !fits(size))
        return nullptr;
    const int width = int(size.width()), height = int(size.height());
    CBitmapRC rc(width, height, 32, true, resolution);
    // The target starts at 0,0 wherever the bounds lie in the document, and is given in document
    // units, not pixels.
    rc.PlayMetaFile(*metafile, RECT{0, 0, std::abs(m_bbox.Width()), std::abs(m_bbox.Height())});
    Kernel::CPtr<CLtBitmap> preview(new CLtBitmap(rc.GetBitmap()->GetImage()));
    // Records the resolution really used, which can be lower than the one asked for.
    preview->SetResolution(resolution, resolution);
    return preview;
}

void SMetaFileResource::ReloadForRC(int, int, bool)
{
    GetMetafile();
}

// The old preview goes whether or not the load succeeded, but the bounds change only on success,
// so a picture that fails to decode keeps its stored size.
bool SMetaFileResource::TakeLoaded(bool loaded)
{
    m_preview.Free();
    if (loaded)
        m_bbox = m_content.GetBounds();
    SetLoaded(loaded);
    return loaded;
}

bool SMetaFileResource::LoadResource(const tagImportInfo*)
{
    return TakeLoaded(m_content.LoadFrom(*this));
}

void SMetaFileResource::FreeResource()
{
    // m_bbox is left as it is, so the picture can still be measured after its content is freed.
    m_content.Free();
    m_preview.Free();
    DocResource::FreeResource();
}

bool SMetaFileResource::LoadResourceFromBuffer(const void* buffer, qint64 size, const tagImportInfo*)
{
    return TakeLoaded(m_content.LoadFromBuffer(buffer, size, GetPreferredFileExtension()));
}

bool SMetaFileResource::operator==(const DocResource& other) const
{
    if (!DocResource::operator==(other))
        return false;
    const auto* metafile = dynamic_cast<const SMetaFileResource*>(&other);
    // Compares the stored bounds without decoding either side; a resource of another class is
    // never equal.
    return metafile && m_bbox == metafile->m_bbox;
}

} // namespace VorelGDI

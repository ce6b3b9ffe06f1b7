/*
 * Holds a picture as its file bytes and as a bitmap decoded from them on first demand. GetBitmap
 * decodes and keeps the result, and DelayLoad and GetDisplayBitmap go through it. Attach works the
 * other way, taking a finished bitmap and, if asked, writing its pixels back as the bytes.
 */
#include "platform/gdi/BitmapResource.h"

#include <QBuffer>
#include <QImage>

#include "platform/gdi/CLtBitmap.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(BitmapResource, DocResource, 1)

BitmapResource::BitmapResource(CGDIResourceManager* manager)
    : DocResource(manager)
{
}

// The copy shares the decoded bitmap through its pointer; the pixels are not duplicated.
BitmapResource::BitmapResource(const BitmapResource& other)
    : DocResource(other)
    , m_originalSize(other.m_originalSize)
    , m_originalRes(other.m_originalRes)
    , m_bitmap(other.m_bitmap)
{
}

BitmapResource::~BitmapResource() = default;

BitmapResource& BitmapResource::operator=(const DocResource& other)
{
    DocResource::operator=(other);
    // A resource of another kind passes on just its base part, and the picture held here stays.
    if (const auto* bitmap = dynamic_cast<const BitmapResource*>(&other); bitmap && bitmap != this) {
        m_originalSize = bitmap->m_originalSize;
        m_originalRes = bitmap->m_originalRes;
        m_bitmap = bitmap->m_bitmap;
    }
    return *this;
}

DocResource* BitmapResource::Clone() const
{
    return new BitmapResource(*this);
}

Kernel::CPtr<CBitmap> BitmapResource::GetBitmap(bool load)
{
    // Undecodable bytes leave the pointer null, so the next call with load set tries again.
    if (!m_bitmap && load && HasOriginal()) {
        QImage image;
        if (image.loadFromData(GetResourceData()->GetBytes()))
            m_bitmap = new CLtBitmap(image);
    }
    return m_bitmap;
}

Kernel::CPtr<CBitmap> BitmapResource::GetDisplayBitmap()
{
    return GetBitmap(true);
}

void BitmapResource::Attach(Kernel::CPtr<CBitmap> bitmap, bool embed)
{
    m_bitmap = std::move(bitmap);
    SetLoaded(m_bitmap != nullptr);
    // Reads the member because the parameter has been moved from. For null or another kind of
    // bitmap, size, resolution and bytes stay as they were, even with embed set.
    if (const auto* pixels = dynamic_cast<const CLtBitmap*>(m_bitmap.get())) {
        m_originalSize = CSize(pixels->GetWidth(), pixels->GetHeight());
        m_originalRes = CSize(pixels->GetXResolution(), pixels->GetYResolution());
        if (embed) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            pixels->GetImage().save(&buffer, "PNG");
            SetEmbedding(true);
            SetResourceData(new Kernel::RefRawData(std::move(png)), CString(u"png"));
        }
    }
}

bool BitmapResource::Load(int, const CString&, const CString&)
{
    return false;
}

bool BitmapResource::DelayLoad(const tagImportInfo*)
{
    // The flag is cleared before decoding, so it is off even when decoding fails.
    m_bDelayLoad = false;
    return GetBitmap(true) != nullptr;
}

void BitmapResource::SetSubSamplingIndex(int level, bool, bool, bool)
{
    m_nSubSamplingIndex = level;
}

} // namespace VorelGDI

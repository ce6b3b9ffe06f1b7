/*
 * Turns picture bytes into bitmaps and holds them, at full size and at a reduced display size,
 * with the figures that describe the original. ReadSource fetches the bytes from kept data or a
 * linked file, DecodePicture decodes them, MakeBitmap wraps the pixels and TakeDecoded installs
 * the result. A resource with such a source may drop its bitmaps and decode them again later; one
 * without keeps its pixels and stores them itself. m_bitmap is the full picture and
 * m_displayBitmap the reduced or cached one, which is cleared when the picture or the selected
 * image changes.
 */
#include "platform/gdi/bitmaps/BitmapResource.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PaintRows.h"
#include "platform/gdi/bitmaps/BitmapRows.h"
#include "platform/gdi/bitmaps/CCMYKBitmap.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/ColourProfile.h"
#include "platform/gdi/bitmaps/GifFrameReader.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/imagemeta/ClippingPathReader.h"
#include "platform/imagemeta/ImageMetadata.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(BitmapResource, DocResource, 1)

namespace {

constexpr int kSchema = 0;
// Resolutions beyond any device are damage, not pictures.
constexpr int kMaxResolution = 1000000;

// Converts dots per metre to dots per inch, rounded: 2835 gives 72.009 and so 72. A missing value
// of 0 falls below 1 and yields the default resolution.
int DpiOf(int dotsPerMeter)
{
    const int dpi = int(dotsPerMeter * 0.0254 + 0.5);
    return dpi >= 1 && dpi <= kMaxResolution ? dpi : CLtBitmap::DefaultResolution;
}

// The depth the file's header states, for the formats whose readers widen
// what they decode; 0 when the header says nothing.
int HeaderDepth(QIODevice& device)
{
    // Peeking leaves the device at its start, where the image reader must begin.
    const QByteArray head = device.peek(32);
    const auto byteAt = [&](int i) { return i < head.size() ? int(uchar(head[i])) : -1; };
    if (head.startsWith("\x89PNG\r\n\x1a\n") && head.size() >= 26) {
        const int bits = byteAt(24);
        switch (byteAt(25)) {
        case 0: // grey
        case 3: // palette
            // A depth of 2 bits is rounded up to 4, and 16-bit grey is reported as 8.
            return bits == 1 ? 1 : bits <= 4 ? 4 : 8;
        case 2:
            return 24;
        default:
            return 32;
        }
    }
    if (head.startsWith("BM") && head.size() >= 30) {
        // The bit count is stored low byte first, so the bytes 24 and 0 give 24.
        const int bits = byteAt(28) | (byteAt(29) << 8);
        return bits == 1 ? 1 : bits <= 4 ? 4 : bits <= 8 ? 8 : bits <= 16 ? 16 : bits <= 24 ? 24 : 32;
    }
    return 0;
}

// The fallback when neither an alpha channel nor the file header has settled the depth.
int FormatDepth(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return 1;
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
        return 8;
    case QImage::Format_RGB16:
    case QImage::Format_RGB555:
    case QImage::Format_RGB444:
        return 16;
    default:
        return image.hasAlphaChannel() ? 32 : 24;
    }
}

} // namespace

// The result of one decode. The image may be reduced by the level asked for, while originalSize
// stays the full size of the source.
struct BitmapResource::Decoded
{
    QImage image;
    int bitsPerPixel = 32;
    CSize originalSize;
    CSize originalRes;
    // Set for CMYK pictures, which keep their samples.
    Kernel::CPtr<CBitmap> cmyk;
};

namespace {

// Linked files larger than this are not pictures we can hold.
constexpr qint64 kMaxFileSize = qint64(1) << 30;
// Caps the image count that a file can claim, and with it the loop over an icon's images.
constexpr int kMaxImages = 10000;

// Decodes the selected image of a picture at 1/2^level of its size. The
// size the header states is checked against the bitmap limits before
// anything is decoded; embedded colour profiles are applied.
bool DecodePicture(const QByteArray& bytes, int level, int selection, QImage& image, int& bitsPerPixel,
                   CSize& size, CSize& res, Kernel::CPtr<CBitmap>* cmyk = nullptr)
{
    // QBuffer wants an array it may modify, so it gets its own; the bytes are shared, not
    // duplicated.
    QByteArray data = bytes;
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    const int headerDepth = HeaderDepth(device);
    QImageReader reader(&device);
    // GIF frames are left to GifFrameReader below. A selection of 0 or less stands for the first
    // image.
    if (selection > 0 && !GifFrameReader::IsGif(bytes) && !reader.jumpToImage(selection))
        return false;
    const QSize full = reader.size();
    // An unreadable header gives an invalid size, so this check is also where unknown formats are
    // expected to stop.
    if (!CLtBitmap::IsAllowedSize(full.width(), full.height()))
        return false;
    // Halves each side once a level but never to nothing: 1000 by 3 at level 2 becomes 250 by 1.
    const QSize scaled(std::max(1, full.width() >> level), std::max(1, full.height() >> level));
    QImage decoded;
    // A TIFF for which this yields nothing goes on to the ordinary reader, whereas a CMYK JPEG
    // whose samples cannot be read fails the decode.
    Kernel::CPtr<CCMYKBitmap> separated =
        CCMYKBitmap::IsTiff(bytes) ? CCMYKBitmap::FromTiff(bytes, level, std::max(selection, 0)) : nullptr;
    if (separated || CCMYKBitmap::IsCmykJpeg(bytes)) {
        Kernel::CPtr<CCMYKBitmap> samples = separated ? separated : CCMYKBitmap::FromJpeg(bytes, level);
        if (!samples)
            return false;
        decoded = samples->GetImage();
        // A caller that passes no cmyk pointer gets just the converted image, with its depth
        // worked out below like any other picture's.
        if (cmyk)
            *cmyk = samples;
        bitsPerPixel = 32;
    } else if (GifFrameReader::IsGif(bytes) && selection > 0) {
        decoded = GifFrameReader::ReadFrame(bytes, selection);
        if (decoded.isNull())
            return false;
        if (level > 0)
            decoded = decoded.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        // The size must be set before the read, so that the reader delivers the picture already
        // reduced.
        if (level > 0)
            reader.setScaledSize(scaled);
        if (!reader.read(&decoded) || decoded.isNull())
            return false;
        // A profile found in the file's bytes comes first; the colour space the reader reports is
        // used only when there is none.
        QByteArray profile = ColourProfile::FindEmbedded(bytes);
        if (profile.isEmpty() && decoded.colorSpace().isValid() && decoded.colorSpace() != QColorSpace::SRgb)
            profile = decoded.colorSpace().iccProfile();
        // Pictures already in sRGB are left as they are.
        const bool srgb = decoded.colorSpace().isValid() && decoded.colorSpace() == QColorSpace(QColorSpace::SRgb);
        if (!profile.isEmpty() && !srgb)
            ColourProfile::ToSRGB(decoded, profile);
    }
    // A picture with alpha is held whole; the others keep the depth of
    // their file.
    if (!cmyk || !*cmyk)
        bitsPerPixel = decoded.hasAlphaChannel() ? 32 : headerDepth ? headerDepth : FormatDepth(decoded);
    // The full size is reported at every level, so a reduced decode still describes the original.
    size = CSize(full.width(), full.height());
    res = CSize(DpiOf(decoded.dotsPerMeterX()), DpiOf(decoded.dotsPerMeterY()));
    // Files whose reader gives no resolution may state one in Exif.
    ImageMeta::ImageMetadata::Resolution stated;
    // CMYK pictures ask the metadata even when the converted image states a resolution, and keep
    // the image's value if the metadata has none.
    if ((decoded.dotsPerMeterX() <= 0 || (cmyk && *cmyk)) && ImageMeta::ImageMetadata::ReadResolution(bytes, stated))
        res = CSize(int(stated.x + 0.5), int(stated.y + 0.5));
    image = std::move(decoded);
    return true;
}

Kernel::CPtr<CBitmap> MakeBitmap(const QImage& image, int bitsPerPixel, const CSize& res,
                                 const Kernel::CPtr<CBitmap>& cmyk = nullptr)
{
    // A CMYK bitmap is used as it is and the image is then ignored, so its samples are kept.
    Kernel::CPtr<CLtBitmap> bitmap(cmyk ? static_cast<CLtBitmap*>(cmyk.get()) : new CLtBitmap(image, bitsPerPixel));
    if (!bitmap->IsValid())
        return nullptr;
    bitmap->SetResolution(res.cx, res.cy);
    return bitmap;
}

} // namespace

BitmapResource::BitmapResource() = default;

BitmapResource::BitmapResource(CGDIResourceManager* manager)
    : DocResource(manager)
{
}

// Copies the pointer to the bitmap, not its pixels. The display bitmap, the locks and the clip
// area are not taken over; the copy makes its own when asked.
BitmapResource::BitmapResource(const BitmapResource& other)
    : DocResource(other)
    , m_nOriginalWidth(other.m_nOriginalWidth)
    , m_nOriginalHeight(other.m_nOriginalHeight)
    , m_nOriginalXRes(other.m_nOriginalXRes)
    , m_nOriginalYRes(other.m_nOriginalYRes)
    , m_bitmap(other.m_bitmap)
    , m_bDelayLoad(other.m_bDelayLoad)
    , m_nSelectionIndex(other.m_nSelectionIndex)
{
}

BitmapResource::~BitmapResource()
{
    // The manager holds a plain pointer, which ManageMemory would otherwise still call. Removing a
    // client that was not registered does nothing.
    VCMemoryManager::GetInstance().Remove(this);
}

BitmapResource& BitmapResource::operator=(const DocResource& other)
{
    DocResource::operator=(other);
    if (const auto* bitmap = dynamic_cast<const BitmapResource*>(&other); bitmap && bitmap != this) {
        SetOriginal(bitmap->GetOriginalSize(), bitmap->GetOriginalRes());
        m_bitmap = bitmap->m_bitmap;
        m_bDelayLoad = bitmap->m_bDelayLoad;
        m_nSelectionIndex = bitmap->m_nSelectionIndex;
        // What was derived from the old picture goes, or the display would go on showing it.
        m_displayBitmap = nullptr;
        m_bFromExportCache = false;
        m_bClipAreaRead = false;
        m_pClipArea.reset();
    }
    return *this;
}

DocResource* BitmapResource::Clone() const
{
    return new BitmapResource(*this);
}

bool BitmapResource::operator==(const DocResource& other) const
{
    if (!DocResource::operator==(other))
        return false;
    // With a source, the base's comparison is the whole answer and no picture is decoded. Pixels
    // are compared only when they are all there is, and two empty resources are equal.
    if (this == &other || HasSource())
        return true;
    const Kernel::CPtr<CLtBitmap> mine = GetStoredBitmap();
    const Kernel::CPtr<CLtBitmap> theirs = static_cast<const BitmapResource&>(other).GetStoredBitmap();
    return mine && theirs ? *mine == *theirs : !mine && !theirs;
}

// Tells whether the picture could be decoded again. A linked file is not opened here, so a name
// whose file has gone still counts.
bool BitmapResource::HasSource() const
{
    return HasOriginal() || (!IsEmbedded() && !GetFileName().IsEmpty());
}

// Kept bytes win over the linked file. An embedded resource without bytes does not fall back to
// its file name, and a failure gives an empty array. The file is read afresh on each call.
QByteArray BitmapResource::ReadSource() const
{
    if (HasOriginal())
        return GetResourceData()->GetBytes();
    if (IsEmbedded())
        return QByteArray();
    QFile file(GetFileName().ToQString());
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return QByteArray();
    return file.readAll();
}

bool BitmapResource::DecodeSource(int level, Decoded& decoded) const
{
    const QByteArray bytes = ReadSource();
    return !bytes.isEmpty() && DecodePicture(bytes, level, m_nSelectionIndex, decoded.image, decoded.bitsPerPixel,
                                             decoded.originalSize, decoded.originalRes, &decoded.cmyk);
}

// Installs a decoded picture as the full bitmap. Nothing in the resource changes until the bitmap
// has been made, so a failure leaves the old picture in place.
bool BitmapResource::TakeDecoded(const Decoded& decoded, const tagImportInfo* info)
{
    Kernel::CPtr<CBitmap> bitmap = MakeBitmap(decoded.image, decoded.bitsPerPixel, decoded.originalRes, decoded.cmyk);
    if (!bitmap)
        return false;
    // Raster pictures have their own pixels: only a depth applies.
    if (info && CLtBitmap::IsKnownDepth(info->nBitsPerPixel))
        bitmap->SetColourDepth(info->nBitsPerPixel, true);
    m_bitmap = std::move(bitmap);
    m_displayBitmap = nullptr;
    SetOriginal(decoded.originalSize, decoded.originalRes);
    m_bDelayLoad = false;
    // The clip area is scaled by the original size, so it must be read again for the new picture.
    m_bClipAreaRead = false;
    m_pClipArea.reset();
    SetLoaded(true);
    return true;
}

// With load false this only looks at what is held. A failed load gives null, and the next call
// tries again.
Kernel::CPtr<CBitmap> BitmapResource::GetBitmap(bool load)
{
    if (!m_bitmap && load && HasSource())
        LoadResource(nullptr);
    return m_bitmap;
}

Kernel::CPtr<CBitmap> BitmapResource::GetDisplayBitmap()
{
    // The cached picture is shown whatever the level, until a change of level, selection or
    // picture clears the flag.
    if (m_bFromExportCache && m_displayBitmap)
        return m_displayBitmap;
    if (m_nSubSamplingIndex == 0)
        return GetBitmap(true);
    if (m_displayBitmap)
        return m_displayBitmap;
    Decoded decoded;
    // Decoding at the level avoids loading the full picture just to shrink it.
    if (HasSource() && DecodeSource(m_nSubSamplingIndex, decoded)) {
        m_displayBitmap = MakeBitmap(decoded.image, decoded.bitsPerPixel, decoded.originalRes, decoded.cmyk);
    } else if (const auto* full = dynamic_cast<const CLtBitmap*>(GetBitmap(true).get())) {
        // Nothing to decode from: the held bitmap, reduced.
        Kernel::CPtr<CLtBitmap> reduced(new CLtBitmap(*full));
        // A held bitmap 1000 pixels wide becomes 250 wide at level 2. The copy is resized, so the
        // full one keeps its pixels.
        if (reduced->Resize(std::max(1, full->GetWidth() >> m_nSubSamplingIndex),
                            std::max(1, full->GetHeight() >> m_nSubSamplingIndex), CLtBitmap::ResampleSmooth))
            m_displayBitmap = reduced;
    }
    // When no reduced bitmap can be made, the full one is shown instead.
    return m_displayBitmap ? m_displayBitmap : GetBitmap(true);
}

// Replaces the picture with a ready bitmap. With embed set, the pixels are also written as PNG and
// become the new resource data, which gives the resource a source to decode from again. A bitmap
// of another class than CLtBitmap is held too, but its original size is recorded as zero.
void BitmapResource::Attach(Kernel::CPtr<CBitmap> bitmap, bool embed)
{
    m_bClipAreaRead = false;
    m_pClipArea.reset();
    m_bitmap = std::move(bitmap);
    m_displayBitmap = nullptr;
    m_bDelayLoad = false;
    SetLoaded(m_bitmap != nullptr);
    const auto* pixels = dynamic_cast<const CLtBitmap*>(m_bitmap.get());
    if (pixels) {
        SetOriginal(CSize(pixels->GetWidth(), pixels->GetHeight()),
                    CSize(pixels->GetXResolution(), pixels->GetYResolution()));
    } else {
        SetOriginal(CSize(), CSize());
    }
    // Bytes held before no longer describe the picture.
    SetResourceData(nullptr);
    if (embed && pixels && pixels->IsValid()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        pixels->GetImage().save(&buffer, "PNG");
        SetEmbedding(true);
        SetResourceData(new Kernel::RefRawData(std::move(png)), CString(u"png"));
    }
}

bool BitmapResource::Load(int resourceNumber, const CString& resourceType, const CString& fileName)
{
    const QString type = resourceType.ToQString().toLower();
    // The type names the extension; nothing else may reach the path.
    if (resourceNumber <= 0 || type.isEmpty() ||
        !std::all_of(type.begin(), type.end(), [](QChar c) { return c.isLetterOrNumber(); }))
        return false;
    // Number 12 with type PNG is looked up as ":/pictures/12.png".
    QFile file(QStringLiteral(":/pictures/%1.%2").arg(resourceNumber).arg(type));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (!Create(bytes.constData(), bytes.size(), nullptr))
        return false;
    SetFileName(fileName);
    // Sets the same data again, now with its type beside it.
    SetResourceData(GetResourceData(), CString(type));
    return true;
}

bool BitmapResource::DelayLoad(const tagImportInfo* info)
{
    // The flag is cleared even if the load then fails. A bitmap already held counts as success,
    // and info is not applied to it.
    m_bDelayLoad = false;
    return m_bitmap || LoadResource(info);
}

bool BitmapResource::SetSubSamplingIndex(int level, bool locked, bool loadNow, bool)
{
    // Nothing listens at this layer; the document queues its own updates.
    level = std::clamp(level, 0, MaxSubSamplingIndex);
    // While a lock is held, a plain request for another level is refused, but a locking request
    // may still change it.
    if (!locked && IsSubSampleLevelLocked() && level != m_nSubSamplingIndex)
        return false;
    // Locks are counted: two locking calls need two calls of DecrementSubSampleLevelLock.
    if (locked)
        ++m_nSubSampleLocks;
    // Asking for the current level again keeps the reduced bitmap, unless it came from the export
    // cache.
    if (level != m_nSubSamplingIndex || m_bFromExportCache)
        m_displayBitmap = nullptr;
    m_bFromExportCache = false;
    m_nSubSamplingIndex = level;
    if (loadNow)
        GetDisplayBitmap();
    return true;
}

void BitmapResource::DecrementSubSampleLevelLock()
{
    // An unlock too many is ignored, so the count cannot go below zero and spoil the next lock.
    if (m_nSubSampleLocks > 0)
        --m_nSubSampleLocks;
}

void BitmapResource::UnlockBitmap()
{
    if (m_nBitmapLocks > 0)
        --m_nBitmapLocks;
}

namespace {

qint64 BytesOf(const Kernel::CPtr<CBitmap>& bitmap)
{
    const auto* pixels = dynamic_cast<const CLtBitmap*>(bitmap.get());
    return pixels ? qint64(pixels->GetImage().sizeInBytes()) : 0;
}

} // namespace

qint64 BitmapResource::GetMemoryUsage() const
{
    // A bitmap held under both pointers is counted once.
    return BytesOf(m_bitmap) + (m_displayBitmap != m_bitmap ? BytesOf(m_displayBitmap) : 0);
}

// Called by VCMemoryManager::ManageMemory. It refuses when the bitmap is locked, when the pixels
// could not be decoded again, or when nothing is held.
bool BitmapResource::ReleaseMemory()
{
    if (IsBitmapLocked() || !HasSource() || (!m_bitmap && !m_displayBitmap))
        return false;
    FreeResource();
    m_bFromExportCache = false;
    // Decoded again when next asked for.
    m_bDelayLoad = true;
    return true;
}

// Collects what DecodeSubsample needs, so that decoding works from this value and not from the
// resource. TakeSubsample later hands the result back.
BitmapResource::SubsampleSource BitmapResource::GetSubsampleSource() const
{
    SubsampleSource source;
    source.selection = m_nSelectionIndex;
    if (HasOriginal())
        source.bytes = GetResourceData()->GetBytes();
    else if (!IsEmbedded())
        source.path = GetFileName().ToQString();
    return source;
}

Kernel::CPtr<CBitmap> BitmapResource::DecodeSubsample(const SubsampleSource& source, int level)
{
    QByteArray bytes = source.bytes;
    if (bytes.isEmpty() && !source.path.isEmpty()) {
        QFile file(source.path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
            return nullptr;
        bytes = file.readAll();
    }
    Decoded decoded;
    // The level is clamped here, while TakeSubsample refuses one out of range.
    if (bytes.isEmpty() || !DecodePicture(bytes, std::clamp(level, 0, MaxSubSamplingIndex), source.selection,
                                          decoded.image, decoded.bitsPerPixel, decoded.originalSize,
                                          decoded.originalRes, &decoded.cmyk))
        return nullptr;
    return MakeBitmap(decoded.image, decoded.bitsPerPixel, decoded.originalRes, decoded.cmyk);
}

bool BitmapResource::TakeSubsample(int level, int selection, Kernel::CPtr<CBitmap> bitmap)
{
    // The selection or the locks may have changed since the source was collected; a result that no
    // longer fits is refused and the resource stays as it was.
    if (!bitmap || selection != m_nSelectionIndex || level < 0 || level > MaxSubSamplingIndex ||
        (IsSubSampleLevelLocked() && level != m_nSubSamplingIndex))
        return false;
    m_nSubSamplingIndex = level;
    m_bFromExportCache = false;
    if (level == 0) {
        // Level 0 is the full picture, so it replaces m_bitmap, and the reduced one is dropped.
        m_bitmap = std::move(bitmap);
        m_displayBitmap = nullptr;
        m_bDelayLoad = false;
        SetLoaded(true);
    } else {
        m_displayBitmap = std::move(bitmap);
    }
    return true;
}

// Fills in a missing full bitmap only. One already held wins, and the display bitmap and its level
// are left alone.
bool BitmapResource::TakeFullBitmap(int selection, Kernel::CPtr<CBitmap> bitmap)
{
    if (!bitmap || m_bitmap || selection != m_nSelectionIndex || !HasSource())
        return false;
    m_bitmap = std::move(bitmap);
    m_bDelayLoad = false;
    SetLoaded(true);
    return true;
}

int BitmapResource::GetBitmapImageCount()
{
    const QByteArray bytes = ReadSource();
    // Without readable bytes, a held bitmap counts as one image.
    if (bytes.isEmpty())
        return m_bitmap ? 1 : 0;
    if (GifFrameReader::IsGif(bytes))
        return std::max(GifFrameReader::CountFrames(bytes), 0);
    QByteArray data = bytes;
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    // Formats that do not count their images hold one.
    return std::clamp(reader.imageCount(), reader.canRead() ? 1 : 0, kMaxImages);
}

// Picks the image to show first: -1 when there is no choice to make, the largest for icons and
// cursors, and 0 for other formats.
int BitmapResource::GenerateBitmapSelectionIndex()
{
    const int count = GetBitmapImageCount();
    if (count <= 1)
        return -1;
    const QByteArray bytes = ReadSource();
    QByteArray data = bytes;
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    if (reader.format() != "ico" && reader.format() != "cur")
        return 0;
    // Of an icon's images, the largest.
    int best = 0;
    // Starting below zero lets even an image of unknown size be taken. For sides of 16, 48 and 32
    // the areas are 256, 2304 and 1024, so index 1 wins; of equal areas the earlier stays.
    long long bestArea = -1;
    for (int index = 0; index < count; ++index) {
        if (index > 0 && !reader.jumpToImage(index))
            break;
        const QSize size = reader.size();
        const long long area = static_cast<long long>(size.width()) * size.height();
        if (area > bestArea) {
            best = index;
            bestArea = area;
        }
    }
    return best;
}

bool BitmapResource::SetBitmapSelectionIndex(int index)
{
    if (index == m_nSelectionIndex)
        return true;
    // The count reads the source again, so an index cannot be changed once the source has become
    // unreadable.
    if (index < 0 || index >= GetBitmapImageCount())
        return false;
    const bool wasLoaded = m_bitmap != nullptr;
    m_nSelectionIndex = index;
    m_displayBitmap = nullptr;
    m_bFromExportCache = false;
    // A bitmap already loaded is replaced at once; otherwise decoding waits. If the load fails the
    // old image is dropped, since it belongs to the former index, and the answer is still true.
    if (wasLoaded && !LoadResource(nullptr))
        m_bitmap = nullptr;
    return true;
}

bool BitmapResource::LoadFromExportCache(CExportCacheData* data)
{
    if (!data || !data->GetLoadFromCache())
        return false;
    // A cached picture already in place is kept without looking at the file again.
    if (m_bFromExportCache)
        return true;
    const QString path = data->GetCheckedCacheFile();
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return false;
    Decoded decoded;
    if (!DecodePicture(file.readAll(), 0, 0, decoded.image, decoded.bitsPerPixel, decoded.originalSize,
                       decoded.originalRes))
        return false;
    Kernel::CPtr<CBitmap> bitmap = MakeBitmap(decoded.image, decoded.bitsPerPixel, decoded.originalRes);
    if (!bitmap)
        return false;
    // Only the display bitmap is set; the full bitmap and the original size go on describing the
    // source.
    m_displayBitmap = std::move(bitmap);
    m_bFromExportCache = true;
    return true;
}

namespace {

CPoint ToPixel(const QPointF& fraction, const CSize& size)
{
    // Fractions far outside the picture are damage; keep them bounded.
    const double x = std::clamp(fraction.x(), -16.0, 16.0) * size.cx;
    // On a side of 300 pixels, 0.5 gives 150 and 40 is held to 16, giving 4800.
    const double y = std::clamp(fraction.y(), -16.0, 16.0) * size.cy;
    return CPoint(int(std::lround(x)), int(std::lround(y)));
}

} // namespace

// Builds the clip outline in pixels of the original from the path stored in the picture. The
// resource owns the curve, and the pointer holds only until the picture is replaced.
const V2DPolyCurve* BitmapResource::GetClipArea()
{
    if (m_bClipAreaRead)
        return m_pClipArea.get();
    // Set before the attempt, so a picture without a path is not read again on each call.
    // TakeDecoded, Attach and assignment clear it.
    m_bClipAreaRead = true;
    m_pClipArea.reset();
    const QByteArray bytes = ReadSource();
    const CSize original = GetOriginalSize();
    ImageMeta::ClippingPath path;
    if (bytes.isEmpty() || original.cx <= 0 || original.cy <= 0 ||
        !ImageMeta::ClippingPathReader::Read(ImageMeta::ImageMetadata::ReadImageResources(bytes), path))
        return nullptr;
    auto curves = std::make_unique<V2DPolyCurve>();
    for (const ImageMeta::SubPath& subpath : path.subpaths) {
        const std::vector<ImageMeta::PathKnot>& knots = subpath.knots;
        if (knots.size() < 2)
            continue;
        V2DCurve curve;
        curve.StartCurve(ToPixel(knots[0].anchor, original));
        // A closed path of 4 knots has 4 segments, the last returning to knot 0 through the
        // remainder below; an open one has 3.
        const size_t segments = subpath.closed ? knots.size() : knots.size() - 1;
        for (size_t i = 0; i < segments; ++i) {
            const ImageMeta::PathKnot& from = knots[i];
            const ImageMeta::PathKnot& to = knots[(i + 1) % knots.size()];
            curve.AddCubic(ToPixel(from.after, original), ToPixel(to.before, original),
                           ToPixel(to.anchor, original), V2DCurve::Sharp, V2DCurve::Sharp);
        }
        if (subpath.closed)
            curve.AddClose();
        curves->AddCurve(curve);
    }
    // If no subpath had two knots the result stays null, not an empty outline.
    if (curves->GetCount() > 0)
        m_pClipArea = std::move(curves);
    return m_pClipArea.get();
}

bool BitmapResource::LoadResource(const tagImportInfo* info)
{
    if (IsEmbedded())
        return LoadEmbedded(info);
    Decoded decoded;
    if (!DecodeSource(0, decoded) || !TakeDecoded(decoded, info)) {
        // The resource is marked as not loaded, but a bitmap held from before is not removed here.
        SetLoaded(false);
        return false;
    }
    return true;
}

bool BitmapResource::LoadResourceFromBuffer(const void* buffer, qint64 size, const tagImportInfo* info)
{
    if (!buffer || size <= 0 || size > std::numeric_limits<int>::max())
        return false;
    // The array only points at the caller's memory, which must stay valid until this call returns.
    const QByteArray bytes = QByteArray::fromRawData(static_cast<const char*>(buffer), qsizetype(size));
    Decoded decoded;
    if (!DecodePicture(bytes, 0, m_nSelectionIndex, decoded.image, decoded.bitsPerPixel, decoded.originalSize,
                       decoded.originalRes, &decoded.cmyk) ||
        !TakeDecoded(decoded, info)) {
        SetLoaded(false);
        return false;
    }
    return true;
}

void BitmapResource::FreeResource()
{
    // A bitmap with nothing to decode it from again stays.
    if (HasSource()) {
        m_bitmap = nullptr;
        m_displayBitmap = nullptr;
    }
    DocResource::FreeResource();
}

// The attribute table writes this bitmap. With a source it is null, because the source is what
// gets stored and the pixels would only repeat it.
Kernel::CPtr<CLtBitmap> BitmapResource::GetStoredBitmap() const
{
    if (HasSource())
        return nullptr;
    return Kernel::CPtr<CLtBitmap>(dynamic_cast<CLtBitmap*>(m_bitmap.get()));
}

void BitmapResource::SetStoredBitmap(Kernel::CPtr<CLtBitmap> bitmap)
{
    m_bitmap = std::move(bitmap);
    SettleStoredBitmap();
}

// Brings the display bitmap and the load flags into line with m_bitmap after a read.
void BitmapResource::SettleStoredBitmap()
{
    m_displayBitmap = nullptr;
    // What has a source decodes only when asked.
    m_bDelayLoad = HasSource();
    SetLoaded(m_bitmap != nullptr);
}

void BitmapResource::SetOriginal(const CSize& size, const CSize& res)
{
    m_nOriginalWidth = size.cx;
    m_nOriginalHeight = size.cy;
    m_nOriginalXRes = res.cx;
    m_nOriginalYRes = res.cy;
}

// Sides and resolutions beyond any picture are damage: a read refuses them.
const AttributeTable<BitmapResource>& BitmapResource::GetAttributeTable()
{
    using Attr::Field;
    using Attr::Accessor;
    using Self = BitmapResource;
    using Side = PaintRows::Ranged<int, 0, CLtBitmap::MaxSide>;
    using Resolution = PaintRows::Ranged<int, 0, kMaxResolution>;
    // Built once, on first use, and shared by serialization and property exchange. The ranges
    // bound the sides and resolutions, with 0 allowed for a picture not yet measured.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(BitmapResource), &DocResource::GetAttributeTable(),
        Field(&Self::m_nOriginalWidth, u"OriginalWidth", Side{}, 0, Attr::Stored),
        Field(&Self::m_nOriginalHeight, u"OriginalHeight", Side{}, 0, Attr::Stored),
        Field(&Self::m_nOriginalXRes, u"OriginalXResolution", Resolution{}, 0, Attr::Stored),
        Field(&Self::m_nOriginalYRes, u"OriginalYResolution", Resolution{}, 0, Attr::Stored),
        Accessor(&Self::GetStoredBitmap, &Self::SetStoredBitmap, u"Bitmap", BitmapRows::SharedPicture<CLtBitmap>{},
                 Kernel::CPtr<CLtBitmap>(), Attr::Stored));
    return table;
}

void BitmapResource::Serialize(CArchive& ar)
{
    // Schema, base and then this class's attributes: reading and writing share this order, so
    // changing it breaks stored data.
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    DocResource::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, kSchema);
}

bool BitmapResource::ExchangeProperties(PropertyExchange& ex)
{
    // The base's exchange is passed in as a call, so ExchangeLevel decides when it runs.
    if (!Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [&] { return DocResource::ExchangeProperties(ex); }))
        return false;
    // The level's rows are read before the base's source.
    if (ex.IsLoading())
        SettleStoredBitmap();
    return true;
}

} // namespace VorelGDI

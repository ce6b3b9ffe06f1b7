#include "platform/gdi/bitmaps/FilterManager.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QColorSpace>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/GifFileWriter.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/CheckedNumbers.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/StringFormat.h"

namespace VorelGDI {

FilterManager* FilterManager::m_pInstance = nullptr;

namespace {

constexpr UINT IDS_FILES_OF_TYPE = 5063;
constexpr UINT IDS_ALL_PICTURES = 4900;
constexpr UINT IDS_ALL_FILES = 61442;

// The image reader refuses to allocate more than this; it matches the
// largest bitmap we hold, so a reader that cannot tell its size up front
// still never allocates past it.
constexpr int kAllocationLimitMb = static_cast<int>(CLtBitmap::MaxPixels * 4 / (1024 * 1024));

bool WithinLimits(const QSize& size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= CLtBitmap::MaxSide &&
           size.height() <= CLtBitmap::MaxSide &&
           static_cast<long long>(size.width()) * size.height() <= CLtBitmap::MaxPixels;
}

QString NormalisedExtension(const CString& extension)
{
    QString ext = extension.ToQString().trimmed().toLower();
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    return ext;
}

// Where the picture comes from: a file or bytes in memory. Each reading
// attempt opens a fresh device, so that a reader that failed half-way
// leaves nothing behind for the next.
class PictureSource
{
public:
    explicit PictureSource(const CString& path) : m_path(path.ToQString()) {}
    explicit PictureSource(const QByteArray& bytes) : m_bytes(bytes), m_inMemory(true) {}

    std::unique_ptr<QIODevice> Open() const
    {
        std::unique_ptr<QIODevice> device;
        if (m_inMemory) {
            auto buffer = std::make_unique<QBuffer>();
            buffer->setData(m_bytes);
            device = std::move(buffer);
        } else {
            device = std::make_unique<QFile>(m_path);
        }
        if (!device->open(QIODevice::ReadOnly))
            return nullptr;
        return device;
    }

    // The filter the file's extension names; none for bytes.
    const ImportFilter* GetExtensionFilter(const FilterManager& manager) const
    {
        return m_inMemory ? nullptr : manager.ImportFilterFromExtension(CString(QFileInfo(m_path).suffix()));
    }

private:
    QString m_path;
    QByteArray m_bytes;
    bool m_inMemory = false;
};

quint32 Little32(const QByteArray& bytes, int at)
{
    return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 | quint32(quint8(bytes[at + 2])) << 16 |
           quint32(quint8(bytes[at + 3])) << 24;
}

// The BMP reader fills the rows a short file lacks instead of failing, so
// an uncompressed BMP must hold every row its header promises.
bool HoldsWholeBmp(QIODevice& device)
{
    const QByteArray header = device.peek(34);
    if (header.size() < 34)
        return false;
    const quint32 offset = Little32(header, 10);
    const qint64 width = qint32(Little32(header, 18));
    const qint64 height = qint32(Little32(header, 22));
    const int bitCount = quint8(header[28]) | quint8(header[29]) << 8;
    const quint32 compression = Little32(header, 30);
    // Run-length and embedded JPEG or PNG data have no fixed size.
    if (compression != 0 && compression != 3)
        return true;
    const qint64 rowBytes = (width * bitCount + 31) / 32 * 4;
    if (width <= 0 || rowBytes <= 0)
        return false;
    // A size past the 64-bit range is one no file holds.
    const std::optional<qint64> pixelBytes = Kernel::CheckedMul(rowBytes, height < 0 ? -height : height);
    const std::optional<qint64> needed =
        pixelBytes ? Kernel::CheckedAdd(*pixelBytes, qint64(offset)) : std::nullopt;
    return needed && device.size() - device.pos() >= *needed;
}

// The GIF reader gives the rows it got of a cut-off first picture, so the
// file must hold that picture's data up to its end mark.
bool HoldsWholeGif(QIODevice& device)
{
    const QByteArray data = device.peek(device.size() - device.pos());
    const qsizetype size = data.size();
    const auto at = [&](qsizetype index) { return index < size ? quint8(data[index]) : -1; };
    const auto tableSize = [](int packed) { return (packed & 0x80) ? 3 * (2 << (packed & 7)) : 0; };
    // Sub-blocks up to their empty end block; answers the index after it,
    // or -1 when the data ends first.
    const auto skipBlocks = [&](qsizetype index) -> qsizetype {
        for (;;) {
            const int length = at(index);
            if (length < 0)
                return -1;
            index += 1 + length;
            if (length == 0)
                return index;
        }
    };
    if (at(12) < 0)
        return false;
    qsizetype index = 13 + tableSize(at(10));
    for (;;) {
        const int introducer = at(index);
        if (introducer == 0x21) {
            index = skipBlocks(index + 2);
            if (index < 0)
                return false;
        } else if (introducer == 0x2C) {
            const int packed = at(index + 9);
            if (packed < 0)
                return false;
            // The descriptor, the local colour table, the code size byte.
            index += 10 + tableSize(packed) + 1;
            return skipBlocks(index) >= 0;
        } else {
            return false;
        }
    }
}

// The picture, and in format the name of the reader that took it. With a
// format given only that reader is asked.
QImage Read(QIODevice& device, QByteArray& format)
{
    QImageReader reader(&device, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    reader.setAutoDetectImageFormat(format.isEmpty());
    reader.setAutoTransform(false);
    const QByteArray taken = reader.format();
    if ((taken == "bmp" && !HoldsWholeBmp(device)) || (taken == "gif" && !HoldsWholeGif(device)))
        return QImage();
    // Readers that know their size tell it from the header: an oversized
    // picture is refused before a pixel is allocated.
    const QSize size = reader.size();
    if (size.isValid() && !WithinLimits(size))
        return QImage();
    QImage image;
    if (!reader.read(&image) || !WithinLimits(image.size()))
        return QImage();
    format = taken;
    return image;
}

// A picture may state any resolution its header holds; one over about 54
// million dpi has no dots-per-metre a file can carry, so it is written as the
// largest there is.
int DotsPerMetre(int dpi)
{
    return std::max(Kernel::ClampToInt(std::round(double(dpi) / 0.0254)), 1);
}

Kernel::CPtr<CLtBitmap> MakeBitmap(const QImage& image, const ImportFilter* format, const tagImportInfo* info)
{
    Kernel::CPtr<CLtBitmap> bitmap(new CLtBitmap(image));
    if (!bitmap->IsValid())
        return nullptr;
    // The 24-bit wish drops the alpha: the picture becomes opaque.
    if (info && info->nBitsPerPixel == 24 && !bitmap->SetColourDepth(24, false))
        return nullptr;
    const int xDpi = qRound(image.dotsPerMeterX() * 0.0254);
    const int yDpi = qRound(image.dotsPerMeterY() * 0.0254);
    bitmap->SetResolution(xDpi >= 1 ? xDpi : CLtBitmap::DefaultResolution,
                          yDpi >= 1 ? yDpi : CLtBitmap::DefaultResolution);
    if (format)
        bitmap->SetContainerFormat(format->GetContainerFormat());
    return bitmap;
}

QImage PixelsToWrite(const CLtBitmap& bitmap, bool keepAlpha)
{
    // Files hold straight alpha; a bitmap that is not transparent is opaque
    // whatever its alpha says.
    QImage image = bitmap.GetImage().convertToFormat(QImage::Format_ARGB32);
    if (!keepAlpha || !bitmap.IsTransparent())
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

bool Encode(const QImage& image, const QByteArray& format, QByteArray& out, int quality = -1)
{
    if (image.isNull() || !QImageWriter::supportedImageFormats().contains(format))
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        return false;
    out = std::move(bytes);
    return true;
}

bool WriteWholeFile(const CString& path, const QByteArray& bytes)
{
    QSaveFile file(path.ToQString());
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Web pictures carry no profile: an sRGB tag or gamma would make browsers
// correct colours that the page's CSS colours beside them do not get.
QImage WithoutColourSpace(QImage image)
{
    image.setColorSpace(QColorSpace());
    return image;
}

} // namespace

ImportFilter::ImportFilter(const char* name, const char* guid, const char* label, QStringList extensions)
    : m_strName(QString::fromLatin1(name)), m_strGuid(QString::fromLatin1(guid)),
      m_strLabel(QString::fromLatin1(label)), m_strDescription(m_strLabel), m_extensions(std::move(extensions))
{
}

ImportFilter ImportFilter::ProgramFilter(const CString& description, const CString& guid, const CString& extension)
{
    const QString ext = extension.ToQString().toLower();
    ImportFilter filter(ext.toLatin1().constData(), guid.ToQString().toLatin1().constData(),
                        ext.toUpper().toLatin1().constData(), {ext});
    filter.m_strDescription = description;
    filter.m_bProgram = true;
    return filter;
}

QUuid ImportFilter::GetContainerFormat() const
{
    return QUuid::fromString(m_strGuid.ToQString());
}

CString ImportFilter::GetPatterns() const
{
    QStringList patterns;
    for (const QString& extension : m_extensions)
        patterns << QStringLiteral("*.") + extension;
    return CString(patterns.join(QLatin1Char(';')));
}

FilterManager::FilterManager()
{
    // The container ids are those stored bitmaps carry; formats without
    // one are still read by extension and content.
    const ImportFilter known[] = {
        {"png", "{1B7CFAF4-713F-473C-BBCD-6137425FAEAF}", "PNG", {"png"}},
        {"jpeg", "{19E4A5AA-5662-4FC5-A0C0-1758028E1057}", "JPEG", {"jpg", "jpeg", "jpe", "jfif"}},
        {"gif", "{1F8A5601-7D4D-4CBD-9C82-1BC8D4EEB9A5}", "GIF", {"gif"}},
        {"bmp", "{0AF1D87E-FCFE-4188-BDEB-A7906471CBE3}", "BMP", {"bmp", "dib"}},
        {"tiff", "{163BCC30-E2E9-4F0B-961D-A3E9FDB788A3}", "TIFF", {"tif", "tiff"}},
        {"ico", "{A3A860C4-338F-4C17-919A-FBA4B5628F21}", "ICO", {"ico"}},
        {"webp", "{E094B0E2-67F2-45B3-B0EA-115337CA7CF3}", "WebP", {"webp"}},
        {"tga", "", "TGA", {"tga"}},
    };
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    for (const ImportFilter& filter : known) {
        const QByteArray name = filter.GetName().ToQString().toLatin1();
        if (readable.contains(name))
            m_filters.push_back(filter);
        // An icon holds 256 pixels a side at most: no page fits.
        if ((writable.contains(name) && name != "ico") || name == "gif") {
            ImportFilter writer = filter;
            tagExportInfo info;
            if (name == "png" || name == "tiff" || name == "webp") {
                info.nBitsPerPixel = 32;
                info.dwOptions = 0x04;
            } else if (name == "gif") {
                // A GIF keeps its transparent pixels as its one clear colour.
                info.nBitsPerPixel = 8;
                info.dwOptions = 0x04;
            }
            writer.SetDefaultExportInfo(info);
            m_exportFilters.push_back(writer);
        }
    }
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    if (!m_pInstance)
        m_pInstance = this;
}

FilterManager::~FilterManager()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

const ImportFilter* FilterManager::ImportFilterFromGuid(const CString& guid) const
{
    if (guid.IsEmpty())
        return nullptr;
    for (const ImportFilter& filter : m_filters) {
        if (filter.GetGuid().CompareNoCase(guid) == 0)
            return &filter;
    }
    return nullptr;
}

const ImportFilter* FilterManager::ImportFilterFromGuid(const QUuid& guid) const
{
    return guid.isNull() ? nullptr : ImportFilterFromGuid(CString(guid.toString(QUuid::WithBraces)));
}

const ImportFilter* FilterManager::ImportFilterFromExtension(const CString& extension) const
{
    const QString ext = NormalisedExtension(extension);
    for (const ImportFilter& filter : m_filters) {
        if (filter.GetExtensions().contains(ext))
            return &filter;
    }
    return nullptr;
}

const ImportFilter* FilterManager::ImportFilterFromName(const CString& name) const
{
    for (const ImportFilter& filter : m_filters) {
        if (filter.GetName().CompareNoCase(name) == 0)
            return &filter;
    }
    return nullptr;
}

CString FilterManager::GetImportFilter(const CString& extension) const
{
    const QString ext = NormalisedExtension(extension);
    const ImportFilter* own = ImportFilterFromExtension(CString(ext));
    CString text;
    if (!ext.isEmpty()) {
        CString description;
        description.Format(LoadResString(IDS_FILES_OF_TYPE), own ? own->GetLabel() : CString(ext.toUpper()));
        text += description + u'|' + (own ? own->GetPatterns() : CString(QStringLiteral("*.") + ext)) + u'|';
    }
    if (ext.isEmpty() || own) {
        QStringList patterns;
        for (const ImportFilter& filter : m_filters)
            patterns << filter.GetPatterns().ToQString();
        text += LoadResString(IDS_ALL_PICTURES) + u'|' + CString(patterns.join(QLatin1Char(';'))) + u'|';
    }
    text += LoadResString(IDS_ALL_FILES) + CString(u"|*.*||");
    return text;
}

const ImportFilter* FilterManager::ExportFilterFromExtension(const CString& extension) const
{
    const QString ext = NormalisedExtension(extension);
    if (ext.isEmpty())
        return nullptr;
    for (const ImportFilter& filter : m_exportFilters) {
        if (filter.GetExtensions().contains(ext))
            return &filter;
    }
    return nullptr;
}

CString FilterManager::GetExportFilterString() const
{
    CString text;
    for (const ImportFilter& filter : m_exportFilters) {
        CString description;
        description.Format(LoadResString(IDS_FILES_OF_TYPE), filter.GetLabel());
        text += description + u'|' + filter.GetPatterns() + u'|';
    }
    return text + u'|';
}

namespace {

Kernel::CPtr<CLtBitmap> LoadFrom(const PictureSource& source, const FilterManager& manager,
                                 const ImportFilter* filter, const tagImportInfo* info)
{
    const auto attempt = [&](QByteArray format) -> Kernel::CPtr<CLtBitmap> {
        std::unique_ptr<QIODevice> device = source.Open();
        if (!device)
            return nullptr;
        const QImage image = Read(*device, format);
        return image.isNull() ? nullptr : MakeBitmap(image, manager.ImportFilterFromName(CString(QString::fromLatin1(format))), info);
    };
    // The program's own filters are no image codecs.
    if (filter)
        return filter->IsProgramFilter() ? nullptr : attempt(filter->GetName().ToQString().toLatin1());
    // Generic loading: the filter of the file's extension, then the content
    // decides (some readers guess loosely), then every reader is tried.
    if (const ImportFilter* named = source.GetExtensionFilter(manager); named && !named->IsProgramFilter()) {
        if (Kernel::CPtr<CLtBitmap> bitmap = attempt(named->GetName().ToQString().toLatin1()))
            return bitmap;
    }
    if (Kernel::CPtr<CLtBitmap> bitmap = attempt(QByteArray()))
        return bitmap;
    for (const ImportFilter& each : manager.GetImportFilters()) {
        if (each.IsProgramFilter())
            continue;
        if (Kernel::CPtr<CLtBitmap> bitmap = attempt(each.GetName().ToQString().toLatin1()))
            return bitmap;
    }
    return nullptr;
}

// A reader that takes the data and whose header states no size over the
// bitmap limits.
bool Takes(QImageReader& reader)
{
    if (!reader.canRead())
        return false;
    const QSize size = reader.size();
    return !size.isValid() || WithinLimits(size);
}

const ImportFilter* FindReader(const PictureSource& source, const FilterManager& manager)
{
    const auto takes = [&](const ImportFilter& filter) {
        if (filter.IsProgramFilter())
            return false;
        std::unique_ptr<QIODevice> device = source.Open();
        if (!device)
            return false;
        QImageReader reader(device.get(), filter.GetName().ToQString().toLatin1());
        reader.setDecideFormatFromContent(false);
        reader.setAutoDetectImageFormat(false);
        return Takes(reader);
    };
    if (const ImportFilter* named = source.GetExtensionFilter(manager); named && takes(*named))
        return named;
    std::unique_ptr<QIODevice> device = source.Open();
    if (!device)
        return nullptr;
    {
        QImageReader reader(device.get());
        if (Takes(reader)) {
            if (const ImportFilter* filter = manager.ImportFilterFromName(CString(QString::fromLatin1(reader.format()))))
                return filter;
        }
    }
    for (const ImportFilter& filter : manager.GetImportFilters()) {
        if (takes(filter))
            return &filter;
    }
    return nullptr;
}

} // namespace

Kernel::CPtr<CLtBitmap> FilterManager::LoadBitmap(const CString& path, const ImportFilter* filter,
                                                  const tagImportInfo* info) const
{
    if (path.IsEmpty())
        return nullptr;
    return LoadFrom(PictureSource(path), *this, filter, info);
}

Kernel::CPtr<CLtBitmap> FilterManager::LoadBitmapFromMemory(const QByteArray& bytes, const ImportFilter* filter,
                                                            const tagImportInfo* info) const
{
    if (bytes.isEmpty())
        return nullptr;
    return LoadFrom(PictureSource(bytes), *this, filter, info);
}

const ImportFilter* FilterManager::FindReadingFilter(const CString& path) const
{
    return path.IsEmpty() ? nullptr : FindReader(PictureSource(path), *this);
}

const ImportFilter* FilterManager::FindReadingFilterFromMemory(const QByteArray& bytes) const
{
    return bytes.isEmpty() ? nullptr : FindReader(PictureSource(bytes), *this);
}

namespace {

// The 216 web-safe colours, after a transparent entry when asked. The
// entry's colour is one no opaque pixel keeps (see OffTheKey).
constexpr QRgb kGifKeyColour = 0xFF010203;

QVector<QRgb> WebSafePalette(bool transparent)
{
    QVector<QRgb> palette;
    if (transparent)
        palette.append(kGifKeyColour);
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette.append(qRgb(r * 51, g * 51, b * 51));
    return palette;
}

// The encoder makes every pixel of the key's colour transparent: an
// opaque one of that colour is moved off it by one step of blue.
QImage OffTheKey(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= 128 && (line[x] & 0xFFFFFFu) == (kGifKeyColour & 0xFFFFFFu))
                line[x] += 1;
    }
    return image;
}

} // namespace

bool FilterManager::ExportBitmap(const CBitmap& bitmap, const CString& type, QByteArray& out) const
{
    const auto* pixels = dynamic_cast<const CLtBitmap*>(&bitmap);
    if (!pixels || !pixels->IsValid())
        return false;
    if (NormalisedExtension(type) == QLatin1String("gif")) {
        const bool transparent = pixels->IsTransparent();
        return GifFileWriter::Encode(OffTheKey(PixelsToWrite(*pixels, true)), WebSafePalette(transparent),
                                     transparent ? 0 : -1, out);
    }
    // The file states the bitmap's resolution, so it opens at its size.
    QImage image = PixelsToWrite(*pixels, true);
    image.setDotsPerMeterX(DotsPerMetre(pixels->GetXResolution()));
    image.setDotsPerMeterY(DotsPerMetre(pixels->GetYResolution()));
    return Encode(image, NormalisedExtension(type).toLatin1(), out);
}

bool FilterManager::WriteBitmapFile(const CBitmap& bitmap, const CString& type, const CString& path) const
{
    QByteArray bytes;
    return ExportBitmap(bitmap, type, bytes) && WriteWholeFile(path, bytes);
}

bool FilterManager::SaveBitmap(const CBitmap& bitmap, const CString& path, const QUuid& containerFormat,
                               int bitsPerPixel, int jpegQuality)
{
    const auto* pixels = dynamic_cast<const CLtBitmap*>(&bitmap);
    if (!pixels || !pixels->IsValid())
        return false;
    QByteArray bytes;
    if (containerFormat == CLtBitmap::PngContainerFormat) {
        if (bitsPerPixel != 24 && bitsPerPixel != 32)
            return false;
        if (!Encode(WithoutColourSpace(PixelsToWrite(*pixels, bitsPerPixel == 32)), "png", bytes))
            return false;
    } else if (containerFormat == CLtBitmap::JpegContainerFormat) {
        if (bitsPerPixel != 24 || jpegQuality < 0 || jpegQuality > 100)
            return false;
        if (!Encode(WithoutColourSpace(PixelsToWrite(*pixels, false)), "jpg", bytes, jpegQuality))
            return false;
    } else {
        return false;
    }
    return WriteWholeFile(path, bytes);
}

bool FilterManager::SaveGif(const CBitmap& bitmap, const CString& path, const QVector<QRgb>& palette,
                            int transparentIndex)
{
    const auto* pixels = dynamic_cast<const CLtBitmap*>(&bitmap);
    if (!pixels || !pixels->IsValid())
        return false;
    QByteArray bytes;
    return GifFileWriter::Encode(PixelsToWrite(*pixels, true), palette, transparentIndex, bytes) &&
           WriteWholeFile(path, bytes);
}

bool FilterManager::AddImageProperty(IClassProperty* node, const CString& name, const CBitmap& bitmap,
                                     const QUuid& containerFormat, int bitsPerPixel) const
{
    const ImportFilter* container = ImportFilterFromGuid(containerFormat);
    const auto* pixels = dynamic_cast<const CLtBitmap*>(&bitmap);
    if (!node || !container || !pixels || !pixels->IsValid() || (bitsPerPixel != 24 && bitsPerPixel != 32))
        return false;
    QByteArray bytes;
    if (!Encode(PixelsToWrite(*pixels, bitsPerPixel == 32), container->GetName().ToQString().toLatin1(), bytes))
        return false;
    IClassProperty* child = node->AddChild(name);
    Props::WriteString(child, CString(u"Format"), container->GetGuid());
    Props::WriteInt(child, CString(u"BitsPerPixel"), bitsPerPixel, 32);
    Props::WriteString(child, CString(u"Data"), CString(QString::fromLatin1(bytes.toBase64())));
    return true;
}

Kernel::CPtr<CLtBitmap> FilterManager::GetImageProperty(IClassProperty* node, const CString& name) const
{
    IClassProperty* child = node ? node->FindChild(name) : nullptr;
    if (!child)
        return nullptr;
    CString guid, data;
    int bitsPerPixel = 32;
    if (!Props::ReadString(child, CString(u"Format"), guid) ||
        !Props::ReadInt(child, CString(u"BitsPerPixel"), bitsPerPixel, 32) ||
        !Props::ReadString(child, CString(u"Data"), data))
        return nullptr;
    const ImportFilter* container = ImportFilterFromGuid(guid);
    if (!container || (bitsPerPixel != 24 && bitsPerPixel != 32))
        return nullptr;
    const auto bytes =
        QByteArray::fromBase64Encoding(data.ToQString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return nullptr;
    tagImportInfo info;
    info.nBitsPerPixel = bitsPerPixel;
    return LoadBitmapFromMemory(*bytes, container, &info);
}

} // namespace VorelGDI

/*
 * Stores and loads a document's summary through one exchange routine that handles the same
 * properties in both directions, with the thumbnail carried as the Base64 text of a PNG. The slow
 * image work can run on threads: an encoding started ahead of a store, and a decoding left running
 * after a load. While a decoding is pending, m_Thumbnail does not hold the loaded picture yet, so
 * it is reached through GetThumbnail or settled by FinishThumbnail first. A pending encoding is
 * tied to its image by the cache key.
 */
#include "platform/common/files/VCFFSummaryInfo.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <system_error>

#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"

IMPLEMENT_DYNCREATE(VCFFSummaryInfo, VCObject)

namespace {

CString EncodeThumbnail(const QImage& image)
{
    if (image.isNull())
        return CString();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return CString();
    return CString(QString::fromLatin1(bytes.toBase64()));
}

// The stored bytes of a thumbnail whose size, read from its header, is
// within bounds; nothing when the text or the header is refused.
std::optional<QByteArray> ReadThumbnailHeader(const CString& text, QSize& size)
{
    // Strict decoding: a character outside the Base64 alphabet refuses the whole text, where the
    // default would skip it.
    const auto decoded = QByteArray::fromBase64Encoding(text.ToQString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QByteArray bytes = *decoded;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    size = reader.size();
    // The size comes from the PNG header, before any pixels are decoded: 4096 x 4096 passes, 4097
    // x 10 is refused.
    if (!size.isValid() || size.width() > VCFFSummaryInfo::kMaxThumbnailSide ||
        size.height() > VCFFSummaryInfo::kMaxThumbnailSide)
        return std::nullopt;
    return bytes;
}

std::optional<QImage> DecodeThumbnailPixels(QByteArray bytes, QSize size)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    QImage read;
    // The pixels must come out in the size that was checked against the bound.
    if (!reader.read(&read) || read.size() != size)
        return std::nullopt;
    return read;
}

bool ExchangeTime(PropertyExchange& ex, const CString& key, COleDateTime& time)
{
    double date = time.GetDate();
    if (!Kernel::Props::Exchange(ex, key, date, 0.0))
        return false;
    if (ex.IsLoading())
        time = COleDateTime(date);
    return true;
}

} // namespace

void VCFFSummaryInfo::EncodeThumbnailAlongside()
{
    // Settles a running decode first, so that the image encoded is the loaded one and not a stale
    // or null m_Thumbnail.
    FinishThumbnail();
    m_PendingThumbnail = {};
    if (m_Thumbnail.isNull())
        return;
    try {
        // The thread works on its own reference to the image's pixels.
        m_PendingThumbnail = std::async(std::launch::async, EncodeThumbnail, QImage(m_Thumbnail)).share();
        m_nPendingThumbnailKey = m_Thumbnail.cacheKey();
    } catch (const std::system_error&) {
        m_PendingThumbnail = {}; // made when written
    }
}

// While a decode is pending the reference points into the future's shared state, so it must not be
// kept across a call that drops that state, such as FinishThumbnail or SetThumbnail.
const QImage& VCFFSummaryInfo::GetThumbnail() const
{
    if (!m_PendingDecode.valid())
        return m_Thumbnail;
    static const QImage none;
    const std::optional<QImage>& decoded = m_PendingDecode.get();
    return decoded ? *decoded : none;
}

// Moves the decoded image into m_Thumbnail and drops the future, so a failure is reported once: a
// second call finds nothing pending and answers true.
bool VCFFSummaryInfo::FinishThumbnail()
{
    if (!m_PendingDecode.valid())
        return true;
    const std::optional<QImage> decoded = m_PendingDecode.get();
    m_PendingDecode = {};
    m_Thumbnail = decoded.value_or(QImage());
    return decoded.has_value();
}

bool VCFFSummaryInfo::GetProperties(IClassProperty* node)
{
    FinishThumbnail();
    PropertyExchange ex(node, PropertyExchange::Store);
    return ExchangeProperties(ex);
}

bool VCFFSummaryInfo::SetProperties(IClassProperty* node)
{
    return ReadProperties(node, false);
}

bool VCFFSummaryInfo::SetPropertiesDecodingAlongside(IClassProperty* node)
{
    return ReadProperties(node, true);
}

// Loads into a fresh summary and copies it over this one only on success, because
// ExchangeProperties can stop with some fields already set. The copy shares a decode still
// running, which is why the future is a shared one.
bool VCFFSummaryInfo::ReadProperties(IClassProperty* node, bool decodeAlongside)
{
    VCFFSummaryInfo read;
    PropertyExchange ex(node, PropertyExchange::Load);
    if (!read.ExchangeProperties(ex, decodeAlongside))
        return false;
    *this = read;
    return true;
}

bool VCFFSummaryInfo::ExchangeProperties(PropertyExchange& ex, bool decodeAlongside)
{
    namespace Props = Kernel::Props;
    CString thumbnail;
    if (ex.IsStoring()) {
        // SetThumbnail leaves an older encoding in place; the differing key rejects it here.
        // valid() is needed as well, since a null image's key is 0, the same as the field's
        // initial value.
        const bool pending = m_PendingThumbnail.valid() && m_nPendingThumbnailKey == m_Thumbnail.cacheKey();
        thumbnail = pending ? m_PendingThumbnail.get() : EncodeThumbnail(m_Thumbnail);
    }
    if (!Props::Exchange(ex, u"Title", m_strTitle) || !Props::Exchange(ex, u"Author", m_strAuthor) ||
        !Props::Exchange(ex, u"LastAuthor", m_strLastAuthor) ||
        !Props::Exchange(ex, u"AppName", m_strApplicationName) ||
        !Props::Exchange(ex, u"RevNumber", m_nRevisionNumber, 0) ||
        !Props::Exchange(ex, u"PageCount", m_nNumPages, 0) || !ExchangeTime(ex, u"CreateTime", m_CreateTime) ||
        !ExchangeTime(ex, u"LastSaveTime", m_LastSaveTime) || !ExchangeTime(ex, u"PrintTime", m_PrintTime) ||
        !ExchangeTime(ex, u"PublishTime", m_PublishTime) ||
        !Props::Exchange(ex, u"Thumbnail", thumbnail))
        return false;
    if (ex.IsStoring())
        return true;
    m_PendingDecode = {};
    m_Thumbnail = QImage();
    // Empty text means no thumbnail and is a success; text that is there but cannot be read fails
    // the load.
    if (thumbnail.IsEmpty())
        return true;
    QSize size;
    std::optional<QByteArray> bytes = ReadThumbnailHeader(thumbnail, size);
    if (!bytes)
        return false;
    if (decodeAlongside) {
        try {
            m_PendingDecode = std::async(std::launch::async, DecodeThumbnailPixels, std::move(*bytes), size).share();
            return true;
        } catch (const std::system_error&) {
            // decoded here, without a thread
        }
    }
    const std::optional<QImage> decoded = DecodeThumbnailPixels(std::move(*bytes), size);
    if (!decoded)
        return false;
    m_Thumbnail = *decoded;
    return true;
}

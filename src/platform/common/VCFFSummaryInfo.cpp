/*
 * Moves a document's summary values to and from a property node through one routine,
 * ExchangeProperties, that serves both directions. The thumbnail travels as base64 text of a PNG.
 * Its encoding can be started early on another thread with EncodeThumbnailAlongside, and storing
 * then picks up that result if the image is still the same.
 */
#include "platform/common/VCFFSummaryInfo.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <system_error>

#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"

IMPLEMENT_DYNCREATE(VCFFSummaryInfo, VCObject)

namespace {

// May run on the thread started by EncodeThumbnailAlongside, so it works from its argument alone.
// A null image and a failed write both give empty text, which loads as no thumbnail.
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

// The size is checked from the header before any pixels are made.
bool DecodeThumbnail(const CString& text, QImage& image)
{
    if (text.IsEmpty()) {
        image = QImage();
        return true;
    }
    const auto decoded = QByteArray::fromBase64Encoding(text.ToQString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    QByteArray bytes = *decoded;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > VCFFSummaryInfo::kMaxThumbnailSide ||
        size.height() > VCFFSummaryInfo::kMaxThumbnailSide)
        return false;
    // The pixels go into a local image first, so the caller's image is replaced only by one that
    // was read fully and has the size its header announced.
    QImage read;
    if (!reader.read(&read) || read.size() != size)
        return false;
    image = read;
    return true;
}

// The time is exchanged as the double from GetDate, with 0.0 as the default; when storing, the
// time itself is left alone.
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
    m_PendingThumbnail = {};
    if (m_Thumbnail.isNull())
        return;
    try {
        // The thread works on its own reference to the image's pixels.
        m_PendingThumbnail = std::async(std::launch::async, EncodeThumbnail, QImage(m_Thumbnail)).share();
        // The key ties the pending text to this image; a thumbnail set or changed later has
        // another key, and the pending text is then ignored.
        m_nPendingThumbnailKey = m_Thumbnail.cacheKey();
    } catch (const std::system_error&) {
        m_PendingThumbnail = {}; // made when written
    }
}

bool VCFFSummaryInfo::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return ExchangeProperties(ex);
}

bool VCFFSummaryInfo::SetProperties(IClassProperty* node)
{
    // Values are loaded into a fresh object, so a failure at any of them leaves this one as it
    // was.
    VCFFSummaryInfo read;
    PropertyExchange ex(node, PropertyExchange::Load);
    if (!read.ExchangeProperties(ex))
        return false;
    *this = read;
    return true;
}

bool VCFFSummaryInfo::ExchangeProperties(PropertyExchange& ex)
{
    namespace Props = Kernel::Props;
    CString thumbnail;
    if (ex.IsStoring()) {
        const bool pending = m_PendingThumbnail.valid() && m_nPendingThumbnailKey == m_Thumbnail.cacheKey();
        // Waits here if the thread has not finished; without a matching result the image is
        // encoded on the spot.
        thumbnail = pending ? m_PendingThumbnail.get() : EncodeThumbnail(m_Thumbnail);
    }
    if (!Props::Exchange(ex, u"Title", m_strTitle) || !Props::Exchange(ex, u"Author", m_strAuthor) ||
        !Props::Exchange(ex, u"LastAuthor", m_strLastAuthor) ||
        !Props::Exchange(ex, u"AppName", m_strApplicationName) ||
        !Props::Exchange(ex, u"RevNumber", m_nRevisionNumber, 0) ||
        !Props::Exchange(ex, u"PageCount", m_nNumPages, 0) || !ExchangeTime(ex, u"CreateTime", m_CreateTime) ||
        !ExchangeTime(ex, u"LastSaveTime", m_LastSaveTime) || !Props::Exchange(ex, u"Thumbnail", thumbnail))
        return false;
    return ex.IsStoring() || DecodeThumbnail(thumbnail, m_Thumbnail);
}

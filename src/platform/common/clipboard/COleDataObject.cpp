/*
 * Reads a QMimeData, taken from the clipboard or given by the caller, through clipboard format
 * numbers. Attach sets the source and resets the enumeration; IsDataAvailable decides whether a
 * format can be had, and GetGlobalData asks it before it fetches or builds the bytes, which
 * GetFileData wraps in a memory file. Only the pointer to the data is kept, so the data must
 * outlive its use here or be let go with Release.
 */
#include "platform/common/clipboard/COleDataObject.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

#include "platform/mfc/CMemFile.h"

namespace {

CLIPFORMAT HtmlFormat()
{
    static const CLIPFORMAT format = RegisterClipboardFormat(CString(u"HTML Format"));
    return format;
}

// Firefox writes its source address in UTF-16; others in UTF-8. Only the
// first line is the address (a title may follow).
QString DecodeAddress(const QByteArray& data)
{
    QString text;
    // A zero second byte marks UTF-16 without a byte order mark: "ht" arrives as 68 00 74 00. The
    // halved size drops an odd last byte.
    if (data.size() >= 2 && (data.startsWith("\xff\xfe") || data.at(1) == '\0'))
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData()), data.size() / 2);
    else
        text = QString::fromUtf8(data);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n\\x{0}]")));
    return (end < 0 ? text : text.left(end)).trimmed();
}

// The picture type to read: PNG first, else the first type Qt decodes.
QString PictureType(const QMimeData& data)
{
    if (data.hasFormat(QStringLiteral("image/png")))
        return QStringLiteral("image/png");
    for (const QString& type : data.formats()) {
        // Qt's in-process image type is passed over because the result is used to fetch encoded
        // bytes; callers find such a picture through hasImage instead.
        if (type != u"application/x-qt-image" && ClipboardFormats::Reads(CF_DIB, type))
            return type;
    }
    return QString();
}

} // namespace

bool COleDataObject::AttachClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    Attach(data);
    // An empty clipboard answers false, but its data stays attached.
    return data != nullptr && !data->formats().isEmpty();
}

void COleDataObject::Attach(const QMimeData* data)
{
    m_pData = data;
    // The list describes the former data; until BeginEnumFormats runs again, GetNextFormat answers
    // false.
    m_enumFormats.clear();
    m_nEnumNext = 0;
}

void COleDataObject::Release()
{
    Attach(nullptr);
}

std::vector<CLIPFORMAT> COleDataObject::OfferedFormats() const
{
    std::vector<CLIPFORMAT> formats;
    if (!m_pData)
        return formats;
    for (const QString& type : m_pData->formats()) {
        const CLIPFORMAT format = ClipboardFormats::FromMimeType(type);
        // Types without a clipboard format give 0 and are skipped; types that share a format list
        // it once.
        if (format != 0 && std::find(formats.begin(), formats.end(), format) == formats.end())
            formats.push_back(format);
    }
    // A picture handed over inside the process has no encoded type.
    if (m_pData->hasImage() && std::find(formats.begin(), formats.end(), CF_DIB) == formats.end())
        formats.push_back(CF_DIB);
    return formats;
}

bool COleDataObject::IsDataAvailable(CLIPFORMAT format) const
{
    if (!m_pData || format == 0)
        return false;
    if (format == CF_DIB || format == CF_BITMAP)
        return !PictureType(*m_pData).isEmpty() || m_pData->hasImage();
    if (format == CF_TEXT || format == CF_UNICODETEXT || format == CF_OEMTEXT)
        return m_pData->hasText();
    const QString type = ClipboardFormats::MimeType(format);
    return !type.isEmpty() && m_pData->hasFormat(type);
}

QByteArray COleDataObject::GetGlobalData(CLIPFORMAT format) const
{
    if (!IsDataAvailable(format))
        return QByteArray();
    // All three text formats give the same UTF-8 bytes.
    if (format == CF_TEXT || format == CF_UNICODETEXT || format == CF_OEMTEXT)
        return m_pData->text().toUtf8();
    if (format == CF_DIB || format == CF_BITMAP) {
        const QString type = PictureType(*m_pData);
        // An encoded picture is passed on as it is, whatever its type; only an in-process image is
        // encoded here, as PNG.
        if (!type.isEmpty())
            return m_pData->data(type);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        qvariant_cast<QImage>(m_pData->imageData()).save(&buffer, "PNG");
        return png;
    }
    if (format == HtmlFormat())
        return MakeHtmlFormat();
    return m_pData->data(ClipboardFormats::MimeType(format));
}

CFile* COleDataObject::GetFileData(CLIPFORMAT format) const
{
    if (!IsDataAvailable(format))
        return nullptr;
    // The new object is not kept here, so it is the caller's to delete; null means the format is
    // not available.
    return new CMemFile(GetGlobalData(format), 4096);
}

void COleDataObject::BeginEnumFormats()
{
    m_enumFormats = OfferedFormats();
    m_nEnumNext = 0;
}

bool COleDataObject::GetNextFormat(CLIPFORMAT& format)
{
    if (m_nEnumNext >= m_enumFormats.size())
        return false;
    format = m_enumFormats[m_nEnumNext++];
    return true;
}

QStringList COleDataObject::GetDropFiles() const
{
    QStringList files;
    if (!m_pData || !m_pData->hasUrls())
        return files;
    for (const QUrl& url : m_pData->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

const QStringList& COleDataObject::SourceAddressTypes()
{
    static const QStringList types = {QStringLiteral("text/x-moz-url-priv"),
                                      QStringLiteral("chromium/x-source-url")};
    return types;
}

// The CF_HTML layout other programs' HTML is read in: a header of byte
// offsets, the address of the page, then the whole HTML document.
QByteArray COleDataObject::MakeHtmlFormat() const
{
    // Converted before anything is measured, since the offsets count bytes and not characters.
    const QByteArray html = m_pData->html().toUtf8();
    QString address;
    for (const QString& type : SourceAddressTypes()) {
        if (m_pData->hasFormat(type)) {
            address = DecodeAddress(m_pData->data(type));
            // A type that yields no address lets the next one be tried.
            if (!address.isEmpty())
                break;
        }
    }
    QByteArray tail;
    if (!address.isEmpty())
        tail = "SourceURL:" + address.toUtf8() + "\r\n";
    const auto header = [&](qsizetype start, qsizetype end) {
        const auto number = [](qsizetype value) { return QByteArray::number(qlonglong(value)).rightJustified(10, '0'); };
        return "Version:0.9\r\nStartHTML:" + number(start) + "\r\nEndHTML:" + number(end) + "\r\nStartFragment:" +
               number(start) + "\r\nEndFragment:" + number(end) + "\r\n" + tail;
    };
    // Numbers are padded to ten digits, so the header is as long with zeros as with the real
    // offsets and can be measured first. Without an address it takes 105 bytes; 200 bytes of HTML
    // then run from 0000000105 to 0000000305.
    const qsizetype start = header(0, 0).size();
    return header(start, start + html.size()) + html;
}

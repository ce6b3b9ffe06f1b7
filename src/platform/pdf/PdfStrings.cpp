/*
 * Builds PoDoFo strings from Qt text, by way of UTF-8 or percent-encoding.
 */
#include "platform/pdf/PdfStrings.h"

#include <QUrl>

namespace PdfStrings {

PoDoFo::PdfString Text(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return PoDoFo::PdfString(reinterpret_cast<const PoDoFo::pdf_utf8*>(utf8.constData()), utf8.size());
}

PoDoFo::PdfString Address(const QString& address)
{
    // "%" is among the characters kept, so an address already holding "%20" is not encoded twice.
    const QByteArray encoded = QUrl::toPercentEncoding(address, "!#$&'()*+,/:;=?@[]~%");
    return PoDoFo::PdfString(encoded.constData(), encoded.size());
}

} // namespace PdfStrings

#include "platform/pdf/PdfPasswordText.h"

bool PdfPasswordText::IsEncodable(const QString& password)
{
    // Printable ASCII and Latin-1 stand for themselves in the document
    // encoding; its other bytes (and the soft hyphen) are other characters.
    for (QChar c : password) {
        const char16_t u = c.unicode();
        if (!((u >= 0x20 && u <= 0x7E) || (u >= 0xA1 && u <= 0xFF && u != 0xAD)))
            return false;
    }
    return true;
}

QByteArray PdfPasswordText::Encode(const QString& password)
{
    return password.toLatin1();
}

#include "platform/common/properties/VCPropertyXml.h"

#include "platform/common/properties/VCPropertyXmlForm.h"

using VCPropertyXmlForm::MustEscape;

VCPropertyXmlException::VCPropertyXmlException(const CString& message, qint64 line, qint64 column)
    : m_strMessage(message), m_nLine(line), m_nColumn(column)
{
}

bool VCPropertyXmlException::GetErrorMessage(CString& message) const
{
    // The message is filled in last, so a "%1" inside it is not taken for a placeholder.
    message = CString(
        QStringLiteral("line %1, column %2: %3").arg(m_nLine).arg(m_nColumn).arg(m_strMessage.ToQString()));
    return true;
}

QString VCPropertyXml::Escape(const QString& text)
{
    // Nearly every key and value is plain: hand it back shared, uncopied.
    const auto plain = [](char16_t unit) {
        return unit != u'\\' && !QChar::isSurrogate(unit) && !MustEscape(unit);
    };
    if (std::all_of(text.cbegin(), text.cend(), [&](QChar c) { return plain(c.unicode()); }))
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit == u'\\') {
            out += QStringLiteral("\\\\");
        } else if (QChar::isHighSurrogate(unit) && i + 1 < size &&
                   QChar::isLowSurrogate(text[i + 1].unicode())) {
            // A whole surrogate pair is copied at once; the extra step keeps its low half from
            // being escaped as a lone one.
            out += text[i];
            out += text[i + 1];
            ++i;
        } else if (QChar::isSurrogate(unit) || MustEscape(unit)) {
            out += QStringLiteral("\\u");
            // A carriage return gives "d", padded to "000d" and raised to "000D".
            out += QString::number(static_cast<unsigned>(unit), 16).rightJustified(4, u'0').toUpper();
        } else {
            out += text[i];
        }
    }
    return out;
}

bool VCPropertyXml::Unescape(QStringView text, QString& out)
{
    // Built apart, so a bad escape leaves out unchanged.
    QString result;
    result.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != u'\\') {
            result += c;
            continue;
        }
        if (i + 1 < size && text[i + 1] == u'\\') {
            result += u'\\';
            ++i;
            continue;
        }
        // A backslash, 'u' and four hexadecimal digits, all of them there.
        if (i + 5 >= size || text[i + 1] != u'u')
            return false;
        char16_t unit = 0;
        for (qsizetype k = i + 2; k < i + 6; ++k) {
            const char16_t h = text[k].unicode();
            int digit = -1;
            if (h >= u'0' && h <= u'9')
                digit = h - u'0';
            else if (h >= u'A' && h <= u'F')
                digit = h - u'A' + 10;
            else if (h >= u'a' && h <= u'f')
                digit = h - u'a' + 10;
            if (digit < 0)
                return false;
            unit = static_cast<char16_t>((unit << 4) | digit);
        }
        result += QChar(unit);
        // The loop's own step adds the sixth unit of the escape.
        i += 5;
    }
    out = std::move(result);
    return true;
}

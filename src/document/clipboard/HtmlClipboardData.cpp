#include "document/clipboard/HtmlClipboardData.h"

namespace {

// The number at the start of the field, as the C library reads it: blanks,
// a sign, then digits; -1 when there is no digit or it overflows.
qint64 LeadingNumber(const QByteArray& field)
{
    qsizetype i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    qint64 value = 0;
    const qsizetype first = i;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > (qint64(1) << 40))
            return -1;
    }
    if (i == first || negative)
        return -1;
    return value;
}

// The number in `width` bytes that begin `skip` bytes after the first `key`.
qint64 HeaderNumber(const QByteArray& data, const char* key, int skip, int width)
{
    const qsizetype at = data.indexOf(key);
    if (at < 0)
        return -1;
    return LeadingNumber(data.mid(at + skip, width));
}

} // namespace

bool HtmlClipboardData::Read(const QByteArray& data)
{
    m_strHtml = CString();
    m_strBaseAddress = CString();
    const qint64 start = HeaderNumber(data, "StartHTML", 10, 19);
    const qint64 end = HeaderNumber(data, "EndHTML", 8, 16);
    if (start < 0 || end < start || end > data.size())
        return false;

    const qsizetype source = data.indexOf("SourceURL");
    if (source >= 0 && source + 10 <= start) {
        QString address = QString::fromUtf8(data.mid(source + 10, start - source - 10)).trimmed();
        const qsizetype slash = address.lastIndexOf(u'/');
        if (slash >= 0)
            address.truncate(slash + 1);
        if (!address.endsWith(u'/'))
            address += u'/';
        m_strBaseAddress = CString(address);
    }
    m_strHtml = CString(QString::fromUtf8(data.mid(start, end - start)));
    return true;
}

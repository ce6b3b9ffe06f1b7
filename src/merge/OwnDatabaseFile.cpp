/*
 * Creates quoted-text database files, with one header line of field names, and writes their lines.
 * CreateDefaultDatabase splits its names from a resource string and hands them to CreateDatabase,
 * which writes through WriteDatabaseLine.
 */
#include "merge/OwnDatabaseFile.h"

#include <QFile>
#include <QLocale>

#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_DEFAULT_FIELDS = 5390;
constexpr char16_t kQuote = u'"';
} // namespace

char16_t GetListSeparator()
{
    return QLocale().decimalPoint() == QStringLiteral(",") ? u';' : u',';
}

bool WriteDatabaseLine(QIODevice& file, const std::vector<CString>& values, char16_t separator)
{
    bool any = false;
    for (const CString& value : values)
        any = any || !value.IsEmpty();
    if (!any)
        return true;
    QByteArray line;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            line.append(char(separator <= 0xFF ? separator : u','));
        line.append('"');
        const QString& text = values[i].ToQString();
        // Going by code points turns a surrogate pair into one reference: U+1F600 becomes
        // &#128512;. Other codes up to 255 go out as one Latin-1 byte, so a"b&c is written as
        // "a""b&#38;c".
        for (const char32_t code : text.toUcs4()) {
            if (code == kQuote)
                line.append("\"\"");
            // The reader decodes entities, so a typed "&lt;" must not
            // come back as "<".
            else if (code == u'&')
                line.append("&#38;");
            else if (code <= 0xFF)
                line.append(char(code));
            else
                line.append(QStringLiteral("&#%1;").arg(uint(code)).toLatin1());
        }
        line.append('"');
    }
    line.append("\r\n");
    return file.write(line) == line.size();
}

bool CreateDatabase(const CString& path, const std::vector<CString>& fieldNames)
{
    QFile file(path.ToQString());
    // NewOnly makes the open fail on an existing file, so its records are not overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const char16_t separator = GetListSeparator();
    if (!WriteDatabaseLine(file, fieldNames, separator))
        return false;
    // The empty first record is not written.
    return WriteDatabaseLine(file, std::vector<CString>(fieldNames.size()), separator);
}

bool CreateDefaultDatabase(const CString& path)
{
    std::vector<CString> names;
    // Empty parts are kept by split, so A||B gives three fields, the second without a name.
    const QStringList parts = LoadResString(IDS_DEFAULT_FIELDS).ToQString().split(u'|');
    for (const QString& part : parts)
        names.push_back(CString(part));
    return CreateDatabase(path, names);
}

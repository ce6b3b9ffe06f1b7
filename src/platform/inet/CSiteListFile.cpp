/*
 * Turns a map of site paths into tab-separated text and back, and measures local files in the same
 * form, so that a described file can be compared with a listed entry. Write and Read share the
 * header line and the field order, so the two must change together. Nothing is kept between calls.
 */
#include "platform/inet/CSiteListFile.h"

#include <QFile>
#include <QList>

#include <sha1.h>

namespace {

const QByteArray kHeader = "TessaryDb 1";

bool IsHexDigest(const QByteArray& text)
{
    // Upper-case digits fail too: Describe produces lower case, and entries are compared byte for
    // byte.
    if (text.size() != 2 * SHA1_DIGEST_LENGTH)
        return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace

bool CSiteListFile::IsSitePath(const QString& path)
{
    if (path.isEmpty() || path.size() > 1024 || path.startsWith(QLatin1Char('/')))
        return false;
    for (const QChar c : path)
        if (c.unicode() < 0x20 || c == u'\\' || c.unicode() == 0x7f)
            return false;
    // The split keeps empty parts, so "a//b" and "img/" are refused here.
    for (const QString& part : path.split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

QByteArray CSiteListFile::Write(const Entries& entries)
{
    QByteArray text = kHeader + '\n';
    // A line is digest, size, path, in the map's path order, so equal entries give equal bytes.
    for (const auto& [path, entry] : entries)
        text += entry.sha1 + '\t' + QByteArray::number(entry.size) + '\t' + path.toUtf8() + '\n';
    return text;
}

CSiteListFile::Entries CSiteListFile::Read(const QByteArray& text)
{
    Entries entries;
    const QList<QByteArray> lines = text.split('\n');
    // An unknown header gives an empty list, not an error.
    if (lines.isEmpty() || lines.front().trimmed() != kHeader)
        return entries;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        if (fields.size() != 3 || !IsHexDigest(fields[0]))
            continue;
        bool ok = false;
        const qint64 size = fields[1].toLongLong(&ok);
        if (!ok || size < 0)
            continue;
        const QString path = QString::fromUtf8(fields[2]);
        if (!IsSitePath(path))
            continue;
        // When a path occurs twice, the later line wins.
        entries[path] = Entry{size, fields[0]};
    }
    return entries;
}

bool CSiteListFile::Describe(const QString& file, Entry& entry)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    SHA1_CTX context;
    SHA1Init(&context);
    qint64 size = 0;
    while (!input.atEnd()) {
        const QByteArray block = input.read(1 << 16);
        // An empty block alone is no failure; the error state tells the two apart.
        if (block.isEmpty() && input.error() != QFileDevice::NoError)
            return false;
        SHA1Update(&context, reinterpret_cast<const uint8_t*>(block.constData()), std::size_t(block.size()));
        size += block.size();
    }
    uint8_t digest[SHA1_DIGEST_LENGTH];
    SHA1Final(digest, &context);
    // The caller's entry is untouched until the whole file has been read.
    entry.size = size;
    entry.sha1 = QByteArray(reinterpret_cast<const char*>(digest), SHA1_DIGEST_LENGTH).toHex();
    return true;
}

/*
 * Reads a text file whole, however few lines are asked for, and splits it into decoded lines.
 */
#include "merge/TextFileLines.h"

#include <QFile>
#include <QStringDecoder>

bool TextFileLines::Read(const QString& path, int maxLines, QStringList& lines)
{
    lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    lines = Split(file.readAll(), maxLines);
    return true;
}

QStringList TextFileLines::Split(const QByteArray& bytes, int maxLines)
{
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding runs only on conversion to QString, so hasError must come after this. One
    // invalid sequence, even one cut off at the end, turns the whole text to Latin-1.
    QString text = utf8.decode(data);
    if (utf8.hasError())
        text = QString::fromLatin1(data);
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size() && (maxLines < 0 || lines.size() < maxLines)) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        QString line = text.mid(start, end - start);
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.append(line);
        // A line end at the very end adds no empty line, since start then equals the size.
        start = end + 1;
    }
    return lines;
}

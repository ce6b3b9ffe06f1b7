#pragma once

#include <QString>
#include <QStringList>

// The lines of a text data file as the wizard's previews and the text
// reader see them: UTF-8 (a byte order mark dropped), Latin-1 when the
// bytes are not UTF-8; each line without its line end.
class TextFileLines
{
public:
    // At most maxLines lines (all when negative); false when the file
    // cannot be opened.
    static bool Read(const QString& path, int maxLines, QStringList& lines);
    // The same from bytes already read.
    static QStringList Split(const QByteArray& bytes, int maxLines);
};

/*
 * Turns the bytes of a user dictionary into a list of entry lines and back, and tells which word
 * an entry accepts. Parse replaces the whole list, and Write gives it back in the same order.
 */
#include "platform/proof/UserLexiconFile.h"

#include <QStringDecoder>
#include <QStringList>

bool UserLexiconFile::Parse(const QByteArray& bytes, QString* error)
{
    m_entries.clear();
    auto refuse = [&](const char* why) {
        m_entries.clear();
        if (error)
            *error = QString::fromLatin1(why);
        return false;
    };
    // Checked before decoding, so an oversized file costs no conversion.
    if (bytes.size() > MaxBytes)
        return refuse("the user dictionary is too large");
    if (bytes.contains('\0'))
        return refuse("the user dictionary holds a NUL byte");
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return refuse("the user dictionary is not UTF-8");
    // A byte-order mark some editors write.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Line ends of any editor; an entry never ends in one, so that what
        // is written reads back the same.
        while (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Blank lines are not entries and are gone after a rewrite.
        if (!line.isEmpty())
            m_entries.push_back(line);
    }
    return true;
}

QByteArray UserLexiconFile::Write() const
{
    QByteArray out;
    for (const QString& entry : m_entries) {
        out += entry.toUtf8();
        out += '\n';
    }
    return out;
}

QString UserLexiconFile::AcceptedWord(const QString& entry)
{
    const qsizetype tab = entry.indexOf(QLatin1Char('\t'));
    // A TAB at 0 would mean an empty word, so it is refused like a missing one.
    if (tab <= 0)
        return QString();
    // Only the field right after the word counts: "colour\ti\tx" accepts "colour", while
    // "colour\tix" accepts nothing.
    const QString action = entry.mid(tab + 1).section(QLatin1Char('\t'), 0, 0);
    return action == QLatin1String("i") ? entry.left(tab) : QString();
}

QString UserLexiconFile::MakeEntry(const QString& word)
{
    return word + QLatin1String("\ti");
}

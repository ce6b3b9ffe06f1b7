#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The text of a user dictionary: UTF-8, one entry a line, each entry a word,
// a TAB and its action ("i", accept the word), perhaps more TAB-separated
// fields. Lines the program does not understand are kept as they stand, so
// a rewrite loses nothing.
class UserLexiconFile
{
public:
    // Larger files are refused: no word list comes near this.
    static constexpr qsizetype MaxBytes = 16 * 1024 * 1024;

    // False, with the reason, for text that is not UTF-8, holds a NUL or is
    // larger than MaxBytes; the entries are then left empty.
    bool Parse(const QByteArray& bytes, QString* error = nullptr);
    // Each entry and a new line.
    QByteArray Write() const;

    const std::vector<QString>& GetEntries() const { return m_entries; }
    void SetEntries(std::vector<QString> entries) { m_entries = std::move(entries); }
    void Append(const QString& entry) { m_entries.push_back(entry); }

    // The word of an entry whose action is "i"; empty for any other.
    static QString AcceptedWord(const QString& entry);
    // The entry that accepts a word.
    static QString MakeEntry(const QString& word);

private:
    std::vector<QString> m_entries;
};

/*
 * Opens one spelling session and one lexicon file in it, then adds, clears or lists words through
 * those two handles. A negative handle means not open, and the lexicon is opened only inside an
 * open session, so testing m_nLexicon alone is enough for the word methods.
 */
#include "document/text/UserDictionarySession.h"

#include <QFile>

#include <vector>

#include "platform/proof/SSCE.h"

UserDictionarySession::UserDictionarySession(const CString& path)
{
    m_nSession = SSCE_OpenSession();
    // An empty path leaves the session open without a lexicon: IsOpen is false, AddWord and Clear
    // return false and ReadWords adds nothing.
    if (m_nSession < 0 || path.IsEmpty())
        return;
    const QByteArray file = QFile::encodeName(path.ToQString());
    m_nLexicon = SSCE_OpenLex(m_nSession, file.constData(), 0);
}

UserDictionarySession::~UserDictionarySession()
{
    // Tests the session, not the lexicon, so a session whose lexicon failed to open is still
    // closed.
    if (m_nSession >= 0)
        SSCE_CloseSession(m_nSession);
}

bool UserDictionarySession::IsValidWord(const CString& word)
{
    return word.GetLength() >= 1 && word.GetLength() <= kMaxWordLength;
}

bool UserDictionarySession::AddWord(const CString& word)
{
    if (m_nLexicon < 0 || !IsValidWord(word))
        return false;
    const QByteArray utf8 = word.ToQString().toUtf8();
    return SSCE_AddToLex(m_nSession, m_nLexicon, utf8.constData(), 'i', "") >= 0;
}

bool UserDictionarySession::Clear()
{
    return m_nLexicon >= 0 && SSCE_ClearLex(m_nSession, m_nLexicon) >= 0;
}

// Appends to out without clearing it; a failed call leaves it as it was.
void UserDictionarySession::ReadWords(std::vector<CString>& out) const
{
    if (m_nLexicon < 0)
        return;
    long size = 0;
    if (SSCE_GetLexInfo(m_nSession, m_nLexicon, &size, nullptr, nullptr) < 0 || size < 1)
        return;
    std::vector<char> buffer(size_t(size), '\0');
    if (SSCE_GetLex(m_nSession, m_nLexicon, buffer.data(), size) < 0)
        return;
    // The buffer holds null-terminated entries one after another, ended by an empty one. For
    // "cat", a tab and "x", the length is 5, so at moves from 0 to 6, the tab is at 3 and "cat" is
    // kept. The bounded length keeps an unterminated last entry inside the buffer, and at then
    // passes the end and stops the loop.
    size_t at = 0;
    while (at < buffer.size() && buffer[at] != '\0') {
        const size_t length = qstrnlen(buffer.data() + at, buffer.size() - at);
        const QString entry = QString::fromUtf8(buffer.data() + at, qsizetype(length));
        at += length + 1;
        const qsizetype tab = entry.indexOf(QLatin1Char('\t'));
        // Entries without a tab (-1) or with nothing before it (0) are skipped.
        if (tab > 0)
            out.emplace_back(entry.left(tab));
    }
}

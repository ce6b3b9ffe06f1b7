#pragma once

#include <QStringView>

#include <vector>

#include "platform/mfc/CString.h"

class LanguageList;
class SpellCheckerOptions;

// The spelling engine's session for one language: its lexicons from the
// language's registry key, the user dictionary and the program's options.
// A closed session (no lexicon, "None", or one that would not open)
// accepts every word and suggests nothing.
class SpellSession
{
public:
    static constexpr int kMaxWordLength = 80;

    // The language as asked for; one the list lacks is served as 1024.
    SpellSession(const LanguageList* languages, int language);
    ~SpellSession();
    SpellSession(const SpellSession&) = delete;
    SpellSession& operator=(const SpellSession&) = delete;

    // What the cache matches: the language asked for.
    int GetRequestedLanguage() const { return m_nRequested; }
    int GetLanguage() const { return m_nLanguage; }
    bool IsOpen() const { return m_nSession >= 0; }
    int GetLexiconCount() const { return int(m_lexicons.size()); }
    bool HasUserDictionary() const { return m_nUserLex >= 0; }

    bool CheckWord(const CString& word) const;
    bool CheckWord(QStringView word) const;
    // Appends up to maximum suggestions (-1 and anything above 10 is 10).
    void Suggest(std::vector<CString>& out, const CString& word, int maximum) const;
    void ApplyOptions(const SpellCheckerOptions& options);
    // Closes the user dictionary if open and opens the file again.
    void OpenUserDictionary(const CString& path);

private:
    void Close();

    short m_nSession = -1;
    int m_nRequested;
    int m_nLanguage;
    short m_nUserLex = -1;
    std::vector<short> m_lexicons;
};

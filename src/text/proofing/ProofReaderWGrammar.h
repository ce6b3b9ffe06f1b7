#pragma once

#include <memory>

#include <QByteArray>

#include "platform/mfc/CString.h"
#include "platform/story/text/CLogPos.h"

class ProofReaderError;
class ProofReaderRules;

// One grammar engine session for one language. A language whose registry
// key has no "Grammar Pos P" file, or whose session or pattern file fails
// to open, has no session and reports nothing.
class ProofReaderWGrammar
{
public:
    // The key of the language's registry values, empty for no language.
    ProofReaderWGrammar(int language, const CString& languageKey, const ProofReaderRules* rules);
    virtual ~ProofReaderWGrammar();
    ProofReaderWGrammar(const ProofReaderWGrammar&) = delete;
    ProofReaderWGrammar& operator=(const ProofReaderWGrammar&) = delete;

    int GetLanguage() const { return m_nLanguage; }
    bool HasSession() const { return m_nSession >= 0; }
    int GetFormality() const { return m_nFormality; }
    // A change of level applies the rules again.
    void SetFormality(int formality);
    // Every category is reported again, then the rules off at the level are
    // ignored, and categories 32 and 127 always.
    void ApplyRules();
    // The sentence the engine checks from its start.
    void SetText(const Story::CLogRange& range);
    // The sentence was edited: the engine takes the changed middle.
    void TextChanged(const Story::CLogRange& range);
    // The next problem of a category that is on at the level; null at the
    // sentence's end.
    ProofReaderError* NextProblem();

private:
    int m_nLanguage;
    const ProofReaderRules* m_pRules;
    int m_nFormality = -1;
    short m_nSession = -1;
    QByteArray m_text;
    Story::CLogRange m_range;
    int m_nProblemOffset = -1;
    int m_nProblemLength = -1;
};

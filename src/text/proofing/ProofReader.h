#pragma once

#include <memory>
#include <vector>

#include "platform/story/text/CAnchorPos.h"
#include "text/proofing/ProofReaderOptions.h"
#include "text/proofing/ProofReaderRules.h"

class LanguageList;
class ProofReaderError;
class ProofReaderWGrammar;

namespace Story {
class CParagraph;
}

// Checks the grammar and style of story text one sentence at a time, for
// the Proof Reader dialog, with one engine session per language (the two
// most recently used kept).
class ProofReader
{
public:
    static constexpr size_t kMaxSessions = 2;

    explicit ProofReader(const LanguageList* languages);
    virtual ~ProofReader();
    ProofReader(const ProofReader&) = delete;
    ProofReader& operator=(const ProofReader&) = delete;

    // From the start of the paragraph; null makes the reader idle.
    void StartAt(Story::CParagraph* paragraph);
    bool IsIdle() const { return !m_sentenceStart.HasPosition(); }
    // A new problem the caller owns; null when the paragraph is done.
    ProofReaderError* FindNextProblem();
    // The current sentence was edited.
    void TextChanged();
    // Copied in, saved, and the level given to every session.
    void SetOptions(const ProofReaderOptions& options);
    // Copied in, saved, and applied again by every session.
    void SetRules(const ProofReaderRules& rules);
    int GetFormality() const { return m_options.GetFormality(); }
    const ProofReaderOptions& GetOptions() const { return m_options; }
    const ProofReaderRules& GetRules() const { return m_rules; }

    Story::CLogRange GetSentence() const;
    size_t GetSessionCount() const { return m_sessions.size(); }
    // The languages of the sessions, most recently used first.
    std::vector<int> GetSessionLanguages() const;

private:
    ProofReaderWGrammar& SessionFor(int language);
    void NextSentence();

    const LanguageList* m_pLanguages;
    ProofReaderOptions m_options;
    ProofReaderRules m_rules;
    std::vector<std::unique_ptr<ProofReaderWGrammar>> m_sessions;
    Story::CAnchorPos m_sentenceStart;
    Story::CAnchorPos m_sentenceEnd;
};

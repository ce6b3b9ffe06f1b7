/*
 * Walks story text one sentence at a time and hands out grammar problems singly. StartAt puts the
 * sentence at the start of a paragraph; FindNextProblem then drains the current sentence and steps
 * on until a problem turns up or the paragraph ends. The front entry of m_sessions is the session
 * that holds the current sentence, so FindNextProblem and TextChanged use it without a lookup.
 * Sessions keep a pointer to m_rules, so new rules are copied into that same object.
 */
#include "text/proofing/ProofReader.h"

#include "document/text/LanguageList.h"
#include "document/text/ProofReaderError.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "text/proofing/ProofReaderWGrammar.h"

ProofReader::ProofReader(const LanguageList* languages) : m_pLanguages(languages) {}

ProofReader::~ProofReader() = default;

ProofReaderWGrammar& ProofReader::SessionFor(int language)
{
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
        if ((*it)->GetLanguage() != language)
            continue;
        // Moved out before the erase, which would otherwise destroy the session; the insert comes
        // last because it invalidates the iterator.
        std::unique_ptr<ProofReaderWGrammar> found = std::move(*it);
        m_sessions.erase(it);
        m_sessions.insert(m_sessions.begin(), std::move(found));
        return *m_sessions.front();
    }
    // The back entry is the one unused longest: after languages A and B, asking for C drops A.
    if (m_sessions.size() >= kMaxSessions)
        m_sessions.pop_back();
    // A language the list lacks gets id 1024 and an empty key, for which the session opens no
    // engine and reports nothing.
    const LanguageList::Entry* entry = m_pLanguages ? m_pLanguages->FindById(language) : nullptr;
    auto session = std::make_unique<ProofReaderWGrammar>(entry ? entry->id : 1024,
                                                         entry ? LanguageList::GetLanguageKey(*entry) : CString(),
                                                         &m_rules);
    // A new session starts at level -1, so this call also hands it the rules.
    session->SetFormality(m_options.GetFormality());
    m_sessions.insert(m_sessions.begin(), std::move(session));
    return *m_sessions.front();
}

std::vector<int> ProofReader::GetSessionLanguages() const
{
    std::vector<int> languages;
    for (const auto& session : m_sessions)
        languages.push_back(session->GetLanguage());
    return languages;
}

Story::CLogRange ProofReader::GetSentence() const
{
    if (!m_sentenceStart.HasPosition() || !m_sentenceEnd.HasPosition())
        return Story::CLogRange();
    return Story::CLogRange(m_sentenceStart.GetLogPos(), m_sentenceEnd.GetLogPos());
}

void ProofReader::StartAt(Story::CParagraph* paragraph)
{
    if (!paragraph) {
        m_sentenceStart.Clear();
        m_sentenceEnd.Clear();
        return;
    }
    const Story::CLogPos start(paragraph->GetStory(), paragraph->GetIndex(), 0);
    // NextSentence begins where the last sentence ended, so the end anchor is what places the
    // first sentence here.
    m_sentenceEnd.Set(start);
    m_sentenceStart.Set(start);
    NextSentence();
}

void ProofReader::NextSentence()
{
    const Story::CLogPos start = m_sentenceEnd.GetLogPos();
    m_sentenceStart.Set(start);
    m_sentenceEnd.Set(ProofReaderError::FindSentenceEnd(start));
    Story::CStory* story = start.GetStory();
    // The language of the first glyph picks the session for the whole sentence.
    const Story::CGlyphAtts* atts = story ? story->GetState(story->ToOffset(start)).GetAtts() : nullptr;
    SessionFor(atts ? atts->GetLanguageCode() : 1024).SetText(GetSentence());
}

ProofReaderError* ProofReader::FindNextProblem()
{
    if (!m_sentenceStart.HasPosition() || m_sessions.empty())
        return nullptr;
    for (;;) {
        if (ProofReaderError* problem = m_sessions.front()->NextProblem())
            return problem;
        // An end equal to the start means the last step gained nothing, and going on would loop
        // forever.
        const Story::CLogPos end = m_sentenceEnd.GetLogPos();
        // The sentence end at a paragraph start: the paragraph is done.
        if (end.GetIGlyph() == 0 || end == m_sentenceStart.GetLogPos())
            return nullptr;
        Story::CStory* story = end.GetStory();
        if (!story || story->ToOffset(end) >= story->size() - 1)
            return nullptr;
        NextSentence();
    }
}

void ProofReader::TextChanged()
{
    if (!m_sessions.empty() && m_sentenceStart.HasPosition())
        m_sessions.front()->TextChanged(GetSentence());
}

void ProofReader::SetOptions(const ProofReaderOptions& options)
{
    m_options = options;
    m_options.SaveDefaultConfiguration();
    for (const auto& session : m_sessions)
        session->SetFormality(m_options.GetFormality());
}

void ProofReader::SetRules(const ProofReaderRules& rules)
{
    static_cast<std::vector<ProofReaderRule>&>(m_rules) = rules;
    m_rules.SaveDefaultConfiguration();
    // A changed rule leaves the level as it was, and SetFormality returns early on an equal level,
    // so the rules are applied directly.
    for (const auto& session : m_sessions)
        session->ApplyRules();
}

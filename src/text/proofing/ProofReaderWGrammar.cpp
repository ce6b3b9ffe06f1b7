/*
 * Runs one grammar engine session over one sentence and turns what it finds into ProofReaderError
 * objects. SetText hands over a sentence, NextProblem is then called until it returns null, and
 * TextChanged sends the engine just the edited part in between. The UTF-8 copy in m_text must
 * match what the engine holds, since edits are worked out against it and problem offsets index
 * into it. With m_nSession at -1 the engine calls are skipped.
 */
#include "text/proofing/ProofReaderWGrammar.h"

#include <QString>

#include "document/text/ProofReaderError.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/proof/WGrammar.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "text/proofing/ProofReaderRules.h"

namespace {

constexpr int kBufferSize = 1024;
const QString kAlternativeSeparator = QStringLiteral(" -OR- ");

// The text as the engine is handed it, and its answers back.
QByteArray ToEngine(const CString& text)
{
    return text.ToQString().toUtf8();
}

CString FromEngine(const QByteArray& text)
{
    // At most the first 1024 bytes of an answer are decoded.
    return CString(QString::fromUtf8(text.left(kBufferSize)));
}

// The position count characters (glyph texts added up) on from from.
int GlyphAfterCharacters(Story::CStory* story, int from, int count, int limit)
{
    int p = from;
    // A glyph can stand for several characters, so count may drop below zero and the result lies
    // after the glyph where it ran out. With glyph texts "a", "ffi", "x" and a count of 2, the
    // count goes 1, then -2, and the result is from + 2. The limit keeps the walk inside the
    // sentence.
    while (count > 0 && p < limit) {
        count -= story->GetState(p).GetGlyph()->GetText().GetLength();
        ++p;
    }
    return p;
}

} // namespace

ProofReaderWGrammar::ProofReaderWGrammar(int language, const CString& languageKey, const ProofReaderRules* rules)
    : m_nLanguage(language), m_pRules(rules)
{
    if (language == 1024 || language == 0 || languageKey.IsEmpty())
        return;
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    if (!registry)
        return;
    const CString posP = registry->GetString(languageKey, CString(u"Grammar Pos P"));
    if (posP.IsEmpty())
        return;
    const CString posM = registry->GetString(languageKey, CString(u"Grammar Pos M"));
    const CString patterns = registry->GetString(languageKey, CString(u"Grammar Patterns"));
    const short session = WGrammar::OpenSession(ToEngine(posP), ToEngine(posM));
    if (session < 0)
        return;
    if (WGrammar::LoadPatternFile(session, ToEngine(patterns)) < 0) {
        // m_nSession is not set yet, so the destructor would not close this session.
        WGrammar::CloseSession(session);
        return;
    }
    m_nSession = session;
}

ProofReaderWGrammar::~ProofReaderWGrammar()
{
    if (m_nSession >= 0)
        WGrammar::CloseSession(m_nSession);
}

void ProofReaderWGrammar::SetFormality(int formality)
{
    // The level starts at -1, so the first real level gets past this test and applies the rules.
    if (formality == m_nFormality)
        return;
    m_nFormality = formality;
    ApplyRules();
}

void ProofReaderWGrammar::ApplyRules()
{
    if (m_nSession < 0 || !m_pRules)
        return;
    // The reset comes first, as it would wipe out the entries added below.
    WGrammar::ResetIgnoreList(m_nSession);
    // The last argument is 1 to ignore a category and 0 to report it. At level -1 IsOn is false
    // for every rule, so all of them would be ignored.
    for (const ProofReaderRule& rule : *m_pRules)
        WGrammar::IgnoreProblem(m_nSession, rule.GetId(), rule.IsOn(m_nFormality) ? 0 : 1);
    WGrammar::IgnoreProblem(m_nSession, 32, 1);
    WGrammar::IgnoreProblem(m_nSession, 127, 1);
}

void ProofReaderWGrammar::SetText(const Story::CLogRange& range)
{
    if (m_nSession < 0)
        return;
    m_range = range;
    m_text = ToEngine(ProofReaderError::TextOf(range));
    // Forgets the problem of the previous sentence, whose offsets mean nothing in the new text.
    m_nProblemOffset = m_nProblemLength = -1;
    WGrammar::SetText(m_nSession, m_text);
}

void ProofReaderWGrammar::TextChanged(const Story::CLogRange& range)
{
    if (m_nSession < 0)
        return;
    const QByteArray text = ToEngine(ProofReaderError::TextOf(range));
    // The edit is narrowed to the bytes between the common start and the common end. From "He go
    // home" to "He goes home" the prefix is 5 ("He go") and the suffix 5 (" home"), so 0 bytes at
    // offset 5 are replaced by "es".
    int prefix = 0;
    while (prefix < m_text.size() && prefix < text.size() && m_text[prefix] == text[prefix])
        ++prefix;
    int suffix = 0;
    // The suffix may not overlap the prefix. From "aa" to "aaa" the prefix is 2 and the suffix
    // stays 0; without the bound it would be 2 and the replaced length -2.
    while (suffix < m_text.size() - prefix && suffix < text.size() - prefix &&
           m_text[m_text.size() - 1 - suffix] == text[text.size() - 1 - suffix])
        ++suffix;
    WGrammar::SubstituteText(m_nSession, prefix, int(m_text.size()) - suffix - prefix,
                             text.mid(prefix, text.size() - suffix - prefix));
    m_text = text;
    m_range = range;
    // The change starts at or after the end of the last problem, so the substitution above did not
    // touch the problem. An empty one at its start reports that place too: with "go" at offset 3,
    // length 2, the prefix 5 in the example above qualifies.
    if (m_nProblemOffset >= 0 && prefix >= m_nProblemOffset + m_nProblemLength)
        WGrammar::SubstituteText(m_nSession, m_nProblemOffset, 0, QByteArray());
}

ProofReaderError* ProofReaderWGrammar::NextProblem()
{
    if (m_nSession < 0 || !m_pRules)
        return nullptr;
    long problem = 0;
    long code = 0;
    int offset = 0;
    int length = 0;
    int category = 0;
    for (;;) {
        if (WGrammar::Run(m_nSession, problem, code, offset, length) != 1)
            return nullptr;
        // The category is bits 24 to 31 of the code: 0x05000012 gives 5. The mask drops higher
        // bits where long is wider than 32 bits.
        category = int((unsigned long)code >> 24) & 0xFF;
        const ProofReaderRule* rule = m_pRules->FindRule(category);
        // A problem whose category has no rule, or whose rule is off, is passed over by running
        // the engine again.
        if (rule && rule->IsOn(m_nFormality))
            break;
    }
    if (offset < 0 || length < 0 || offset > m_text.size())
        return nullptr;
    m_nProblemOffset = offset;
    m_nProblemLength = length;
    Story::CStory* story = m_range.GetFrom().GetStory();
    if (!story)
        return nullptr;
    const int sentenceStart = story->ToOffset(m_range.GetFrom());
    const int sentenceEnd = story->ToOffset(m_range.GetTo());
    const int start = GlyphAfterCharacters(story, sentenceStart, offset, sentenceEnd);
    const int end = GlyphAfterCharacters(story, start, length, sentenceEnd);

    QByteArray replacement;
    WGrammar::GetProblemReplacement(m_nSession, problem, replacement);
    QByteArray description;
    WGrammar::GetProblemDescription(m_nSession, problem, description);

    auto* error = new ProofReaderError;
    error->isSpelling = false;
    const QString alternatives = FromEngine(replacement).ToQString();
    // Splitting an empty string yields one empty entry, which would count as an alternative and
    // make the error not editable. An answer of "goes -OR- went" gives the two entries "goes" and
    // "went".
    if (!alternatives.isEmpty())
        for (const QString& alternative : alternatives.split(kAlternativeSeparator))
            error->alternatives.emplace_back(alternative);
    error->editable = error->alternatives.empty();
    error->ruleId = category;
    error->message = FromEngine(description);
    error->text = FromEngine(m_text.mid(offset, length));
    error->range = Story::CLogRange(story->ToLogPos(start), story->ToLogPos(end));
    return error;
}

/*
 * Passes each typed character through a fixed list of correction rules. BeforeCharTyped reaches
 * the list-end rule alone, while the text is still unchanged; OnCharTyped then records the
 * character and applies the rules in turn. The selection and the last character are shared state
 * that the rules and token readers query through this object, so the selection has to be set
 * before a character is handed in.
 */
#include "text/autocorrect/AutoCorrector.h"

#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "text/autocorrect/ApplyAutoCorrectVisitor.h"
#include "text/autocorrect/AtCorrect2Caps.h"
#include "text/autocorrect/AtCorrectCapsLock.h"
#include "text/autocorrect/AtCorrectListEnd.h"
#include "text/autocorrect/AtCorrectQuote.h"
#include "text/autocorrect/AtCorrectSentence.h"
#include "text/autocorrect/AtCorrectTextReplace.h"
#include "text/autocorrect/AtCorrectWeekday.h"
#include "text/autocorrect/VisitorCapsWord.h"
#include "text/autocorrect/VisitorFormToken.h"
#include "text/autocorrect/VisitorFormTokensRight.h"

namespace {

constexpr char16_t kDelimiters[] = u"!\"£$%^&*()-=_+{}[]:@~;'#\\|,./<>?`¬";

} // namespace

AutoCorrector::AutoCorrector(DornelDoc* document)
    : m_pTokenFormer(std::make_unique<VisitorFormToken>(*this)),
      m_pSubTokenFormer(std::make_unique<VisitorFormTokensRight>(*this)),
      m_pWordReader(std::make_unique<VisitorCapsWord>(*this)), m_pDocument(document)
{
    // The order here is the order of application: a later rule sees the text as the earlier ones
    // left it.
    m_rules.push_back(std::make_unique<AtCorrectTextReplace>(*this));
    m_rules.push_back(std::make_unique<AtCorrectQuote>(*this));
    m_rules.push_back(std::make_unique<AtCorrectCapsLock>(*this));
    m_rules.push_back(std::make_unique<AtCorrect2Caps>(*this));
    m_rules.push_back(std::make_unique<AtCorrectWeekday>(*this));
    m_rules.push_back(std::make_unique<AtCorrectSentence>(*this));
    auto listEnd = std::make_unique<AtCorrectListEnd>(*this);
    // A second, non-owning pointer, taken before the move empties the local one; it stays valid
    // because the list keeps the rule for this object's lifetime.
    m_pListEnd = listEnd.get();
    m_rules.push_back(std::move(listEnd));
    for (const auto& rule : m_rules)
        rule->Init();
}

AutoCorrector::~AutoCorrector() = default;

bool AutoCorrector::IsDelimiter(char32_t c)
{
    switch (c) {
    // Curly quotes, both as Windows-1252 codes and as Unicode characters.
    case 0x91:
    case 0x92:
    case 0x93:
    case 0x94:
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case 0x201D:
        return true;
    default:
        break;
    }
    // The terminating zero ends the scan and so is no delimiter itself. Whitespace is not in the
    // list either; callers test for it separately.
    for (const char16_t* d = kDelimiters; *d; ++d)
        if (char32_t(*d) == c)
            return true;
    return false;
}

Story::CStory* AutoCorrector::GetStory() const
{
    return m_pSelection && m_pSelection->HasPosition() ? m_pSelection->GetStory() : nullptr;
}

int AutoCorrector::GetCaretPos() const
{
    Story::CStory* story = GetStory();
    if (!story)
        return -1;
    const Story::CLogPos caret = m_pSelection->GetCaret();
    const int offset = story->ToOffset(caret);
    // After Enter the caret stands at the start of the new paragraph, so one less is the end of
    // the old one. With "Hello" as the first paragraph its end mark is at 5 and the caret at 6,
    // and 5 is returned.
    if (m_nLastChar == 13 && caret.GetIPara() > 0)
        return offset - 1;
    return offset;
}

void AutoCorrector::BeforeCharTyped(UINT character, UINT, UINT)
{
    m_pListEnd->BeforeCharTyped(char32_t(character));
}

void AutoCorrector::OnCharTyped(UINT character, UINT, UINT)
{
    // Recorded before the rules run, because GetCaretPos and the token readers choose their
    // starting offset by it.
    m_nLastChar = char32_t(character);
    if (!GetStory())
        return;
    for (const auto& rule : m_rules)
        rule->Apply(m_nLastChar);
}

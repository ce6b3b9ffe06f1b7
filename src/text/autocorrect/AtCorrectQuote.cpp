/*
 * Replaces a straight quote just typed with an opening or closing quote of the text's language.
 * Apply finds the quote left of the caret, reads the language there and has LoadLanguage refill
 * the cached quote set when that language differs from the cached one. IsOpening then looks at the
 * glyph before the quote to choose the form. The replacement and the caret move share one
 * transaction.
 */
#include "text/autocorrect/AtCorrectQuote.h"

#include <stdexcept>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "document/text/LanguageList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/strings/VCParseStringList.h"
#include "platform/common/VCRegistry.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/autocorrect/ApplyAutoCorrectVisitor.h"
#include "text/autocorrect/AutoCorrector.h"

namespace {

constexpr UINT kFormatDescription = 1663;
constexpr UINT kDefaultQuotes = 5482;
constexpr UINT kDefaultPreOpening = 5483;

} // namespace

bool AtCorrectQuote::IsEnabled() const
{
    return GetAutoCorrectOptions().GetApplySmartQuotes();
}

// Starts from the resource defaults and passes them as fallbacks to the registry reads, so without
// a document, a known language or a registry the defaults remain.
void AtCorrectQuote::LoadLanguage(int language)
{
    CString list = LoadResString(kDefaultQuotes);
    m_strPreOpening = LoadResString(kDefaultPreOpening);
    const DornelDoc* document = m_owner.GetDocument();
    const LanguageList* languages = document ? document->GetLanguageList() : nullptr;
    if (const LanguageList::Entry* entry = languages ? languages->FindById(language) : nullptr) {
        if (VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0)) {
            const CString key = LanguageList::GetLanguageKey(*entry);
            list = registry->GetString(key, CString(u"Smart Quotes"), list);
            m_strPreOpening = registry->GetString(key, CString(u"Smart Quotes Pre-Open"), m_strPreOpening);
        }
    }
    VCParseStringList parts(list, CString(u"|"));
    // The parts are taken in the order of the Quote enum: single opening, single closing, double
    // opening, double closing. Each slot is emptied first, so a short list cannot leave a quote of
    // the previous language behind.
    for (CString& quote : m_quotes) {
        quote.Empty();
        parts.GetNextString(quote);
    }
    m_nLanguage = language;
}

bool AtCorrectQuote::IsOpening(int quote) const
{
    Story::CStory* story = m_owner.GetStory();
    if (ApplyAutoCorrectVisitor::IsParagraphStart(story, quote))
        return true;
    const ApplyAutoCorrectVisitor::Glyph before = ApplyAutoCorrectVisitor::At(story, quote - 1);
    switch (before.kind) {
    case ApplyAutoCorrectVisitor::Char:
        // At reports Char only for an existing story and an offset inside it, so the state can be
        // read here without another check.
        return story->GetState(quote - 1).IsWhiteSpace() ||
               m_strPreOpening.ToQString().contains(QString::fromUcs4(&before.c, 1));
    case ApplyAutoCorrectVisitor::ParagraphEnd:
    case ApplyAutoCorrectVisitor::LineBreak:
        return true;
    default:
        return false;
    }
}

bool AtCorrectQuote::Apply(char32_t character)
{
    if (!IsEnabled() || (character != u'"' && character != u'\''))
        return false;
    Story::CSelection* selection = m_owner.GetSelection();
    Story::CStory* story = m_owner.GetStory();
    if (!selection || !story)
        return false;
    // The character is already in the story when this runs: with the caret at 6, the quote stands
    // at 5.
    const int quote = story->ToOffset(selection->GetCaret()) - 1;
    if (quote < 0)
        return false;
    const Story::CGlyphAtts* atts = story->GetState(quote).GetAtts();
    const int language = atts ? atts->GetLanguageCode() : 1024;
    if (language != m_nLanguage)
        LoadLanguage(language);
    // Must follow LoadLanguage, because the pre-opening characters belong to the language as well.
    const bool opening = IsOpening(quote);
    const CString& replacement =
        m_quotes[character == u'"' ? (opening ? DoubleOpening : DoubleClosing) : (opening ? SingleOpening : SingleClosing)];
    // A language without this quote keeps the straight one as typed.
    if (replacement.IsEmpty())
        return false;
    SetDescription(LoadResString(kFormatDescription));
    CmdTransaction transaction(m_owner.GetDocument(), GetDescription());
    Replace(quote, quote + 1, replacement);
    // The caret goes behind the whole replacement: a quote at 5 replaced by two characters puts it
    // at 7. If no position can be formed there, the replacement still stands.
    const int caret = quote + replacement.GetLength();
    if (caret < story->size()) {
        try {
            selection->SetCaret(story->ToLogPos(caret));
        } catch (const std::out_of_range&) {
        }
    }
    return true;
}

/*
 * Wraps one SSCE engine session: it opens the lexicons listed in the registry for a language,
 * checks words and collects suggestions. The constructor does all the opening, and m_nSession
 * stays or returns to -1 when that fails, which the other methods test before calling the engine.
 * ApplyOptions and OpenUserDictionary are separate steps for the caller, since the constructor
 * does neither. Words reach the engine as UTF-8 ending in a zero byte.
 */
#include "document/text/SpellSession.h"

#include <QFile>

#include <algorithm>
#include <array>

#include "document/text/LanguageList.h"
#include "document/text/SpellCheckerOptions.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/proof/SSCE.h"

namespace {
constexpr int kMaxSuggestions = 10;
constexpr int kSuggestBuffer = 1024;
constexpr int kMaxLexicons = 99;

// The word as UTF-8 with its end, into room for three bytes a unit; a lone
// surrogate becomes U+FFFD. Words are checked one by one while text is
// typed and rechecked, so no buffer is allocated for them.
void EncodeUtf8(QStringView word, char* out)
{
    // Captures the output pointer by reference, so each call moves it on by one to four bytes.
    // U+20AC takes the three-byte branch and becomes E2 82 AC.
    const auto put = [&out](char32_t c) {
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        } else {
            *out++ = char(0xF0 | (c >> 18));
            *out++ = char(0x80 | ((c >> 12) & 0x3F));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    };
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t unit = word[i].unicode();
        if (unit < 0x80) {
            *out++ = char(unit);
            continue;
        }
        // The index test comes first so that a high surrogate at the end of the word does not read
        // past it. A valid pair is written as one four-byte character, and the extra step of i
        // skips its second half.
        if (QChar::isHighSurrogate(unit) && i + 1 < word.size() && QChar::isLowSurrogate(word[i + 1].unicode())) {
            put(QChar::surrogateToUcs4(unit, word[i + 1].unicode()));
            ++i;
        } else {
            put(QChar::isSurrogate(unit) ? char32_t(0xFFFD) : char32_t(unit));
        }
    }
    *out = '\0';
}
} // namespace

// The language asked for is kept apart from the one found, because the two can differ. With no
// list or no entry the language is kUnknown and the session stays closed.
SpellSession::SpellSession(const LanguageList* languages, int language) : m_nRequested(language)
{
    const LanguageList::Entry* entry = languages ? languages->FindById(language) : nullptr;
    m_nLanguage = entry ? entry->id : LanguageList::kUnknown;
    if (!entry || m_nLanguage == LanguageList::kUnknown || m_nLanguage == LanguageList::kNone)
        return;
    m_nSession = SSCE_OpenSession();
    if (m_nSession < 0)
        return;
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    const CString key = LanguageList::GetLanguageKey(*entry);
    // Values are numbered from 1 without gaps: with "Spelling 1" and "Spelling 3" stored, the loop
    // stops at the missing 2 and never opens 3. Without a registry the session opens with no
    // lexicons.
    for (int n = 1; registry && n <= kMaxLexicons; ++n) {
        const CString name = CString(QStringLiteral("Spelling %1").arg(n));
        if (!registry->GetValueType(key, name))
            break;
        const QByteArray file = QFile::encodeName(registry->GetString(key, name).ToQString());
        const short lex = SSCE_OpenLex(m_nSession, file.constData(), 0);
        // One lexicon that will not open gives up the whole session, so words are not judged
        // against a partial set.
        if (lex < 0) {
            Close();
            return;
        }
        m_lexicons.push_back(lex);
    }
    // Each set bit is passed to the engine as its own option: a stored 5 turns on options 1 and 4.
    // Clear bits are left at the engine's own setting, not turned off.
    const unsigned int options = unsigned(registry ? registry->GetInt(key, CString(u"Spelling Options"), 0) : 0);
    for (int bit = 0; bit < 32; ++bit)
        if (options & (1u << bit))
            SSCE_SetOption(m_nSession, 1ul << bit, 1);
}

SpellSession::~SpellSession()
{
    Close();
}

void SpellSession::Close()
{
    // May run twice, as when the constructor gives up and the destructor follows; the reset to -1
    // makes the second call skip the engine.
    if (m_nSession >= 0)
        SSCE_CloseSession(m_nSession);
    m_nSession = -1;
    m_nUserLex = -1;
    m_lexicons.clear();
}

bool SpellSession::CheckWord(const CString& word) const
{
    // The temporary string lives until the end of this statement, so the view stays valid
    // throughout the call.
    return CheckWord(QStringView(word.ToQString()));
}

bool SpellSession::CheckWord(QStringView word) const
{
    if (m_nSession < 0)
        return true;
    // Longer words count as misspelled without asking the engine; this limit is also what keeps
    // EncodeUtf8 inside the buffer below, as it does no bounds check itself.
    if (word.size() > kMaxWordLength)
        return false;
    // At most 80 UTF-16 units, each at most three bytes, and the end.
    std::array<char, kMaxWordLength * 3 + 1> utf8;
    EncodeUtf8(word, utf8.data());
    const short result = SSCE_CheckWord(m_nSession, utf8.data(), nullptr, 0);
    // A negative result is an engine error and accepts the word. It must be tested before the
    // flag, because a negative number such as -1 has the flag's bit set too.
    return result < 0 || (result & SSCE_MISSPELLED_WORD_RSLT) == 0;
}

void SpellSession::Suggest(std::vector<CString>& out, const CString& word, int maximum) const
{
    if (m_nSession < 0)
        return;
    // A maximum of -1 or 50 becomes 10, 3 stays 3, and 0 returns without adding anything.
    const int wanted = maximum < 0 ? kMaxSuggestions : std::min(maximum, kMaxSuggestions);
    if (wanted <= 0)
        return;
    std::array<char, kSuggestBuffer> buffer{};
    std::array<short, kMaxSuggestions> scores{};
    const QByteArray utf8 = word.ToQString().toUtf8();
    const short found = SSCE_Suggest(m_nSession, utf8.constData(), 100, buffer.data(), kSuggestBuffer,
                                     scores.data(), short(wanted));
    if (found < 0)
        return;
    size_t at = 0;
    // The buffer holds strings one after another, each with its zero byte, and an empty one ends
    // the list. For "cat", "cot" the reads start at 0 and 4, and the zero at 8 stops the loop.
    while (at < buffer.size() && buffer[at] != '\0') {
        const size_t length = qstrnlen(buffer.data() + at, buffer.size() - at);
        // A string with no end inside the buffer is dropped, not added cut short.
        if (at + length >= buffer.size())
            break;
        out.emplace_back(QString::fromUtf8(buffer.data() + at, qsizetype(length)));
        at += length + 1;
    }
}

void SpellSession::ApplyOptions(const SpellCheckerOptions& options)
{
    if (m_nSession < 0)
        return;
    // These five are set either way, so an option that is off here also clears one the constructor
    // turned on from the registry.
    SSCE_SetOption(m_nSession, SSCE_IGNORE_ALL_CAPS_OPT, options.GetIgnoreAllCaps());
    SSCE_SetOption(m_nSession, SSCE_IGNORE_CAPPED_WORD_OPT, options.GetIgnoreInitialCaps());
    SSCE_SetOption(m_nSession, SSCE_IGNORE_MIXED_CASE_OPT, options.GetIgnoreMixedCaps());
    SSCE_SetOption(m_nSession, SSCE_IGNORE_NUMERIC_OPT, options.GetIgnoreNumbers());
    SSCE_SetOption(m_nSession, SSCE_IGNORE_DOMAIN_NAMES_OPT, options.GetIgnoreDomainNames());
    for (unsigned long option : {0x2000ul, 0x4000ul, 0x8000ul})
        SSCE_SetOption(m_nSession, option, 1);
}

void SpellSession::OpenUserDictionary(const CString& path)
{
    if (m_nSession < 0)
        return;
    if (m_nUserLex >= 0)
        SSCE_CloseLex(m_nSession, m_nUserLex);
    const QByteArray file = QFile::encodeName(path.ToQString());
    // An empty path or a failed open leaves a negative id, so there is no user dictionary, but the
    // session goes on with its main lexicons.
    m_nUserLex = path.IsEmpty() ? short(-1) : SSCE_OpenLex(m_nSession, file.constData(), 0);
}

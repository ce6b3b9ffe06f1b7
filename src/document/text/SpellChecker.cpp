#include "document/text/SpellChecker.h"

#include <QChar>

#include <algorithm>

#include "document/DornelDoc.h"
#include "document/text/LanguageList.h"
#include "document/text/ProofReaderError.h"
#include "document/text/SpellCheckerOptions.h"
#include "document/text/SpellSession.h"
#include "document/text/UserDictionarySession.h"
#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

using namespace Story;

namespace {

constexpr UINT IDS_SPELLING_ERROR = 4773;
constexpr int kMaxSuggestions = 10;
constexpr int kSameLetterRun = 5;

bool HasSameLetterRun(QStringView text)
{
    if (text.size() < kSameLetterRun)
        return false;
    int run = 1;
    for (qsizetype i = 1; i < text.size(); ++i) {
        run = text[i] == text[i - 1] ? run + 1 : 1;
        if (run >= kSameLetterRun)
            return true;
    }
    return false;
}

// Every layout of the root composes again what changed, so the marks show.
void UpdateLayouts(CRoot* root)
{
    if (StoryLayoutList* layouts = StoryLayoutList::Of(root))
        for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetAllLayouts())
            layout->FastUpdate();
}

CLogPos Next(const CLogPos& at)
{
    CParagraph* paragraph = at.GetParagraph();
    if (at.GetIGlyph() + 1 < paragraph->size())
        return CLogPos(at.GetStory(), at.GetIPara(), at.GetIGlyph() + 1);
    if (at.GetIPara() + 1 < at.GetStory()->GetParagraphCount())
        return CLogPos(at.GetStory(), at.GetIPara() + 1, 0);
    return CLogPos(at.GetStory(), at.GetIPara(), paragraph->size());
}

} // namespace

SpellChecker::SpellChecker(const LanguageList* languages)
    : m_pLanguages(languages),
      m_userDictionaryFile(VCAppUserFile::GetUserRegFile(CString(u"Languages"), CString(u"User Dictionary"), CString())),
      m_options(std::make_unique<SpellCheckerOptions>()),
      m_bIgnoreLinks(m_options->GetIgnoreLinks())
{
}

SpellChecker::~SpellChecker() = default;

// ---- the word model

char32_t SpellChecker::ClassOfOther(const CLogGlyphState& state) const
{
    const CGlyph* glyph = state.GetGlyph();
    if (!glyph || glyph->IsEop())
        return kSeparator;
    if (glyph->IsChar()) {
        const char32_t c = glyph->Get();
        if (c < 0x80)
            return c == kApostrophe || c == kFullStop ? c : kSeparator;
        switch (c) {
        case 0x27:
        case 0x92:
        case 0x2019:
            return kApostrophe;
        case kFullStop:
            return kFullStop;
        case 0xAD:
            return kSkip;
        case 0xAA:
        case 0xB2:
        case 0xB3:
        case 0xB5:
        case 0xB9:
        case 0xBA:
            return kSeparator;
        default:
            return QChar::isLetterOrNumber(c) ? c : kSeparator;
        }
    }
    // Marks that take no room (bookmarks, index entries) do not split a
    // word; every other glyph does.
    if (dynamic_cast<const CGlyphAnchor*>(glyph) || dynamic_cast<const CGlyphIndex*>(glyph))
        return kSkip;
    return kSeparator;
}

const SpellChecker::FormatFacts& SpellChecker::LearnFacts(const CGlyphAtts* atts) const
{
    m_facts.atts = Kernel::CPtr<const CGlyphAtts>(atts);
    const auto* link = dynamic_cast<const CHyperLinkAtt*>(atts->Get(GlyphAtt::HyperLink));
    m_facts.isLink = link && !link->IsNone();
    m_facts.language = atts->GetLanguageCode();
    return m_facts;
}

void SpellChecker::AppendWordText(const CLogRange& range, WordBuffer& text) const
{
    const CLogPos& from = range.GetFrom();
    const CLogPos& to = range.GetTo();
    CStory* story = from.GetStory();
    if (!story || range.IsEmpty())
        return;
    for (int p = from.GetIPara(); p <= to.GetIPara(); ++p) {
        const CParagraph& paragraph = *story->GetParagraph(p);
        const int first = p == from.GetIPara() ? from.GetIGlyph() : 0;
        const int last = p == to.GetIPara() ? to.GetIGlyph() : paragraph.size();
        for (int i = first; i < last; ++i)
            if (const char32_t code = ClassOf(paragraph[i]); code != kSkip)
                AppendCode(code, text);
    }
}

CString SpellChecker::GetWordText(const CLogRange& range) const
{
    WordBuffer text;
    AppendWordText(range, text);
    return CString(QString(reinterpret_cast<const QChar*>(text.constData()), text.size()));
}

CLogRange SpellChecker::GetWordRange(const CLogPos& position)
{
    CStory* story = position.GetStory();
    const int index = position.GetIPara();
    const int at = position.GetIGlyph();
    if (!story || index < 0 || index >= story->GetParagraphCount())
        return CLogRange(position, position);
    const CParagraph& paragraph = *story->GetParagraph(index);
    if (at < 0 || at >= paragraph.size())
        return CLogRange(position, position);
    // The story's last paragraph end starts no word.
    const int eop = paragraph.size() - 1;
    if ((index == story->GetParagraphCount() - 1 && at == eop) || IsIgnoredLink(paragraph[at]))
        return CLogRange(position, position);
    // Indexes are inside the paragraph from here on.
    const CLogGlyphState* states = &*paragraph.begin();
    int start = at;
    while (start > 0 && ClassOf(states[start - 1]) != kSeparator)
        --start;
    // One pass to the word's end gathers its text, which IsCorrect asks for
    // next. Leading full stops are punctuation; a trailing one stays in the
    // word.
    m_word.story = story;
    m_word.index = index;
    m_word.paragraph = &paragraph;
    m_word.stamp = paragraph.GetStamp();
    m_word.text.clear();
    bool leading = true;
    int end = start;
    for (; end < eop; ++end) {
        const char32_t code = ClassOf(states[end]);
        if (code == kSeparator)
            break;
        if (leading && code == kFullStop) {
            start = end + 1;
            continue;
        }
        leading = false;
        if (code != kSkip)
            AppendCode(code, m_word.text);
    }
    if (leading)
        start = end;
    m_word.from = start;
    m_word.to = end;
    return CLogRange(CLogPos(story, index, start), CLogPos(story, index, end));
}

CLogPos SpellChecker::SkipToWordStart(const CLogPos& position, const CLogPos& end)
{
    CLogPos at = position;
    while (at < end) {
        CStory* story = at.GetStory();
        if (!story || at.GetIPara() < 0 || at.GetIPara() >= story->GetParagraphCount() || at.GetIGlyph() < 0)
            return end;
        const CParagraph* paragraph = story->GetParagraph(at.GetIPara());
        if (at.GetIGlyph() >= paragraph->size())
            return end;
        // Along the paragraph up to where the search ends.
        const int size = paragraph->size();
        const int stop = end.GetIPara() == at.GetIPara() ? std::min(end.GetIGlyph(), size) : size;
        const CLogGlyphState* states = &*paragraph->begin();
        int i = at.GetIGlyph();
        while (i < stop) {
            const CLogGlyphState& state = states[i];
            if (IsIgnoredLink(state)) {
                i = paragraph->GetRunEnd(i);
                continue;
            }
            const char32_t code = ClassOf(state);
            if (code != kSeparator && code != kFullStop)
                return CLogPos(at.GetStory(), at.GetIPara(), i);
            ++i;
        }
        if (i < size)
            return end;
        at = Next(CLogPos(at.GetStory(), at.GetIPara(), size - 1));
    }
    return end;
}

bool SpellChecker::IsCorrect(const CLogRange& range)
{
    const CLogPos& from = range.GetFrom();
    const CLogPos& to = range.GetTo();
    // The word GetWordRange has just walked, while its paragraph is as it
    // was then.
    if (from.GetStory() == m_word.story && from.GetIPara() == m_word.index && to.GetIPara() == m_word.index &&
        from.GetIGlyph() == m_word.from && to.GetIGlyph() == m_word.to && m_word.from < m_word.to &&
        m_word.index < m_word.story->GetParagraphCount()) {
        const CParagraph* paragraph = m_word.story->GetParagraph(m_word.index);
        if (paragraph == m_word.paragraph && paragraph->GetStamp() == m_word.stamp) {
            const CGlyphAtts* atts = (*paragraph)[m_word.from].GetAtts();
            return IsWordCorrect(QStringView(m_word.text.constData(), m_word.text.size()),
                                 atts ? FactsOf(atts).language : 0);
        }
    }
    const CParagraph* paragraph = range.IsEmpty() ? nullptr : from.GetParagraph();
    int language = 0;
    if (paragraph)
        if (const CGlyphAtts* atts = (*paragraph)[from.GetIGlyph()].GetAtts())
            language = FactsOf(atts).language;
    WordBuffer text;
    AppendWordText(range, text);
    return IsWordCorrect(QStringView(text.constData(), text.size()), language);
}

bool SpellChecker::GetTypingPosition(const CStory* story, CLogPos& position) const
{
    // The caret of the active view, while nothing is selected there.
    CRoot* root = story ? story->GetRoot() : nullptr;
    if (!root)
        return false;
    CSelection* selection = root->GetActiveSelection();
    // Without an active view to ask, a caret in the story that follows its
    // text (the view's or the story editor's) is where typing happens.
    if (!selection)
        for (CSelection* tracking : root->GetSelections())
            if (tracking && tracking->HasPosition() && tracking->IsEmpty() && tracking->GetStory() == story) {
                selection = tracking;
                break;
            }
    if (!selection || !selection->HasPosition() || !selection->IsEmpty())
        return false;
    position = selection->GetCaret();
    return position.HasPosition();
}

// ---- word tests

int SpellChecker::GetLanguage(const CLogRange& range)
{
    if (range.IsEmpty())
        return 0;
    const CParagraph* paragraph = range.GetFrom().GetParagraph();
    if (!paragraph || range.GetFrom().GetIGlyph() >= paragraph->size())
        return 0;
    const CGlyphAtts* atts = (*paragraph)[range.GetFrom().GetIGlyph()].GetAtts();
    return atts ? atts->GetLanguageCode() : 0;
}

bool SpellChecker::IsWordCorrect(const CString& word, int language)
{
    return IsWordCorrect(QStringView(word.ToQString()), language);
}

bool SpellChecker::IsWordCorrect(QStringView word, int language)
{
    if (word.size() < 2 || HasSameLetterRun(word))
        return true;
    if (!m_ignoreList.empty() &&
        std::find(m_ignoreList.begin(), m_ignoreList.end(), CString(word.toString())) != m_ignoreList.end())
        return true;
    SpellSession* session = GetSession(language);
    if (!session || session->CheckWord(word))
        return true;
    if (word.endsWith(QLatin1Char('.')) && IsWordCorrect(word.chopped(1), language))
        return true;
    if (word.endsWith(QLatin1String(".'")) && IsWordCorrect(word.chopped(2), language))
        return true;
    return false;
}

bool SpellChecker::IsSentencePeriod(const CString& word, int language)
{
    const QString text = word.ToQString();
    if (text.size() <= 1 || !text.endsWith(QLatin1Char('.')))
        return false;
    std::vector<CString> suggestions;
    GetSuggestions(suggestions, word, language, kMaxSuggestions);
    const size_t looked = std::min<size_t>(3, suggestions.size());
    for (size_t i = 0; i < looked; ++i) {
        const QString suggestion = suggestions[i].ToQString();
        if (!suggestion.endsWith(QLatin1Char('.')))
            continue;
        const qsizetype space = suggestion.indexOf(QLatin1Char(' '));
        if (space < 0)
            return false;
        const QString after = suggestion.mid(space + 1);
        if (!IsWordCorrect(CString(after.left(after.size() - 1)), language))
            return false;
    }
    return true;
}

void SpellChecker::GetSuggestions(std::vector<CString>& out, const CString& word, int language, int maximum)
{
    if (SpellSession* session = GetSession(language))
        session->Suggest(out, word, maximum);
}

// ---- sessions

SpellSession* SpellChecker::GetSession(int language)
{
    // Nearly every word asks for the language asked last.
    if (!m_sessions.empty() && m_sessions.front()->GetRequestedLanguage() == language)
        return m_sessions.front().get();
    for (size_t i = 0; i < m_sessions.size(); ++i)
        if (m_sessions[i]->GetRequestedLanguage() == language) {
            std::rotate(m_sessions.begin(), m_sessions.begin() + long(i), m_sessions.begin() + long(i) + 1);
            return m_sessions.front().get();
        }
    if (m_sessions.size() >= size_t(kMaxSessions))
        m_sessions.pop_back();
    auto session = std::make_unique<SpellSession>(m_pLanguages, language);
    session->ApplyOptions(*m_options);
    session->OpenUserDictionary(m_userDictionaryFile);
    m_sessions.insert(m_sessions.begin(), std::move(session));
    return m_sessions.front().get();
}

void SpellChecker::ReopenUserDictionaries()
{
    for (const auto& session : m_sessions)
        session->OpenUserDictionary(m_userDictionaryFile);
}

void SpellChecker::SetOptions(const SpellCheckerOptions& options)
{
    *m_options = options;
    m_bIgnoreLinks = m_options->GetIgnoreLinks();
    m_options->SaveDefaultConfiguration();
    for (const auto& session : m_sessions)
        session->ApplyOptions(*m_options);
}

// ---- the dialogs' search

void SpellChecker::SetCheckParagraph(CParagraph* paragraph)
{
    if (!paragraph || !paragraph->GetStory()) {
        m_checkPosition.Clear();
        return;
    }
    m_checkPosition.Set(CLogPos(paragraph->GetStory(), paragraph->GetIndex(), 0));
}

ProofReaderError* SpellChecker::FindNextError()
{
    if (!m_checkPosition.HasPosition())
        return nullptr;
    CLogPos at = m_checkPosition.GetLogPos();
    const CParagraph* paragraph = at.GetParagraph();
    if (!paragraph) {
        m_checkPosition.Clear();
        return nullptr;
    }
    const CLogPos end(at.GetStory(), at.GetIPara(), paragraph->size() - 1);
    while (true) {
        at = SkipToWordStart(at, end);
        if (!(at < end))
            break;
        CLogRange range = GetWordRange(at);
        if (!(at < range.GetTo())) {
            at = Next(at);
            continue;
        }
        at = range.GetTo();
        if (IsStatusSetAll(range, SpellStatus::Ignored))
            continue;
        const int language = GetLanguage(range);
        CString word = GetWordText(range);
        if (IsWordCorrect(word, language))
            continue;
        m_checkPosition.Set(range.GetTo());
        if (IsSentencePeriod(word, language)) {
            word = word.Left(word.GetLength() - 1);
            range = CLogRange(range.GetFrom(), CLogPos(range.GetTo().GetStory(), range.GetTo().GetIPara(),
                                                       range.GetTo().GetIGlyph() - 1));
        }
        auto* error = new ProofReaderError;
        error->editable = true;
        error->isSpelling = true;
        error->ruleId = -1;
        QString message = LoadResString(IDS_SPELLING_ERROR).ToQString();
        message.replace(QLatin1String("%1"), word.ToQString());
        error->message = CString(message);
        GetSuggestions(error->alternatives, word, language, kMaxSuggestions);
        error->range = range;
        error->text = word;
        return error;
    }
    m_checkPosition.Clear();
    return nullptr;
}

bool SpellChecker::GetErrorAtSelection(CString* word, CLogRange* range, std::vector<CString>* suggestions,
                                       const CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return false;
    if (CRoot* root = selection->GetRoot(); root && !root->IsSpellCheckEnabled())
        return false;
    const CLogPos begin = selection->gbegin();
    const CLogPos stop = selection->gend();
    // The selection must lie inside one word.
    for (CLogPos at = begin; at < stop; at = Next(at)) {
        const CParagraph* paragraph = at.GetParagraph();
        if (!paragraph || at.GetIGlyph() >= paragraph->size() || ClassOf((*paragraph)[at.GetIGlyph()]) == kSeparator)
            return false;
    }
    CLogRange found = GetWordRange(begin);
    if (IsStatusSetAll(found, SpellStatus::Ignored))
        return false;
    CString text = GetWordText(found);
    const int language = GetLanguage(found);
    if (text.IsEmpty() || IsWordCorrect(text, language))
        return false;
    if (IsSentencePeriod(text, language)) {
        text = text.Left(text.GetLength() - 1);
        found = CLogRange(found.GetFrom(),
                          CLogPos(found.GetTo().GetStory(), found.GetTo().GetIPara(), found.GetTo().GetIGlyph() - 1));
    }
    if (word)
        *word = text;
    if (range)
        *range = found;
    if (suggestions) {
        suggestions->clear();
        GetSuggestions(*suggestions, text, language, kMaxSuggestions);
    }
    return true;
}

// ---- statuses over the document

void SpellChecker::SetRangeStatus(const CLogRange& range, int status)
{
    const CLogPos& from = range.GetFrom();
    const CLogPos& to = range.GetTo();
    CStory* story = from.GetStory();
    if (!story || range.IsEmpty())
        return;
    const Kernel::CPtr<CGlyphAttsDelta> delta = Delta(GlyphInt::SpellingStatus, status);
    for (int p = from.GetIPara(); p <= to.GetIPara(); ++p) {
        CParagraph* paragraph = story->GetParagraph(p);
        const int first = p == from.GetIPara() ? from.GetIGlyph() : 0;
        const int last = p == to.GetIPara() ? to.GetIGlyph() : paragraph->size();
        if (last > first)
            paragraph->ApplyGlyphDelta(first, last, *delta);
    }
}

std::vector<CLogRange> SpellChecker::FindWord(DornelDoc* document, const CString& word)
{
    std::vector<CLogRange> found;
    CRoot* root = document ? document->GetStoryRoot() : nullptr;
    if (!root)
        return found;
    for (CStory* story : root->GetPermanentStories()) {
        const CLogPos end = story->GetLast();
        CLogPos at = story->begin();
        while (at < end) {
            at = SkipToWordStart(at, end);
            if (!(at < end))
                break;
            const CLogRange range = GetWordRange(at);
            if (!(at < range.GetTo())) {
                at = Next(at);
                continue;
            }
            at = range.GetTo();
            if (GetWordText(range) == word)
                found.push_back(range);
        }
    }
    return found;
}

void SpellChecker::MarkIgnoreAll(DornelDoc* document, const CString& word, int status)
{
    const std::vector<CLogRange> ranges = FindWord(document, word);
    for (const CLogRange& range : ranges)
        SetRangeStatus(range, status);
    if (!ranges.empty())
        UpdateLayouts(document->GetStoryRoot());
}

void SpellChecker::IgnoreAll(DornelDoc* document, const CString& word)
{
    if (std::find(m_ignoreList.begin(), m_ignoreList.end(), word) != m_ignoreList.end())
        return;
    m_ignoreList.push_back(word);
    MarkIgnoreAll(document, word, SpellStatus::Correct);
}

void SpellChecker::RecheckAll(DornelDoc* document)
{
    CRoot* root = document ? document->GetStoryRoot() : nullptr;
    if (!root)
        return;
    const Kernel::CPtr<CGlyphAttsDelta> reset = Delta(GlyphInt::SpellingStatus, SpellStatus::Unchecked);
    for (CStory* story : root->GetPermanentStories())
        for (int p = 0; p < story->GetParagraphCount(); ++p) {
            CParagraph* paragraph = story->GetParagraph(p);
            for (int i = 0; i < paragraph->size();) {
                const bool ignored = GetStatus(*paragraph, i) == SpellStatus::Ignored;
                int j = i + 1;
                while (j < paragraph->size() && (GetStatus(*paragraph, j) == SpellStatus::Ignored) == ignored)
                    ++j;
                if (!ignored)
                    paragraph->ApplyGlyphDelta(i, j, *reset);
                i = j;
            }
        }
    UpdateLayouts(root);
}

// ---- the user dictionary

bool SpellChecker::AddToUserDictionary(DornelDoc* document, const CString& word)
{
    {
        UserDictionarySession session(m_userDictionaryFile);
        if (!session.AddWord(word))
            return false;
    }
    ReopenUserDictionaries();
    MarkIgnoreAll(document, word, SpellStatus::Correct);
    return true;
}

void SpellChecker::GetUserDictionaryWords(std::vector<CString>& out) const
{
    UserDictionarySession session(m_userDictionaryFile);
    session.ReadWords(out);
}

bool SpellChecker::SetUserDictionaryWords(DornelDoc* document, const std::vector<CString>& words)
{
    bool ok = true;
    {
        UserDictionarySession session(m_userDictionaryFile);
        ok = session.Clear();
        for (const CString& word : words)
            ok = session.AddWord(word) && ok;
    }
    ReopenUserDictionaries();
    RecheckAll(document);
    return ok;
}

bool SpellChecker::IsValidUserWord(const CString& word)
{
    // The same bound the dictionary keeps, so no word the user may enter is
    // dropped on the way in.
    return UserDictionarySession::IsValidWord(word);
}

// ---- the ignore list with the document

bool SpellChecker::GetProperties(IClassProperty* node)
{
    if (!node || m_ignoreList.empty())
        return true;
    IClassProperty* ignore = node->AddChild(u"Ignore");
    if (!ignore)
        return false;
    for (const CString& word : m_ignoreList)
        if (IClassProperty* item = ignore->AddChild(u"_item"))
            item->SetValue(u"_value", CVariant(word));
    return true;
}

bool SpellChecker::SetProperties(IClassProperty* node)
{
    IClassProperty* ignore = node ? node->FindChild(u"Ignore") : nullptr;
    if (!ignore)
        return true;
    QVector<IClassProperty*> items;
    ignore->GetChildren(u"_item", items);
    std::vector<CString> words;
    for (IClassProperty* item : items) {
        CVariant value;
        CString word;
        if (item && item->GetValue(u"_value", value) && value.ToString(word) && !word.IsEmpty() &&
            std::find(words.begin(), words.end(), word) == words.end())
            words.push_back(word);
    }
    m_ignoreList = std::move(words);
    return true;
}

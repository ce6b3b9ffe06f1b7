#pragma once

#include <QStringView>
#include <QVarLengthArray>

#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/common/files/VCFileName.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CString.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/text/CAnchorPos.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CSpell.h"

class DornelDoc;
class LanguageList;
class ProofReaderError;
class SpellCheckerOptions;
class SpellSession;
namespace Story {
class CGlyphAtts;
class CParagraph;
class CSelection;
class CStory;
} // namespace Story

// The document's spelling checker: where words start and end, whether one
// is spelt right (through one engine session per language, the three used
// last kept open), and what the proofing dialogs and the context menu do
// with a misspelt word. The document keeps one, over its language list.
class SpellChecker : public Story::CSpell, public IPropHandler
{
public:
    // Codes the word model reduces glyphs to.
    static constexpr char32_t kSeparator = 32;
    static constexpr char32_t kSkip = 127;
    static constexpr char32_t kApostrophe = 0x27;
    static constexpr char32_t kFullStop = 0x2E;
    static constexpr int kMaxSessions = 3;

    explicit SpellChecker(const LanguageList* languages);
    ~SpellChecker() override;
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // The text engine's questions.
    Story::CLogRange GetWordRange(const Story::CLogPos& position) override;
    Story::CLogPos SkipToWordStart(const Story::CLogPos& position, const Story::CLogPos& end) override;
    bool IsCorrect(const Story::CLogRange& range) override;
    bool GetTypingPosition(const Story::CStory* story, Story::CLogPos& position) const override;

    // The Spell Checker dialog's search, paragraph by paragraph.
    ProofReaderError* FindNextError();
    void SetCheckParagraph(Story::CParagraph* paragraph);
    bool HasCheckPosition() const { return m_checkPosition.HasPosition(); }

    // True when the selection lies inside one misspelt word; any output
    // may be null.
    bool GetErrorAtSelection(CString* word, Story::CLogRange* range, std::vector<CString>* suggestions,
                             const Story::CSelection* selection);
    void GetSuggestions(std::vector<CString>& out, const CString& word, int language, int maximum = -1);
    bool IsWordCorrect(const CString& word, int language);
    bool IsSentencePeriod(const CString& word, int language);
    static void SetRangeStatus(const Story::CLogRange& range, int status);

    void IgnoreAll(DornelDoc* document, const CString& word);
    void MarkIgnoreAll(DornelDoc* document, const CString& word, int status);
    void RecheckAll(DornelDoc* document);
    bool AddToUserDictionary(DornelDoc* document, const CString& word);
    void GetUserDictionaryWords(std::vector<CString>& out) const;
    bool SetUserDictionaryWords(DornelDoc* document, const std::vector<CString>& words);
    static bool IsValidUserWord(const CString& word);
    const CString& GetUserDictionaryFile() const { return m_userDictionaryFile; }

    // Changed only through SetOptions, which the walk's copy follows.
    const SpellCheckerOptions* GetOptions() const { return m_options.get(); }
    void SetOptions(const SpellCheckerOptions& options);
    static int GetLanguage(const Story::CLogRange& range);

    const std::vector<CString>& GetIgnoreList() const { return m_ignoreList; }

    // The word model, shared with the dialogs.
    char32_t ClassOf(const Story::CLogGlyphState& state) const
    {
        // Most text is characters, and most of those ASCII, which need no
        // table. The class is known by its one type record; where a record
        // were not unique the other path answers the same.
        if (const Story::CGlyph* glyph = state.GetGlyph(); glyph && &typeid(*glyph) == &typeid(Story::CGlyphChar))
            if (const char32_t c = static_cast<const Story::CGlyphChar*>(glyph)->Story::CGlyphChar::Get(); c < 0x80) {
                if ((c | 0x20) - U'a' < 26 || c - U'0' < 10)
                    return c;
                return c == kApostrophe || c == kFullStop ? c : kSeparator;
            }
        return ClassOfOther(state);
    }
    bool IsIgnoredLink(const Story::CLogGlyphState& state) const
    {
        return m_bIgnoreLinks && state.GetAtts() && FactsOf(state.GetAtts()).isLink;
    }
    CString GetWordText(const Story::CLogRange& range) const;

    // The ignore list as the child "Ignore" of the node.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "SpellChecker"; }

    // The cached sessions, most recent first (for tests of the cache rule).
    int GetSessionCount() const { return int(m_sessions.size()); }
    const SpellSession* GetCachedSession(int index) const { return m_sessions.at(size_t(index)).get(); }
    SpellSession* GetSession(int language);

private:
    // What the word walk asks of a run's formatting, kept for the last
    // formatting asked about: the words of a run share it. The reference
    // held keeps its address from naming other formatting.
    struct FormatFacts
    {
        Kernel::CPtr<const Story::CGlyphAtts> atts;
        bool isLink = false;
        int language = 0;
    };
    const FormatFacts& FactsOf(const Story::CGlyphAtts* atts) const
    {
        return m_facts.atts.get() == atts ? m_facts : LearnFacts(atts);
    }
    const FormatFacts& LearnFacts(const Story::CGlyphAtts* atts) const;
    char32_t ClassOfOther(const Story::CLogGlyphState& state) const;
    // A word's text without its skipped marks, held on the stack.
    using WordBuffer = QVarLengthArray<char16_t, 64>;
    static void AppendCode(char32_t code, WordBuffer& text)
    {
        if (code < 0x10000) {
            text.append(char16_t(code));
            return;
        }
        text.append(QChar::highSurrogate(code));
        text.append(QChar::lowSurrogate(code));
    }
    void AppendWordText(const Story::CLogRange& range, WordBuffer& text) const;
    bool IsWordCorrect(QStringView word, int language);

    void ReopenUserDictionaries();
    // Every word of the document's stories equal to the word.
    std::vector<Story::CLogRange> FindWord(DornelDoc* document, const CString& word);

    const LanguageList* m_pLanguages;
    CString m_userDictionaryFile;
    std::unique_ptr<SpellCheckerOptions> m_options;
    std::vector<CString> m_ignoreList;
    std::vector<std::unique_ptr<SpellSession>> m_sessions;
    Story::CAnchorPos m_checkPosition;
    mutable FormatFacts m_facts;
    // The options' "ignore links", asked for every glyph of the walk.
    bool m_bIgnoreLinks = false;
    // The word GetWordRange found last, with its text, known by its
    // paragraph and the paragraph's stamp at the time (stamps are never
    // shared, so a paragraph changed or made anew since does not match).
    struct WalkedWord
    {
        const Story::CStory* story = nullptr;
        int index = 0;
        const Story::CParagraph* paragraph = nullptr;
        unsigned long long stamp = 0;
        int from = 0;
        int to = 0;
        WordBuffer text;
    };
    WalkedWord m_word;
};

#pragma once

#include <vector>

#include "document/text/LanguageList.h"
#include "platform/mfc/CString.h"

// One meaning of a word: its name and part of speech (the engine's code,
// or kAntonym for a meaning that is an antonym).
struct ThesaurusMeaning
{
    CString name;
    int partOfSpeech = 0;
    bool operator==(const ThesaurusMeaning&) const = default;
};

// Meanings, synonyms and antonyms of words in one language, through the
// thesaurus the language's "Thesaurus" value names. Closed when the
// language has none or it does not open.
class Thesaurus
{
public:
    static constexpr int kAdjective = 0x61646A00;
    static constexpr int kAdverb = 0x61647600;
    static constexpr int kNoun = 0x6E000000;
    static constexpr int kVerb = 0x76000000;
    static constexpr int kAntonym = 1;

    explicit Thesaurus(const LanguageList::Entry* language);
    virtual ~Thesaurus();
    Thesaurus(const Thesaurus&) = delete;
    Thesaurus& operator=(const Thesaurus&) = delete;

    bool IsOpen() const { return m_nSession >= 0; }
    void GetMeanings(std::vector<ThesaurusMeaning>& out, const CString& word) const;
    void GetSynonyms(std::vector<CString>& out, const ThesaurusMeaning& meaning) const;
    bool GetAntonym(ThesaurusMeaning& out, const ThesaurusMeaning& meaning) const;

    // What the dialog's list shows of a meaning, and the meaning a shown
    // text stands for.
    static CString GetMeaningText(const ThesaurusMeaning& meaning);
    static ThesaurusMeaning ParseMeaningText(const CString& text);
    // The first run of letters and digits of a text and where it starts;
    // false when the text has none.
    static bool GetFirstWord(CString& word, int& start, const CString& text);

private:
    short m_nSession = -1;
};

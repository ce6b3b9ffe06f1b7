#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/story/cmds/CCmdChangeCase.h"

class LanguageList;

// The text menu's change of case. Title case leaves lower case the words
// that the text's language lists as exceptions ("of", "the" ...): a file of
// UTF-16 words named under the language's key; a missing file or one that
// is not Unicode text gives no exceptions, so every word is capitalised.
class CmdChangeCaseDn : public Story::CCmdChangeCase
{
public:
    // The languages may be null: then there are no exceptions.
    CmdChangeCaseDn(Story::ChangeCase::Type type, const LanguageList* languages);
    CmdChangeCaseDn(const CmdChangeCaseDn& other);
    ~CmdChangeCaseDn() override;

    Story::CCmd* BaseClone() const override;
    bool IsTitleCaseException(const CString& word, int length, const Story::CLogGlyphState& state) override;

    // The exception words of a file, lower case and sorted; false (and no
    // words) when the file cannot be read, has an odd size or is not
    // Unicode text, which is reported.
    static bool ReadExceptionFile(const CString& fileName, std::vector<CString>& words);
    // The words of UTF-16 text: runs of letters and digits, cut into pieces
    // of at most 256, lower case, sorted; "//" comments out the rest of a
    // line.
    static void ParseExceptions(const char16_t* text, size_t count, std::vector<CString>& words);
    // Whether the bytes are UTF-16 text as the exception files are written.
    static bool IsTextUnicode(const unsigned char* bytes, size_t size);

    static constexpr int kMaxWordLength = 256;

private:
    void LoadExceptions(int language);

    const LanguageList* m_pLanguages;
    int m_nLoadedLanguage = 0;
    std::vector<CString> m_exceptions;
};

#pragma once

#include <array>

#include "text/autocorrect/ApplyAutoCorrect.h"

// Typed straight quotes become the opening or closing quotes of the text's
// language: opening at a paragraph start and after whitespace, a line
// break or one of the language's pre-opening characters, closing after
// anything else.
class AtCorrectQuote : public ApplyAutoCorrect
{
public:
    enum Quote
    {
        SingleOpening,
        SingleClosing,
        DoubleOpening,
        DoubleClosing,
    };

    using ApplyAutoCorrect::ApplyAutoCorrect;

    bool Apply(char32_t character) override;
    bool IsEnabled() const override;

    int GetLoadedLanguage() const { return m_nLanguage; }
    const CString& GetQuote(Quote quote) const { return m_quotes[quote]; }

private:
    // The quote set of the language: the defaults, then the language's
    // "Smart Quotes" and "Smart Quotes Pre-Open" values.
    void LoadLanguage(int language);
    bool IsOpening(int quote) const;

    int m_nLanguage = 1024;
    std::array<CString, 4> m_quotes;
    CString m_strPreOpening;
};

#pragma once

#include <vector>

#include "text/autocorrect/ApplyAutoCorrect.h"

// A day name typed all in lower case ("monday") is written as the table
// spells it: the user's language first, then nine others.
class AtCorrectWeekday : public ApplyAutoCorrect
{
public:
    using ApplyAutoCorrect::ApplyAutoCorrect;

    bool Apply(char32_t character) override;
    // Fills the table: Monday to Sunday of the user's locale, then of Dutch,
    // English, French, German, Italian, Norwegian, Portuguese, Spanish and
    // Swedish.
    void Init() override;
    bool IsEnabled() const override;

    const std::vector<CString>& GetNames() const { return m_names; }

private:
    std::vector<CString> m_names;
};

#pragma once

#include "text/autocorrect/ApplyAutoCorrect.h"

// Enter on an empty list paragraph ends the list: before the new paragraph
// is made, the paragraph loses its bullet or number and its list level and
// moves one indent step out.
class AtCorrectListEnd : public ApplyAutoCorrect
{
public:
    using ApplyAutoCorrect::ApplyAutoCorrect;

    // Does nothing: the rule acts before the character is typed.
    bool Apply(char32_t) override { return false; }
    bool IsEnabled() const override { return true; }
    bool BeforeCharTyped(char32_t character);
};

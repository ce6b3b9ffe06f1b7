#pragma once

#include "text/autocorrect/ApplyAutoCorrect.h"

// Replaces a typed text by its entry in the replacement list: the whole
// token before the trigger, else the word before the trigger, else the
// token's suffixes from its second sub-token on ("x(tm)" finds "(tm)").
class AtCorrectTextReplace : public ApplyAutoCorrect
{
public:
    using ApplyAutoCorrect::ApplyAutoCorrect;

    bool Apply(char32_t character) override;
    bool IsEnabled() const override;

private:
    // Looks the text up and, when it has an entry, replaces [start, end).
    bool TryText(const CString& text, int start, int end);
};

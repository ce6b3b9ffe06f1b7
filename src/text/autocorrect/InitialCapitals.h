#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class AutoCorrector;

// What the two capital-letter rules share: the word token that ends with
// the trigger, and the word with one capital.
class InitialCapitals
{
public:
    static constexpr UINT kCorrectDescription = 1662;
    static constexpr UINT kFormatDescription = 1663;

    // The word token ending at the caret (the trigger its last character),
    // when the character before the trigger is no whitespace.
    static bool FormWordToken(AutoCorrector& owner, int& start, int& end, CString& token);
    // The first character in upper case, the rest in lower case.
    static CString Capitalised(const CString& token);
};

/*
 * Checks the word before a typed trigger character and, when its first two letters are capitals
 * and the third is small, replaces it with its capitalised form.
 */
#include "text/autocorrect/AtCorrect2Caps.h"

#include "platform/common/ResourceStrings.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/autocorrect/AutoCorrector.h"
#include "text/autocorrect/InitialCapitals.h"

bool AtCorrect2Caps::IsEnabled() const
{
    return GetAutoCorrectOptions().GetCorrectTwoInitialCaps();
}

bool AtCorrect2Caps::Apply(char32_t character)
{
    if (!IsEnabled() || !IsTrigger(character))
        return false;
    int start = 0;
    int end = 0;
    CString token;
    if (!InitialCapitals::FormWordToken(m_owner, start, end, token))
        return false;
    const QString text = token.ToQString();
    // The length test comes first because three letters are indexed. "THe" passes, "THE" fails on
    // its third letter and "TH" is too short.
    if (text.size() < 3 || !text[0].isUpper() || !text[1].isUpper() || !text[2].isLower())
        return false;
    SetDescription(LoadResString(InitialCapitals::kCorrectDescription));
    Correct(start, end, InitialCapitals::Capitalised(token));
    return true;
}

/*
 * Corrects a word typed in inverted case while Caps Lock is on, and passes Correct a callback that
 * toggles the key.
 */
#include "text/autocorrect/AtCorrectCapsLock.h"

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCapsLock.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/autocorrect/AutoCorrector.h"
#include "text/autocorrect/InitialCapitals.h"

bool AtCorrectCapsLock::IsEnabled() const
{
    return GetAutoCorrectOptions().GetCorrectCapsLock();
}

bool AtCorrectCapsLock::Apply(char32_t character)
{
    if (!IsEnabled() || !VCCapsLock::IsOn() || !IsTrigger(character))
        return false;
    int start = 0;
    int end = 0;
    CString token;
    if (!InitialCapitals::FormWordToken(m_owner, start, end, token))
        return false;
    const QString text = token.ToQString();
    // Needs two letters to recognise the pattern: "hELLO" passes, "Hello" fails on its first
    // letter and "hello" on its second.
    if (text.size() < 2 || !text[0].isLower() || !text[1].isUpper())
        return false;
    SetDescription(LoadResString(InitialCapitals::kFormatDescription));
    // The key is known to be on here, since Apply has tested it, so a toggle means switching it
    // off.
    Correct(start, end, InitialCapitals::Capitalised(token), [] { VCCapsLock::Toggle(); });
    return true;
}

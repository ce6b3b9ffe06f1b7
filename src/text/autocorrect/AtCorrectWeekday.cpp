/*
 * Gives a weekday typed in small letters the spelling of a known language. Init builds the list of
 * names and must run before Apply, which finds no match in an empty list. Apply forms the word
 * before the typed character and compares it with the names, ignoring case.
 */
#include "text/autocorrect/AtCorrectWeekday.h"

#include <QLocale>

#include "platform/common/ResourceStrings.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/autocorrect/AutoCorrector.h"
#include "text/autocorrect/VisitorFormToken.h"

namespace {
constexpr UINT kFormatDescription = 1663;
}

bool AtCorrectWeekday::IsEnabled() const
{
    return GetAutoCorrectOptions().GetCapitaliseDayNames();
}

void AtCorrectWeekday::Init()
{
    m_names.clear();
    // The system's language comes first, so its spelling wins when several languages share a name.
    const QLocale locales[] = {QLocale::system(),         QLocale(QLocale::Dutch),     QLocale(QLocale::English),
                               QLocale(QLocale::French),  QLocale(QLocale::German),    QLocale(QLocale::Italian),
                               QLocale(QLocale::NorwegianBokmal), QLocale(QLocale::Portuguese),
                               QLocale(QLocale::Spanish), QLocale(QLocale::Swedish)};
    for (const QLocale& locale : locales)
        for (int day = 1; day <= 7; ++day)
            m_names.emplace_back(locale.dayName(day, QLocale::LongFormat));
}

bool AtCorrectWeekday::Apply(char32_t character)
{
    if (!IsEnabled() || !IsTrigger(character))
        return false;
    const int caret = m_owner.GetCaretPos();
    if (caret <= 0 || !m_owner.GetTokenFormer().IsAfterToken(caret))
        return false;
    int start = 0;
    // Leaves out the typed character: for "monday " the caret is at 7 and the token is sought up
    // to 6.
    int end = caret - 1;
    CString token;
    if (!m_owner.GetTokenFormer().FormToken(start, end, token, VisitorFormToken::WordToken))
        return false;
    // The first name that matches decides, even if it leads to no correction: "monday" becomes
    // "Monday", while "MONDAY" and the French "lundi" stay as typed.
    for (const CString& name : m_names) {
        if (name.CompareNoCase(token) != 0)
            continue;
        // A name the table spells in lower case needs no correction.
        if (token != MapCase(token, false) || token == name)
            return false;
        SetDescription(LoadResString(kFormatDescription));
        Correct(start, end, name);
        return true;
    }
    return false;
}

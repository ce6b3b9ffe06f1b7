#include "document/text/SpellChecker.h"

bool SpellChecker::GetMisspeltWord(const Story::CSelection&, Story::CLogRange&, std::vector<CString>& suggestions) const
{
    suggestions.clear();
    return false;
}

bool SpellChecker::AddToPersonalDictionary(const CString&)
{
    return false;
}

void SpellChecker::RecheckWord(const CString&)
{
}

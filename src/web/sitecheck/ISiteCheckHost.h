#pragma once

#include <map>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// What the checker asks of the windows above it: a question or a notice by
// string number, and the Replace Fonts dialog. The windows install theirs
// at start-up; without one every question is answered No, notices are
// dropped and the font dialog counts as cancelled, so a headless check
// changes nothing it was not told to.
class ISiteCheckHost
{
public:
    virtual ~ISiteCheckHost() = default;

    // IDYES, IDNO, IDOK or IDCANCEL.
    virtual int Ask(UINT stringId, const CString& text, UINT type) = 0;
    // The fonts to replace in, the chosen faces (empty: keep) out; false
    // when cancelled.
    virtual bool ReplaceFonts(const std::vector<CString>& fonts, std::map<CString, CString>& replacements) = 0;

    static ISiteCheckHost* Get();
    // Not owned; null removes it.
    static void Set(ISiteCheckHost* host);
    static int Question(UINT stringId, const CString& text, UINT type);
};

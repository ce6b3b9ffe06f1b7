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

    // The progress window of a long step of a scan (links tested, pages
    // estimated): opened over a number of steps, told each step's text, and
    // closed. StepProgress answers false once the user cancelled. Without a
    // window nothing shows and nothing is cancelled.
    virtual void BeginProgress(const CString& title, int steps);
    virtual bool StepProgress(const CString& text, int step);
    virtual void EndProgress();

    static ISiteCheckHost* Get();
    // Not owned; null removes it.
    static void Set(ISiteCheckHost* host);
    static int Question(UINT stringId, const CString& text, UINT type);
    static void OpenProgress(const CString& title, int steps);
    static bool Progress(const CString& text, int step);
    static void CloseProgress();
};

#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CWnd;
class FindReplaceView;
struct FindReplaceDialogState;

// The find dialog as the engine sees it: where its messages go and where
// its settings are kept while it is not attached.
class FindReplaceListener
{
public:
    virtual ~FindReplaceListener() = default;

    // The dialog's window: owner of its messages, kept clear of the match.
    virtual CWnd* GetWindow() = 0;
    virtual FindReplaceView* GetView() = 0;
    // No (further) match; whether the run found something before.
    virtual void ReportNoMatch(bool foundBefore) = 0;
    virtual void ReportReplaced(int count) = 0;
    // An error or notice, known by its string number.
    virtual void ShowMessage(UINT stringId, const CString& text) = 0;
    virtual void RestoreState(const FindReplaceDialogState& state) = 0;
    virtual void SaveState(FindReplaceDialogState& state) = 0;
};

#pragma once

#include "platform/mfc/CString.h"

class CView;

// The one page of the Sort sheet: the sort order, its direction, case and
// how numbers sort. Made as "WordListSortOptionsDlg".
class IWordListSortOptionsDlg
{
public:
    virtual ~IWordListSortOptionsDlg() = default;

    // Runs the sheet titled with the text over the parent, without an
    // Apply button; true for OK.
    virtual bool RunSheet(const CString& title, CView* parent) = 0;
    virtual bool IsAscending() const = 0;
    virtual bool IsCaseSensitive() const = 0;
    virtual bool IsNumbersAsText() const = 0;
    // The name of the chosen sort order (a word list), empty for plain.
    virtual CString GetSortOrder() const = 0;
};

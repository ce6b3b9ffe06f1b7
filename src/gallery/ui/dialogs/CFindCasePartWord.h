#pragma once

#include "gallery/ui/dialogs/CBaseFind.h"

// Any part of the caption, letters' case counting.
class CFindCasePartWord : public CBaseFind
{
public:
    bool IsSame(const CString& a, const CString& b) const override;
    bool Matches(const CString& caption, const CString& text) const override;
    void Replace(CString& caption, const CString& text, const CString& replacement) const override;
};

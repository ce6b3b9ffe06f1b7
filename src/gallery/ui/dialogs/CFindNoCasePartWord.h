#pragma once

#include "gallery/ui/dialogs/CBaseFind.h"

// Any part of the caption, in any case; what is not replaced keeps its case.
class CFindNoCasePartWord : public CBaseFind
{
public:
    bool IsSame(const CString& a, const CString& b) const override;
    bool Matches(const CString& caption, const CString& text) const override;
    void Replace(CString& caption, const CString& text, const CString& replacement) const override;
};

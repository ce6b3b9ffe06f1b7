/*
 * Declares the matcher that accepts a caption only when all of it equals the search text, whatever
 * the case.
 */
#pragma once

#include "gallery/ui/dialogs/CBaseFind.h"

// The whole caption, in any case.
class CFindNoCaseFullWord : public CBaseFind
{
public:
    bool IsSame(const CString& a, const CString& b) const override;
    bool Matches(const CString& caption, const CString& text) const override;
    void Replace(CString& caption, const CString& text, const CString& replacement) const override;
};

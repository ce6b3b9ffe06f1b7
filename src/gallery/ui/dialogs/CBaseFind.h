#pragma once

#include "platform/mfc/CString.h"

// How the caption search compares: by case or not, the whole caption or a
// part of it.
class CBaseFind
{
public:
    virtual ~CBaseFind() = default;
    // Equal under the matcher's case rule.
    virtual bool IsSame(const CString& a, const CString& b) const = 0;
    virtual bool Matches(const CString& caption, const CString& text) const = 0;
    // Replaces the matches in the caption.
    virtual void Replace(CString& caption, const CString& text, const CString& replacement) const = 0;
};

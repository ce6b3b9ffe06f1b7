#pragma once

#include <utility>

#include "web/navbars/ui/styledialogs/ScriptNavBarSpacingDlg.h"

// A margin or padding: the four sides, top, right, bottom and left, 0 to
// 1000 pixels each. Over a dialog it is the row's value dialog, over the
// definition base the option's definition.
template <class Base> class ScriptNavBarMarginPaddingDlg : public ScriptNavBarSpacingDlg<Base>
{
public:
    template <class... Args>
    ScriptNavBarMarginPaddingDlg(int top, int right, int bottom, int left, const CString* caption, Args&&... args)
        : ScriptNavBarSpacingDlg<Base>(kMarginPaddingFields, {top, right, bottom, left}, caption,
                                       std::forward<Args>(args)...)
    {
    }

    int GetTop() const { return this->GetValue(0); }
    int GetRight() const { return this->GetValue(1); }
    int GetBottom() const { return this->GetValue(2); }
    int GetLeft() const { return this->GetValue(3); }
};

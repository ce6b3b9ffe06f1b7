#pragma once

#include <utility>

#include "web/navbars/ui/styledialogs/ScriptNavBarSpacingDlg.h"

// The rollover padding: the horizontal and vertical spacings and the offset
// on rollover, which must stay within the spacings. Over a dialog it is the
// row's value dialog, over the definition base the option's definition.
template <class Base> class ScriptNavBarRolloverPaddingDlg : public ScriptNavBarSpacingDlg<Base>
{
public:
    template <class... Args>
    ScriptNavBarRolloverPaddingDlg(int xPadding, int yPadding, int xOffset, int yOffset, const CString* caption,
                                   Args&&... args)
        : ScriptNavBarSpacingDlg<Base>(kRolloverPaddingFields, {xPadding, yPadding, xOffset, yOffset}, caption,
                                       std::forward<Args>(args)...)
    {
    }

    int GetXPadding() const { return this->GetValue(0); }
    int GetYPadding() const { return this->GetValue(1); }
    int GetXOffset() const { return this->GetValue(2); }
    int GetYOffset() const { return this->GetValue(3); }

    // The offsets within the spacings, or clamped there when the user
    // agrees; false keeps the dialog open.
    bool UpdateValue() { return this->CheckRolloverOffsets(); }
};

#pragma once

class QAbstractButton;

// Binds a check box to a bool: loading checks the box for true; saving
// takes any state but unchecked (an indeterminate box too) as true.
void DDX_CheckBool(bool saveAndValidate, QAbstractButton* box, bool& flag);

// The command-bar control kinds that open a popup: the popup, the button
// with a popup and the split button with a popup (2, 3 and 4).
bool IsPopupControlKind(int controlType);

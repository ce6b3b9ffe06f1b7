#pragma once

class QFormLayout;
class QSpinBox;
class QWidget;
class ScriptNavBarOptionInt;

// The "Range: ... to ..." and "Default Value:" controls of the integer
// and pixel-length definitions, filled from the option.
void AddNavBarRangeControls(QWidget* dialog, QFormLayout& form, const ScriptNavBarOptionInt& option,
                            QSpinBox*& minimum, QSpinBox*& maximum, QSpinBox*& value);
// Minimum below maximum, default within them; a refusal is shown and the
// offending edit gets the focus.
bool CheckNavBarRange(QWidget* dialog, QSpinBox* minimum, QSpinBox* maximum, QSpinBox* value);

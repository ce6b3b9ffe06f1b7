#pragma once

class QLineEdit;

// Reads a whole number from the edit into value when it lies in the range;
// otherwise says so on the edit (which keeps the focus) and answers false,
// leaving value as it was.
bool ReadIntInRange(QLineEdit* edit, int low, int high, int& value);

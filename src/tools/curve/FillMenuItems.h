#pragma once

#include "platform/mfc/Types.h"

class QMenu;
namespace VorelGDI {
class CFill;
}

// The items by which a colour dropped on a curve goes to its line, fill or
// both; they go only with a solid colour that is not a transparency.
bool IsFillForCurveItems(const VorelGDI::CFill* fill);
// Puts the command item (its text from the string table) at the top of
// the menu; a separator when id is 0.
void InsertCurveFillItemAtTop(QMenu& menu, UINT id);

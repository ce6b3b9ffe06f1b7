/*
 * Holds two constant tables, one describing the controls that commands get on the bars and one
 * listing the commands of popup toolbars, and builds controls from the first. The path starts with
 * a command id: FindControlRecord gives its record, and CreateControl picks a class by the
 * record's kind, then applies type, style, place and parameters. For a flyout, the first parameter
 * is the toolbar id to hand to FindPopupToolbar, and FlyoutUserFlags turns two others into flag
 * bits. Nothing here changes at run time, but CreateUndoPopupControl answers differently according
 * to what the bar already holds.
 */
#include "app/CommandBarControlTable.h"

#include <algorithm>

#include "app/DNXTPControlBrowserList.h"
#include "app/DNXTPControlLayerList.h"
#include "app/DNXTPControlWindowList.h"
#include "app/DNXTPLineWidthComboBox.h"
#include "app/DNXTPPageSizeComboBox.h"
#include "app/DNXTPPrintLayoutFlyout.h"
#include "app/DNXTPZoomComboBox.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControl.h"
#include "platform/ui/commandbars/CXTPControlButton.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"
#include "platform/ui/commandbars/CXTPControlEdit.h"
#include "platform/ui/commandbars/CXTPControlLabel.h"
#include "platform/ui/commandbars/CXTPControlListBox.h"
#include "platform/ui/commandbars/CXTPControlStatic.h"
#include "platform/ui/commandbars/CXTPControlPopup.h"
#include "platform/ui/swatches/CLineStylesCombo.h"
#include "platform/ui/commandbars/CXTPLineStylesComboBox.h"
#include "platform/ui/commandbars/CXTPUnitComboBox.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/commandbars/CXTPNumericEdit.h"
#include "platform/ui/commandbars/CXTPUnitEdit.h"

namespace {

using C = CommandBarControlTable::Kind;
using Record = CommandBarControlTable::ControlRecord;

// Fields: kind, command, type, style, left, top, width, height, then the
// parameters: of a flyout its popup toolbar, columns, keeps its own
// command, menu and sub-menu, not on toolbars, plain in menus; of an edit
// two switches, minimum, maximum and unit code; of a combo box 1.
constexpr Record kRecords[] = {
    {C::Popup, 57643, 4, 2, 0, 0, 0, 0, {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}},
    {C::Popup, 57644, 4, 2, 0, 0, 0, 0, {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}},
    {C::Popup, 34079, 4, 2, 0, 0, 0, 0, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // Publish adopts the item chosen: its face follows the last publish
    // command through the updates of what it executes.
    {C::Popup, 35462, 4, 2, 0, 0, 0, 0, {31530, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34757, 4, 2, 0, 0, 0, 0, {31513, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 35027, 4, 2, 0, 0, 0, 0, {0, 0, 0, 1029, 2, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34994, 4, 2, 0, 0, 0, 0, {31519, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 35226, 4, 2, 0, 0, 0, 0, {31517, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 35105, 4, 2, 0, 0, 0, 0, {31521, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34068, 4, 2, 0, 0, 0, 0, {31501, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 35153, 4, 2, 0, 0, 0, 0, {31505, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34105, 4, 2, 0, 0, 0, 0, {31502, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 35225, 4, 2, 0, 0, 0, 0, {31516, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34674, 4, 2, 0, 0, 0, 0, {15211, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34658, 4, 2, 0, 0, 0, 0, {15210, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 35135, 4, 2, 0, 0, 0, 0, {31504, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 35233, 4, 2, 0, 0, 0, 0, {31524, 7, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34391, 4, 2, 0, 0, 0, 0, {31509, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 35279, 4, 2, 0, 0, 0, 0, {31522, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34315, 4, 2, 0, 0, 0, 0, {31508, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34588, 4, 2, 0, 0, 0, 0, {31512, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34544, 4, 2, 0, 0, 0, 0, {31511, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34569, 4, 2, 0, 0, 0, 0, {31521, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34607, 4, 2, 0, 0, 0, 0, {31513, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34808, 4, 2, 0, 0, 0, 0, {31514, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 35355, 4, 2, 0, 0, 0, 0, {31525, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34204, 4, 2, 0, 0, 0, 0, {31506, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 35222, 4, 2, 0, 0, 0, 0, {31518, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 35113, 4, 2, 0, 0, 0, 0, {0, 0, 0, 1029, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34069, 2, 2, 0, 0, 0, 0, {0, 0, 0, 1029, 1, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34275, 4, 2, 0, 0, 0, 0, {31515, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34309, 4, 1, 0, 0, 0, 0, {31507, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 35081, 4, 2, 0, 0, 0, 0, {0, 0, 1, 1054, 8, 0, 0, 0, 0, 0, 0, 0}},
    {C::Popup, 34490, 4, 2, 0, 0, 0, 0, {31510, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34374, 0, 2, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 57605, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35307, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34354, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35265, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35254, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34372, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34357, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34358, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35268, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34225, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35241, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34796, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34954, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34953, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34277, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34229, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34258, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34525, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34524, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34109, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34108, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34110, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35232, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35320, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35324, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35314, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35315, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34382, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34388, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34389, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34390, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34381, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35281, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35282, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35283, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35284, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35280, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35021, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34746, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34737, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34714, 0, 1, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34720, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34724, 0, 1, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34728, 0, 1, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34718, 0, 1, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34744, 0, 1, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34738, 0, 1, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34739, 0, 1, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35150, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35151, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34922, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35296, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34285, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34935, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35046, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34981, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35265, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34202, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35370, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35372, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35352, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35371, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35346, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35347, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35348, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35349, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35350, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35351, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35352, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35353, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35354, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34706, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34640, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34616, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34618, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34656, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34687, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34631, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35456, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35457, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35458, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35459, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35460, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 35461, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34563, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34563, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34565, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34566, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34568, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34805, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34334, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Button, 34333, 0, 3, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34083, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34085, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34799, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34044, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34042, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 37094, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 37095, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 37096, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 37097, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34107, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 35289, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 35287, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 35291, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 35018, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 35016, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 35020, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 35011, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 35013, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 35009, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 35023, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 35025, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34711, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34713, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34722, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34726, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34727, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34717, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34743, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34741, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34748, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34750, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34752, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34754, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34732, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34734, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34736, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34730, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Label, 34924, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 31357, 0, 0, 0, 0, 86, 0, {1, 1, 0, 360, 22, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 31358, 0, 0, 0, 0, 86, 0, {1, 1, 0, 360, 22, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 37090, 0, 0, 0, 0, 66, 0, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 37091, 0, 0, 0, 0, 66, 0, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 37092, 0, 0, 0, 0, 66, 0, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 37093, 0, 0, 0, 0, 66, 0, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 34106, 0, 0, 0, 0, 85, 0, {1, 1, 0, 100, 3, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 35288, 0, 0, 0, 0, 75, 0, {1, 1, 0, 100, 9, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 35286, 0, 0, 0, 0, 75, 0, {1, 1, 0, 100, 9, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 35290, 0, 0, 0, 0, 75, 0, {1, 1, 0, 100, 9, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 35015, 0, 0, 0, 0, 85, 0, {1, 1, 0, 100, 9, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 35019, 0, 0, 0, 0, 85, 0, {1, 1, 0, 100, 9, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 35010, 0, 0, 0, 0, 85, 0, {1, 1, 0, 200, 3, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 35012, 0, 0, 0, 0, 85, 0, {1, 1, 0, 750, 3, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 35008, 0, 0, 0, 0, 85, 0, {1, 1, 0, 360, 6, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 35022, 0, 0, 0, 0, 85, 0, {1, 1, -100, 100, 9, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 35024, 0, 0, 0, 0, 85, 0, {1, 1, -100, 100, 9, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 34710, 0, 0, 0, 0, 89, 0, {1, 1, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 34712, 0, 0, 0, 0, 89, 0, {1, 1, 0, 100, 9, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 34721, 0, 0, 0, 0, 85, 0, {1, 1, 0, 360, 6, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 34725, 0, 0, 0, 0, 85, 0, {1, 1, 0, 90, 6, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 34719, 0, 0, 0, 0, 95, 0, {1, 1, 0, 6, 1, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 34716, 0, 0, 0, 0, 89, 0, {1, 1, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 34747, 0, 0, 0, 0, 85, 0, {1, 1, 10, 90, 12, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 34749, 0, 0, 0, 0, 85, 0, {1, 1, 0, 360, 12, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 34751, 0, 0, 0, 0, 85, 0, {1, 1, 0, 360, 12, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 34753, 0, 0, 0, 0, 85, 0, {1, 1, 0, 360, 12, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 34731, 0, 0, 0, 0, 85, 0, {1, 1, 0, 100, 9, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 34733, 0, 0, 0, 0, 85, 0, {1, 1, 0, 100, 9, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 34735, 0, 0, 0, 0, 85, 0, {1, 1, 0, 100, 9, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 34729, 0, 0, 0, 0, 85, 0, {1, 1, 0, 100, 9, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitEdit, 31320, 0, 0, 0, 0, 85, 0, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::NumericEdit, 34538, 0, 0, 0, 0, 50, 0, {1, 0, 1, 99, 2, 0, 0, 0, 0, 0, 0, 0}},
    {C::NumericEdit, 31356, 0, 0, 0, 0, 80, 0, {1, 0, 1800, 9999, 4, 0, 0, 0, 0, 0, 0, 0}},
    {C::ComboBox, 31355, 0, 0, 0, 0, 80, 200, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::ComboBox, 34387, 0, 0, 0, 0, 100, 200, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::ComboBox, 35292, 0, 0, 0, 0, 100, 200, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::ComboBox, 35017, 0, 0, 0, 0, 100, 200, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::ComboBox, 34745, 0, 0, 0, 0, 100, 200, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::ComboBox, 34723, 0, 0, 0, 0, 100, 200, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::ComboBox, 34742, 0, 0, 0, 0, 100, 200, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::ComboBox, 34740, 0, 0, 0, 0, 100, 200, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::ComboBox, 31304, 0, 0, 0, 0, 100, 200, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::ComboBox, 31308, 0, 0, 0, 0, 115, 200, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::ComboBox, 34923, 0, 0, 0, 0, 200, 200, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Edit, 38332, 0, 0, 0, 0, 200, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::Edit, 31310, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::ZoomComboBox, 34614, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::PrintLayoutFlyout, 35449, 0, 2, 0, 0, 0, 0, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {C::PageSizeComboBox, 34360, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::FontStyleCombo, 35112, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::FontFaceCombo, 35108, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::FontSizeCombo, 35111, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::LineWidthCombo, 34797, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::LineStylesCombo, 34794, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::LineStylesCombo, 34795, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::LineStylesCombo, 34793, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::UnitComboBox, 34798, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::RecentFileList, 57616, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::WindowList, 38200, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::BrowserList, 38521, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::BrowserList, 38541, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::OnlineResourceList, 38500, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {C::LayerList, 38100, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

// The lists from here to kRss hold command ids, and an id needs no row in kRecords to stand in
// one: 38300 has none, so FindControlRecord gives null for it. Code that walks a list must
// therefore treat a missing record as normal.
constexpr UINT kPathText[] = {38300, 38301, 38302, 38303, 38304, 38305, 38306, 38307, 38308};
// The flyout that opens this list, 34309, asks for 7 columns in its second parameter. The 24
// commands then make three full rows and a last row of three.
constexpr UINT kWarpEdit[] = {38273, 38274, 38275, 38276, 38277, 38278, 38279, 38280, 38281, 38282, 38283, 38284,
                              38285, 38286, 38287, 38288, 38289, 38290, 38291, 38292, 38293, 38294, 38295, 38296};
// The 0 is an entry that is not a command, and the only one in these lists. No control record has
// id 0, so code walking the list has to recognise it before treating an entry as a command.
constexpr UINT kPublish[] = {35463, 35464, 35465, 34376, 34349, 0, 34341};
constexpr UINT kFill[] = {35140, 34509, 34516};
constexpr UINT kTransparency[] = {35141, 34532};
constexpr UINT kEffects[] = {35137, 35136, 35325, 34508, 35224, 34502};
constexpr UINT kHyperLinks[] = {34646, 34703};
constexpr UINT kTextFrames[] = {34543, 34542, 35189, 35184, 35188, 35193, 35182, 35183, 35185,
                                35186, 35187, 35190, 35191, 35192};
constexpr UINT kArtText[] = {35128, 35155, 35156, 35154};
// The database table tool has no other place on the bars.
constexpr UINT kTable[] = {35145, 35134, 35130, 35139};
// Two flyouts, 34757 and 34607, name toolbar 31513 and so both lead here: a command added or moved
// in this list changes under both of them. The table tools are shared in the same way, by 35105
// and 34569 through 31521.
constexpr UINT kPictures[] = {35149, 35157, 34681, 34677, 35468};
// Flyout 35225 asks for 7 columns, and these 35 commands fill exactly five rows of them. One more
// command would start a sixth row, and taking one out from the middle moves all that follow it by
// one place.
constexpr UINT kQuickShapes[] = {35206, 35180, 35173, 35210, 35179, 35201, 35171, 35203, 35178, 35202, 35174, 35199,
                                 35212, 35172, 35196, 35209, 35200, 35218, 35217, 35195, 35208, 35214, 35204, 35176,
                                 35213, 35216, 35198, 35211, 35215, 35177, 35197, 35207, 35205, 35194, 35175};
// The arc tool has no other place on the bars.
constexpr UINT kCurves[] = {35142, 35129, 35127, 35152};
constexpr UINT kMedia[] = {34686, 34701, 34683, 34705, 34639, 34615, 34655, 34617};
// The first and last entries, 35372 and 35371, also have rows of their own in kRecords, as buttons
// of style 3. The commands between them have none, so a lookup by id succeeds for those two and
// gives null for the rest.
constexpr UINT kForms[] = {35372, 35363, 35357, 35361, 35366, 35360, 35359, 35364, 35362, 35358, 35365, 35369, 35371};
// Straight and elbow connectors and the connection points they join.
constexpr UINT kConnectors[] = {35132, 35133, 35170};
// Flyout 34204, which leads here through 31506, has its third parameter set, so it keeps its own
// command when an item is chosen. Most flyouts that name a toolbar leave that parameter 0 and take
// on the chosen item.
constexpr UINT kECommerce[] = {34205, 34194};
constexpr UINT kRss[] = {35223, 35221};

// Joins a flyout's first parameter to a list of commands. For example, record 35462 holds 31530,
// and the row with that id names kPublish. The rows refer to the arrays above by name, so a
// command added to a list needs no change here, but a new list stays out of reach of
// FindPopupToolbar until it has a row. The ids must stay unique, since the lookup stops at the
// first match.
constexpr CommandBarControlTable::PopupToolbarRecord kPopupToolbars[] = {
    {31515, 4403, kPathText},    {31507, 2272, kWarpEdit},     {31530, 7070, kPublish}, {31509, 2478, kFill},
    {31522, 5907, kTransparency}, {31508, 2305, kEffects},     {31512, 3356, kHyperLinks},
    {31511, 5663, kTextFrames},  {31501, 1291, kArtText},      {31521, 5579, kTable},   {31513, 4593, kPictures},
    {31516, 4819, kQuickShapes}, {31505, 1883, kCurves},       {31514, 3725, kMedia},   {31525, 6816, kForms},
    {31506, 2216, kECommerce},   {31518, 5138, kRss},         {31502, 1884, kConnectors},
};

// Gives MakeOfKind one way to build controls whose constructor takes just the command id and a
// pointer to the bar. The new control is handed back as a pointer to the base class, so Control
// must derive from CXTPControl, and the owner later deletes it through that base, which calls for
// a virtual destructor there. The bar is passed by address, not owned.
template <class Control> std::unique_ptr<CXTPControl> Make(UINT id, CXTPCommandBar& bar)
{
    return std::make_unique<Control>(id, &bar);
}

// Line Start and Line End list line ends; Line Style every style.
unsigned LineStylesMask(UINT id)
{
    // The ids run against the natural order: the line end is 34793, one below the line start at
    // 34794. Swapping them would offer each combo the other's list.
    constexpr UINT kLineEnd = 34793;
    constexpr UINT kLineStart = 34794;
    if (id == kLineStart)
        return VorelUiGdi::CLineStylesCombo::StartLineEnds;
    if (id == kLineEnd)
        return VorelUiGdi::CLineStylesCombo::FinishLineEnds;
    // Record 34795, the third line style combo of the table, matches neither id and lands here. So
    // would a new LineStylesCombo record, which needs its own test above if it is to list less
    // than every style.
    return VorelUiGdi::CLineStylesCombo::AllStyles;
}

// Line End Scale is a percentage, offered at a half, once, twice and four
// times.
std::unique_ptr<CXTPControl> MakeUnitComboBox(UINT id, CXTPCommandBar& bar)
{
    // The one UnitComboBox record in the table has this id. A record of the same kind with another
    // id would get a combo with no unit and no sizes set here, so it would need a branch of its
    // own.
    constexpr UINT kLineEndScale = 34798;
    // Held by its own type rather than made through Make, because SetUnit and AddSize are called
    // on it before it is returned as a CXTPControl.
    auto combo = std::make_unique<CXTPUnitComboBox>(id, &bar);
    if (id == kLineEndScale) {
        // The sizes that follow are percent figures, not factors: a half is written 50.0, and four
        // times is 400.0. Unit and numbers have to be changed together.
        combo->SetUnit(VCUnit(1, VUIUnitEdit::Percent));
        for (const double percent : {50.0, 100.0, 200.0, 400.0})
            combo->AddSize(percent);
    }
    return combo;
}

// Chooses the class alone. Type, style, place and parameters are left to CreateControl, so a
// control taken straight from here has just what its constructor and, for the unit and line style
// combos, its id gave it.
std::unique_ptr<CXTPControl> MakeOfKind(C kind, UINT id, CXTPCommandBar& bar)
{
    // There is no default case, which lets a compiler that checks switches over enumerations point
    // out a new Kind that is not handled. Until it gets a case, such a kind runs past the switch
    // and comes out as a plain button.
    switch (kind) {
    case C::Popup:
        return Make<CXTPControlPopup>(id, bar);
    case C::PrintLayoutFlyout:
        return Make<DNXTPPrintLayoutFlyout>(id, bar);
    case C::Label:
        return Make<CXTPControlLabel>(id, bar);
    case C::UnitEdit:
        return Make<CXTPUnitEdit>(id, bar);
    case C::NumericEdit:
        return Make<CXTPNumericEdit>(id, bar);
    case C::Edit:
        return Make<CXTPControlEdit>(id, bar);
    // The lists of choices that their own features fill.
    case C::ComboBox:
    case C::FontStyleCombo:
    case C::FontFaceCombo:
    case C::FontSizeCombo:
        return Make<CXTPControlComboBox>(id, bar);
    case C::LineWidthCombo:
        return Make<DNXTPLineWidthComboBox>(id, bar);
    case C::UnitComboBox:
        return MakeUnitComboBox(id, bar);
    case C::LineStylesCombo:
        // Built directly because the constructor takes a third argument, the mask of styles to
        // list, which Make does not pass. The mask depends on the id, since the three records of
        // this kind differ in nothing else.
        return std::make_unique<CXTPLineStylesComboBox>(id, &bar, LineStylesMask(id));
    case C::BrowserList:
        return Make<DNXTPControlBrowserList>(id, bar);
    case C::WindowList:
        return Make<DNXTPControlWindowList>(id, bar);
    case C::LayerList:
        return Make<DNXTPControlLayerList>(id, bar);
    case C::ZoomComboBox:
        return Make<DNXTPZoomComboBox>(id, bar);
    case C::PageSizeComboBox:
        return Make<DNXTPPageSizeComboBox>(id, bar);
    // The recent files and web links fill their menus as they open
    // (DNXTPControlRecentFileList, DNXTPControlOnlineResourceList).
    case C::Button:
    case C::RecentFileList:
    case C::OnlineResourceList:
        break;
    }
    // Reached through the break above, for plain buttons and for the two kinds whose menus are
    // filled later. The function therefore never returns null.
    return Make<CXTPControlButton>(id, bar);
}

} // namespace

// Gives a view of the whole table in its written order, without copying it. The table has static
// storage, so the span and pointers into it hold for as long as the program runs. An id that is
// listed twice, such as 35352, turns up twice in a walk, so code that keys on the id must allow
// for repeats.
std::span<const CommandBarControlTable::ControlRecord> CommandBarControlTable::GetRecords()
{
    return kRecords;
}

// Gives the popup toolbars as a view of constant data, in table order, which does not follow the
// ids: 31515 comes first and 31502 last. Searching by id needs a scan or FindPopupToolbar, not a
// binary search.
std::span<const CommandBarControlTable::PopupToolbarRecord> CommandBarControlTable::GetPopupToolbars()
{
    return kPopupToolbars;
}

// Finds how a command is to be shown, or null when the table says nothing of it, which is the case
// for many commands, such as 35463 of the Publish list. The record belongs to the table and must
// not be freed.
const CommandBarControlTable::ControlRecord* CommandBarControlTable::FindControlRecord(UINT id)
{
    // The rows are grouped by kind and not sorted by id, so the search runs from the top and stops
    // at the first match. Where an id has two rows, as 34563 and 35265 do, the later row is never
    // returned, and an edit to that one alone would have no effect on this lookup.
    const auto found = std::find_if(std::begin(kRecords), std::end(kRecords), [id](const Record& r) { return r.id == id; });
    return found == std::end(kRecords) ? nullptr : &*found;
}

// Takes the id from a flyout's first parameter. Null has two meanings for the caller: the flyout
// names no toolbar, or it names one that has no row here. Flyout 35226, for instance, names 31517,
// which is not in kPopupToolbars, so a nonzero id is no promise of a result.
const CommandBarControlTable::PopupToolbarRecord* CommandBarControlTable::FindPopupToolbar(UINT id)
{
    // Flyouts such as 34079 and 35113 hold 0 as their first parameter, meaning no popup toolbar.
    // The test answers them without a search, and keeps 0 from ever matching a row.
    if (id == 0)
        return nullptr;
    const auto found = std::find_if(std::begin(kPopupToolbars), std::end(kPopupToolbars),
                                    [id](const PopupToolbarRecord& r) { return r.id == id; });
    return found == std::end(kPopupToolbars) ? nullptr : &*found;
}

// Builds the control for one record and passes ownership to the caller. It does not put the
// control on the bar, open a popup or apply the flyout's flag bits; those take FindPopupToolbar
// and FlyoutUserFlags. The onToolbar argument matters for flyouts alone, as it is read just in the
// test for a plain menu item.
std::unique_ptr<CXTPControl> CommandBarControlTable::CreateControl(const ControlRecord& record, CXTPCommandBar& bar,
                                                                   bool onToolbar)
{
    // These two kinds read the parameters as flyout settings, while others read the same places as
    // limits or switches. The flag is used twice below: to allow the plain menu form, and to keep
    // flyout settings away from Initialise.
    const bool popupKind = record.kind == Kind::Popup || record.kind == Kind::PrintLayoutFlyout;
    // A flyout's type and style are all the table imposes; the bar makes
    // its popup.
    if (popupKind && !record.type && record.parameters[kPlainInMenu] && !onToolbar)
        return Make<CXTPControlButton>(record.id, bar);
    // From here the order is class, type, style, then Initialise, so Initialise runs on a control
    // that already has the type and style of its record.
    std::unique_ptr<CXTPControl> control = MakeOfKind(record.kind, record.id, bar);
    // A 0 in the table means no wish, not type 0: the control keeps what its constructor chose.
    // Flyouts mostly ask for type 4, with 34069 asking for 2, while the other kinds all leave it
    // at 0.
    if (record.type)
        control->SetType(record.type);
    // As with the type, 0 leaves the constructor's style alone. The current style is read after
    // the type is set, and a style the control already has is not set again.
    if (record.style && record.style != control->GetStyle())
        control->SetStyle(record.style);
    // The table stores a size, while CRect takes right and bottom edges, hence the sums. Combo box
    // 31355, 80 wide and 200 high at 0, 0, gives CRect(0, 0, 80, 200); unit edit 34106, with
    // height 0, gives CRect(0, 0, 85, 0). The parameters go along untouched, so for 34106 the
    // control receives switches 1 and 1, the range 0 to 100 and unit code 3.
    if (!popupKind)
        control->Initialise(CRect(record.left, record.top, record.left + record.width, record.top + record.height),
                            record.parameters);
    return control;
}

// Starts with both bits set and takes away what the record denies: Publish, 35462, keeps both;
// 34204 loses kAdoptsChosenItem; undo, 57643, loses bit 1. The kind is not checked, so pass flyout
// records only. In a numeric edit such as 34538 the third parameter is the minimum, 1, and would
// be read here as the wish to keep its own command.
DWORD CommandBarControlTable::FlyoutUserFlags(const ControlRecord& record)
{
    // The two settings can be cleared one by one only while kAdoptsChosenItem is a bit other than
    // 1. A record that sets both parameters ends with no flags at all.
    DWORD flags = 1 | CXTPControl::kAdoptsChosenItem;
    if (record.parameters[kKeepsOwnCommand])
        flags &= ~CXTPControl::kAdoptsChosenItem;
    if (record.parameters[kNotOnToolbarFlag])
        flags &= ~DWORD(1);
    return flags;
}

// Makes the two parts of the undo or redo popup, one for each call with the same id. The caller
// owns what it gets and must check for null, which is the answer for every id but these two.
std::unique_ptr<CXTPControl> CommandBarControlTable::CreateUndoPopupControl(UINT id, CXTPCommandBar& bar)
{
    constexpr UINT kUndo = 57643;
    constexpr UINT kRedo = 57644;
    // Both this wide; the list shows one to six steps.
    constexpr int kWidth = 140;
    constexpr int kMinLines = 1;
    constexpr int kMaxLines = 6;
    if (id != kUndo && id != kRedo)
        return nullptr;
    // The bar itself records how far the popup has come. While it holds no control with this id,
    // the call gives the list; once the list can be found there, the next call gives the text
    // line. Asking twice before the list is on the bar would give two lists and no text.
    if (!bar.FindControl(id)) {
        auto list = std::make_unique<CXTPControlListBox>(id, &bar);
        list->SetLinesMinMax(kMinLines, kMaxLines);
        // Lets several lines be selected together, so that a choice can cover more than one step.
        list->SetMultiplSel(true);
        list->SetWidth(kWidth);
        return list;
    }
    // Shares the command id with the list, so FindControl with that id cannot by itself tell the
    // two apart. Any further call on the same bar gives another text control, as the list is still
    // found.
    auto text = std::make_unique<CXTPControlStatic>(id, &bar);
    text->SetWidth(kWidth);
    return text;
}

// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "platform/mfc/CObject.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/ScriptNavBarResourceReport.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionArray.h"
#include "web/navbars/options/ScriptNavBarOptionBackground.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionBorder.h"
#include "web/navbars/options/ScriptNavBarOptionColour.h"
#include "web/navbars/options/ScriptNavBarOptionCombo.h"
#include "web/navbars/options/ScriptNavBarOptionCursor.h"
#include "web/navbars/options/ScriptNavBarOptionFixedStyle.h"
#include "web/navbars/options/ScriptNavBarOptionFontCombo.h"
#include "web/navbars/options/ScriptNavBarOptionHR.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/options/ScriptNavBarOptionInt.h"
#include "web/navbars/options/ScriptNavBarOptionList.h"
#include "web/navbars/options/ScriptNavBarOptionMarginPadding.h"
#include "web/navbars/options/ScriptNavBarOptionOpacity.h"
#include "web/navbars/options/ScriptNavBarOptionPixelLength.h"
#include "web/navbars/options/ScriptNavBarOptionResourceFile.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverBorder.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverPadding.h"
#include "web/navbars/options/ScriptNavBarOptionSeparator.h"
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionSwitch.h"
#include "web/navbars/options/ScriptNavBarOptionTextDecoration.h"
#include "web/navbars/options/ScriptNavBarOptionTextStyle.h"
#include "web/navbars/options/ScriptNavBarOptionTree.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/options/ScriptNavBarOptionUnderline.h"
#include "web/navbars/values/ScriptNavBarBackground.h"
#include "web/navbars/values/ScriptNavBarBorder.h"
#include "web/navbars/values/ScriptNavBarHR.h"
#include "web/navbars/values/ScriptNavBarTextStyle.h"

// Registers the classes in two passes: first the run-time class records, then the attribute
// tables. It has to run before one of these classes is looked up by name. A new class in this
// library normally needs a line in both passes, since including its header registers nothing.
void RegisterWebNavbarsClasses()
{
    // RUNTIME_CLASS gives the address of a class's static CRuntimeClass record, so the array holds
    // 37 pointers to objects that live as long as the program. The grouping is for the reader:
    // assets and the bar object first, then the option classes, then the four value classes. To
    // compile here, a class must declare its run-time record with the usual macros.
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(NavTree),
        RUNTIME_CLASS(NavTreeDocAsset),
        RUNTIME_CLASS(ScriptNavBarObject),
        RUNTIME_CLASS(NavBarStyle),
        RUNTIME_CLASS(NavBarStyleDocAsset),
        RUNTIME_CLASS(ScriptNavBarOptionArray),
        RUNTIME_CLASS(ScriptNavBarOptionBackground),
        RUNTIME_CLASS(ScriptNavBarOptionBool),
        RUNTIME_CLASS(ScriptNavBarOptionBorder),
        RUNTIME_CLASS(ScriptNavBarOptionColour),
        RUNTIME_CLASS(ScriptNavBarOptionCombo),
        RUNTIME_CLASS(ScriptNavBarOptionCursor),
        RUNTIME_CLASS(ScriptNavBarOptionFixedStyle),
        RUNTIME_CLASS(ScriptNavBarOptionFontCombo),
        RUNTIME_CLASS(ScriptNavBarOptionHR),
        RUNTIME_CLASS(ScriptNavBarOptionImage),
        RUNTIME_CLASS(ScriptNavBarOptionInt),
        RUNTIME_CLASS(ScriptNavBarOptionList),
        RUNTIME_CLASS(ScriptNavBarOptionMarginPadding),
        RUNTIME_CLASS(ScriptNavBarOptionOpacity),
        RUNTIME_CLASS(ScriptNavBarOptionPixelLength),
        RUNTIME_CLASS(ScriptNavBarOptionResourceFile),
        RUNTIME_CLASS(ScriptNavBarOptionRolloverBorder),
        RUNTIME_CLASS(ScriptNavBarOptionRolloverPadding),
        RUNTIME_CLASS(ScriptNavBarOptionSeparator),
        RUNTIME_CLASS(ScriptNavBarOptionSlidingDoors),
        RUNTIME_CLASS(ScriptNavBarOptionString),
        RUNTIME_CLASS(ScriptNavBarOptionSwitch),
        RUNTIME_CLASS(ScriptNavBarOptionTextDecoration),
        RUNTIME_CLASS(ScriptNavBarOptionTextStyle),
        RUNTIME_CLASS(ScriptNavBarOptionTree),
        RUNTIME_CLASS(ScriptNavBarOptionTreeRoot),
        RUNTIME_CLASS(ScriptNavBarOptionUnderline),
        RUNTIME_CLASS(ScriptNavBarBackground),
        RUNTIME_CLASS(ScriptNavBarBorder),
        RUNTIME_CLASS(ScriptNavBarHR),
        RUNTIME_CLASS(ScriptNavBarTextStyle),
    };
    // The registry is handed the pointers to the static records, not the array's slots, so it does
    // not matter that the array ends with this function.
    for (const CRuntimeClass* cls : classes)
        CRuntimeClass::Register(cls);
    // The tables register themselves when first asked for.
    NavTree::GetAttributeTable();
    // These calls are made for their side effect and their results are dropped, so none of them is
    // dead code. There are 36 of them against 37 classes above: ScriptNavBarOptionList is
    // registered as a class but has no table call here.
    NavTreeDocAsset::GetAttributeTable();
    ScriptNavBarObject::GetAttributeTable();
    NavBarStyleDocAsset::GetAttributeTable();
    // The tree options, the switch and the array come ahead of the simpler options here, unlike in
    // the class array, so compare the two lists by name and not by position.
    ScriptNavBarOptionTree::GetAttributeTable();
    ScriptNavBarOptionTreeRoot::GetAttributeTable();
    ScriptNavBarOptionSwitch::GetAttributeTable();
    ScriptNavBarOptionArray::GetAttributeTable();
    NavBarStyle::GetAttributeTable();
    // The value classes have tables apart from those of the options with similar names:
    // ScriptNavBarBackground here and ScriptNavBarOptionBackground below are two classes, and each
    // needs its own call. The same holds for the border, HR and text style pairs.
    ScriptNavBarBackground::GetAttributeTable();
    ScriptNavBarBorder::GetAttributeTable();
    ScriptNavBarHR::GetAttributeTable();
    ScriptNavBarTextStyle::GetAttributeTable();
    // From here to the text decoration call there are option classes only. A new option type's
    // table call belongs in this run, next to its entry in the class array.
    ScriptNavBarOptionBackground::GetAttributeTable();
    ScriptNavBarOptionBool::GetAttributeTable();
    ScriptNavBarOptionBorder::GetAttributeTable();
    ScriptNavBarOptionColour::GetAttributeTable();
    ScriptNavBarOptionCombo::GetAttributeTable();
    ScriptNavBarOptionHR::GetAttributeTable();
    ScriptNavBarOptionImage::GetAttributeTable();
    ScriptNavBarOptionRolloverBorder::GetAttributeTable();
    ScriptNavBarOptionTextStyle::GetAttributeTable();
    ScriptNavBarOptionUnderline::GetAttributeTable();
    ScriptNavBarOptionCursor::GetAttributeTable();
    ScriptNavBarOptionFixedStyle::GetAttributeTable();
    ScriptNavBarOptionFontCombo::GetAttributeTable();
    ScriptNavBarOptionInt::GetAttributeTable();
    ScriptNavBarOptionMarginPadding::GetAttributeTable();
    ScriptNavBarOptionOpacity::GetAttributeTable();
    ScriptNavBarOptionPixelLength::GetAttributeTable();
    ScriptNavBarOptionResourceFile::GetAttributeTable();
    ScriptNavBarOptionRolloverPadding::GetAttributeTable();
    ScriptNavBarOptionSeparator::GetAttributeTable();
    ScriptNavBarOptionSlidingDoors::GetAttributeTable();
    ScriptNavBarOptionString::GetAttributeTable();
    ScriptNavBarOptionTextDecoration::GetAttributeTable();
    // This is no table call. It stands last, so the classes and tables above are already
    // registered when the resource report is installed.
    InstallScriptNavBarResourceReport();
}

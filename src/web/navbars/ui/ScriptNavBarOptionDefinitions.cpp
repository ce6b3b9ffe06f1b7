/*
 * Maps the runtime class of a navigation bar option to a function that edits such an option in its
 * own modal dialog. A caller asks FindScriptNavBarOptionDefinition for an option's class, tests
 * that the returned function isn't empty, and calls it with that same option and its document. The
 * lookup goes through one table, built on first use, whose rows come from the Definition template;
 * each row pairs a dialog type with the option type it edits. That table is the only state kept
 * here, and nothing changes it once it is built.
 */
#include "web/navbars/ui/ScriptNavBarOptionDefinitions.h"

#include <map>

#include "document/DornelDoc.h"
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
#include "web/navbars/options/ScriptNavBarOptionMarginPadding.h"
#include "web/navbars/options/ScriptNavBarOptionOpacity.h"
#include "web/navbars/options/ScriptNavBarOptionPixelLength.h"
#include "web/navbars/options/ScriptNavBarOptionResourceFile.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverBorder.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverPadding.h"
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionSwitch.h"
#include "web/navbars/options/ScriptNavBarOptionTextDecoration.h"
#include "web/navbars/options/ScriptNavBarOptionTextStyle.h"
#include "web/navbars/options/ScriptNavBarOptionUnderline.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardArrayDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardBackgroundDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardBoolDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardBorderDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardColourDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardComboDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardCursorDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardFixedStyleDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardFontComboDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardHRDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardImageDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardIntDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardMarginPaddingDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardOpacityDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardPixelLengthDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardResourceFileDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardRolloverBorderDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardRolloverPaddingDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardSlidingDoorsDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardStringDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardSwitchDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardTextDecorationDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardTextStyleDlg.h"
#include "web/navbars/ui/ScriptNavBarOptionWizardUnderlineDlg.h"

namespace {

using Runner = std::function<bool(ScriptNavBarOption&, IDornelDoc*, CWnd*)>;

// The parent window of the table's calls is not a widget of ours: the
// dialogs open without one, through the dialog service.
template <class Dialog, class Option> Runner Definition()
{
    // The static_cast has no check at run time: it holds only because the row's key is the runtime
    // class of the same Option the template is given. A row whose key and Option differ would
    // still compile, and would then treat the object as the wrong type. The dynamic_cast is
    // checked, so a context that is null or no DornelDoc reaches the dialog as a null document.
    // The dialog lives for this one call, and only IDOK gives true; IDCANCEL, for example, gives
    // false.
    return [](ScriptNavBarOption& option, IDornelDoc* context, CWnd*) {
        Dialog dialog(static_cast<Option&>(option), dynamic_cast<DornelDoc*>(context));
        return dialog.DoModal() == IDOK;
    };
}

// Keys are compared as addresses, which works because RUNTIME_CLASS yields the address of the one
// static CRuntimeClass each class has. The order of the rows therefore carries no meaning, neither
// in the list nor in the map.
const std::map<const CRuntimeClass*, Runner>& DefinitionTable()
{
    // A function-local static is filled on the first call and constructed once even if several
    // threads arrive together. A new option type needs a row here, with its own class as both key
    // and second template argument; without one the lookup returns an empty function. Listing a
    // class twice compiles without complaint, but the map keeps just one of the two rows.
    static const std::map<const CRuntimeClass*, Runner> table = {
        {RUNTIME_CLASS(ScriptNavBarOptionBool), Definition<ScriptNavBarOptionWizardBoolDlg, ScriptNavBarOptionBool>()},
        {RUNTIME_CLASS(ScriptNavBarOptionColour),
         Definition<ScriptNavBarOptionWizardColourDlg, ScriptNavBarOptionColour>()},
        {RUNTIME_CLASS(ScriptNavBarOptionCombo),
         Definition<ScriptNavBarOptionWizardComboDlg, ScriptNavBarOptionCombo>()},
        {RUNTIME_CLASS(ScriptNavBarOptionCursor),
         Definition<ScriptNavBarOptionWizardCursorDlg, ScriptNavBarOptionCursor>()},
        {RUNTIME_CLASS(ScriptNavBarOptionFontCombo),
         Definition<ScriptNavBarOptionWizardFontComboDlg, ScriptNavBarOptionFontCombo>()},
        {RUNTIME_CLASS(ScriptNavBarOptionInt), Definition<ScriptNavBarOptionWizardIntDlg, ScriptNavBarOptionInt>()},
        {RUNTIME_CLASS(ScriptNavBarOptionOpacity),
         Definition<ScriptNavBarOptionWizardOpacityDlg, ScriptNavBarOptionOpacity>()},
        {RUNTIME_CLASS(ScriptNavBarOptionPixelLength),
         Definition<ScriptNavBarOptionWizardPixelLengthDlg, ScriptNavBarOptionPixelLength>()},
        {RUNTIME_CLASS(ScriptNavBarOptionResourceFile),
         Definition<ScriptNavBarOptionWizardResourceFileDlg, ScriptNavBarOptionResourceFile>()},
        {RUNTIME_CLASS(ScriptNavBarOptionString),
         Definition<ScriptNavBarOptionWizardStringDlg, ScriptNavBarOptionString>()},
        {RUNTIME_CLASS(ScriptNavBarOptionMarginPadding),
         Definition<ScriptNavBarOptionWizardMarginPaddingDlg, ScriptNavBarOptionMarginPadding>()},
        {RUNTIME_CLASS(ScriptNavBarOptionRolloverBorder),
         Definition<ScriptNavBarOptionWizardRolloverBorderDlg, ScriptNavBarOptionRolloverBorder>()},
        {RUNTIME_CLASS(ScriptNavBarOptionRolloverPadding),
         Definition<ScriptNavBarOptionWizardRolloverPaddingDlg, ScriptNavBarOptionRolloverPadding>()},
        {RUNTIME_CLASS(ScriptNavBarOptionFixedStyle),
         Definition<ScriptNavBarOptionWizardFixedStyleDlg, ScriptNavBarOptionFixedStyle>()},
        {RUNTIME_CLASS(ScriptNavBarOptionHR), Definition<ScriptNavBarOptionWizardHRDlg, ScriptNavBarOptionHR>()},
        {RUNTIME_CLASS(ScriptNavBarOptionBackground),
         Definition<ScriptNavBarOptionWizardBackgroundDlg, ScriptNavBarOptionBackground>()},
        {RUNTIME_CLASS(ScriptNavBarOptionBorder),
         Definition<ScriptNavBarOptionWizardBorderDlg, ScriptNavBarOptionBorder>()},
        {RUNTIME_CLASS(ScriptNavBarOptionUnderline),
         Definition<ScriptNavBarOptionWizardUnderlineDlg, ScriptNavBarOptionUnderline>()},
        {RUNTIME_CLASS(ScriptNavBarOptionTextDecoration),
         Definition<ScriptNavBarOptionWizardTextDecorationDlg, ScriptNavBarOptionTextDecoration>()},
        {RUNTIME_CLASS(ScriptNavBarOptionSwitch),
         Definition<ScriptNavBarOptionWizardSwitchDlg, ScriptNavBarOptionSwitch>()},
        {RUNTIME_CLASS(ScriptNavBarOptionImage),
         Definition<ScriptNavBarOptionWizardImageDlg, ScriptNavBarOptionImage>()},
        {RUNTIME_CLASS(ScriptNavBarOptionTextStyle),
         Definition<ScriptNavBarOptionWizardTextStyleDlg, ScriptNavBarOptionTextStyle>()},
        {RUNTIME_CLASS(ScriptNavBarOptionSlidingDoors),
         Definition<ScriptNavBarOptionWizardSlidingDoorsDlg, ScriptNavBarOptionSlidingDoors>()},
        {RUNTIME_CLASS(ScriptNavBarOptionArray),
         Definition<ScriptNavBarOptionWizardArrayDlg, ScriptNavBarOptionArray>()},
    };
    return table;
}

} // namespace

// The match is exact: a class derived from a listed option, with a runtime class of its own, isn't
// found through its base. For example, the runtime class of ScriptNavBarOptionBool gives the
// function that opens ScriptNavBarOptionWizardBoolDlg.
std::function<bool(ScriptNavBarOption&, IDornelDoc*, CWnd*)>
FindScriptNavBarOptionDefinition(const CRuntimeClass* optionClass)
{
    const auto found = DefinitionTable().find(optionClass);
    // An unlisted or null class gives an empty function, and calling that throws
    // std::bad_function_call, so a caller has to test it first. A function that is found is
    // returned as a copy.
    return found == DefinitionTable().end() ? Runner() : found->second;
}

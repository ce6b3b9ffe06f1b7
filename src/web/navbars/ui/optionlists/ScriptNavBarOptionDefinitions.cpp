/*
 * Maps the runtime class of a navigation bar option to a callable that opens the matching
 * definition dialog on such an option. One template produces a callable for each pairing of dialog
 * and option class, a static table holds them keyed by class, and a lookup function hands out a
 * copy of the entry it finds. Control goes from the caller's lookup to the returned callable, then
 * into a modal dialog working on the caller's own option. The callable trusts that the option is
 * of the class used for the lookup, so the two must come from the same object.
 */
#include "web/navbars/ui/optionlists/ScriptNavBarOptionDefinitions.h"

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
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardArrayDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBackgroundDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBoolDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBorderDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardColourDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardComboDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardCursorDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardFixedStyleDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardFontComboDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardHRDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardImageDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardIntDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardMarginPaddingDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardOpacityDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardPixelLengthDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardResourceFileDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardRolloverBorderDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardRolloverPaddingDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardSlidingDoorsDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardStringDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardSwitchDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardTextDecorationDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardTextStyleDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardUnderlineDlg.h"

namespace {

using Runner = std::function<bool(ScriptNavBarOption&, IDornelDoc*, CWnd*)>;

// The parent window of the table's calls is not a widget of ours: the
// dialogs open without one, through the dialog service.
template <class Dialog, class Option> Runner Definition()
{
    // The lambda captures nothing: Dialog and Option are fixed when the template is instantiated,
    // so an entry can be copied freely and run repeatedly. Each run builds a fresh dialog on the
    // stack and destroys it before returning, so no dialog state carries over from one run to the
    // next.
    return [](ScriptNavBarOption& option, IDornelDoc* context, CWnd*) {
        // The static_cast is unchecked, so the table key must name the same class as the Option
        // argument; a mismatched pair would compile and then treat the object as the wrong type.
        // The dynamic_cast gives a null document when context is null or is some other
        // implementation of IDornelDoc, so a dialog listed here has to accept a null document.
        Dialog dialog(static_cast<Option&>(option), dynamic_cast<DornelDoc*>(context));
        // Only IDOK counts as true. Cancelling or any other result gives false, which lets the
        // caller tell an accepted definition from an abandoned one.
        return dialog.DoModal() == IDOK;
    };
}

// The table sits in a function rather than at namespace scope so that it is built on the first
// lookup, not during static initialisation, where the order between source files is not fixed.
const std::map<const CRuntimeClass*, Runner>& DefinitionTable()
{
    // Keys are compared by the address of the CRuntimeClass, not by class name or inheritance. To
    // support a new option class, add its RUNTIME_CLASS with a Definition naming its dialog and
    // that same class. If a class were listed twice, std::map would keep the first entry and drop
    // the second without notice.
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
    // Returning a reference is sound because the static map lives until the program ends, and
    // being const it cannot change after it is built.
    return table;
}

} // namespace

// Pass the runtime class of the option itself. For example, the class of a ScriptNavBarOptionInt
// yields the callable that opens ScriptNavBarOptionWizardIntDlg on it. There is no walk up to base
// classes, so a class derived from a listed one, but not listed itself, gets an empty result.
std::function<bool(ScriptNavBarOption&, IDornelDoc*, CWnd*)>
FindScriptNavBarOptionDefinition(const CRuntimeClass* optionClass)
{
    // A null class pointer needs no check of its own: it is compared like any other key, matches
    // no entry and ends in the empty result.
    const auto found = DefinitionTable().find(optionClass);
    // Test the result before calling it, because invoking an empty std::function throws
    // std::bad_function_call. A found entry is returned as a copy, so the caller may keep it.
    return found == DefinitionTable().end() ? Runner() : found->second;
}

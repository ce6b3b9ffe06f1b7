/*
 * Connects option classes of the navigation bar model to the list rows that edit them. The
 * functions in the unnamed namespace come in pairs: the create half builds a new row from an
 * option's current values, and the apply half writes the row's values back into the option.
 * RegisterRow wraps a pair in callbacks that take the general option and item types, and files
 * them in the editor table under the option's runtime class. The public function at the end does
 * this for each pair, so it has to run before the table can supply these rows. Apart from that
 * table, the code keeps no state of its own.
 */
#include "web/navbars/ui/optionlists/ScriptNavBarOptionRowEditors.h"

#include <vector>

#include "document/DornelDoc.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/gdi/DocResource.h"
#include "ui/controls/EditableListCtrlItemBool.h"
#include "ui/controls/EditableListCtrlItemEdit.h"
#include "ui/controls/EditableListCtrlItemInteger.h"
#include "ui/controls/EditableListCtrlItemSeparator.h"
#include "ui/controls/EditableListCtrlItemStringArray.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/options/ScriptNavBarOptionArray.h"
#include "web/navbars/options/ScriptNavBarOptionBackground.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionBorder.h"
#include "web/navbars/options/ScriptNavBarOptionColour.h"
#include "web/navbars/options/ScriptNavBarOptionCombo.h"
#include "web/navbars/options/ScriptNavBarOptionCursor.h"
#include "web/navbars/options/ScriptNavBarOptionEditors.h"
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
#include "web/navbars/options/ScriptNavBarOptionSeparator.h"
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionSwitch.h"
#include "web/navbars/options/ScriptNavBarOptionTextDecoration.h"
#include "web/navbars/options/ScriptNavBarOptionTextStyle.h"
#include "web/navbars/options/ScriptNavBarOptionUnderline.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemBackground.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemBorder.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemColourOption.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemFixedStyle.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemFont.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemHR.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemImage.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemMarginPadding.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemOptionArray.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemPixelDistance.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemRolloverBorder.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemRolloverPadding.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemSlidingDoors.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemTextDecoration.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemTextStyle.h"
#include "web/navbars/ui/optionlists/EditableListCtrlItemUnderline.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionDefinitions.h"

namespace {

// Copies the texts in order, so a text keeps its index. CreateCursor depends on this, because it
// uses the cursor type as an index into the result.
std::vector<CString> ToVector(const CStringArray& texts)
{
    std::vector<CString> out;
    for (int i = 0; i < texts.GetSize(); ++i)
        out.push_back(texts.GetAt(i));
    return out;
}

// The row of an option class O whose row editor is of class I: the table
// hands the option and the item over already cast; an item of another
// class is refused.
template <class O, class I> void RegisterRow(EditableListCtrlItem* (*create)(O&, IDornelDoc*), bool (*apply)(O&, I&))
{
    ScriptNavBarOptionEditors editors;
    // The function pointer is captured by value because the callback outlives this call. The
    // static_cast is unchecked: it relies on the table handing this callback only options of class
    // O or of a class derived from it.
    editors.CreateListItem = [create](ScriptNavBarOption& option, IDornelDoc* context) {
        return create(static_cast<O&>(option), context);
    };
    editors.ApplyListItem = [apply](ScriptNavBarOption& option, EditableListCtrlItem& item) {
        // The cast gives null for a row of another class. The callback then returns false without
        // calling apply, and the option keeps its value.
        auto* typed = dynamic_cast<I*>(&item);
        return typed && apply(static_cast<O&>(option), *typed);
    };
    // The definition entry is looked up once, at registration, and stored beside the two
    // callbacks. It is not searched for again here when a row is created or applied.
    editors.EditDefinition = FindScriptNavBarOptionDefinition(RUNTIME_CLASS(O));
    ScriptNavBarOptionEditors::Register(RUNTIME_CLASS(O), std::move(editors));
}

// A separator has no value to edit, so both parameters are ignored and the row is built without a
// label.
EditableListCtrlItem* CreateSeparator(ScriptNavBarOptionSeparator&, IDornelDoc*)
{
    return new EditableListCtrlItemSeparator;
}
bool ApplySeparator(ScriptNavBarOptionSeparator&, EditableListCtrlItemSeparator&)
{
    // There is nothing to copy back, yet the answer is true, because false is how RegisterRow's
    // callback reports a row of the wrong class.
    return true;
}

EditableListCtrlItem* CreateString(ScriptNavBarOptionString& option, IDornelDoc*)
{
    return new EditableListCtrlItemEdit(option.GetDisplayLabel(), option.GetValue());
}
// The text goes into the option exactly as the row returns it; no trimming or checking happens at
// this point.
bool ApplyString(ScriptNavBarOptionString& option, EditableListCtrlItemEdit& item)
{
    option.SetValue(item.GetValue());
    return true;
}

// Shared by the option classes that are edited as a bounded whole number. O must offer a label, a
// minimum, a maximum and a value, and for ApplyInteger a SetValue that takes the row's integer.
template <class O> EditableListCtrlItem* CreateInteger(O& option, IDornelDoc*)
{
    return new EditableListCtrlItemInteger(option.GetDisplayLabel(), option.GetMinimum(), option.GetMaximum(),
                                           option.GetValue());
}
// The bounds were given to the row when it was created and are not tested again here, so this step
// adds no range check of its own.
template <class O> bool ApplyInteger(O& option, EditableListCtrlItemInteger& item)
{
    option.SetValue(item.GetInteger());
    return true;
}

// Takes the same four values as CreateInteger but needs its own function, because that template
// always builds a plain integer row and this option is edited in a pixel distance row.
EditableListCtrlItem* CreatePixelLength(ScriptNavBarOptionPixelLength& option, IDornelDoc*)
{
    return new EditableListCtrlItemPixelDistance(option.GetDisplayLabel(), option.GetMinimum(), option.GetMaximum(),
                                                 option.GetValue());
}
bool ApplyPixelLength(ScriptNavBarOptionPixelLength& option, EditableListCtrlItemPixelDistance& item)
{
    option.SetValue(item.GetInteger());
    return true;
}

EditableListCtrlItem* CreateBool(ScriptNavBarOptionBool& option, IDornelDoc*)
{
    return new EditableListCtrlItemBool(option.GetDisplayLabel(), option.GetValue());
}
bool ApplyBool(ScriptNavBarOptionBool& option, EditableListCtrlItemBool& item)
{
    option.SetValue(item.GetBool());
    return true;
}

// The row gets the complete list of values together with the current index, so a position in the
// row is also an index into the option's values.
EditableListCtrlItem* CreateCombo(ScriptNavBarOptionCombo& option, IDornelDoc*)
{
    return new EditableListCtrlItemStringArray(option.GetDisplayLabel(), option.GetValues(),
                                               option.GetIndex());
}
bool ApplyCombo(ScriptNavBarOptionCombo& option, EditableListCtrlItemStringArray& item)
{
    // The first equal entry: of two equal entries the first is chosen.
    const int index = item.GetSelectedIndex();
    // A negative index means that no entry is selected. The option then keeps its index: with
    // index 1 stored and -1 reported, 1 stays, and the row still counts as applied.
    if (index >= 0)
        option.SetIndex(index);
    return true;
}

// The cursor type doubles as the position in the text list. Type 3 selects the fourth text, and
// choosing the fourth text writes 3 back, so the order of GetCursorTexts and the numbering of the
// types must stay in step.
EditableListCtrlItem* CreateCursor(ScriptNavBarOptionCursor& option, IDornelDoc*)
{
    CStringArray texts;
    ScriptNavBarOptionCursor::GetCursorTexts(texts);
    return new EditableListCtrlItemStringArray(option.GetDisplayLabel(), ToVector(texts), option.GetCursorType());
}
bool ApplyCursor(ScriptNavBarOptionCursor& option, EditableListCtrlItemStringArray& item)
{
    const int index = item.GetSelectedIndex();
    // As in ApplyCombo, a row without a selection leaves the stored type alone.
    if (index >= 0)
        option.SetCursorType(index);
    return true;
}

EditableListCtrlItem* CreateColour(ScriptNavBarOptionColour& option, IDornelDoc*)
{
    // The two transparency settings only configure the row. ApplyColour writes back the colour and
    // nothing else, so editing a row cannot change them.
    return new EditableListCtrlItemColourOption(option.GetDisplayLabel(), option.GetColour(),
                                                option.GetAllowTransparent(), option.GetDontExportTransparent());
}
// The parameter is EditableListCtrlItemColour although CreateColour builds an
// EditableListCtrlItemColourOption. The cast in RegisterRow therefore succeeds only while the
// second class derives from the first.
bool ApplyColour(ScriptNavBarOptionColour& option, EditableListCtrlItemColour& item)
{
    option.SetColour(item.GetColour());
    return true;
}

EditableListCtrlItem* CreateFont(ScriptNavBarOptionFontCombo& option, IDornelDoc*)
{
    return new EditableListCtrlItemFont(option.GetDisplayLabel(), option.GetFont());
}
bool ApplyFont(ScriptNavBarOptionFontCombo& option, EditableListCtrlItemFont& item)
{
    option.SetFont(item.GetValue());
    return true;
}

// The row edits a plain text, but the option holds a loaded resource, so the apply half has to
// turn the typed name into a resource again.
EditableListCtrlItem* CreateResourceFile(ScriptNavBarOptionResourceFile& option, IDornelDoc*)
{
    return new EditableListCtrlItemEdit(option.GetDisplayLabel(), option.GetValueText());
}
bool ApplyResourceFile(ScriptNavBarOptionResourceFile& option, EditableListCtrlItemEdit& item)
{
    // A file of the types folder: a typed path that would leave it loads
    // nothing, as a missing file does.
    const CString name = item.GetValue();
    // Apply callbacks receive no document argument, so the document for the load is taken from the
    // row itself. It may be null, and the load is then made with a null document.
    DornelDoc* document = item.GetDocument();
    Kernel::CPtr<VorelGDI::DocResource> resource;
    if (IsWebNameComponent(name))
        resource = LoadNavBarResource(document ? static_cast<IDornelDoc*>(document) : nullptr, name, nullptr, false);
    // When the name is refused or the load gives nothing, the pointer is null and the option is
    // handed null in place of its earlier resource. The row still counts as applied.
    option.SetResource(resource.get());
    return true;
}

// The sides run top, right, bottom, left, both here and in ApplyMarginPadding. Changing the order
// in one place only would move values to other sides on each edit.
EditableListCtrlItem* CreateMarginPadding(ScriptNavBarOptionMarginPadding& option, IDornelDoc*)
{
    return new EditableListCtrlItemMarginPadding(option.GetDisplayLabel(), option.GetTop(), option.GetRight(),
                                                 option.GetBottom(), option.GetLeft());
}
bool ApplyMarginPadding(ScriptNavBarOptionMarginPadding& option, EditableListCtrlItemMarginPadding& item)
{
    option.SetLengths(item.GetTop(), item.GetRight(), item.GetBottom(), item.GetLeft());
    return true;
}

// Both directions use the order x padding, y padding, x offset, y offset.
EditableListCtrlItem* CreateRolloverPadding(ScriptNavBarOptionRolloverPadding& option, IDornelDoc*)
{
    return new EditableListCtrlItemRolloverPadding(option.GetDisplayLabel(), option.GetXPadding(),
                                                   option.GetYPadding(), option.GetXOffset(), option.GetYOffset());
}
bool ApplyRolloverPadding(ScriptNavBarOptionRolloverPadding& option, EditableListCtrlItemRolloverPadding& item)
{
    option.SetValues(item.GetXPadding(), item.GetYPadding(), item.GetXOffset(), item.GetYOffset());
    return true;
}

EditableListCtrlItem* CreateTextDecoration(ScriptNavBarOptionTextDecoration& option, IDornelDoc*)
{
    return new EditableListCtrlItemTextDecoration(option.GetDisplayLabel(), option.GetEnable(),
                                                  option.GetDecoration());
}
bool ApplyTextDecoration(ScriptNavBarOptionTextDecoration& option, EditableListCtrlItemTextDecoration& item)
{
    // The flag and the decoration bits are written together, so the bits reach the option even
    // when the flag is off.
    option.SetValue(item.IsSet(), item.GetBits());
    return true;
}

EditableListCtrlItem* CreateBorder(ScriptNavBarOptionBorder& option, IDornelDoc*)
{
    return new EditableListCtrlItemBorder(option.GetDisplayLabel(), option.GetValue());
}
bool ApplyBorder(ScriptNavBarOptionBorder& option, EditableListCtrlItemBorder& item)
{
    option.SetValue(item.GetBorder());
    return true;
}

// An underline is stored as a border, which is why this pair passes a border in both directions.
EditableListCtrlItem* CreateUnderline(ScriptNavBarOptionUnderline& option, IDornelDoc*)
{
    return new EditableListCtrlItemUnderline(option.GetDisplayLabel(), option.GetBorder());
}
bool ApplyUnderline(ScriptNavBarOptionUnderline& option, EditableListCtrlItemUnderline& item)
{
    option.SetBorder(item.GetBorder());
    return true;
}

EditableListCtrlItem* CreateHR(ScriptNavBarOptionHR& option, IDornelDoc*)
{
    return new EditableListCtrlItemHR(option.GetDisplayLabel(), option.GetRule());
}
bool ApplyHR(ScriptNavBarOptionHR& option, EditableListCtrlItemHR& item)
{
    option.SetRule(item.GetRule());
    return true;
}

EditableListCtrlItem* CreateBackground(ScriptNavBarOptionBackground& option, IDornelDoc*)
{
    return new EditableListCtrlItemBackground(option.GetDisplayLabel(), option.GetValue());
}
bool ApplyBackground(ScriptNavBarOptionBackground& option, EditableListCtrlItemBackground& item)
{
    option.SetValue(item.GetBackground());
    return true;
}

// The normal border comes first and the rollover border second, in the row's constructor as well
// as in SetBorders.
EditableListCtrlItem* CreateRolloverBorder(ScriptNavBarOptionRolloverBorder& option, IDornelDoc*)
{
    return new EditableListCtrlItemRolloverBorder(option.GetDisplayLabel(), option.GetNormalBorder(),
                                                  option.GetRolloverBorder());
}
bool ApplyRolloverBorder(ScriptNavBarOptionRolloverBorder& option, EditableListCtrlItemRolloverBorder& item)
{
    option.SetBorders(item.GetNormalBorder(), item.GetRolloverBorder());
    return true;
}

EditableListCtrlItem* CreateFixedStyle(ScriptNavBarOptionFixedStyle& option, IDornelDoc*)
{
    return new EditableListCtrlItemFixedStyle(option.GetDisplayLabel(), option.GetStyles());
}
bool ApplyFixedStyle(ScriptNavBarOptionFixedStyle& option, EditableListCtrlItemFixedStyle& item)
{
    option.SetStyles(item.GetStyles());
    return true;
}

// The plain description labels a switch's row: a hidden switch shows no
// hidden mark.
EditableListCtrlItem* CreateSwitch(ScriptNavBarOptionSwitch& option, IDornelDoc*)
{
    std::vector<CString> groups;
    const ScriptNavBarOptionTreeRoot& tree = option.GetOptionTree();
    // Only the top-level groups of the option's tree are listed, and none is skipped, hidden ones
    // included. ApplySwitch uses the row's index directly as the group index, so leaving one out
    // would shift the groups after it.
    for (int i = 0; i < tree.GetGroupCount(); ++i)
        groups.push_back(tree.GetGroupAt(i)->GetDescription());
    return new EditableListCtrlItemStringArray(option.GetDescription(), groups, option.GetIndex());
}
bool ApplySwitch(ScriptNavBarOptionSwitch& option, EditableListCtrlItemStringArray& item)
{
    // Of two groups with one description the first is chosen.
    option.SetIndex(item.GetSelectedIndex());
    return true;
}

// The base option goes to the row beside the address of the option's current element list.
EditableListCtrlItem* CreateArray(ScriptNavBarOptionArray& option, IDornelDoc*)
{
    return new EditableListCtrlItemOptionArray(option.GetDisplayLabel(), option.GetBaseOption(),
                                               &option.GetElements());
}
bool ApplyArray(ScriptNavBarOptionArray& option, EditableListCtrlItemOptionArray& item)
{
    // The list is replaced, not merged: an option with three elements whose row holds two ends up
    // with those two, in the row's order. The row's list must be a separate object, since this
    // clearing comes before the copying. A null list from the row leaves the option without
    // elements.
    option.GetElements().Clear();
    if (const ScriptNavBarOptionList* elements = item.GetElements())
        for (int i = 0; i < elements->GetCount(); ++i)
            option.GetElements().AppendClone(*elements->GetAt(i));
    // The loop above appends clones, so the option and the row do not share element objects
    // afterwards.
    return true;
}

// Whether the size may be edited is passed for the row's use only; ApplyImage does not write it
// back.
EditableListCtrlItem* CreateImage(ScriptNavBarOptionImage& option, IDornelDoc*)
{
    return new EditableListCtrlItemImage(option.GetDisplayLabel(), option.GetImage().get(), &option.GetExportInfo(),
                                         option.IsSizeEditable(), option.UsesOriginalSize(),
                                         option.GetExportWidth(), option.GetExportHeight());
}
bool ApplyImage(ScriptNavBarOptionImage& option, EditableListCtrlItemImage& item)
{
    // Picture, export settings and size go in through one call, so the option is not left with a
    // new picture and the old size between two setters.
    option.SetImage(item.GetPicture(), item.GetExportInfo(), item.UsesOriginalSize(), item.GetWidth(),
                    item.GetHeight());
    return true;
}

// The enable flags tell the row about the style but are not part of the result; ApplyTextStyle
// returns the style alone.
EditableListCtrlItem* CreateTextStyle(ScriptNavBarOptionTextStyle& option, IDornelDoc*)
{
    return new EditableListCtrlItemTextStyle(option.GetDisplayLabel(), option.GetStyle(), option.GetEnableFlags());
}
bool ApplyTextStyle(ScriptNavBarOptionTextStyle& option, EditableListCtrlItemTextStyle& item)
{
    option.SetStyle(item.GetStyle());
    return true;
}

// The left picture and its export settings come before the right ones, matching the row's side
// numbers used in ApplySlidingDoors.
EditableListCtrlItem* CreateSlidingDoors(ScriptNavBarOptionSlidingDoors& option, IDornelDoc*)
{
    return new EditableListCtrlItemSlidingDoors(option.GetDisplayLabel(), option.GetImageLeft().get(),
                                                &option.GetExportInfoLeft(), option.GetImageRight().get(),
                                                &option.GetExportInfoRight(), option.GetTextHeight());
}
bool ApplySlidingDoors(ScriptNavBarOptionSlidingDoors& option, EditableListCtrlItemSlidingDoors& item)
{
    // Side 0 is the left picture and side 1 the right one. Each picture is stored with the export
    // settings of the same side.
    option.SetImageLeft(item.GetPicture(0), item.GetExportInfo(0));
    option.SetImageRight(item.GetPicture(1), item.GetExportInfo(1));
    option.SetTextHeight(item.GetTextHeight());
    return true;
}

} // namespace

// A new kind of option needs a create and apply pair above and one line here.
void RegisterScriptNavBarOptionRowEditors()
{
    RegisterRow(&CreateSeparator, &ApplySeparator);
    RegisterRow(&CreateString, &ApplyString);
    // The integer pair is a template, so its option class has to be spelled out. The table is
    // keyed by runtime class, which is why each class gets an entry of its own even though the
    // code is shared.
    RegisterRow(&CreateInteger<ScriptNavBarOptionInt>, &ApplyInteger<ScriptNavBarOptionInt>);
    RegisterRow(&CreateInteger<ScriptNavBarOptionOpacity>, &ApplyInteger<ScriptNavBarOptionOpacity>);
    RegisterRow(&CreatePixelLength, &ApplyPixelLength);
    RegisterRow(&CreateBool, &ApplyBool);
    RegisterRow(&CreateCombo, &ApplyCombo);
    RegisterRow(&CreateCursor, &ApplyCursor);
    RegisterRow(&CreateColour, &ApplyColour);
    RegisterRow(&CreateFont, &ApplyFont);
    RegisterRow(&CreateResourceFile, &ApplyResourceFile);
    RegisterRow(&CreateMarginPadding, &ApplyMarginPadding);
    RegisterRow(&CreateRolloverPadding, &ApplyRolloverPadding);
    RegisterRow(&CreateTextDecoration, &ApplyTextDecoration);
    RegisterRow(&CreateBorder, &ApplyBorder);
    RegisterRow(&CreateUnderline, &ApplyUnderline);
    RegisterRow(&CreateHR, &ApplyHR);
    RegisterRow(&CreateBackground, &ApplyBackground);
    RegisterRow(&CreateRolloverBorder, &ApplyRolloverBorder);
    RegisterRow(&CreateFixedStyle, &ApplyFixedStyle);
    RegisterRow(&CreateSwitch, &ApplySwitch);
    RegisterRow(&CreateArray, &ApplyArray);
    RegisterRow(&CreateImage, &ApplyImage);
    RegisterRow(&CreateTextStyle, &ApplyTextStyle);
    RegisterRow(&CreateSlidingDoors, &ApplySlidingDoors);
}

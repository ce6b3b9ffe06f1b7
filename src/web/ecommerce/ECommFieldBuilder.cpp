/*
 * Makes, replaces and removes the controls and texts of an item in a cart form, so that the form
 * matches the chosen options and layout. The provider methods work out control names and hidden
 * values, then hand over to BuildOptionControls, which does the shared work on the form.
 * BuildPlaceholders and UpdateItemLabels serve the merge fields and labels. They rely on an
 * ECommVisitorItem that says where the present controls are, and new objects mostly go through
 * PutInPlace. Each new control is tagged with its role and its item, option and radio numbers
 * before it is placed.
 */
#include "web/ecommerce/ECommFieldBuilder.h"

#include <algorithm>

#include "model/forms/NameValueList.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommOptionInfo.h"
#include "model/pictures/PictureFieldObject.h"
#include "model/text/frames/Frame.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "web/ecommerce/ECommDummyObject.h"
#include "web/ecommerce/ECommFormLayoutChoice.h"
#include "web/ecommerce/ECommFormLayoutMgr.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/ECommFormUpdate.h"
#include "web/ecommerce/paypal/PaypalComboboxObject.h"
#include "web/ecommerce/paypal/PaypalEditObject.h"
#include "web/ecommerce/paypal/PaypalRadioObject.h"
#include "web/export/commands/LocatedObjectReplacer.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormRadioObject.h"

namespace {

using Tag = WebFormObjectInfo;

template <typename T> T* Made(T* control, const CString& name)
{
    control->SetName(name);
    control->FitToNaturalSize();
    return control;
}

// The conditional has the base class as its type, so callers handle both variants through one
// pointer; Made gives it a name and its natural size before it is returned.
WebFormEditObject* MakeEdit(bool paypal, const CString& name)
{
    return Made(paypal ? new PaypalEditObject : new WebFormEditObject, name);
}

WebFormComboboxObject* MakeCombo(bool paypal, const CString& name)
{
    return Made(paypal ? new PaypalComboboxObject : new WebFormComboboxObject, name);
}

WebFormRadioObject* MakeRadio(bool paypal, const CString& name)
{
    return Made(paypal ? new PaypalRadioObject : new WebFormRadioObject, name);
}

// Asking with true is expected to supply a tag, as the result is used without a null test. Callers
// pass 0 for the numbers that do not apply to their kind of control.
void SetTag(DrawObject& object, int type, int item, int option, int radio)
{
    Tag* tag = object.GetWebFormObjectInfo(true);
    tag->SetECommType(type);
    tag->SetItemIndex(item);
    tag->SetOption(option);
    tag->SetRadioIndex(radio);
}

} // namespace

// Option numbers start at 2 in the name, and the first item has no prefix: item 0 with option 0
// gives itemname2, item 3 with option 1 gives X3itemname3.
CString ECommFieldBuilder::GetRomanCartControlName(int itemIndex, int option)
{
    CString name;
    name.Format(u"itemname%d", option + 2);
    if (itemIndex > 0) {
        CString prefix;
        prefix.Format(u"X%d", itemIndex);
        name = prefix + name;
    }
    return name;
}

// The name depends on the item and not on the option, so the options of one item share it: item 0
// gives product1[], or productpr1 when the choice changes the price.
CString ECommFieldBuilder::GetMalsControlName(int itemIndex, bool priceChange)
{
    CString name;
    if (priceChange)
        name.Format(u"productpr%d", itemIndex + 1);
    else
        name.Format(u"product%d[]", itemIndex + 1);
    return name;
}

// Splits each value at its first colon into a choice and an amount and writes them as numbered
// pairs. With Large:12.50 as the first item, option_select0 becomes Large, option_amount0 becomes
// 12.50, and the returned item keeps Large as its value. The caller's list is not changed. The
// pair names hold no option number; option_index tells which option they belong to.
WebFormComboItemArray ECommFieldBuilder::PreparePayPalPriceItems(int option,
                                                                 const WebFormComboItemArray& items,
                                                                 NameValueList& values)
{
    WebFormComboItemArray prepared = items;
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        WebFormComboItem& entry = prepared[i];
        // Stands when the value has no colon. A value that ends in its colon gives an empty amount
        // instead.
        CString amount(u"1.00");
        const int colon = entry.m_strValue.Find(u':');
        if (colon >= 0) {
            // The amount has to be read first, because the next line cuts it off the value.
            amount = entry.m_strValue.Mid(colon + 1);
            entry.m_strValue = entry.m_strValue.Left(colon);
        }
        CString select, price;
        select.Format(u"option_select%d", static_cast<int>(i));
        price.Format(u"option_amount%d", static_cast<int>(i));
        values.SetValue(select, entry.m_strValue);
        values.SetValue(price, amount);
    }
    CString index;
    index.Format(u"%d", option);
    values.SetValue(u"option_index", index);
    return prepared;
}

// Callers pass a null object when the place is to be left without a control.
void ECommFieldBuilder::PutInPlace(const ObjectLocation& location, DrawObject* object)
{
    ECommFormUpdate::PutInPlace(m_Layout, location, object);
}

// An object already at the picture's place is kept as it is, whatever its settings, so repeated
// calls do not pile up fields. Null is returned only after switching the field off.
DrawObject* ECommFieldBuilder::BuildItemPictureField(bool on, ECommVisitorItem& item)
{
    if (!on) {
        PutInPlace(item.m_Picture, nullptr);
        return nullptr;
    }
    if (DrawObject* picture = item.m_Picture.GetDrawObject())
        return picture;
    auto* field = new PictureFieldObject;
    field->SetIsMergeField(true);
    field->SetIsFrameObject(true);
    field->SetMergeField(u"ItemImage");
    field->FitToRect(CRect(0, 0, kPictureFieldSide, kPictureFieldSide), false);
    SetTag(*field, Tag::ECommItemImage, 0, 0, 0);
    PutInPlace(item.m_Picture, field);
    return field;
}

// Deletes, keeps or creates, in that order of tests. The frame comes in by value, so the caller's
// own pointer is not cleared by a delete; the returned pointer is the one to go on with.
Frame* ECommFieldBuilder::BuildMergeFieldFrame(bool on, Frame* frame, const char16_t* field, int type)
{
    if (!on) {
        if (frame)
            ECommFormLayoutMgr::DeleteObject(m_Layout.GetTransaction(), m_Layout.GetDocument(), frame);
        return nullptr;
    }
    if (frame)
        return frame;
    return MakeMergeFieldFrame(CString(), field, type);
}

// Makes a text frame that holds the prefix followed by one merge glyph for the field. Gives null
// when the layout manager makes no frame. The tag gets item 0, since a merge field stands for
// whichever record is shown.
Frame* ECommFieldBuilder::MakeMergeFieldFrame(const CString& prefix, const CString& field, int type, int option)
{
    Frame* frame = m_Layout.CreateTextFrame(field, true);
    if (!frame)
        return nullptr;
    // The frame is new, so its story changes with it and needs no command.
    if (Story::CStory* story = frame->GetStory(0)) {
        // Taken before SetText replaces the text, so the merge glyph keeps the look the new frame
        // was created with while the prefix gets the default one.
        const auto atts = story->GetState(0).GetAttsPtr();
        story->SetText(prefix, Story::CGlyphAtts::GetDefault());
        // The prefix length is the position just behind it: a prefix of 6 characters puts the
        // glyph at 6, an empty one at 0.
        story->Insert(prefix.GetLength(), {Story::CLogGlyphState(
                                              Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphMerge(field)), atts)});
    }
    SetTag(*frame, type, 0, option, 0);
    return frame;
}

Frame* ECommFieldBuilder::BuildShortDescField(bool on, Frame* frame)
{
    return BuildMergeFieldFrame(on, frame, u"ShortDesc", Tag::ECommItemShortDesc);
}

Frame* ECommFieldBuilder::BuildLongDescField(bool on, Frame* frame)
{
    return BuildMergeFieldFrame(on, frame, u"LongDesc", Tag::ECommItemLongDesc);
}

// Replaces the box only when its name or starting quantity differs. A box that matches both is
// returned untouched, which keeps the rest of its settings and its place.
DrawObject* ECommFieldBuilder::BuildQuantityBox(bool on, ECommVisitorItem& item, const CString& controlName,
                                                int itemIndex, int quantity)
{
    if (!on) {
        PutInPlace(item.m_QuantityEdit, nullptr);
        return nullptr;
    }
    CString wanted;
    wanted.Format(u"%d", quantity);
    if (auto* present = dynamic_cast<WebFormEditObject*>(item.m_QuantityEdit.GetDrawObject()))
        if (present->GetName() == controlName && present->GetInitialText() == wanted)
            return present;
    WebFormEditObject* box = MakeEdit(false, controlName);
    box->SetInitialText(wanted);
    // The settings are changed in a local object and written back by SetValidationInfo; without
    // that call the box would not get them. The result requires an entry and a numeric one, and
    // turns the e-mail check off.
    WebFormValidationInfo validation = box->GetValidationInfo();
    validation.SetNonEmpty(true, CString());
    validation.SetNumeric(true, false, 0, 0, CString());
    validation.SetEmail(false, CString());
    box->SetValidationInfo(validation);
    SetTag(*box, Tag::ECommQuantityEdit, itemIndex, 0, 0);
    PutInPlace(item.m_QuantityEdit, box);
    return box;
}

// Gives the control the placeholder's name and width but its own height: a placeholder 120 wide
// and a control of 80 by 22 make a control of 120 by 22. Without a placeholder or a control
// nothing happens, so the control is then not placed at all.
void ECommFieldBuilder::ReplaceDummyOption(const ObjectLocation& dummy, DrawObject* control)
{
    DrawObject* placeholder = dummy.GetDrawObject();
    if (!placeholder || !control)
        return;
    // Name and size are read off the placeholder before Replace, which takes it out of the form.
    control->SetAnchorName(placeholder->GetAnchorName());
    const CRect own(control->GetBBox(true));
    const CRect width(placeholder->GetBBox(true));
    // At least 1 each way, so an empty box does not produce an empty rectangle.
    control->FitToRect(CRect(0, 0, std::max(1, width.Width()), std::max(1, own.Height())), false);
    LocatedObjectReplacer::Replace(m_Layout.GetTransaction(), m_Layout.GetDocument(), dummy, control, false);
}

// Option 0 uses on0 for its name and os0 for its value. The value comes either from a hidden pair,
// for a fixed option, or from a control of the same name. Settings that belong to the page go into
// values first, then the form is changed.
void ECommFieldBuilder::BuildPayPalOptionControls(int option, bool present, ECommVisitorItem& item,
                                                  const ECommOptionInfo& info, NameValueList& values)
{
    CString controlName;
    controlName.Format(u"os%d", option);
    if (present) {
        CString nameKey;
        nameKey.Format(u"on%d", option);
        values.SetValue(nameKey, info.m_strName);
    }
    // For the other types, and for an absent option, the hidden os value is removed; otherwise it
    // would be sent beside the control that has the same name.
    if (present && info.m_nType == ECommOptionInfo::Fixed)
        values.SetValue(controlName, info.m_strFixedValue);
    else
        values.RemoveValue(controlName);
    const bool choices =
        present && (info.m_nType == ECommOptionInfo::Combo || info.m_nType == ECommOptionInfo::Radio);
    // Prices are split off only for a list or radio buttons whose choice changes the price. The
    // controls then get the shortened values, matching the option_select entries.
    const WebFormComboItemArray items =
        choices && info.m_bPriceChange ? PreparePayPalPriceItems(option, info.m_Items, values) : info.m_Items;
    // The tag's item number is 0 here, as this provider's names carry only an option number.
    BuildOptionControls(Provider::PayPal, controlName, 0, option, present, item, info, items);
}

// The control name already holds item and option, so a fixed value can be stored with SetValue
// without touching another option. The choices go to the controls unchanged.
void ECommFieldBuilder::BuildRomanCartOptionControls(int itemIndex, int option, bool present,
                                                     ECommVisitorItem& item, const ECommOptionInfo& info,
                                                     NameValueList& values)
{
    const CString controlName = GetRomanCartControlName(itemIndex, option);
    if (present && info.m_nType == ECommOptionInfo::Fixed)
        values.SetValue(controlName, info.m_strFixedValue);
    BuildOptionControls(Provider::RomanCart, controlName, itemIndex, option, present, item, info,
                        info.m_Items);
}

// A fixed value is written under the product name even if the option has its price flag set, while
// a control takes the name that fits the flag.
void ECommFieldBuilder::BuildMalsOptionControls(int itemIndex, int option, bool present,
                                                ECommVisitorItem& item, const ECommOptionInfo& info,
                                                NameValueList& values)
{
    const CString controlName = GetMalsControlName(itemIndex, info.m_bPriceChange);
    // Appended after the item's own name pair, in option order: the
    // provider's loader reads them back that way.
    if (present && info.m_nType == ECommOptionInfo::Fixed)
        values.AppendValue(GetMalsControlName(itemIndex, false), info.m_strFixedValue);
    BuildOptionControls(Provider::Mals, controlName, itemIndex, option, present, item, info, info.m_Items);
}

// Brings one option's prompt, fixed text, edit box, list and radio buttons in line with its type.
// Old controls of types no longer wanted are removed in the same pass, so a switch from radio
// buttons to a list needs no separate clean-up. An option that is not present goes through the
// same steps with nothing to make.
void ECommFieldBuilder::BuildOptionControls(Provider provider, const CString& controlName, int tagItem,
                                            int option, bool present, ECommVisitorItem& item,
                                            const ECommOptionInfo& info, const WebFormComboItemArray& items)
{
    const bool paypal = provider == Provider::PayPal;
    const int type = info.m_nType;

    // A PayPal option that is not present leaves its prompt alone. With the other providers the
    // text is set, or a prompt ensured, even then.
    if (Frame* prompt = item.m_OptionPrompt[option]; prompt && (present || !paypal))
        m_Layout.SetLabelText(prompt, info.m_strPrompt);
    else if (present || !paypal)
        m_Layout.EnsureOptionPrompt(nullptr, tagItem, option, info.m_strPrompt);

    // A reference to the item's slot, so the new or cleared pointer is seen by later users of the
    // item.
    Frame*& fixed = item.m_FixedValueText[option];
    if (present && type == ECommOptionInfo::Fixed && info.m_bShowFixedValue) {
        fixed = m_Layout.SetLabelText(fixed, info.m_strFixedValue);
        m_Layout.MarkObject(fixed, Tag::ECommOptionFixed, tagItem, option, 0, false);
    } else if (fixed) {
        ECommFormLayoutMgr::DeleteObject(m_Layout.GetTransaction(), m_Layout.GetDocument(), fixed);
        fixed = nullptr;
    }

    DrawObject* edit = nullptr;
    if (present && type == ECommOptionInfo::Edit) {
        WebFormEditObject* box = MakeEdit(paypal, controlName);
        box->SetMaxLength(kOptionMaxLength);
        SetTag(*box, Tag::ECommOptionEdit, tagItem, option, 0);
        edit = box;
    }
    DrawObject* combo = nullptr;
    if (present && type == ECommOptionInfo::Combo) {
        WebFormComboboxObject* list = MakeCombo(paypal, controlName);
        list->SetItems(items);
        SetTag(*list, Tag::ECommOptionCombo, tagItem, option, 0);
        combo = list;
    }
    // The one control made takes the placeholder's place, else its own
    // kind's, else that of the control of the other kind it turns into.
    bool dummyTaken = false;
    // At most one of the two is made, since the type has one value. With neither made, own is the
    // list's place and other the edit box's, and the last branch below empties both.
    DrawObject* made = edit ? edit : combo;
    const ObjectLocation& own = edit ? item.m_OptionEdit[option] : item.m_OptionCombo[option];
    const ObjectLocation& other = edit ? item.m_OptionCombo[option] : item.m_OptionEdit[option];
    if (made && item.m_DummyOption[option].IsValid()) {
        dummyTaken = true;
        // Controls left from before go first, so that the option does not end up with one of them
        // beside the new control in the placeholder's position.
        PutInPlace(own, nullptr);
        PutInPlace(other, nullptr);
        ReplaceDummyOption(item.m_DummyOption[option], made);
    } else if (made && !own.IsValid() && other.IsValid()) {
        // Changing an edit box into a list ends here: the list has no place yet, so it takes the
        // edit box's and the option does not move in the form.
        PutInPlace(other, made);
    } else {
        PutInPlace(own, made);
        PutInPlace(other, nullptr);
    }

    // Zero for the other types, which makes the loop remove each old button. With 3 choices and 5
    // old buttons there are 5 places: 0 to 2 are rebuilt, 3 and 4 are removed.
    const std::size_t wanted = present && type == ECommOptionInfo::Radio ? items.size() : 0;
    ObjectLocationArray& radios = item.m_OptionRadios[option];
    std::vector<Frame*>& texts = item.m_OptionRadioTexts[option];
    const std::size_t places = std::max(wanted, radios.size());
    // New entries start as empty locations and null texts, so the loop can treat added choices
    // like existing ones.
    radios.resize(places);
    texts.resize(places, nullptr);
    for (std::size_t i = 0; i < places; ++i) {
        const int radio = static_cast<int>(i);
        if (i >= wanted) {
            PutInPlace(radios[i], nullptr);
            if (texts[i])
                ECommFormLayoutMgr::DeleteObject(m_Layout.GetTransaction(), m_Layout.GetDocument(), texts[i]);
            texts[i] = nullptr;
            continue;
        }
        const WebFormComboItem& entry = items[i];
        // A button is made anew for each choice and put at the old one's location, while the label
        // frame beside it is reused. The buttons share one control name, which makes them a single
        // group in the browser.
        WebFormRadioObject* button = MakeRadio(paypal, controlName);
        button->SetValue(entry.m_strValue);
        button->SetDisabled(entry.m_bDisabled);
        button->SetCheck(entry.m_bSelected);
        SetTag(*button, Tag::ECommOptionRadio, tagItem, option, radio);
        PutInPlace(radios[i], button);
        texts[i] = m_Layout.SetLabelText(texts[i], entry.m_strName);
        m_Layout.MarkObject(texts[i], Tag::ECommOptionRadioLabel, tagItem, option, radio, true);
    }

    // Reached with a placeholder when no edit box or list took its place, such as for a fixed
    // option, radio buttons or an absent option.
    if (!dummyTaken && item.m_DummyOption[option].IsValid())
        PutInPlace(item.m_DummyOption[option], nullptr);
}

// A shown label is either plain text, rewritten at each call, or a merge field, created once and
// then left alone. With merged set, text becomes the prefix before the field and the item number
// is not used. A label that is not shown is deleted.
void ECommFieldBuilder::UpdateItemLabel(bool show, bool merged, Frame*& label, const CString& text,
                                        const CString& column, int type, int itemIndex)
{
    if (show) {
        if (merged && !label)
            MakeMergeFieldFrame(text, column, type);
        else if (!merged)
            if (Frame* frame = m_Layout.SetLabelText(label, text))
                m_Layout.MarkObject(frame, type, itemIndex, 0, 0, false);
    } else if (label) {
        WebFormLayoutMgrBase::DeleteObject(m_Layout.GetTransaction(), m_Layout.GetDocument(), label);
    }
    // Cleared on each path, even when the frame stays in the form, so the label cannot be reached
    // through this slot afterwards.
    label = nullptr;
}

// Prepares a form that is filled from a database: merge fields for picture and descriptions, and
// placeholders for the options. With m_nDummyOptions at 2, options 0 and 1 get what they lack and
// the remaining slots are emptied.
void ECommFieldBuilder::BuildPlaceholders(ECommVisitorItem& item, const ECommFormLayoutChoice& layout)
{
    BuildItemPictureField(layout.m_bShowMergedImage, item);
    BuildShortDescField(layout.m_bShowShort, item.m_pShortDesc);
    BuildLongDescField(layout.m_bShowLong, item.m_pLongDesc);
    for (int option = 0; option < ECommVisitorItem::kOptionSlots; ++option) {
        if (option < layout.m_nDummyOptions) {
            // Existing placeholders and prompts are the user's to keep.
            if (!item.m_DummyOption[std::size_t(option)].IsValid()) {
                auto* dummy = new ECommDummyObject;
                // The tag is filled in before the object joins the form, as it supplies the option
                // number shown in the box.
                WebFormObjectInfo* tag = dummy->GetWebFormObjectInfo(true);
                tag->SetECommType(WebFormObjectInfo::ECommOptionDummy);
                tag->SetOption(option);
                m_Layout.AddObject(dummy, true);
            }
            if (!item.m_OptionPrompt[std::size_t(option)]) {
                // Counts from 1, so option 0 reads the column Option1Prompt.
                const CString field(QStringLiteral("Option%1Prompt").arg(option + 1));
                MakeMergeFieldFrame(CString(), field, WebFormObjectInfo::ECommOptionPrompt, option);
            }
        } else {
            if (item.m_DummyOption[std::size_t(option)].IsValid())
                LocatedObjectReplacer::Delete(m_Layout.GetTransaction(), m_Layout.GetDocument(),
                                              item.m_DummyOption[std::size_t(option)]);
            if (Frame* prompt = item.m_OptionPrompt[std::size_t(option)])
                WebFormLayoutMgrBase::DeleteObject(m_Layout.GetTransaction(), m_Layout.GetDocument(), prompt);
        }
    }
    // One box serves the whole form, as item 0 with a starting quantity of 1.
    BuildQuantityBox(layout.m_bDummyQuantity, item, u"quantity", 0, 1);
}

// Goes through the first count items and asks the callback once for each. A mixed flag means the
// selection has no single answer, so that label is left untouched. An item not in use counts as
// not shown, which removes its labels.
void ECommFieldBuilder::UpdateItemLabels(ECommObjectVisitor& items, const ECommFormLayoutChoice& layout,
                                         bool database, int count, const CString& nameColumn,
                                         const std::function<ItemLabels(int index)>& labels)
{
    for (int index = 0; index < count; ++index) {
        const ItemLabels item = labels(index);
        ECommVisitorItem& controls = items.GetItem(index);
        if (!layout.m_bShowNameMixed)
            UpdateItemLabel(item.inUse && layout.m_bShowName, database, controls.m_pNameText, item.name,
                            nameColumn, WebFormObjectInfo::ECommItemNameFrame, index);
        // With a database the price label is the price column alone, without the text prefix that
        // the name label gets.
        if (!layout.m_bShowPriceMixed)
            UpdateItemLabel(item.inUse && layout.m_bShowPrice, database, controls.m_pPriceText,
                            database ? CString() : item.price, u"price", WebFormObjectInfo::ECommPriceFrame,
                            index);
    }
}

/*
 * Walks the layers of a form's spread and files tagged objects under the item, option and radio
 * index their tags name. The handlers for particular controls call OnObject first, which sorts
 * text frames, the submit button and item pictures, and then record their own control. ItemTag
 * checks a tag's indexes before ItemOf may grow the item array. Results add up in the visitor: a
 * later object with the same tag replaces the earlier one, and one visitor used for two forms
 * would mix their items.
 */
#include "web/ecommerce/ECommObjectVisitor.h"

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/text/frames/Frame.h"
#include "web/ecommerce/ECommArea.h"

namespace {

using Tag = WebFormObjectInfo;

} // namespace

void ECommObjectVisitor::CollectForm(ECommObjectVisitor& visitor, ECommArea& area)
{
    // An area whose drawable is null or no Spread leaves the visitor as it was.
    auto* spread = dynamic_cast<Spread*>(area.GetDrawObject());
    if (!spread)
        return;
    for (Layer* layer = spread->GetNextLayer(nullptr); layer; layer = spread->GetNextLayer(layer))
        visitor.Walk(layer);
}

ECommVisitorItem& ECommObjectVisitor::GetItem(int index)
{
    if (index < 0)
        index = 0;
    // Asking for index 3 of an empty array makes items 0 to 3. Growing can move the array, so a
    // reference returned earlier must not be used after a call with a higher index.
    if (index >= static_cast<int>(m_Items.size()))
        m_Items.resize(static_cast<std::size_t>(index) + 1);
    return m_Items[static_cast<std::size_t>(index)];
}

const WebFormObjectInfo* ECommObjectVisitor::ItemTag(DrawObject* object, bool withOption) const
{
    const Tag* tag = object->GetWebFormObjectInfo(false);
    if (!tag || tag->GetItemIndex() < 0 || tag->GetItemIndex() >= kMaxItems)
        return nullptr;
    // Callers that index an option array pass withOption and rely on this test for a value from 0
    // to 9; for the others the option is not looked at.
    if (withOption && (tag->GetOption() < 0 || tag->GetOption() >= ECommVisitorItem::kOptionSlots))
        return nullptr;
    return tag;
}

ECommVisitorItem& ECommObjectVisitor::ItemOf(const WebFormObjectInfo& tag)
{
    return GetItem(tag.GetItemIndex());
}

template <typename T> T* ECommObjectVisitor::RadioSlot(std::vector<T>& places, const WebFormObjectInfo& tag)
{
    const int radio = tag.GetRadioIndex();
    if (radio < 0 || radio >= kMaxRadios)
        return nullptr;
    // Radio index 3 on an empty array makes four slots, the first three empty. The pointer
    // returned holds until the array grows again, so callers write through it at once.
    if (radio >= static_cast<int>(places.size()))
        places.resize(static_cast<std::size_t>(radio) + 1);
    return &places[static_cast<std::size_t>(radio)];
}

void ECommObjectVisitor::SortFrame(DrawObject* object)
{
    auto* frame = dynamic_cast<Frame*>(object);
    const Tag* tag = frame ? ItemTag(frame, false) : nullptr;
    if (!tag)
        return;
    // The item is made before the type is looked at, so a frame with a valid item index adds to
    // the item count even when no case below matches.
    ECommVisitorItem& item = ItemOf(*tag);
    switch (tag->GetECommType()) {
    case Tag::ECommItemNameFrame:
        item.m_pNameText = frame;
        return;
    case Tag::ECommItemNamePrompt:
        item.m_pItemLabel = frame;
        return;
    case Tag::ECommPriceFrame:
        item.m_pPriceText = frame;
        return;
    case Tag::ECommPricePrompt:
        item.m_pPriceLabel = frame;
        return;
    case Tag::ECommQuantityPrompt:
        item.m_pQuantityLabel = frame;
        return;
    case Tag::ECommItemShortDesc:
        item.m_pShortDesc = frame;
        return;
    case Tag::ECommItemLongDesc:
        item.m_pLongDesc = frame;
        return;
    default:
        break;
    }
    // The types handled above belong to the item as a whole and have returned by now. Those below
    // index arrays of ten slots, so the option must be in range first.
    if (!ItemTag(frame, true))
        return;
    const int option = tag->GetOption();
    switch (tag->GetECommType()) {
    case Tag::ECommOptionFixed:
        item.m_FixedValueText[option] = frame;
        break;
    case Tag::ECommOptionPrompt:
        item.m_OptionPrompt[option] = frame;
        break;
    case Tag::ECommOptionRadioLabel:
        if (Frame** slot = RadioSlot(item.m_OptionRadioTexts[option], *tag))
            *slot = frame;
        break;
    default:
        break;
    }
}

int ECommObjectVisitor::OnObject(DrawObject* object, const ObjectLocation& location)
{
    SortFrame(object);
    const Tag* tag = object->GetWebFormObjectInfo(false);
    if (!tag)
        return 0;
    // The submit button belongs to the form, so its item index is not checked; a picture needs a
    // valid one.
    if (tag->GetECommType() == Tag::ECommSubmit)
        m_FormButton = location;
    else if (tag->GetECommType() == Tag::ECommItemImage && ItemTag(object, false))
        ItemOf(*tag).m_Picture = location;
    return 0;
}

int ECommObjectVisitor::OnEditField(DrawObject* object, const ObjectLocation& location)
{
    OnObject(object, location);
    // The tag is read unchecked because the search box belongs to no item, and ItemTag would drop
    // it for an item index out of range. The branches for quantity and option check their own.
    const Tag* tag = object->GetWebFormObjectInfo(false);
    if (!tag)
        return 0;
    if (tag->GetECommType() == Tag::ECommSearchEdit)
        m_SearchBox = location;
    else if (tag->GetECommType() == Tag::ECommQuantityEdit && ItemTag(object, false))
        ItemOf(*tag).m_QuantityEdit = location;
    else if (tag->GetECommType() == Tag::ECommOptionEdit && ItemTag(object, true))
        ItemOf(*tag).m_OptionEdit[tag->GetOption()] = location;
    return 0;
}

int ECommObjectVisitor::OnCheckBox(DrawObject* object, const ObjectLocation& location)
{
    OnObject(object, location);
    const Tag* tag = ItemTag(object, false);
    if (tag && tag->GetECommType() == Tag::ECommIncludeCheck)
        ItemOf(*tag).m_IncludeBox = location;
    return 0;
}

int ECommObjectVisitor::OnRadioButton(DrawObject* object, const ObjectLocation& location)
{
    OnObject(object, location);
    const Tag* tag = ItemTag(object, true);
    // Item 2, option 1 and radio 3 land in m_OptionRadios[1][3] of item 2. RadioSlot grows that
    // inner array and not the item array, so the item reference stays valid.
    if (tag && tag->GetECommType() == Tag::ECommOptionRadio)
        if (ObjectLocation* slot = RadioSlot(ItemOf(*tag).m_OptionRadios[tag->GetOption()], *tag))
            *slot = location;
    return 0;
}

int ECommObjectVisitor::OnComboBox(DrawObject* object, const ObjectLocation& location)
{
    OnObject(object, location);
    const Tag* tag = ItemTag(object, true);
    if (tag && tag->GetECommType() == Tag::ECommOptionCombo)
        ItemOf(*tag).m_OptionCombo[tag->GetOption()] = location;
    return 0;
}

int ECommObjectVisitor::OnECommPlaceholder(DrawObject* object, const ObjectLocation& location)
{
    OnObject(object, location);
    const Tag* tag = ItemTag(object, true);
    if (tag && tag->GetECommType() == Tag::ECommOptionDummy)
        ItemOf(*tag).m_DummyOption[tag->GetOption()] = location;
    return 0;
}

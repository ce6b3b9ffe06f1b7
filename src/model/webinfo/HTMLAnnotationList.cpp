/*
 * Keeps code items in order and finds them by owner and placement with linear scans. An editor can
 * work on copies taken from several owners, since the copies still name their owners, and then
 * hand the texts back through StoreIntoOwners. That last step relies on the owner pointers still
 * being valid.
 */
#include "model/webinfo/HTMLAnnotationList.h"

#include <iterator>

#include "model/webinfo/HTMLAnnotationListOwner.h"

HTMLAnnotationElement* HTMLAnnotationList::GetAt(int index)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    // List iterators step one at a time, so the cost grows with the index.
    return &*std::next(m_items.begin(), index);
}

const HTMLAnnotationElement* HTMLAnnotationList::GetAt(int index) const
{
    return const_cast<HTMLAnnotationList*>(this)->GetAt(index);
}

HTMLAnnotationElement* HTMLAnnotationList::FindEntry(const HTMLAnnotationListOwner* owner, int placementId)
{
    for (HTMLAnnotationElement& item : m_items) {
        if (item.GetOwner() == owner && item.GetPlacementId() == placementId)
            return &item;
    }
    return nullptr;
}

const HTMLAnnotationElement* HTMLAnnotationList::FindEntry(const HTMLAnnotationListOwner* owner,
                                                           int placementId) const
{
    return const_cast<HTMLAnnotationList*>(this)->FindEntry(owner, placementId);
}

void HTMLAnnotationList::SetText(const HTMLAnnotationListOwner* owner, int placementId, const CString& text)
{
    if (HTMLAnnotationElement* item = FindEntry(owner, placementId))
        item->SetText(text);
}

void HTMLAnnotationList::SetTextFrom(const HTMLAnnotationElement& element)
{
    SetText(element.GetOwner(), element.GetPlacementId(), element.GetText());
}

void HTMLAnnotationList::AddElement(HTMLAnnotationListOwner* owner, int placementId, const CString& text)
{
    m_items.emplace_back(owner, placementId, text);
}

const CString& HTMLAnnotationList::GetText(const HTMLAnnotationListOwner* owner, int placementId) const
{
    // A static object, because the function returns a reference that must outlive the call.
    static const CString empty;
    const HTMLAnnotationElement* item = FindEntry(owner, placementId);
    return item ? item->GetText() : empty;
}

void HTMLAnnotationList::AppendCopies(const HTMLAnnotationList& other)
{
    if (&other == this) {
        // A list may not insert a range of its own elements, so a copy is taken first. Two items
        // become four, the second pair repeating the first.
        const std::list<HTMLAnnotationElement> copy = m_items;
        m_items.insert(m_items.end(), copy.begin(), copy.end());
        return;
    }
    m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
}

void HTMLAnnotationList::CopyFrom(const HTMLAnnotationList& other)
{
    // Assigning a list from its own range is not allowed either, and there would be nothing to
    // change.
    if (&other != this)
        m_items.assign(other.m_items.begin(), other.m_items.end());
}

bool HTMLAnnotationList::HasCode() const
{
    for (const HTMLAnnotationElement& item : m_items) {
        // A text equal to its default still counts as code here; only StoreIntoOwners empties it.
        if (!item.GetText().IsEmpty())
            return true;
    }
    return false;
}

void HTMLAnnotationList::SetOwner(HTMLAnnotationListOwner* owner)
{
    for (HTMLAnnotationElement& item : m_items)
        item.SetOwner(owner);
}

void HTMLAnnotationList::StoreIntoOwners()
{
    for (HTMLAnnotationElement& item : m_items) {
        // Compared per item, because the default can contain the owner's description. The working
        // item is emptied too, not just the owner's.
        if (item.GetText() == item.GetDefaultText())
            item.SetText(CString());
        HTMLAnnotationListOwner* owner = item.GetOwner();
        if (!owner)
            continue;
        // The lookup makes the owner's offered items if needed. The address test skips an item
        // that already lives in the owner's own list.
        if (HTMLAnnotationElement* own = owner->FindAnnotationElement(item.GetPlacementId()); own && own != &item)
            own->SetText(item.GetText());
    }
}

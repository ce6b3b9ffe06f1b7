#pragma once

#include <list>

#include "model/webinfo/HTMLAnnotationElement.h"

// An ordered list of HTML code items. Within one owner's own list there is
// at most one item per placement; a working list may hold the items of
// several owners, so lookups go by owner and placement.
class HTMLAnnotationList
{
public:
    HTMLAnnotationList() = default;
    HTMLAnnotationList(const HTMLAnnotationList&) = default;
    HTMLAnnotationList& operator=(const HTMLAnnotationList&) = default;

    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    // Zero-based; null past the end.
    HTMLAnnotationElement* GetAt(int index);
    const HTMLAnnotationElement* GetAt(int index) const;

    // The first item of that owner and placement, or null.
    HTMLAnnotationElement* FindEntry(const HTMLAnnotationListOwner* owner, int placementId);
    const HTMLAnnotationElement* FindEntry(const HTMLAnnotationListOwner* owner, int placementId) const;
    // Replaces the text of the found item; nothing when there is none.
    void SetText(const HTMLAnnotationListOwner* owner, int placementId, const CString& text);
    void SetTextFrom(const HTMLAnnotationElement& element);
    // Appends without a duplicate check (callers look first).
    void AddElement(HTMLAnnotationListOwner* owner, int placementId, const CString& text);
    // The item's text, or a shared empty text.
    const CString& GetText(const HTMLAnnotationListOwner* owner, int placementId) const;

    // Copies keep their owners; CopyFrom empties this list first.
    void AppendCopies(const HTMLAnnotationList& other);
    void CopyFrom(const HTMLAnnotationList& other);
    void RemoveAll() { m_items.clear(); }

    // Some item has a non-empty text.
    bool HasCode() const;

    // Hands a working list back to the owners: a text left equal to its
    // default becomes empty, then each text goes into its owner's own item
    // (an item whose placement the owner does not offer is dropped).
    void StoreIntoOwners();

    // Points every item at the owner.
    void SetOwner(HTMLAnnotationListOwner* owner);

    using iterator = std::list<HTMLAnnotationElement>::iterator;
    using const_iterator = std::list<HTMLAnnotationElement>::const_iterator;
    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

private:
    // A list keeps item addresses stable while items are added.
    std::list<HTMLAnnotationElement> m_items;
};

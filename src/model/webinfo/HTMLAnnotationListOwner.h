#pragma once

#include <atomic>
#include <memory>
#include <span>

#include "model/webinfo/HTMLAnnotationList.h"
#include "platform/kernel/CPtr.h"

class CArchive;
class IClassProperty;
class ResourceOutputPair;
class ResourceOutputPairList;
class WebOutputFile;

namespace VorelGDI {
class DocResource;
}

// The part of an object that carries HTML code items: hand-written code the
// web exporter places at fixed placements of the page around the object.
// It has its own virtual table; owners answer the description and ids that
// default texts and form scripts need.
class HTMLAnnotationListOwner
{
public:
    HTMLAnnotationListOwner();
    // A copy holds copies of the other's items, pointed at the copy.
    HTMLAnnotationListOwner(const HTMLAnnotationListOwner& other);
    HTMLAnnotationListOwner& operator=(const HTMLAnnotationListOwner&) = delete;
    virtual ~HTMLAnnotationListOwner();

    // The text that stands for the owner in default code texts; empty here.
    virtual void GetAnnotationOwnerDescription(CString& text) const;
    // The owner's HTML id; empty and false here.
    virtual bool GetAnnotationOwnerId(CString& id) const;
    // Row and cell names and numbers, for owners inside tables; empty and
    // false here.
    virtual bool GetAnnotationRowName(CString& text) const;
    virtual bool GetAnnotationCellName(CString& text) const;
    virtual bool GetAnnotationRowNumber(CString& text) const;
    virtual bool GetAnnotationColumnNumber(CString& text) const;
    // The HTML id of the web form around the owner; empty and false here.
    virtual bool GetAnnotationParentId(CString& id) const;

    // Appends an empty item for the placement (owners offer their
    // placements this way when they are made).
    void AddAnnotation(int placementId);
    // The code text of the placement's item, or null.
    CString* FindAnnotation(int placementId);
    const CString* FindAnnotation(int placementId) const;
    HTMLAnnotationElement* FindAnnotationElement(int placementId);
    const HTMLAnnotationElement* FindAnnotationElement(int placementId) const;

    // The items become copies of the other owner's, pointed at this owner,
    // and the resource list a copy of the other's pairs.
    void CopyAnnotationsFrom(const HTMLAnnotationListOwner& other);
    // The items become copies of the list's, pointed at this owner.
    void SetAnnotations(const HTMLAnnotationList& list);
    void SetAnnotations(const HTMLAnnotationListOwner& other) { SetAnnotations(other.GetAnnotations()); }
    void ClearAnnotations();
    bool HasAnnotationCode() const { return !IsOffered() && m_Annotations.HasCode(); }
    const HTMLAnnotationList& GetAnnotations() const;

    // The resource files the code needs, each with the output file it is
    // published as; the owner owns the pairs.
    int GetResourceCount() const;
    // Null outside the list.
    ResourceOutputPair* GetResource(int index) const;
    void RemoveResource(int index);
    void ClearResources();
    // Appends a pair of the resource and a copy of the output file (a new
    // empty one for null).
    void AddResource(Kernel::CPtr<VorelGDI::DocResource> resource, const WebOutputFile* outputFile);
    const ResourceOutputPairList& GetResources() const { return *m_pResources; }
    // Copies of the list's pairs replace the owner's (the resources are
    // shared).
    void SetResources(const ResourceOutputPairList& resources);

    // Schema 3: the items with code (placement id, text with placeholder
    // words as tokens), then the resource list. An item read for a
    // placement the owner does not offer is appended, so it survives the
    // next save. Schemas 1 and 2 kept an older list of file resources;
    // schema 1 texts hold words, not tokens.
    void SerializeAnnotations(CArchive& ar);
    // One "HTMLAnnotation" child per item with code ("Id", "Value"), then
    // "ResourceList" (one "_item" pair object each).
    bool WriteAnnotationProperties(IClassProperty* node) const;
    bool ReadAnnotationProperties(IClassProperty* node);

protected:
    // The items become one empty item for each placement, in order. They
    // are made only when a caller needs the items themselves: most objects
    // never get code, and reading an empty text needs no item. The table
    // must outlive the owner (a static one).
    void SetDefaultAnnotations(std::span<const int> placements);

private:
    // Sets the text of the placement's item, or appends one.
    void SetOrAppend(int placementId, const CString& text);
    // Makes the offered default items, if they are still only offered.
    // Const readers that hand out items call it, as the UI thread does;
    // export workers call it too, on owners they share (masters), so
    // making is done once under a lock and published by the flag.
    void MakeDefaultAnnotations() const;
    // True while the default items are only offered (the list is empty).
    bool IsOffered() const { return m_bOffered.load(std::memory_order_acquire); }

    // Empty while default items are only offered.
    mutable HTMLAnnotationList m_Annotations;
    // The placements whose empty items are offered (while m_bOffered), or
    // were when they were made; changed only by the non-const setters.
    std::span<const int> m_DefaultPlacements;
    mutable std::atomic<bool> m_bOffered{false};
    // Never null.
    std::unique_ptr<ResourceOutputPairList> m_pResources;
};

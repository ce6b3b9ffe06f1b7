/*
 * Keeps an owner's HTML code items and output resources, and moves them to and from archives and
 * property trees. Items are either offered, with only a view of their placements kept and the list
 * empty, or made, with real entries in the list. Element lookups turn offered items into made
 * ones, while storing, copying and the const text lookup can leave them offered because their
 * texts would be empty. Stored texts have their placeholders encoded, and both readers merge what
 * they load through SetOrAppend.
 */
#include "model/webinfo/HTMLAnnotationListOwner.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "model/PropertyFunctions.h"
#include "model/resources/FileResourceList.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/gdi/DocResource.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace {

// Storing writes this schema, and loading accepts 1 up to it. A change of layout needs a higher
// number and a branch for the older form in SerializeAnnotations.
constexpr int kSchema = 3;
// These keys name the stored properties for both writing and reading, so changing one would leave
// existing data unread.
constexpr const char16_t* kItemKey = u"HTMLAnnotation";
constexpr const char16_t* kIdKey = u"Id";
constexpr const char16_t* kValueKey = u"Value";
constexpr const char16_t* kResourceListKey = u"ResourceList";
constexpr const char16_t* kResourceItemKey = u"_item";
// From this schema on the texts hold placeholder tokens.
constexpr int kFirstTokenSchema = 2;
// From this schema on the resources are stored as pairs.
constexpr int kFirstPairSchema = 3;
// A stored item holds at least its placement id and an empty string.
constexpr ULONGLONG kMinItemSize = 4 + 1;

} // namespace

HTMLAnnotationListOwner::HTMLAnnotationListOwner() : m_pResources(std::make_unique<ResourceOutputPairList>())
{
}

HTMLAnnotationListOwner::HTMLAnnotationListOwner(const HTMLAnnotationListOwner& other)
    : m_pResources(std::make_unique<ResourceOutputPairList>())
{
    // The copy assigns through the resource pointer, so that list has to exist already.
    CopyAnnotationsFrom(other);
}

HTMLAnnotationListOwner::~HTMLAnnotationListOwner() = default;

int HTMLAnnotationListOwner::GetResourceCount() const
{
    return static_cast<int>(m_pResources->GetSize());
}

void HTMLAnnotationListOwner::ClearResources()
{
    m_pResources->Clear(true);
}

void HTMLAnnotationListOwner::SetResources(const ResourceOutputPairList& resources)
{
    if (&resources != m_pResources.get())
        *m_pResources = resources;
}

void HTMLAnnotationListOwner::GetAnnotationOwnerDescription(CString& text) const
{
    text.Empty();
}

// The base class has no id, row, cell or parent to report. These defaults empty the output before
// returning false, so a caller's old value cannot pass for an answer.
bool HTMLAnnotationListOwner::GetAnnotationOwnerId(CString& id) const
{
    id.Empty();
    return false;
}

bool HTMLAnnotationListOwner::GetAnnotationRowName(CString& text) const
{
    text.Empty();
    return false;
}

bool HTMLAnnotationListOwner::GetAnnotationCellName(CString& text) const
{
    text.Empty();
    return false;
}

bool HTMLAnnotationListOwner::GetAnnotationRowNumber(CString& text) const
{
    text.Empty();
    return false;
}

bool HTMLAnnotationListOwner::GetAnnotationColumnNumber(CString& text) const
{
    text.Empty();
    return false;
}

bool HTMLAnnotationListOwner::GetAnnotationParentId(CString& id) const
{
    id.Empty();
    return false;
}

void HTMLAnnotationListOwner::AddAnnotation(int placementId)
{
    // The offered items go in first; otherwise a later making would append them behind this one.
    // There is no duplicate check, and a second item at the same placement would be hidden by the
    // first in lookups.
    MakeDefaultAnnotations();
    m_Annotations.AddElement(this, placementId, CString());
}

void HTMLAnnotationListOwner::SetDefaultAnnotations(std::span<const int> placements)
{
    m_Annotations.RemoveAll();
    // Only a view is kept, so the placement array must live as long as this owner, or a copy that
    // took over the view, still offers it.
    m_DefaultPlacements = placements;
    m_bOffered.store(!placements.empty(), std::memory_order_release);
}

void HTMLAnnotationListOwner::MakeDefaultAnnotations() const
{
    if (!IsOffered())
        return;
    // One mutex serves all owners; it is held only while offered items are being made.
    static std::mutex making;
    const std::lock_guard lock(making);
    // Another thread may have made the items between the first test and the lock; without this
    // second test they would be added twice. The mutex already gives the ordering, so a relaxed
    // load is enough.
    if (!m_bOffered.load(std::memory_order_relaxed))
        return;
    auto* self = const_cast<HTMLAnnotationListOwner*>(this);
    for (int placement : m_DefaultPlacements)
        m_Annotations.AddElement(self, placement, CString());
    // Cleared last, with release order, so that a thread which reads the cleared flag with acquire
    // order also sees the finished list.
    m_bOffered.store(false, std::memory_order_release);
}

void HTMLAnnotationListOwner::ClearAnnotations()
{
    m_Annotations.RemoveAll();
    // The view is dropped as well, so the next lookup does not bring the default items back.
    m_DefaultPlacements = {};
    m_bOffered.store(false, std::memory_order_release);
}

const HTMLAnnotationList& HTMLAnnotationListOwner::GetAnnotations() const
{
    MakeDefaultAnnotations();
    return m_Annotations;
}

CString* HTMLAnnotationListOwner::FindAnnotation(int placementId)
{
    // The caller may write through the returned pointer, so an offered item has to become a real
    // one. The pointer holds until the list is cleared or replaced.
    HTMLAnnotationElement* item = FindAnnotationElement(placementId);
    return item ? &item->GetText() : nullptr;
}

const CString* HTMLAnnotationListOwner::FindAnnotation(int placementId) const
{
    // An offered item's text is empty; reading it makes no item.
    if (IsOffered()) {
        static const CString empty;
        return std::ranges::find(m_DefaultPlacements, placementId) != m_DefaultPlacements.end() ? &empty
                                                                                                : nullptr;
    }
    const HTMLAnnotationElement* item = m_Annotations.FindEntry(this, placementId);
    return item ? &item->GetText() : nullptr;
}

HTMLAnnotationElement* HTMLAnnotationListOwner::FindAnnotationElement(int placementId)
{
    MakeDefaultAnnotations();
    return m_Annotations.FindEntry(this, placementId);
}

const HTMLAnnotationElement* HTMLAnnotationListOwner::FindAnnotationElement(int placementId) const
{
    MakeDefaultAnnotations();
    return m_Annotations.FindEntry(this, placementId);
}

void HTMLAnnotationListOwner::CopyAnnotationsFrom(const HTMLAnnotationListOwner& other)
{
    if (&other == this)
        return;
    *m_pResources = *other.m_pResources;
    // An offered source is copied as offered, which spares both sides from making items with empty
    // texts.
    if (other.IsOffered()) {
        SetDefaultAnnotations(other.m_DefaultPlacements);
        return;
    }
    SetAnnotations(other.m_Annotations);
}

ResourceOutputPair* HTMLAnnotationListOwner::GetResource(int index) const
{
    if (index < 0 || index >= GetResourceCount())
        return nullptr;
    return (*m_pResources)[index];
}

void HTMLAnnotationListOwner::RemoveResource(int index)
{
    if (index < 0 || index >= GetResourceCount())
        return;
    // Deleted while the index still leads to it. Pointers obtained earlier from GetResource for
    // this pair are invalid afterwards.
    delete (*m_pResources)[index];
    m_pResources->RemoveAt(index);
}

void HTMLAnnotationListOwner::AddResource(Kernel::CPtr<VorelGDI::DocResource> resource,
                                          const WebOutputFile* outputFile)
{
    // The list takes over the new pair, which RemoveResource later deletes.
    m_pResources->Add(new ResourceOutputPair(std::move(resource), outputFile));
}

void HTMLAnnotationListOwner::SetAnnotations(const HTMLAnnotationList& list)
{
    // The offer is withdrawn first, or the next lookup would append default items to the list
    // given here.
    m_DefaultPlacements = {};
    m_bOffered.store(false, std::memory_order_release);
    if (&list != &m_Annotations)
        m_Annotations.CopyFrom(list);
    // Copied items still name their former owner. Lookups match on the owner, so they would find
    // none of these items without this step.
    m_Annotations.SetOwner(this);
}

void HTMLAnnotationListOwner::SetOrAppend(int placementId, const CString& text)
{
    // The lookup also makes offered items, so the append cannot run ahead of them. Setting
    // placement 7 to "a" and then "b" leaves one item with "b".
    if (HTMLAnnotationElement* item = FindAnnotationElement(placementId))
        item->SetText(text);
    else
        m_Annotations.AddElement(this, placementId, text);
}

void HTMLAnnotationListOwner::SerializeAnnotations(CArchive& ar)
{
    if (ar.IsStoring()) {
        int schema = kSchema;
        VCFF::SerializeSchema(ar, schema);
        LONG count = 0;
        // The count precedes the items, hence two passes, which must skip by the same test. Texts
        // "", "x" and "" give a count of 1 and one stored item.
        for (const HTMLAnnotationElement& item : m_Annotations) {
            if (!item.GetText().IsEmpty())
                ++count;
        }
        ar << count;
        for (const HTMLAnnotationElement& item : m_Annotations) {
            if (item.GetText().IsEmpty())
                continue;
            // Encoding works on a copy, so the text in memory keeps its plain form.
            CString text = item.GetText();
            EncodeHtmlPlaceholders(text);
            ar << static_cast<LONG>(item.GetPlacementId()) << text;
        }
        m_pResources->Serialize(ar);
        return;
    }

    int schema = 0;
    VCFF::SerializeSchema(ar, schema);
    if (schema < 1 || schema > kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    LONG count = 0;
    ar >> count;
    // A damaged count is rejected before the loop: 100 items need at least 500 remaining bytes.
    // Widening before the multiplication keeps a large count from overflowing.
    if (count < 0 || static_cast<ULONGLONG>(count) * kMinItemSize > ar.GetRemaining())
        throw CArchiveException(CArchiveException::badIndex);
    for (LONG i = 0; i < count; ++i) {
        LONG placementId = 0;
        CString text;
        ar >> placementId >> text;
        // Texts of schema 1 are taken exactly as stored.
        if (schema >= kFirstTokenSchema)
            DecodeHtmlPlaceholders(text);
        // A placement the owner does not offer is appended, and items absent from the archive keep
        // their present text.
        SetOrAppend(placementId, text);
    }
    if (schema >= kFirstPairSchema) {
        m_pResources->Serialize(ar);
        return;
    }
    // Each older file resource becomes a pair with the output file it carried.
    FileResourceList older;
    // Schemas 1 and 2 end with this older list, so it must be read in its own form before
    // conversion.
    older.Serialize(ar);
    ResourceOutputPairList pairs;
    pairs.AppendFileResources(older);
    *m_pResources = pairs;
}

bool HTMLAnnotationListOwner::WriteAnnotationProperties(IClassProperty* node) const
{
    // Offered items are not in the list, and having no text they would be skipped anyway.
    for (const HTMLAnnotationElement& item : m_Annotations) {
        if (item.GetText().IsEmpty())
            continue;
        IClassProperty* child = node->AddChild(kItemKey);
        CString text = item.GetText();
        EncodeHtmlPlaceholders(text);
        WriteIntProperty(child, kIdKey, item.GetPlacementId());
        WriteStringProperty(child, kValueKey, text);
    }
    // Without resources no list node is written, and a reader then leaves its own resources alone.
    if (m_pResources->GetSize() == 0)
        return true;
    IClassProperty* resources = node->AddChild(CString(kResourceListKey));
    for (INT_PTR i = 0; i < m_pResources->GetSize(); ++i)
        WriteObjectProperty(resources, kResourceItemKey, (*m_pResources)[i], kWriteObjectAlways);
    return true;
}

bool HTMLAnnotationListOwner::ReadAnnotationProperties(IClassProperty* node)
{
    QVector<IClassProperty*> items;
    node->GetChildren(kItemKey, items);
    for (IClassProperty* child : std::as_const(items)) {
        int placementId = 0;
        // Without its placement an item cannot be put anywhere.
        if (!CP_GetInt(child, kIdKey, placementId))
            continue;
        CString text;
        ReadStringValue(child, kValueKey, text);
        // Decoded without a condition, since the property form carries no schema and its writer
        // always encodes.
        DecodeHtmlPlaceholders(text);
        SetOrAppend(placementId, text);
    }
    // A missing node keeps the current resources, while a present but empty one clears them.
    if (IClassProperty* resources = node->FindChild(kResourceListKey)) {
        QVector<IClassProperty*> pairs;
        resources->GetChildren(CString(kResourceItemKey), pairs);
        ResourceOutputPairList read;
        for (IClassProperty* item : std::as_const(pairs)) {
            ResourceOutputPair* pair = nullptr;
            // Entries that fail to read are left out, and the rest keep their order.
            if (ReadObjectProperty(item, nullptr, pair))
                read.Add(pair);
        }
        *m_pResources = read;
    }
    return true;
}

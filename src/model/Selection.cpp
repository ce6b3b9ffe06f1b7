#include "model/Selection.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCClassProperty.h"
#include "platform/common/VCClassPropertySession.h"
#include "platform/kernel/IDocument.h"

IMPLEMENT_DYNAMIC(Selection, CObject)

Selection::Selection(IDornelDoc* document) : m_pDocument(document)
{
}

Selection::Selection(IDornelDoc* document, DrawObject* object) : m_pDocument(document)
{
    AddObject(object);
}

Selection::Selection(const Selection& other)
    : CObject(), m_pDocument(other.m_pDocument), m_Objects(other.m_Objects), m_pLastAdded(other.m_pLastAdded),
      m_nFlags(other.m_nFlags), m_GroupTransform(other.m_GroupTransform)
{
}

Selection& Selection::operator=(const Selection& other)
{
    if (this != &other) {
        m_pDocument = other.m_pDocument;
        m_Objects = other.m_Objects;
        m_pLastAdded = other.m_pLastAdded;
        m_nFlags = other.m_nFlags;
        m_GroupTransform = other.m_GroupTransform;
    }
    return *this;
}

Selection::~Selection() = default;

void Selection::Clear()
{
    m_Objects.clear();
    m_pLastAdded = nullptr;
    m_GroupTransform = V2DLtGeneral();
}

int Selection::AddObject(DrawObject* object, bool force)
{
    if (!object || (!force && Contains(object)))
        return -1;
    m_Objects.push_back(object);
    m_pLastAdded = object;
    return GetCount() - 1;
}

void Selection::InsertFirst(DrawObject* object)
{
    if (!object || Contains(object))
        return;
    m_pLastAdded = object;
    m_Objects.insert(m_Objects.begin(), object);
}

void Selection::RemoveObjects(const Selection& objects)
{
    if (&objects == this) {
        Clear();
        return;
    }
    const auto removed =
        std::remove_if(m_Objects.begin(), m_Objects.end(),
                       [&objects](const DrawObject* object) { return objects.Contains(object); });
    if (removed == m_Objects.end())
        return;
    m_Objects.erase(removed, m_Objects.end());
    if (m_pLastAdded && !Contains(m_pLastAdded))
        m_pLastAdded = nullptr;
}

DrawObject* Selection::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_Objects[static_cast<std::size_t>(index)];
}

int Selection::IndexOf(const DrawObject* object) const
{
    if (!object)
        return -1;
    const auto it = std::find(m_Objects.begin(), m_Objects.end(), object);
    return it == m_Objects.end() ? -1 : static_cast<int>(it - m_Objects.begin());
}

DrawObject* Selection::GetSingleObject() const
{
    return m_Objects.size() == 1 ? m_Objects.front() : nullptr;
}

DrawObject* Selection::GetFirstObjectOnSpread(const Spread* spread) const
{
    if (!spread)
        return nullptr;
    for (DrawObject* object : m_Objects)
        if (object->GetSpread() == spread)
            return object;
    return nullptr;
}

DrawObject* Selection::GetNextObjectOnSpread(const DrawObject* object) const
{
    const int index = IndexOf(object);
    if (index < 0)
        return nullptr;
    const DrawObject* spread = object->GetSpread();
    if (!spread)
        return nullptr;
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < m_Objects.size(); ++i)
        if (m_Objects[i]->GetSpread() == spread)
            return m_Objects[i];
    return nullptr;
}

void Selection::SetGroupTransform(const V2DLtGeneral& transform)
{
    if (GetCount() > 1)
        m_GroupTransform = transform;
}

void Selection::DuplicateInto(Selection& copies) const
{
    copies.Clear();
    copies.m_pDocument = m_pDocument;
    // The document answers the pass's services (export names, progress)
    // when it offers them.
    VCClassPropertySession pass(dynamic_cast<IDocument*>(m_pDocument));
    VCClassProperty* root = pass.GetRoot();
    for (DrawObject* object : m_Objects)
        root->AddChild(u"_item")->PutObject(object->GetOutputRuntimeClassName(), object);
    QVector<IClassProperty*> items;
    root->GetChildren(u"_item", items);
    for (IClassProperty* item : items) {
        IPropHandler* taken = nullptr;
        if (!item->TakeObject(taken, RUNTIME_CLASS(DrawObject)) || !taken)
            continue;
        auto* copy = dynamic_cast<DrawObject*>(taken);
        if (!copy) {
            item->DiscardObject(taken);
            continue;
        }
        copies.AddObject(copy, true);
    }
}

void Selection::InvalidatePreviews()
{
    for (DrawObject* object : m_Objects)
        object->InvalidatePreview(0);
}

namespace {

int CountDrawables(const Tree* node)
{
    int count = 1;
    for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        count += CountDrawables(child);
    return count;
}

} // namespace

void Selection::UpdatePreviews()
{
    int dpi = 96;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Effect Screen DPI"), dpi);
    for (DrawObject* object : m_Objects) {
        // Each call brings one stale part up to date; a preview held back by
        // its delay would never be, so the tries are bounded by the parts.
        for (int tries = CountDrawables(object); tries > 0 && !object->IsPreviewUpToDate(); --tries)
            object->UpdatePreview(dpi, false);
    }
}

bool Selection::operator==(const Selection& other) const
{
    return m_Objects == other.m_Objects && m_nFlags == other.m_nFlags;
}

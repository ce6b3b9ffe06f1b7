#include "model/SpreadArray.h"

#include "model/IDornelDoc.h"
#include "model/Spread.h"
#include "model/PropertyFunctions.h"
#include "platform/common/VCFF.h"
#include "platform/kernel/RememberedCast.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(SpreadArray, CObArray, 0)

SpreadArray::SpreadArray(IDornelDoc* document, bool unnumbered)
    : m_pDocument(document), m_bUnnumbered(unnumbered)
{
}

SpreadArray::~SpreadArray()
{
    DeleteAll();
}

Spread* SpreadArray::GetAt(INT_PTR index) const
{
    if (index < 0 || index >= GetSize())
        return nullptr;
    return dynamic_cast<Spread*>(m_data[static_cast<std::size_t>(index)]);
}

INT_PTR SpreadArray::Add(Spread* spread)
{
    const INT_PTR index = CObArray::Add(spread);
    Renumber(index);
    return index;
}

void SpreadArray::InsertAt(INT_PTR index, Spread* spread)
{
    CObArray::InsertAt(index, spread);
    Renumber(index);
}

void SpreadArray::SetAtGrow(INT_PTR index, Spread* spread)
{
    CObArray::SetAtGrow(index, spread);
    Renumber(index);
}

void SpreadArray::RemoveAt(INT_PTR index, INT_PTR count)
{
    CObArray::RemoveAt(index, count);
    Renumber(index);
}

void SpreadArray::ResolveMasterSpreads(IDornelDoc* document)
{
    if (!document)
        return;
    for (int i = 0; i < document->GetSpreadCount(); ++i) {
        if (Spread* spread = document->GetSpread(i))
            spread->ResolveMasterSpreads(document);
    }
    for (int i = 0; i < document->GetMasterSpreadCount(); ++i) {
        if (Spread* spread = document->GetMasterSpread(i))
            spread->ResolveMasterSpreads(document);
    }
}

bool SpreadArray::InsertSpread(Spread* spread, INT_PTR index)
{
    if (!spread)
        return false;
    if (index < 0 || index > GetSize())
        index = GetSize();
    InsertAt(index, spread);
    return true;
}

bool SpreadArray::HoldsRun(INT_PTR first, INT_PTR count) const
{
    return first >= 0 && count > 0 && count <= GetSize() - first;
}

INT_PTR SpreadArray::Find(const Spread* spread) const
{
    if (!spread)
        return -1;
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        if (m_data[static_cast<std::size_t>(i)] == spread)
            return i;
    }
    return -1;
}

void SpreadArray::Renumber(INT_PTR from)
{
    for (INT_PTR i = std::max<INT_PTR>(from, 0); i < GetSize(); ++i) {
        if (Spread* spread = GetAt(i)) {
            spread->SetDocument(m_pDocument);
            spread->SetSpreadNumber(m_bUnnumbered ? -1 : static_cast<int>(i));
        }
    }
}

void SpreadArray::DeleteAll()
{
    // Emptied first, so a spread's destructor never sees itself listed.
    std::vector<CObject*> spreads;
    spreads.swap(m_data);
    for (CObject* spread : spreads)
        delete spread;
}

namespace {

// Parents before children.
template <typename Hook> void WalkDrawObjects(Tree* node, Hook hook)
{
    if (auto* object = dynamic_cast<DrawObject*>(node))
        hook(*object);
    for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        WalkDrawObjects(child, hook);
}

constexpr int kSpreadArraySchema = 0;

} // namespace

void SpreadArray::PrepareSubtrees()
{
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        if (Spread* spread = GetAt(i))
            WalkDrawObjects(spread, [](DrawObject& object) { object.OnPrepareSubtree(); });
    }
}

void SpreadArray::FinishSubtrees()
{
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        if (Spread* spread = GetAt(i))
            WalkDrawObjects(spread, [](DrawObject& object) { object.OnFinishSubtree(); });
    }
}

void SpreadArray::PurgeSubtrees()
{
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        if (Spread* spread = GetAt(i))
            spread->RemoveEmptyChildren();
    }
}

void SpreadArray::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSpreadArraySchema, kSpreadArraySchema);
    if (ar.IsLoading())
        DeleteAll();
    CObArray::Serialize(ar);
    if (ar.IsLoading())
        Renumber(0);
}

bool SpreadArray::GetProperties(IClassProperty* node)
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        WriteObjectProperty(node, u"_item", GetAt(i), kWriteObjectAlways);
    return true;
}

bool SpreadArray::SetProperties(IClassProperty* node)
{
    DeleteAll();
    QVector<IClassProperty*> items;
    node->GetChildren(u"_item", items);
    SetSize(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        IPropHandler* handler = nullptr;
        if (!items[i]->TakeObject(handler, RUNTIME_CLASS(Spread)) || !handler)
            continue;
        auto* spread = Kernel::RememberedCast<Spread>(handler);
        if (!spread) {
            items[i]->DiscardObject(handler);
            continue;
        }
        m_data[static_cast<std::size_t>(i)] = spread;
    }
    Renumber(0);
    return true;
}

const CRuntimeClass* SpreadArray::GetElementClass() const
{
    return RUNTIME_CLASS(Spread);
}

#include "model/SpreadArray.h"

#include "model/Spread.h"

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

const CRuntimeClass* SpreadArray::GetElementClass() const
{
    return RUNTIME_CLASS(Spread);
}

/*
 * An embedded OLE item that adds two extents to its base class. Both are fields of one attribute
 * table, from which copying, archiving and property exchange all work. A wanted size is held in
 * himetric (hundredths of a millimetre) until a forced request clears it.
 */
#include "document/ole/DornelCntrItem.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/MulDiv.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(DornelCntrItem, OleDoCntrItem, 0)

namespace {
constexpr int kSchema = 0;
} // namespace

DornelCntrItem::DornelCntrItem(OleObject* object)
{
    SetObject(object);
}

int DornelCntrItem::ToHimetric(int units)
{
    // An inch is 72000 units or 2540 himetric, so 36000 units give 1270. One himetric is about 28
    // units, so small sizes do not survive the way there and back: 10 units become 0.
    return MulDiv(units, 2540, 72000);
}

int DornelCntrItem::FromHimetric(int himetric)
{
    return MulDiv(himetric, 72000, 2540);
}

void DornelCntrItem::SetWantedExtent(int width, int height, bool force)
{
    m_wantedExtent = CSize(ToHimetric(width), ToHimetric(height));
    ApplyWantedExtent(force);
}

void DornelCntrItem::ApplyWantedExtent(bool force)
{
    // Zero in both directions means no request is waiting; one side other than zero is enough to
    // count as one.
    if (m_wantedExtent.cx == 0 && m_wantedExtent.cy == 0)
        return;
    // The server would be run to take the size; none can run here, which
    // drops a forced request as a failed run would.
    if (!force)
        return;
    m_wantedExtent = CSize(0, 0);
}

OleDoCntrItem* DornelCntrItem::CreateEmptyCopy() const
{
    auto* copy = new DornelCntrItem;
    Attributes::Copy(GetAttributeTable(), *copy, *this);
    return copy;
}

const AttributeTable<DornelCntrItem>& DornelCntrItem::GetAttributeTable()
{
    using namespace Attr;
    using Self = DornelCntrItem;
    static const AttributeTable<Self> table(RUNTIME_CLASS(DornelCntrItem), &OleDoCntrItem::GetAttributeTable(),
                                            Field(&Self::m_wantedExtent, u"wantedExtent", Size{}, CSize(0, 0), Stored),
                                            Field(&Self::m_serverExtent, u"serverExtent", Size{}, CSize(0, 0), Stored));
    return table;
}

void DornelCntrItem::Serialize(CArchive& ar)
{
    // Reading and writing share this order of schema, base class and own fields; changing it would
    // make stored items unreadable.
    VCFF::SerializeSchema(ar, 0, kSchema);
    OleDoCntrItem::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool DornelCntrItem::ExchangeProperties(PropertyExchange& ex)
{
    OleDoCntrItem::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}

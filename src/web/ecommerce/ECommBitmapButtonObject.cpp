/*
 * Keeps a bitmap object as a form's submit button, archived with a schema number of its own.
 * Serialize handles that number, then the bitmap's data, then this class's table rows; this order
 * is the archive's layout, so changing it would make stored buttons unreadable.
 */
#include "web/ecommerce/ECommBitmapButtonObject.h"

#include "model/visitors/VisitAccept.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ECommBitmapButtonObject, BitmapObject, VERSIONABLE_SCHEMA | 10)

TESSARY_VISIT_ACCEPT(ECommBitmapButtonObject)

namespace {

constexpr int kSchema = 1;
constexpr int kUnusedNumberUntil = 2;

} // namespace

const AttributeTable<ECommBitmapButtonObject>& ECommBitmapButtonObject::GetAttributeTable()
{
    using Self = ECommBitmapButtonObject;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ECommBitmapButtonObject), &BitmapObject::GetAttributeTable(),
        Attr::Step<Self>(u"UnusedNumber", 0, kUnusedNumberUntil, [](CArchive& ar, Self&, int) {
            LONG unused = 0;
            // The value is dropped, but its place in the archive counts: without this step,
            // whatever follows would be read from the wrong position.
            VCFF::Serialize(ar, unused);
        }));
    return table;
}

ECommBitmapButtonObject::ECommBitmapButtonObject(const BitmapObject& bitmap)
{
    CopyFrom(&bitmap);
}

ECommBitmapButtonObject::~ECommBitmapButtonObject() = default;

DrawObject* ECommBitmapButtonObject::Clone() const
{
    return new ECommBitmapButtonObject(*this);
}

void ECommBitmapButtonObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, kSchema, kSchema);
    BitmapObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

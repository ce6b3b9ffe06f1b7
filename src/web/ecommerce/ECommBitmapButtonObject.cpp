#include "web/ecommerce/ECommBitmapButtonObject.h"

#include "model/visitors/VisitAccept.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ECommBitmapButtonObject, BitmapObject, VERSIONABLE_SCHEMA | 10)

TESSARY_VISIT_ACCEPT(ECommBitmapButtonObject)

namespace {

constexpr int kSchema = 1;

} // namespace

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
    if (schema < 2) {
        LONG unused = 0;
        VCFF::Serialize(ar, unused);
    }
}

#include "web/ecommerce/ECommFormLayoutMgr.h"

#include "model/AttributeRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_DYNAMIC(ECommFormLayoutMgr, VCObject)

namespace {

constexpr int kKindSchema = 1;
// The part of the web-form layout manager every form manager starts with.
constexpr int kLayoutBaseSchema = 1;

} // namespace

ECommFormLayoutMgr::ECommFormLayoutMgr() = default;

ECommFormLayoutMgr::~ECommFormLayoutMgr() = default;

const AttributeTable<ECommFormLayoutMgr>& ECommFormLayoutMgr::GetAttributeTable()
{
    using namespace Attr;
    using Self = ECommFormLayoutMgr;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ECommFormLayoutMgr), nullptr,
        Step<Self>(u"LayoutBase", 0,
                   [](CArchive& ar, Self&, int) {
                       VCFF::SerializeSchema(ar, kLayoutBaseSchema, kLayoutBaseSchema);
                   }),
        Field(&Self::m_bReformatAfterMerge, u"ReformatAfterMerge", Bool{}, false, Stored).Stored(2));
    return table;
}

ECommFormLayoutMgr* ECommFormLayoutMgr::Clone() const
{
    auto* copy = static_cast<ECommFormLayoutMgr*>(GetRuntimeClass()->CreateObject());
    if (copy)
        copy->CopyFrom(*this);
    return copy;
}

void ECommFormLayoutMgr::CopyFrom(const ECommFormLayoutMgr& other)
{
    if (&other != this)
        Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ECommFormLayoutMgr::IsEqual(const ECommFormLayoutMgr& other) const
{
    return GetRuntimeClass() == other.GetRuntimeClass() &&
           Attributes::Equal(GetAttributeTable(), *this, other);
}

void ECommFormLayoutMgr::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kKindSchema, kKindSchema);
    const int schema = VCFF::SerializeSchema(ar, 1, kSchema);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, schema);
}

bool ECommFormLayoutMgr::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

/*
 * Stores a resource's bounding rectangle ahead of its base's data, in both the archive and the
 * property form. One attribute table serves both: Bounds converts the rectangle for each form, and
 * the base's own part hangs on as a step of the table or as a callback.
 */
#include "platform/gdi/metafiles/BoundedResource.h"

#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

namespace VorelGDI {

namespace {

constexpr int kSchema = 0;

// The bounds: a rectangle value in the property form, read as empty when
// missing; the archive's rectangle.
struct Bounds : Attr::PlainValue<CRect>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CRect& value, const CRect& def) const
    {
        // Works on a copy, so that a refused value returns before the caller's rectangle is
        // touched.
        CRect exchanged = ex.IsStoring() ? value : def;
        const auto toVariant = [](const CRect& rect) { return CVariant(static_cast<const RECT&>(rect)); };
        const auto fromVariant = [](const CVariant& stored, CRect& rect) {
            RECT read{};
            if (!stored.ToRect(read))
                return false;
            rect = read;
            return true;
        };
        if (!Kernel::Props::ExchangeConverted(ex, key, exchanged, def, toVariant, fromVariant))
            return false;
        value = exchanged;
        return true;
    }
    void Serialize(CArchive& ar, CRect& value) const
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    // With an empty default and seed 1 this gives (-21, 10, 481, 310), a rectangle unlike the
    // default.
    CRect Other(const CRect& def, int seed) const
    {
        return CRect(def.left - 20 - seed, def.top + 10, def.right + 480 + seed, def.bottom + 310);
    }
};

} // namespace

const AttributeTable<BoundedResource>& BoundedResource::GetAttributeTable()
{
    using Self = BoundedResource;
    // Built once, on the first call. The step names DocResource::Serialize outright; a plain
    // virtual call would start over at the object's own override and recurse without end.
    static const AttributeTable<Self> table(
        nullptr, &DocResource::GetAttributeTable(), Attr::Field(&Self::m_bbox, u"BBox", Bounds{}, CRect(), Attr::Stored),
        Attr::Step<Self>(u"Resource", 0, [](CArchive& ar, Self& self, int) { self.DocResource::Serialize(ar); }));
    return table;
}

// A read refused after the bounds leaves them as they were.
void BoundedResource::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, kSchema);
}

bool BoundedResource::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this,
                                     [&] { return DocResource::ExchangeProperties(ex); });
}

} // namespace VorelGDI

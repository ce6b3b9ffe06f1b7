/*
 * Converts the setup answers for a printer into the stored duplex settings and exchanges those
 * settings with a property node. Loading checks which keys the node holds: a record with the older
 * keys alone goes through SetFromSetup, and anything else goes through the attribute table.
 */
#include "print/CManualDuplexPrinterSettings.h"

#include <algorithm>
#include <array>

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"

IMPLEMENT_DYNAMIC(CManualDuplexPrinterSettings, VCObject)

namespace {

struct SetupRow
{
    int face;
    int rotation;
    // Indexed by the side the first page came out.
    int order[2];
};
// By the corner number (1 to 4) read on the second test page.
constexpr std::array<SetupRow, 4> kSetup = {{
    {0, 1, {1, 0}},
    {1, 1, {0, 1}},
    {0, 0, {1, 0}},
    {1, 0, {0, 1}},
}};

constexpr const char16_t* kNewKeys[] = {u"Feed", u"Edge", u"Face", u"Rotation", u"Order"};

bool HasValue(IClassProperty* node, const char16_t* key)
{
    CVariant value;
    // A null node counts as having no values, so the checks on loading need no test of their own.
    return node && node->GetValue(key, value);
}

} // namespace

const AttributeTable<CManualDuplexPrinterSettings>& CManualDuplexPrinterSettings::GetAttributeTable()
{
    using namespace Attr;
    using Self = CManualDuplexPrinterSettings;
    // The printer name is not among the fields, so an exchange leaves it as the constructor set
    // it.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CManualDuplexPrinterSettings), nullptr,
        Field(&Self::m_nFeed, u"Feed", Int{}, 1, Property | Copied),
        Field(&Self::m_nEdge, u"Edge", Int{}, 1, Property | Copied),
        Field(&Self::m_nFace, u"Face", Int{}, 1, Property | Copied),
        Field(&Self::m_nRotation, u"Rotation", Int{}, 1, Property | Copied),
        Field(&Self::m_nOrder, u"Order", Int{}, 0, Property | Copied));
    return table;
}

bool CManualDuplexPrinterSettings::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    // A single new key is enough to have the record read in the new form, even if older keys
    // remain beside it.
    const bool older = ex.IsLoading() && (HasValue(node, u"Side") || HasValue(node, u"Corner")) &&
                       std::none_of(std::begin(kNewKeys), std::end(kNewKeys),
                                    [node](const char16_t* key) { return HasValue(node, key); });
    if (older) {
        // The older form kept only the corner; such printers were fed from
        // the bottom.
        int corner = 1;
        CP_GetInt(node, u"Corner", corner);
        SetFromSetup(0, 1, corner, 0);
        return true;
    }
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

void CManualDuplexPrinterSettings::SetFromSetup(int feed, int edge, int corner, int side)
{
    m_nFeed = feed;
    m_nEdge = edge;
    // The clamp keeps the lookup inside the four rows. Corner 2 with side 0 picks the third row:
    // face 0, rotation 0, order 1.
    const SetupRow& row = kSetup[std::size_t(std::clamp(corner, 0, 3))];
    m_nFace = row.face;
    m_nRotation = row.rotation;
    m_nOrder = row.order[std::clamp(side, 0, 1)];
}

#include "document/print/BrevantPrintInfo.h"

#include "model/AttributeRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(BrevantPrintInfo, VCObject, VERSIONABLE_SCHEMA | 0)

namespace {

constexpr int kSchema = 1;

// A number the archive keeps in 16 bits; the property form keeps it whole.
struct Word : Attr::Int
{
    void Serialize(CArchive& ar, int& value) const { VCFF::SerializeAsWord(ar, value); }
};

} // namespace

BrevantPrintInfo::BrevantPrintInfo() = default;

BrevantPrintInfo::BrevantPrintInfo(const BrevantPrintInfo& other) : VCObject(), PropertyExchangeHandler(other)
{
    *this = other;
}

BrevantPrintInfo& BrevantPrintInfo::operator=(const BrevantPrintInfo& other)
{
    if (this != &other)
        Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

BrevantPrintInfo::~BrevantPrintInfo() = default;

bool BrevantPrintInfo::operator==(const BrevantPrintInfo& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

const AttributeTable<BrevantPrintInfo>& BrevantPrintInfo::GetAttributeTable()
{
    using namespace Attr;
    using Self = BrevantPrintInfo;
    // The strings' defaults are empty: an empty one is left out, and one
    // read with defaults asked and missing becomes empty.
    static const AttributeTable<Self> table(RUNTIME_CLASS(BrevantPrintInfo), nullptr,
        Field(&Self::m_strProductId, u"ProductId", String{}, CString(), Stored),
        Field(&Self::m_nMaxPages, u"MaxPages", Word{}, 1, Stored),
        Field(&Self::m_bBlackBack, u"BlackBack", Bool{}, false, Stored),
        Field(&Self::m_bImposePages, u"ImposePages", Bool{}, false, Stored),
        Field(&Self::m_strOutputType, u"OutputType", String{}, CString(), Stored),
        Field(&Self::m_nOutputResolution, u"OutputResolution", Word{}, 300, Stored),
        Field(&Self::m_strProfileName, u"ProfileName", String{}, CString(), Stored),
        Field(&Self::m_nMinResolutionWarning, u"MinResolutionWarning", Word{}, 225, Stored),
        Field(&Self::m_bAspectRatioWarnings, u"AspectRatioWarnings", Bool{}, false, Stored),
        Field(&Self::m_bBleedWarnings, u"BleedWarnings", Bool{}, false, Stored));
    return table;
}

void BrevantPrintInfo::Serialize(CArchive& ar)
{
    // The schema number read is not checked: every file holds schema 1.
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading()) {
        // Read into a copy: a record cut short changes nothing.
        BrevantPrintInfo read(*this);
        Attributes::Serialize(GetAttributeTable(), ar, read);
        *this = read;
        return;
    }
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool BrevantPrintInfo::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

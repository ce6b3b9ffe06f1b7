/*
 * Keeps the validation settings of a form control and copies, compares, archives and exchanges
 * them through a single attribute table. A new field therefore needs a row there: without it,
 * copies would lose the value and equality would ignore it.
 */
#include "web/forms/WebFormValidationInfo.h"

#include "model/AttributeRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebFormValidationInfo, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kSchema = 1;

} // namespace

WebFormValidationInfo::WebFormValidationInfo(const WebFormValidationInfo& other)
    : VCObject(other), PropertyExchangeHandler(other)
{
    // The members start from their in-class defaults, and the table copy then fills them in.
    Attributes::Copy(GetAttributeTable(), *this, other);
}

WebFormValidationInfo& WebFormValidationInfo::operator=(const WebFormValidationInfo& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

bool WebFormValidationInfo::operator==(const WebFormValidationInfo& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

const AttributeTable<WebFormValidationInfo>& WebFormValidationInfo::GetAttributeTable()
{
    using namespace Attr;
    using V = WebFormValidationInfo;
    // The null argument stands where the form controls pass their base class's table: there are no
    // inherited rows here.
    static const AttributeTable<WebFormValidationInfo> table(
        RUNTIME_CLASS(WebFormValidationInfo), nullptr,
        Field(&V::m_bNonEmpty, u"NonEmpty", Bool{}, false, Stored),
        Field(&V::m_strNonEmptyMsg, u"NonEmptyMsg", String{}, CString(), Stored),
        Field(&V::m_bNumeric, u"Numeric", Bool{}, false, Stored),
        Field(&V::m_bNumericRange, u"NumericRange", Bool{}, false, Stored),
        Field(&V::m_nNumericRangeFrom, u"NumericRangeFrom", Int{}, 0, Stored),
        Field(&V::m_nNumericRangeTo, u"NumericRangeTo", Int{}, 0, Stored),
        Field(&V::m_strNumericMsg, u"NumericMsg", String{}, CString(), Stored),
        Field(&V::m_bEmail, u"Email", Bool{}, false, Stored),
        Field(&V::m_strEmailMsg, u"EmailMsg", String{}, CString(), Stored));
    return table;
}

void WebFormValidationInfo::SetNonEmpty(bool nonEmpty, const CString& message)
{
    // The message is stored even when the rule is switched off, so flag and text are independent.
    m_bNonEmpty = nonEmpty;
    m_strNonEmptyMsg = message;
}

void WebFormValidationInfo::SetNumeric(bool numeric, bool range, int from, int to, const CString& message)
{
    m_bNumeric = numeric;
    m_bNumericRange = range;
    // Both limits are kept as given, with no ordering or range test: 10 and 5 stay 10 and 5. They
    // are also stored when the range flag is off.
    m_nNumericRangeFrom = from;
    m_nNumericRangeTo = to;
    m_strNumericMsg = message;
}

void WebFormValidationInfo::SetEmail(bool email, const CString& message)
{
    m_bEmail = email;
    m_strEmailMsg = message;
}

void WebFormValidationInfo::Serialize(CArchive& ar)
{
    // The schema precedes the fields, and reading relies on the same order.
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
}

bool WebFormValidationInfo::ExchangeProperties(PropertyExchange& ex)
{
    // The result is handed back to the caller, unlike in the controls' ExchangeOwnProperties,
    // which return nothing.
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

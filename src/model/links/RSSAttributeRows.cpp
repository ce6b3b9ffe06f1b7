/*
 * Converts dates and spans of the feed records to and from the property form, folding the day
 * number and its status into one value. Date and Span both hand their raw members to one template,
 * which changes them only once a stored value has proved readable. The archived item count is
 * checked here too.
 */
#include "model/links/RSSAttributeRows.h"

#include <cmath>

#include "platform/common/files/VCFF.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CException.h"

namespace RSSRows {

namespace {

// "null", "invalid" or the number of days; false for anything else.
template <typename T, typename Status>
bool Exchange(PropertyExchange& ex, const char16_t* key, double& days, Status& status)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        CString text;
        // The status decides first, so the day number of a null or invalid value is not stored.
        // Seventeen significant digits let a double read back exactly.
        if (status == T::null)
            text = CString(u"null");
        else if (status == T::invalid)
            text = CString(u"invalid");
        else
            text = CString(QString::number(days, 'g', 17));
        node->SetValue(key, CVariant(text));
        return true;
    }
    CVariant stored;
    // Without defaults a missing key still succeeds and leaves the value as it was.
    if (!node->GetValue(key, stored)) {
        // A missing value read with defaults is a valid zero.
        if (node->FillsDefaults()) {
            days = 0.0;
            status = T::valid;
        }
        return true;
    }
    // A value not held as text is taken as the day number itself.
    if (stored.GetType() != CVariant::Type::String) {
        double number = 0.0;
        if (!stored.ToDouble(number) || !std::isfinite(number))
            return false;
        days = number;
        status = T::valid;
        return true;
    }
    CString text;
    stored.ToString(text);
    const QString value = text.ToQString().trimmed();
    if (value == u"null") {
        days = 0.0;
        status = T::null;
        return true;
    }
    if (value == u"invalid") {
        days = 0.0;
        status = T::invalid;
        return true;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    // The text "nan" or "inf" can convert successfully, so finiteness is tested separately.
    if (!ok || !std::isfinite(number))
        return false;
    days = number;
    status = T::valid;
    return true;
}

} // namespace

bool Date::Exchange(PropertyExchange& ex, const char16_t* key, COleDateTime& value, const COleDateTime&) const
{
    // The namespace is spelled out because a bare Exchange would find this member instead of the
    // template.
    return RSSRows::Exchange<COleDateTime>(ex, key, value.m_dt, value.m_status);
}

bool Span::Exchange(PropertyExchange& ex, const char16_t* key, COleDateTimeSpan& value,
                    const COleDateTimeSpan&) const
{
    return RSSRows::Exchange<COleDateTimeSpan>(ex, key, value.m_span, value.m_status);
}

int SerializeCount(CArchive& ar, int count)
{
    LONG stored = count;
    VCFF::Serialize(ar, stored);
    // On reading, this stops a negative count before it reaches a caller's loop.
    if (stored < 0)
        throw CArchiveException(CArchiveException::badIndex);
    return static_cast<int>(stored);
}

} // namespace RSSRows

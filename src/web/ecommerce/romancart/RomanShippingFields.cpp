/*
 * Moves the shipping part of one cart item between a flat name and value list and the item's own
 * fields. Loading reads three fixed fields, then scans all pairs of the list to find which method
 * numbers occur, and fetches the four prices of each by number. Writing goes the other way from
 * the item alone. Both directions build names through the same item prefix helpers, so a field
 * name changed in one must change in the other.
 */
#include "web/ecommerce/romancart/RomanShippingFields.h"

#include <QString>

#include "model/forms/NameValueList.h"
#include "web/ecommerce/ECommFieldNames.h"
#include "web/ecommerce/romancart/RomanItemArray.h"
#include "web/ecommerce/romancart/RomanKinds.h"

using K = RomanKinds;

namespace {

// "shipping" and digits only; the number must fit.
bool ReadMethodNumber(const QString& text, int& method)
{
    static const QString kStem = QStringLiteral("shipping");
    if (!text.startsWith(kStem))
        return false;
    const QString digits = text.mid(kStem.size());
    // Nine digits at most keep the number below the int limit: 999999999 fits, while a ten-digit
    // 2147483648 would not. So toInt below cannot overflow.
    if (digits.isEmpty() || digits.size() > 9)
        return false;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return false;
    method = digits.toInt();
    return true;
}

} // namespace

bool RomanShippingFields::ReadMethodName(const CString& text, int& method)
{
    // Blanks and case are dropped here only; Load passes its names unchanged, so "Shipping2" is a
    // method here but not there.
    return ReadMethodNumber(text.ToQString().trimmed().toLower(), method);
}

void RomanShippingFields::Load(RomanItemArray& items, int index, const NameValueList& values)
{
    if (!items.Holds(index))
        return;
    RomanItem& item = items[static_cast<std::size_t>(index)];
    item.m_strTangible = values.GetValue(K::ItemField(index, u"tangible"));
    item.m_strWeight = values.GetValue(K::ItemField(index, u"weight"));
    item.m_strShippingGroup = values.GetValue(K::ItemField(index, u"shippinggroup"));
    // The other fields are overwritten, but methods are appended, so a second load would double
    // them without this.
    item.m_ShippingMethods.clear();
    const QString prefix = K::ItemPrefix(index).ToQString();
    for (const auto& pair : values.GetPairs()) {
        const QString name = pair.first.ToQString();
        int method = 0;
        // "shippinggroup" and "shippingsecond2" begin with the same stem; the digits test keeps
        // them from counting as methods.
        if (!name.startsWith(prefix) || !ReadMethodNumber(name.mid(prefix.size()), method))
            continue;
        RomanShippingMethodEntry entry;
        entry.m_nMethod = method;
        entry.m_strFirst = values.GetValue(K::ItemField(index, u"shipping%d", method));
        entry.m_strSecond = values.GetValue(K::ItemField(index, u"shippingsecond%d", method));
        entry.m_strOthers = values.GetValue(K::ItemField(index, u"shippingothers%d", method));
        entry.m_strMax = values.GetValue(K::ItemField(index, u"maxShipping%d", method));
        if (!entry.m_strFirst.IsEmpty() || !entry.m_strSecond.IsEmpty() || !entry.m_strOthers.IsEmpty() ||
            !entry.m_strMax.IsEmpty())
            item.m_ShippingMethods.push_back(entry);
    }
}

void RomanShippingFields::Write(int index, const RomanItem& item, NameValueList& values)
{
    ECommFieldNames::SetWhenNotEmpty(values, K::ItemField(index, u"tangible"), item.m_strTangible);
    ECommFieldNames::SetWhenNotEmpty(values, K::ItemField(index, u"weight"), item.m_strWeight);
    for (const RomanShippingMethodEntry& entry : item.m_ShippingMethods) {
        values.SetValue(K::ItemField(index, u"shipping%d", entry.m_nMethod), entry.m_strFirst);
        values.SetValue(K::ItemField(index, u"shippingsecond%d", entry.m_nMethod), entry.m_strSecond);
        values.SetValue(K::ItemField(index, u"shippingothers%d", entry.m_nMethod), entry.m_strOthers);
        values.SetValue(K::ItemField(index, u"maxShipping%d", entry.m_nMethod), entry.m_strMax);
    }
    ECommFieldNames::SetWhenNotEmpty(values, K::ItemField(index, u"shippinggroup"), item.m_strShippingGroup);
}

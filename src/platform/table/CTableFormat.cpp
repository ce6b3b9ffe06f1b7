/*
 * Turns cell values into display text by a number pattern such as "#,##0.00". Both constructors
 * end in ReadPattern, which splits the pattern into prefix, suffix, grouping and the least and
 * most decimal places; GetString then works from those fields and leaves the digits to
 * CTableFormatter. The setters change the place counts but not the pattern text, so
 * ExchangeNumberFormat stores a count beside the pattern.
 */
#include "platform/table/CTableFormat.h"

#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"

#include <algorithm>
#include <cmath>

#include "platform/table/CTableFormatter.h"

namespace Table {

CTableFormat::CTableFormat(const CString& pattern, bool autoPlaces) : m_pattern(pattern)
{
    ReadPattern(autoPlaces);
}

void CTableFormat::SetDecimalPlaces(int places)
{
    if (places < 0) {
        m_nPlaces = kAutoPlaces;
        // A limit above ten set earlier survives the switch to automatic places.
        m_nSecondPlaces = std::max(m_nSecondPlaces, 10);
    } else {
        m_nPlaces = m_nSecondPlaces = std::min(places, int(kMaxPlaces));
    }
}

void CTableFormat::SetPlaces(int places, int secondPlaces)
{
    m_nPlaces = places < 0 ? kAutoPlaces : std::min(places, int(kMaxPlaces));
    // The second count never falls below the first: places 2 with secondPlaces 0 gives 2 and 2.
    m_nSecondPlaces = std::clamp(secondPlaces, m_nPlaces < 0 ? 0 : m_nPlaces, int(kMaxPlaces));
}

CTableFormat::CTableFormat(Type type, int places, int maxPlaces)
{
    QString number = QStringLiteral("#,##0");
    const int fixed = std::clamp(places, 0, kMaxPlaces);
    const int most = places == kAutoPlaces ? std::clamp(maxPlaces, 0, kMaxPlaces) : fixed;
    // Two fixed places give "#,##0.00"; automatic places with a maximum of 3 give "#,##0.###".
    if (most > 0)
        number += u'.' + QString(places == kAutoPlaces ? 0 : fixed, u'0') +
                  QString(most - (places == kAutoPlaces ? 0 : fixed), u'#');
    switch (type) {
    case Currency: m_pattern = CString(QChar(0x00a4) + number); break;
    case Percent: m_pattern = CString(number + u'%'); break;
    default: m_pattern = CString(number); break;
    }
    // Reading "#,##0.###" counts zero fixed places, so the automatic marker is put back
    // afterwards. Passing true instead would replace the caller's maximum with ten.
    ReadPattern(false);
    if (places == kAutoPlaces)
        m_nPlaces = kAutoPlaces;
}

void CTableFormat::ReadPattern(bool autoPlaces)
{
    const QString p = m_pattern.ToQString();
    qsizetype first = 0;
    // Only the first run of digit characters is the number. "$#,##0.0#" gives prefix "$",
    // grouping, one fixed place and two at most; without digits the whole pattern becomes the
    // prefix.
    while (first < p.size() && p[first] != u'#' && p[first] != u'0' && p[first] != u'.')
        ++first;
    qsizetype end = first;
    while (end < p.size() && (p[end] == u'#' || p[end] == u'0' || p[end] == u',' || p[end] == u'.'))
        ++end;
    const QString number = p.mid(first, end - first);
    const qsizetype dot = number.indexOf(u'.');
    const QString whole = dot < 0 ? number : number.left(dot);
    const QString places = dot < 0 ? QString() : number.mid(dot + 1);
    m_bGrouping = whole.contains(u',');
    m_nMinWhole = whole.contains(u'0') ? 1 : 0;
    m_nPlaces = int(std::min<qsizetype>(places.count(u'0'), kMaxPlaces));
    m_nSecondPlaces = int(std::min<qsizetype>(places.count(u'0') + places.count(u'#'), kMaxPlaces));
    m_prefix = CString(p.left(first));
    m_suffix = CString(p.mid(end));
    m_bPercent = p.contains(u'%');
    // A pattern without digits (or none at all) shows numbers as needed.
    if (number.isEmpty() || autoPlaces) {
        m_nPlaces = kAutoPlaces;
        m_nSecondPlaces = 10;
    }
    if (number.isEmpty())
        m_nMinWhole = 1;
}

CString CTableFormat::GetString(const CValue& value) const
{
    // Values that aren't numbers skip the prefix and suffix too.
    if (!value.IsNumber())
        return value.GetText();
    double number = value.GetNumber();
    if (m_bPercent)
        number *= 100;
    const QLocale& locale = CTableFormatter::GetLocale();
    auto literal = [&](const CString& text) {
        QString out = text.ToQString();
        out.replace(u'\u00a4', locale.currencySymbol());
        out.replace(u'%', locale.percent());
        return out;
    };
    const int least = std::max(m_nPlaces, 0), most = std::max(m_nSecondPlaces, least);
    // The sign is decided on the rounded value: with two places -0.004 rounds to zero and loses
    // its sign, while -0.006 keeps it.
    const bool negative = std::round(std::fabs(number) * std::pow(10.0, most)) != 0 && number < 0;
    const CString digits = CTableFormatter::Format(std::fabs(number), least, most, m_bGrouping, m_nMinWhole);
    // The sign goes before a currency symbol or other prefix.
    return CString((negative ? locale.negativeSign() : QString()) + literal(m_prefix) + digits.ToQString() +
                   literal(m_suffix));
}

// When reading, a false return leaves the caller's format untouched, because it is replaced only
// after the checks pass.
bool ExchangeNumberFormat(PropertyExchange& ex, std::unique_ptr<CTableFormat>& format)
{
    using Kernel::Props::Exchange;
    CString pattern = format ? format->GetPattern() : CString();
    bool hasFormat = format != nullptr;
    int places = format ? format->GetDecimalPlaces() : 0;
    if (!Exchange(ex, CString(u"HasNumberFormat"), hasFormat, false) ||
        !Exchange(ex, CString(u"NumberFormat"), pattern) || !Exchange(ex, CString(u"DecimalPlaces"), places, 0))
        return false;
    if (ex.IsStoring())
        return true;
    if (places < CTableFormat::kAutoPlaces || places > CTableFormat::kMaxPlaces)
        return false;
    if (!hasFormat) {
        format.reset();
        return true;
    }
    // SetDecimalPlaces makes both counts equal, so calling it for an unchanged count would cut
    // "0.0##" from three possible places to one.
    auto read = std::make_unique<CTableFormat>(pattern);
    // Optional places come from the pattern; only a changed count is
    // stored apart from it.
    if (places != read->GetDecimalPlaces())
        read->SetDecimalPlaces(places);
    format = std::move(read);
    return true;
}

} // namespace Table

/*
 * Converts between a band text, where an entry holds the size of its band, and rows that hold
 * running totals, and edits those rows. Parse adds the sizes up and Build takes the differences
 * again, so Build needs the ascending order that Set restores after a change. The three work on
 * values passed in and share no state.
 */
#include "web/ecommerce/mals/MalsPriceBands.h"

#include <algorithm>
#include <limits>

#include <QString>

#include "web/ecommerce/ECommNumberText.h"

namespace {

// A whole number, the whole trimmed text, that fits.
bool ReadWhole(const QString& text, int& value)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    value = trimmed.toInt(&ok);
    return ok;
}

} // namespace

std::vector<MalsPriceBands::Row> MalsPriceBands::Parse(const CString& bands)
{
    std::vector<Row> rows;
    const QString text = bands.ToQString();
    qsizetype at = 0;
    long long total = 0;
    while (at < text.size()) {
        const qsizetype comma = text.indexOf(u',', at);
        const qsizetype colon = text.indexOf(u':', at);
        // A colon ahead of the next comma means an entry without a price; reading stops and the
        // rows found so far are kept.
        if (comma < 0 || (colon >= 0 && colon < comma))
            break;
        int size = 0;
        if (!ReadWhole(text.mid(at, comma - at), size))
            break;
        // For "10,5.00:40,4.00" the total goes to 10 and then to 50, giving the rows 10 at 5.00
        // and 50 at 4.00. The sum is a long long so that the check below sees an overflow before
        // the cast to int.
        total += size > 0 ? size : 1;
        if (total > std::numeric_limits<int>::max())
            break;
        const qsizetype end = colon < 0 ? text.size() : colon;
        rows.push_back({static_cast<int>(total), CString(text.mid(comma + 1, end - comma - 1))});
        if (colon < 0)
            break;
        at = colon + 1;
    }
    return rows;
}

CString MalsPriceBands::Build(const std::vector<Row>& rows)
{
    QString bands;
    int previous = 0;
    for (const Row& row : rows) {
        if (!bands.isEmpty())
            bands += u':';
        bands += QStringLiteral("%1,%2").arg(row.upTo - previous).arg(row.price.ToQString());
        previous = row.upTo;
    }
    return CString(bands);
}

bool MalsPriceBands::Set(std::vector<Row>& rows, const CString& upTo, const CString& price)
{
    const QString quantity = upTo.ToQString().trimmed();
    int count = 0;
    // toInt would accept a sign, so signed text is turned away first.
    if (quantity.isEmpty() || quantity.startsWith(u'-') || quantity.startsWith(u'+') || !ReadWhole(quantity, count))
        return false;
    double amount = 0;
    if (!ECommNumberText::ReadNumber(price.ToQString(), amount))
        return false;
    const CString shown = ECommNumberText::FormatMoney(amount);
    const auto found = std::find_if(rows.begin(), rows.end(), [count](const Row& row) { return row.upTo == count; });
    if (found != rows.end())
        found->price = shown;
    else
        rows.push_back({count, shown});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.upTo < b.upTo; });
    return true;
}

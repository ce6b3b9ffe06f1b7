/*
 * Ranks table lines by keys read beforehand. Order sorts pointers to the items through operator(),
 * which goes from key to key until one decides and applies that key's direction. CompareKeys
 * settles pairs that both have a number or error value, and passes the others to CompareTexts. A
 * text result can be one of the two empty markers, which operator() must handle before it looks at
 * the direction.
 */
#include "commands/tables/TableSortComparer.h"

#include "platform/table/CCell.h"
#include "platform/table/CTable.h"

#include <algorithm>

namespace {

// The digits of the integer part, leading white space and zeros dropped.
QStringView IntegerDigits(const QString& text)
{
    // "  007.5" gives "7" and "0.5" gives an empty view, which so counts as the smallest number.
    int start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    int end = start;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    while (start < end && text[start] == u'0')
        ++start;
    // The view points into the caller's string, which must outlive it.
    return QStringView(text).mid(start, end - start);
}

int Sign(int value)
{
    // Cutting a library result to -1, 0 or 1 keeps it from being mistaken for kFirstEmpty or
    // kSecondEmpty.
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

} // namespace

bool TableSortComparer::LooksLikeNumber(const QString& text)
{
    if (text.isEmpty())
        return false;
    // "1.2.3" fails at its second stop and "-5" at its sign, while a text of blanks alone passes.
    int stops = 0;
    for (QChar c : text) {
        if (c == u'.') {
            if (++stops > 1)
                return false;
        } else if (!c.isSpace() && !(c >= u'0' && c <= u'9')) {
            return false;
        }
    }
    return true;
}

int TableSortComparer::CompareIntegerParts(const QString& first, const QString& second)
{
    const QStringView a = IntegerDigits(first), b = IntegerDigits(second);
    // With leading zeros gone, more digits means a larger number: "100" beats "99" by three digits
    // to two. At equal length the digits compare as text. Fractions play no part, so "1.2" and
    // "1.9" tie.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return Sign(a.compare(b));
}

int TableSortComparer::CompareTexts(const Key& firstKey, const Key& secondKey) const
{
    const QString& first = firstKey.text;
    const QString& second = secondKey.text;
    const bool ignoreCase = m_options.flags & TableSortOptions::IgnoreCase;
    const Qt::CaseSensitivity sensitivity = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if ((m_options.flags & TableSortOptions::NumbersAsNumbers) && firstKey.numberLike && secondKey.numberLike)
        return CompareIntegerParts(first, second);
    // The first entry that matches either text decides. With Low, Mid, High, the pair Low and High
    // gives -1 at once; a listed text precedes an unlisted one, and two unlisted texts go on to
    // the plain comparison.
    for (const CString& entry : m_options.customOrder) {
        const QString& text = entry.ToQString();
        if (text.compare(first, sensitivity) == 0)
            return text.compare(second, sensitivity) == 0 ? 0 : -1;
        if (text.compare(second, sensitivity) == 0)
            return 1;
    }
    if (!(m_options.flags & TableSortOptions::EmptyLast) || (!first.isEmpty() && !second.isEmpty()))
        return Sign(first.compare(second, sensitivity));
    if (first.isEmpty() == second.isEmpty())
        return 0;
    return first.isEmpty() ? kFirstEmpty : kSecondEmpty;
}

TableSortComparer::Key TableSortComparer::Key::Of(const Table::CCell* cell)
{
    // A null cell keeps the defaults, so its empty text ranks it with the empty cells.
    Key key;
    if (!cell)
        return key;
    key.present = true;
    key.cell = cell;
    const CString text = cell->GetText();
    key.text = text.ToQString();
    key.numberLike = LooksLikeNumber(key.text);
    // A formula's result, or what a formula reading the cell would get,
    // from the text read once.
    const Table::CValue value =
        cell->ContainsExpression() || !cell->GetTable() ? cell->GetValue() : Table::CTable::ValueOfText(text);
    key.kind = value.GetKind();
    key.number = value.GetNumber();
    return key;
}

int TableSortComparer::CompareCells(const Table::CCell* first, const Table::CCell* second) const
{
    return CompareKeys(Key::Of(first), Key::Of(second));
}

int TableSortComparer::CompareKeys(const Key& first, const Key& second) const
{
    if (!first.present && !second.present)
        return 0;
    using Kind = Table::CValue::Kind;
    if (first.kind != Kind::String && second.kind != Kind::String && !first.text.isEmpty() && !second.text.isEmpty()) {
        // Comparing both ways instead of subtracting keeps fractions that a difference cut to int
        // would lose: 1.2 goes before 1.9.
        if (first.kind == Kind::Number && second.kind == Kind::Number)
            return first.number < second.number ? -1 : second.number < first.number ? 1 : 0;
        // Numbers before errors; errors, which only formulas give, by their
        // code.
        if (first.kind != second.kind)
            return int(first.kind) < int(second.kind) ? -1 : 1;
        return Sign(first.cell->GetValue().GetText().ToQString().compare(second.cell->GetValue().GetText().ToQString()));
    }
    return CompareTexts(first, second);
}

bool TableSortComparer::operator()(const Item& first, const Item& second) const
{
    static constexpr unsigned char ascending[3] = {TableSortOptions::FirstAscending,
                                                   TableSortOptions::SecondAscending,
                                                   TableSortOptions::ThirdAscending};
    for (int key = 0; key < 3; ++key) {
        if (key > 0 && !first.keys[key].present && !second.keys[key].present)
            continue;
        const int r = CompareKeys(first.keys[key], second.keys[key]);
        if (r == 0)
            continue;
        // The direction is left out here so that empties stay last. kFirstEmpty is negative and
        // gives false, putting the empty first item behind; kSecondEmpty is positive and gives
        // true.
        if (r == kFirstEmpty || r == kSecondEmpty)
            return r > 0;
        return (m_options.flags & ascending[key]) ? r < 0 : r > 0;
    }
    // Full ties must give false both ways round, as std::sort requires; it may leave such items in
    // either order.
    return false;
}

std::vector<int> TableSortComparer::Order(const std::vector<Item>& items, int from, int to) const
{
    // Bounds of 1 and 9 on four items become 1 and 4, and the end never falls below the start, so
    // the reserve below cannot be negative.
    from = std::clamp(from, 0, int(items.size()));
    to = std::clamp(to, from, int(items.size()));
    std::vector<const Item*> sorted;
    sorted.reserve(size_t(to - from));
    for (int i = from; i < to; ++i)
        sorted.push_back(&items[size_t(i)]);
    std::sort(sorted.begin(), sorted.end(), [this](const Item* a, const Item* b) { return (*this)(*a, *b); });
    std::vector<int> order;
    order.reserve(items.size());
    // With five items and bounds 1 and 4, places 0 and 4 keep their items and only the three
    // between are reordered.
    for (int i = 0; i < from; ++i)
        order.push_back(items[size_t(i)].index);
    for (const Item* item : sorted)
        order.push_back(item->index);
    for (int i = to; i < int(items.size()); ++i)
        order.push_back(items[size_t(i)].index);
    return order;
}

/*
 * Collects pieces by scanning from comma to comma: "Low, High, Mid" gives Low and High, while ",,"
 * gives two empty pieces.
 */
#include "commands/tables/TableSortOptions.h"

std::vector<CString> TableSortOptions::SplitOrder(const CString& order)
{
    std::vector<CString> pieces;
    const QString text = order.ToQString();
    int start = 0;
    for (int comma = text.indexOf(u','); comma >= 0; comma = text.indexOf(u',', start)) {
        pieces.push_back(CString(text.mid(start, comma - start).trimmed()));
        start = comma + 1;
    }
    return pieces;
}

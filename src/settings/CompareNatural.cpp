/*
 * Walks two strings in step, comparing digit runs as whole numbers and other characters in pairs,
 * and stops at the first difference. CompareNumbers moves both pointers past their runs itself;
 * after an equal pair of characters the main loop does so.
 */
#include "settings/CompareNatural.h"

#include <QString>

namespace {

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// Compares the digit runs at a and b as numbers of any length (no integer
// to overflow) and moves both past their runs.
int CompareNumbers(const char16_t*& a, const char16_t*& b)
{
    // Leading zeros are skipped but the last digit is kept, so 007 equals 7 and a lone 0 is still
    // a run of one digit.
    while (*a == u'0' && IsDigit(a[1]))
        ++a;
    while (*b == u'0' && IsDigit(b[1]))
        ++b;
    const char16_t* runA = a;
    const char16_t* runB = b;
    while (IsDigit(*a))
        ++a;
    while (IsDigit(*b))
        ++b;
    const auto lengthA = a - runA;
    const auto lengthB = b - runB;
    // With the zeros gone, the longer run is the larger number: 10 beats 9 by two digits to one.
    if (lengthA != lengthB)
        return lengthA < lengthB ? -1 : 1;
    for (; runA != a; ++runA, ++runB)
        if (*runA != *runB)
            return *runA < *runB ? -1 : 1;
    return 0;
}

int CompareCharacters(char16_t a, char16_t b)
{
    const QString left = QString(QChar(a)).toCaseFolded();
    const QString right = QString(QChar(b)).toCaseFolded();
    if (left == right)
        return 0;
    const int byLocale = QString::localeAwareCompare(left, right);
    // Different characters that the locale ranks as equal fall back to code order, so 0 always
    // means equal after case folding.
    return byLocale != 0 ? Sign(byLocale) : (left < right ? -1 : 1);
}

} // namespace

int CompareNatural(const char16_t* first, const char16_t* second)
{
    if (!first || !second)
        return 0;
    const char16_t* a = first;
    const char16_t* b = second;
    while (*a && *b) {
        const bool digitA = IsDigit(*a);
        const bool digitB = IsDigit(*b);
        if (digitA && digitB) {
            if (const int order = CompareNumbers(a, b))
                return order;
            continue;
        }
        if (digitA != digitB)
            return digitA ? -1 : 1;
        if (const int order = CompareCharacters(*a, *b))
            return order;
        ++a;
        ++b;
    }
    if (!*a && !*b)
        return 0;
    return *a ? 1 : -1;
}

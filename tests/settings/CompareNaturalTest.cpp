/*
 * Compares pairs of strings from a table and checks the sign of the result: digit runs count by
 * their numeric value and case is ignored. The default locale is fixed for the run and put back at
 * the end.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "settings/CompareNatural.h"

namespace {

TEST(CompareNatural, OrdersNumbersByValueAndIgnoresCase)
{
    struct Case
    {
        const char16_t* first;
        const char16_t* second;
        int expected;
    };
    // A default-constructed QLocale takes on the current default, so this must come before
    // setDefault for the last line to restore it.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Case& c : {
             Case{u"Page 9", u"Page 10", -1},
             Case{u"Page 10", u"Page 9", 1},
             Case{u"page", u"PAGE", 0},
             Case{u"Page 007", u"page 7", 0},
             Case{u"Page", u"Page 1", -1}, // the shorter string first
             Case{u"", u"a", -1},
             Case{u"", u"", 0},
             Case{u"1", u"a", -1}, // a digit run before any other character
             Case{u"a", u"1", 1},
             Case{u"x2y", u"x2z", -1},
             Case{u"apple", u"Banana", -1},
             Case{u"v99999999999999999999998", u"v99999999999999999999999", -1}, // beyond any integer
             Case{u"v100000000000000000000000", u"v99999999999999999999999", 1},
         }) {
        EXPECT_EQ(CompareNatural(c.first, c.second), c.expected)
            << QString::fromUtf16(c.first).toStdString() << " / " << QString::fromUtf16(c.second).toStdString();
    }
    // Null on either side gives 0; it is not read as an empty string, which sorts before "a" with
    // -1.
    EXPECT_EQ(CompareNatural(nullptr, u"a"), 0);
    EXPECT_EQ(CompareNatural(u"a", nullptr), 0);
    QLocale::setDefault(previous);
}

} // namespace

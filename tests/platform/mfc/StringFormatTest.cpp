/*
 * Holds the printf-style formatter against the C library and against fixed strings. For numbers,
 * Ours and Std run the same narrow format and argument, the pairs are collected as Cases, and one
 * loop compares them. The constants below and the literal Format calls are checked while
 * compiling; FormatChecked and formats held in a CString are checked while running and throw
 * CFormatException on a mismatch. The reference depends on the C numeric locale, so the tests that
 * compare with it hold a CNumericLocale while they run.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "MfcTestSupport.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/StringFormat.h"

namespace {

// Literal formats are checked while compiling: these only compile because
// each directive matches its argument.
constexpr FormatString<int, CString, double> kMixed(u"%5d|%-4s|%.2f");
constexpr FormatString<unsigned long long, char16_t, const char*> kWide(u"%llx %c %hs");
// Each star takes an int of its own ahead of the value, so one directive needs three arguments.
constexpr FormatString<int, int, double> kStars(u"%*.*f");
constexpr FormatString<> kPercent(u"100%%");

// The attribute has the compiler check literal formats passed to Std. It sits on a separate
// declaration because GCC does not take it in this position on a definition.
QString Std(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The C library's answer in the C locale, the reference for numbers.
QString Std(const char* format, ...)
{
    // Ample for the longest reference text: DBL_MAX with "%.20f" takes 330 characters. vsnprintf
    // would cut longer text instead of overrunning.
    char buffer[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return QString::fromLatin1(buffer);
}

// Our formatter on a narrow format.
QString Ours(const char* format, std::initializer_list<FormatArg> args)
{
    // Kept in a named variable because the pointer handed to FormatChecked points into its buffer.
    const QString wide = QString::fromLatin1(format);
    return FormatChecked(reinterpret_cast<const char16_t*>(wide.utf16()), args);
}

class CNumericLocale
{
public:
    // The old name is copied into a string first, because the next setlocale call may overwrite
    // the text the query returned.
    CNumericLocale() : m_saved(std::setlocale(LC_NUMERIC, nullptr)) { std::setlocale(LC_NUMERIC, "C"); }
    ~CNumericLocale() { std::setlocale(LC_NUMERIC, m_saved.c_str()); }

private:
    std::string m_saved;
};

struct Case
{
    QString actual;
    QString expected;
};

TEST(StringFormatTest, LiteralFormatsFormatAsChecked)
{
    CString s;
    s.Format(u"%5d|%-4s|%.2f", 42, CString(u"ab"), 3.14159);
    EXPECT_EQ(s, CString(u"   42|ab  |3.14"));
    s.AppendFormat(u"[%c%c]", u'x', 65);
    EXPECT_EQ(s, CString(u"   42|ab  |3.14[xA]"));
    s.Format(u"%s/%ls/%S/%hs/%S", QStringLiteral("q"), u"w", CString(u"c"), "n\u00e9", "m");
    EXPECT_EQ(s, CString(u"q/w/c/n\u00e9/m"));
    s.Format(u"100%%");
    EXPECT_EQ(s, CString(u"100%"));
    enum Colour
    {
        Red = 3
    };
    s.Format(u"%d", Red);
    EXPECT_EQ(s, CString(u"3"));
    EXPECT_STREQ(reinterpret_cast<const char*>(QString::fromUtf16(kMixed.Text()).toLatin1().constData()),
                 "%5d|%-4s|%.2f");
    (void)kWide;
    (void)kStars;
    (void)kPercent;
}

TEST(StringFormatTest, IntegersMatchTheCLibrary)
{
    CNumericLocale c;
    const std::vector<const char*> formats = {
        "%d",    "%i",   "%5d", "%-5d|", "%05d",   "%+d", "% d",  "%.3d",   "%8.3d", "%-8.3d|",
        "%+05d", "%.0d", "%x",  "%X",    "%#x",    "%#X", "%08x", "%#010x", "%o",    "%#o",
        "%#.0o", "%u",   "%+u", "%10u",  "%-#8x|", "%hd", "%hhd", "%hx",    "%hhu"};
    // Several values sit at the edges of the narrow types: %hd turns 65535 into -1 and 65536 into
    // 0, and %hhd turns 255 into -1.
    const std::vector<int> values = {0, 1, -1, 7, 42, -42, 255, 65535, 65536, 123456789, INT_MIN, INT_MAX};
    std::vector<Case> cases;
    for (const char* f : formats)
        for (int v : values) {
            cases.push_back({Ours(f, {v}), Std(f, v)});
        }
    const std::vector<long long> wide = {0, -1, LLONG_MIN, LLONG_MAX, 1LL << 40};
    for (const char* f : {"%lld", "%llx", "%llu", "%+20lld", "%llo"})
        for (long long v : wide)
            cases.push_back({Ours(f, {v}), Std(f, v)});
    for (long long v : wide) {
        const QString i64 = FormatChecked(u"%I64d", {v});
        cases.push_back({i64, Std("%lld", v)});
    }
    // The first cases are stored format by format with twelve values each, so case 13 is "%i" with
    // 1.
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

TEST(StringFormatTest, IntegerWidthFollowsTheArgument)
{
    // No length modifier: 32 bits, or 64 when the argument is that wide.
    EXPECT_EQ(FormatChecked(u"%x", {-1}), QStringLiteral("ffffffff"));
    // The short is widened to 32 bits with its sign before conversion, as C promotion does, so -1
    // gives eight digits; %hx below cuts it to four.
    EXPECT_EQ(FormatChecked(u"%x", {static_cast<short>(-1)}), QStringLiteral("ffffffff"));
    EXPECT_EQ(FormatChecked(u"%hx", {-1}), QStringLiteral("ffff"));
    // The directive, not the argument type, decides the sign: the same bits print as -1 here and
    // as 4294967295 with %u.
    EXPECT_EQ(FormatChecked(u"%d", {0xFFFFFFFFu}), QStringLiteral("-1"));
    EXPECT_EQ(FormatChecked(u"%u", {0xFFFFFFFFu}), QStringLiteral("4294967295"));
    EXPECT_EQ(FormatChecked(u"%d", {static_cast<long long>(1) << 40}), QStringLiteral("1099511627776"));
    EXPECT_EQ(FormatChecked(u"%u", {~0ull}), QStringLiteral("18446744073709551615"));
    EXPECT_EQ(FormatChecked(u"%d", {true}), QStringLiteral("1"));
    // l is the 32-bit long of the platform interfaces.
    EXPECT_EQ(FormatChecked(u"%lx", {-1}), QStringLiteral("ffffffff"));
    EXPECT_EQ(FormatChecked(u"%ld", {-7}), QStringLiteral("-7"));
}

TEST(StringFormatTest, FloatingPointMatchesTheCLibrary)
{
    CNumericLocale c;
    const std::vector<const char*> formats = {
        "%f",     "%.0f",      "%.1f",  "%.2f",   "%.10f", "%.20f", "%10.3f", "%-10.3f|", "%010.3f",
        "%+f",    "% f",       "%#.0f", "%F",     "%e",    "%.0e",  "%#.0e",  "%.3e",     "%E",
        "%12.4e", "%-+12.2E|", "%g",    "%G",     "%.0g",  "%.1g",  "%.3g",   "%.10g",    "%#g",
        "%#.3g",  "%10g",      "%+g",   "%-10g|", "%010g", "%lf",   "%Lf",    "%.17g",    "%#.0g"};
    // 0.5, 2.5 and 3.5 are exact ties for "%.0f" and give 0, 2 and 4, since the C library rounds
    // them to even. Others sit around the point where %g changes notation: 123456 stays as it is
    // while 1234567 becomes 1.23457e+06, and 1e-4 prints as 0.0001 while 1.5e-5 becomes 1.5e-05.
    const std::vector<double> values = {0.0,       -0.0,     0.5,         1.0,       -1.5,   2.5,
                                        3.5,       0.1,      1.0 / 3,     9.9999995, 99.995, 123456.0,
                                        1234567.0, 1e-4,     1.5e-5,      1e-300,    5e-324, 1e100,
                                        DBL_MAX,   -DBL_MIN, 0.000123456, 1e15,      1e16,   123.456};
    std::vector<Case> cases;
    for (const char* f : formats) {
        // "%Lf" makes vsnprintf fetch a long double; passing a plain double there is undefined
        // behaviour, so the reference widens it.
        const bool longDouble = std::string(f).find('L') != std::string::npos;
        for (double v : values) {
            const QString expected = longDouble ? Std(f, static_cast<long double>(v)) : Std(f, v);
            cases.push_back({Ours(f, {v}), expected});
        }
    }
    // Infinity and NaN are not zero-padded, so "%08f" fills with spaces. Capital conversions write
    // INF and NAN.
    for (const char* f : {"%f", "%e", "%g", "%F", "%E", "%G", "%+f", "%08f", "%-8f|"})
        for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()})
            cases.push_back({Ours(f, {v}), Std(f, v)});
    // A float is widened before rounding: 1.0005f is about 1.00049996, so three decimals give
    // 1.000.
    cases.push_back({FormatChecked(u"%.3f", {1.0005f}), Std("%.3f", static_cast<double>(1.0005f))});
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

TEST(StringFormatTest, StringsCharactersStarsAndPointers)
{
    const CString name(u"name");
    const char16_t* null16 = nullptr;
    int object = 0;
    // Precision cuts before width pads: "%5.1s" keeps n and adds four blanks. A negative star
    // width means left-justified, and a negative star precision counts as none, giving the default
    // six decimals. 0xE9 through %hc must be read as unsigned, or its sign would spoil the code.
    // %p prints sixteen capital hex digits with no prefix.
    const std::vector<Case> cases = {
        {FormatChecked(u"[%6s]", {name}), QStringLiteral("[  name]")},
        {FormatChecked(u"[%-6s]", {name}), QStringLiteral("[name  ]")},
        {FormatChecked(u"[%.2s]", {name}), QStringLiteral("[na]")},
        {FormatChecked(u"[%5.1s]", {name}), QStringLiteral("[    n]")},
        {FormatChecked(u"[%s]", {null16}), QStringLiteral("[(null)]")},
        {FormatChecked(u"[%s]", {u"\U0001F600"}), QString::fromUtf16(u"[\U0001F600]")},
        {FormatChecked(u"[%3c]", {u'z'}), QStringLiteral("[  z]")},
        {FormatChecked(u"[%-3c]", {0x263A}), QString::fromUtf16(u"[\u263A  ]")},
        {FormatChecked(u"[%lc%hc]", {u'a', 'b'}), QStringLiteral("[ab]")},
        {FormatChecked(u"[%hc]", {static_cast<char>(0xE9)}), QString::fromUtf16(u"[\u00e9]")},
        {FormatChecked(u"[%*d]", {5, 42}), QStringLiteral("[   42]")},
        {FormatChecked(u"[%*d]", {-5, 42}), QStringLiteral("[42   ]")},
        {FormatChecked(u"[%.*f]", {2, 3.14159}), QStringLiteral("[3.14]")},
        {FormatChecked(u"[%.*f]", {-1, 1.5}), QStringLiteral("[1.500000]")},
        {FormatChecked(u"[%*.*s]", {4u, 2, name}), QStringLiteral("[  na]")},
        {FormatChecked(u"%p", {static_cast<const void*>(nullptr)}), QStringLiteral("0000000000000000")},
        {FormatChecked(u"%p", {static_cast<const void*>(&object)}),
         QStringLiteral("%1").arg(reinterpret_cast<quintptr>(&object), 16, 16, QLatin1Char('0')).toUpper()},
        {FormatChecked(u"%%%d%%", {5}), QStringLiteral("%5%")},
        {FormatChecked(u"no directives", {}), QStringLiteral("no directives")},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

TEST(StringFormatTest, RuntimeFormatsRefuseMismatches)
{
    const CString text(u"t");
    int object = 0;
    // Rows hold callables so that the throw happens inside EXPECT_THROW and not while the table is
    // built.
    struct Bad
    {
        std::function<QString()> run;
        const char* what;
    };
    const std::vector<Bad> cases = {
        {[&] { return FormatChecked(u"%d", {1.5}); }, "float for %d"},
        {[&] { return FormatChecked(u"%x", {text}); }, "string for %x"},
        {[&] { return FormatChecked(u"%f", {1}); }, "int for %f"},
        {[&] { return FormatChecked(u"%s", {7}); }, "int for %s"},
        {[&] { return FormatChecked(u"%s", {"narrow"}); }, "narrow text for %s"},
        {[&] { return FormatChecked(u"%c", {text}); }, "string for %c"},
        {[&] { return FormatChecked(u"%p", {5}); }, "int for %p"},
        {[&] { return FormatChecked(u"%d", {static_cast<const void*>(&object)}); }, "pointer for %d"},
        {[&] {
             return FormatChecked(u"%*d", {1.0, 2});
         },
         "float for a star width"},
        {[&] { return FormatChecked(u"%d %d", {1}); }, "too few arguments"},
        {[&] {
             return FormatChecked(u"%d", {1, 2});
         },
         "too many arguments"},
        {[&] { return FormatChecked(u"%", {}); }, "lone percent"},
        {[&] { return FormatChecked(u"%y", {1}); }, "unknown conversion"},
        {[&] { return FormatChecked(u"%n", {1}); }, "%n is never accepted"},
        {[&] { return FormatChecked(u"%Ld", {1}); }, "L with an integer"},
        {[&] { return FormatChecked(u"%lp", {static_cast<const void*>(&object)}); }, "l with %p"},
        {[&] { return FormatChecked(u"%99999999d", {1}); }, "width too large"},
        {[&] {
             // A star width is known only when its argument is read, so the limit has to be
             // applied there as well as to digits in the format.
             return FormatChecked(u"%*d", {2000000000, 1});
         },
         "star width too large"},
    };
    for (const Bad& c : cases)
        EXPECT_THROW(c.run(), CFormatException) << c.what;

    CString s(u"kept");
    // The CString wrapper takes the runtime path; as a literal, this mismatch would not compile.
    // The old text must survive, so s may change only once formatting has succeeded.
    EXPECT_THROW(s.Format(CString(u"%d and %s"), 1), CFormatException);
    EXPECT_EQ(s, CString(u"kept"));
    try {
        s.Format(CString(u"%s"), 3);
        FAIL();
    } catch (const CFormatException& e) {
        CString message;
        EXPECT_TRUE(e.GetErrorMessage(message));
        EXPECT_NE(message.Find(CString(u"%s")), -1) << message.ToUtf8().constData();
    }
    s.Format(CString(u"%s=%d"), CString(u"x"), 3);
    EXPECT_EQ(s, CString(u"x=3"));
}

// A numeric format that writes a decimal comma and groups thousands.
class CommaNumpunct : public std::numpunct<char>
{
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One byte of value 3: groups of three digits, with the last size repeating. The digit
    // character "3" would mean groups of 51.
    std::string do_grouping() const override { return "\3"; }
};

TEST(StringFormatTest, NumbersIgnoreTheUserLocale)
{
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    const std::locale savedStd;
    const QLocale savedQt;
    bool haveCommaLocale = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        // A locale that is not installed makes setlocale return null and change nothing, so the
        // next name is tried.
        if (std::setlocale(LC_ALL, name)) {
            haveCommaLocale = *std::localeconv()->decimal_point == ',';
            if (haveCommaLocale)
                break;
        }
    }
    // The new locale owns the facet and deletes it with its last user.
    std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    CString s;
    s.Format(u"%.2f|%g|%e|%d|%u|%5.1f", 1234.5, 0.25, 1500.0, 1234567, 1234567u, -2.25);
    const CString runtime(FormatChecked(u"%.3f", {2.5}));

    // Put back before the checks, so that they and later tests run in the original locales.
    std::setlocale(LC_ALL, savedC.c_str());
    std::locale::global(savedStd);
    QLocale::setDefault(savedQt);

    // -2.25 is a tie at one decimal and goes to the even -2.2, which is then padded to five
    // characters.
    EXPECT_EQ(s, CString(u"1234.50|0.25|1.500000e+03|1234567|1234567| -2.2"));
    EXPECT_EQ(runtime, CString(u"2.500"));
    if (!haveCommaLocale)
        GTEST_LOG_(INFO) << "no decimal-comma C locale installed; checked with a C++ and a Qt locale only";
}

} // namespace

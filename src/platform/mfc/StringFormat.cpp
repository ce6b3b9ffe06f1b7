/*
 * Turns a UTF-16 printf-style format and a list of type-erased arguments into a QString.
 * FormatChecked walks the format once, copies the literal runs, has Parse decode each directive
 * and draws arguments strictly left to right: star width, star precision, then the value. Accepts
 * checks the value's class before the switch picks a formatter, because each formatter reads only
 * the FormatArg field of its kind. Converted values are padded by Emit. A mismatch throws
 * CFormatException, so a partly built result is not returned.
 */
#include "platform/mfc/StringFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/mfc/CException.h"
#include "platform/mfc/CString.h"

using namespace FormatDetail;

// Keeps a pointer to the QString that ToQString refers to, not a copy, so that string must outlive
// the FormatArg.
FormatArg::FormatArg(const CString& v) : m_kind(Kind::String), m_string(&v.ToQString())
{
}

// A null pointer is replaced by the text "(null)" here, so String() can use a null m_chars to mean
// that another source was given.
FormatArg::FormatArg(const char16_t* v) : m_kind(Kind::String), m_chars(v ? v : u"(null)")
{
}

QString FormatArg::String() const
{
    // The constructors set at most one of the three text pointers, so the order of these tests
    // does not matter. Number and pointer arguments set none and give an empty string.
    if (m_string)
        return *m_string;
    if (m_chars)
        return QString::fromUtf16(m_chars);
    if (m_narrow)
        return QString::fromUtf8(m_narrow);
    return QString();
}

namespace FormatDetail {

// Only reached from a literal format that fails its compile-time check.
void FormatDirectiveIsInvalid()
{
    throw CFormatException(u"invalid directive");
}

void FormatArgumentDoesNotMatchDirective()
{
    throw CFormatException(u"argument does not match its directive");
}

void FormatHasTooFewArguments()
{
    throw CFormatException(u"too few arguments");
}

void FormatHasTooManyArguments()
{
    throw CFormatException(u"too many arguments");
}

} // namespace FormatDetail

namespace {

// pos is the zero-based index of the '%' in code units: "ab%q" reports position 2.
[[noreturn]] void Fail(const char16_t* what, const char16_t* format, std::size_t pos)
{
    throw CFormatException(CString(what) + u" at position " + CString(QString::number(pos)) + u" in \"" +
                           CString(format) + u"\"");
}

// Run-time counterpart of ClassOf, so that Accepts applies the same rules to a format held in a
// string as to a literal one.
ArgClass ClassOfArg(const FormatArg& a)
{
    switch (a.GetKind()) {
    case FormatArg::Kind::Signed:
    case FormatArg::Kind::Unsigned:
        return ArgClass::Integer;
    case FormatArg::Kind::Floating:
        return ArgClass::Floating;
    case FormatArg::Kind::String:
        return a.IsNarrow() ? ArgClass::NarrowString : ArgClass::WideString;
    case FormatArg::Kind::Pointer:
        return ArgClass::Pointer;
    }
    return ArgClass::Unsupported;
}

unsigned long long Bits(const FormatArg& a)
{
    // Only the field of the argument's own kind is filled, so the kind must be tested first. A
    // signed value converts modulo 2^64: -1 becomes all ones, which Mask can then cut to any size.
    return a.GetKind() == FormatArg::Kind::Signed ? static_cast<unsigned long long>(a.Signed())
                                                  : a.Unsigned();
}

// The integer as the directive reads it: h and hh cut it to 16 and 8 bits;
// otherwise it keeps 32 bits, or 64 when the argument is that wide.
int EffectiveSize(const Directive& d, const FormatArg& a)
{
    switch (d.length) {
    case Length::hh:
        return 1;
    case Length::h:
        return 2;
    case Length::ll:
        return 8;
    default:
        // Length l lands here too and does not narrow: %d of a 64-bit argument keeps all its bits,
        // and %ld of a 32-bit one stays at 32.
        return a.IntegerSize() > 4 ? 8 : 4;
    }
}

unsigned long long Mask(int size)
{
    // Shifting a 64-bit value by 64 is undefined, so size 8 is a case of its own. Size 2 gives
    // 0xFFFF.
    return size >= 8 ? ~0ull : ((1ull << (size * 8)) - 1);
}

unsigned long long AsUnsigned(const FormatArg& a, int size)
{
    return Bits(a) & Mask(size);
}

long long AsSigned(const FormatArg& a, int size)
{
    const unsigned long long u = AsUnsigned(a, size);
    if (size >= 8)
        return static_cast<long long>(u);
    // Sign-extends from the cut size. For example, 200 under %hhd is 0xC8; its top bit is set, so
    // the upper bits are filled with ones and the result is -56.
    const unsigned long long signBit = 1ull << (size * 8 - 1);
    return static_cast<long long>((u & signBit) ? (u | ~Mask(size)) : u);
}

QString Latin(const char* begin, const char* end)
{
    return QString::fromLatin1(begin, end - begin);
}

// Pads body (after prefix) to the directive's width: with zeros between
// prefix and body when zeroPad, else with spaces on the left or right.
void Emit(QString& out, const QString& prefix, const QString& body, const Directive& d, bool zeroPad)
{
    // Width is a minimum, so longer text is never cut. The prefix is kept apart from the body so
    // that zeros can go between them: prefix "-", body "42" and width 6 give "-00042".
    const qsizetype length = prefix.size() + body.size();
    const qsizetype pad = d.width > length ? d.width - length : 0;
    if (d.left) {
        out += prefix;
        out += body;
        out += QString(pad, u' ');
    } else if (zeroPad) {
        out += prefix;
        out += QString(pad, u'0');
        out += body;
    } else {
        out += QString(pad, u' ');
        out += prefix;
        out += body;
    }
}

void FormatInteger(QString& out, const Directive& d, const FormatArg& a)
{
    const int size = EffectiveSize(d, a);
    bool negative = false;
    unsigned long long magnitude = 0;
    const bool isSigned = d.conversion == u'd' || d.conversion == u'i';
    if (isSigned) {
        const long long s = AsSigned(a, size);
        negative = s < 0;
        // Negates in unsigned arithmetic, because the most negative long long has no positive
        // counterpart and negating it as signed would overflow.
        magnitude = negative ? 0ull - static_cast<unsigned long long>(s) : static_cast<unsigned long long>(s);
    } else {
        magnitude = AsUnsigned(a, size);
    }
    const int base = (d.conversion == u'x' || d.conversion == u'X') ? 16 : d.conversion == u'o' ? 8 : 10;
    char buffer[72];
    // The result's error code needs no test: the longest case, 64 bits in octal, takes 22 digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, base);
    QString digits = Latin(buffer, result.ptr);
    if (d.conversion == u'X')
        digits = digits.toUpper();
    // An explicit precision of 0 prints zero as no digits at all; sign and width still apply, so
    // "%+.0d" of 0 gives "+".
    if (d.precision == 0 && magnitude == 0)
        digits.clear();
    if (d.precision > digits.size())
        digits.prepend(QString(d.precision - digits.size(), u'0'));
    QString prefix;
    if (isSigned)
        prefix = negative  ? QStringLiteral("-")
                 : d.plus  ? QStringLiteral("+")
                 : d.space ? QStringLiteral(" ")
                           : QString();
    if (d.alternate) {
        // The octal zero joins the digits, not the prefix, so zeros added by the precision already
        // satisfy it. It also restores a "0" when the step for precision 0 has cleared the digits.
        if (d.conversion == u'o' && !digits.startsWith(u'0'))
            digits.prepend(u'0');
        else if (d.conversion == u'x' && magnitude != 0)
            prefix = QStringLiteral("0x");
        else if (d.conversion == u'X' && magnitude != 0)
            prefix = QStringLiteral("0X");
    }
    // A given precision switches zero padding off: "%08.3d" of 5 gives five spaces and "005".
    Emit(out, prefix, digits, d, d.zero && !d.left && d.precision < 0);
}

// printf's fixed, exponent and general forms of a finite, non-negative value.
std::string FloatDigits(double v, char16_t conversion, int precision, bool alternate)
{
    // The largest double has 309 digits before the point, so 400 characters beyond the precision
    // leave room for every form, and the writer below does not test for overflow.
    std::string buffer(static_cast<std::size_t>(precision) + 400, '\0');
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    auto write = [&](std::chars_format format, int p) {
        const auto r = std::to_chars(first, last, v, format, p);
        return std::string(first, r.ptr);
    };
    // The point goes before an exponent if there is one: "1e+05" becomes "1.e+05".
    auto addPoint = [](std::string& s) {
        if (s.find('.') == std::string::npos) {
            const std::size_t e = s.find('e');
            s.insert(e == std::string::npos ? s.size() : e, 1, '.');
        }
    };
    std::string s;
    switch (conversion) {
    case u'f':
    case u'F':
        s = write(std::chars_format::fixed, precision);
        break;
    case u'e':
    case u'E':
        s = write(std::chars_format::scientific, precision);
        break;
    default: {
        // %g: the exponent form's exponent X decides; P > X >= -4 gives the
        // fixed form with P - 1 - X decimals, else the exponent form.
        const int p = precision == 0 ? 1 : precision;
        int x = 0;
        if (v != 0) {
            // Reads the exponent from the rounded text, so a carry is counted: 999999.9 with P = 6
            // rounds to 1.00000e+06, giving X = 6 and the exponent form.
            const std::string e = write(std::chars_format::scientific, p - 1);
            x = std::stoi(e.substr(e.find('e') + 1));
        }
        // For 0.0001 with P = 6, X is -4, so the fixed form gets 9 decimals; the trimming below
        // then leaves "0.0001".
        if (p > x && x >= -4)
            s = write(std::chars_format::fixed, p - 1 - x);
        else
            s = write(std::chars_format::scientific, p - 1);
        if (!alternate) {
            // The exponent is split off so that its own zeros survive: "1.50000e+10" becomes
            // "1.5e+10". Without a point nothing is trimmed, or "100" would turn into "1".
            const std::size_t e = s.find('e');
            std::string mantissa = s.substr(0, e);
            const std::string exponent = e == std::string::npos ? std::string() : s.substr(e);
            if (mantissa.find('.') != std::string::npos) {
                while (!mantissa.empty() && mantissa.back() == '0')
                    mantissa.pop_back();
                if (!mantissa.empty() && mantissa.back() == '.')
                    mantissa.pop_back();
            }
            s = mantissa + exponent;
        }
        break;
    }
    }
    if (alternate)
        addPoint(s);
    return s;
}

void FormatFloating(QString& out, const Directive& d, double v)
{
    const bool upper = d.conversion == u'F' || d.conversion == u'E' || d.conversion == u'G';
    // signbit also sees the sign of negative zero, which a comparison with 0 would miss, so -0.0
    // prints as "-0.000000".
    const bool negative = std::signbit(v);
    const QString sign = negative  ? QStringLiteral("-")
                         : d.plus  ? QStringLiteral("+")
                         : d.space ? QStringLiteral(" ")
                                   : QString();
    const double magnitude = std::fabs(v);
    if (!std::isfinite(magnitude)) {
        QString body = std::isnan(magnitude) ? QStringLiteral("nan") : QStringLiteral("inf");
        // Infinity and NaN are padded with spaces even under the 0 flag, since zeros in front of a
        // word would make no number.
        Emit(out, sign, upper ? body.toUpper() : body, d, false);
        return;
    }
    const int precision = d.precision < 0 ? 6 : d.precision;
    const std::string digits = FloatDigits(magnitude, d.conversion, precision, d.alternate);
    QString body = QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
    if (upper)
        body = body.toUpper();
    // Unlike for integers, a precision does not cancel zero padding: "%08.2f" of 3.14159 gives
    // "00003.14".
    Emit(out, sign, body, d, d.zero && !d.left);
}

void FormatPointer(QString& out, const Directive& d, const void* p)
{
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer,
                                 static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(p)), 16);
    QString digits = Latin(buffer, r.ptr).toUpper();
    // Two hex digits per byte, so pointers have a fixed length, without "0x"; null prints as all
    // zeros.
    const int width = static_cast<int>(2 * sizeof(void*));
    if (digits.size() < width)
        digits.prepend(QString(width - digits.size(), u'0'));
    Emit(out, QString(), digits, d, false);
}

int StarValue(const FormatArg& a)
{
    // Values out of range in either direction collapse to MaxWidth + 1, which the callers refuse.
    // The unsigned value is compared before its cast, so a huge one cannot turn negative and pass
    // as left alignment.
    const long long v = a.GetKind() == FormatArg::Kind::Signed ? a.Signed()
                        : a.Unsigned() > static_cast<unsigned long long>(MaxWidth)
                            ? MaxWidth + 1LL
                            : static_cast<long long>(a.Unsigned());
    if (v > MaxWidth || v < -MaxWidth)
        return MaxWidth + 1;
    return static_cast<int>(v);
}

} // namespace

QString FormatChecked(const char16_t* format, std::initializer_list<FormatArg> args)
{
    if (!format)
        throw CFormatException(u"no format");
    std::size_t n = 0;
    while (format[n] != 0)
        ++n;
    QString out;
    out.reserve(static_cast<qsizetype>(n) + 16);
    const FormatArg* next = args.begin();
    std::size_t literalStart = 0;
    for (std::size_t i = 0; i < n;) {
        if (format[i] != u'%') {
            ++i;
            continue;
        }
        // Flushes the literal text before the directive; this is empty when two directives touch.
        out += QStringView(format + literalStart, static_cast<qsizetype>(i - literalStart));
        Directive d = Parse(format, i, n);
        if (d.conversion == 0)
            Fail(u"invalid directive", format, i);
        // Keeps the '%' position for error messages, because i moves past the directive before its
        // arguments are checked.
        const std::size_t at = i;
        i = literalStart = d.end;
        if (d.conversion == u'%') {
            out += u'%';
            continue;
        }
        // Each argument is drawn through here, so running out is caught before next is
        // dereferenced.
        auto take = [&]() -> const FormatArg& {
            if (next == args.end())
                Fail(u"too few arguments for the directive", format, at);
            return *next++;
        };
        if (d.widthStar) {
            const FormatArg& a = take();
            if (ClassOfArg(a) != ArgClass::Integer)
                Fail(u"the width argument is not an integer", format, at);
            const int w = StarValue(a);
            if (w > MaxWidth)
                Fail(u"the width is too large", format, at);
            // A negative star width means left alignment: -8 acts like "%-8". Negating is safe
            // from overflow because StarValue has bounded the value.
            d.left = d.left || w < 0;
            d.width = w < 0 ? -w : w;
        }
        if (d.precisionStar) {
            const FormatArg& a = take();
            if (ClassOfArg(a) != ArgClass::Integer)
                Fail(u"the precision argument is not an integer", format, at);
            const int p = StarValue(a);
            if (p > MaxWidth)
                Fail(u"the precision is too large", format, at);
            // A negative star precision counts as none given, so floating-point values fall back
            // to 6 decimals and integers keep their zero padding.
            d.precision = p < 0 ? -1 : p;
        }
        const FormatArg& a = take();
        if (!Accepts(d, ClassOfArg(a)))
            Fail(u"the argument does not match the directive", format, at);
        switch (d.conversion) {
        case u'd':
        case u'i':
        case u'u':
        case u'x':
        case u'X':
        case u'o':
            FormatInteger(out, d, a);
            break;
        case u'c': {
            // A one-byte char is taken as unsigned, not sign-extended.
            const unsigned long long mask = a.IntegerSize() == 1 ? 0xFFu : 0xFFFFu;
            Emit(out, QString(), QString(QChar(static_cast<char16_t>(Bits(a) & mask))), d, false);
            break;
        }
        case u's':
        case u'S': {
            QString s = a.String();
            // Precision counts UTF-16 units of the converted text, so for narrow strings it does
            // not count UTF-8 bytes.
            if (d.precision >= 0 && d.precision < s.size())
                s.truncate(d.precision);
            Emit(out, QString(), s, d, false);
            break;
        }
        case u'p':
            FormatPointer(out, d, a.Pointer());
            break;
        // Accepts has already refused unknown conversions, so only the floating-point ones arrive
        // here.
        default:
            FormatFloating(out, d, a.Floating());
            break;
        }
    }
    // Copies the text after the last directive, or the whole format when it has none.
    out += QStringView(format + literalStart, static_cast<qsizetype>(n - literalStart));
    if (next != args.end())
        throw CFormatException(CString(u"more arguments than directives in \"") + CString(format) + u"\"");
    return out;
}

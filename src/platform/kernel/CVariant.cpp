/*
 * Converts and compares values that carry a type tag beside their storage. Byte, Int, Long and
 * ULong share one long long alternative, so the tag alone tells them apart, and AsInteger is the
 * common path by which the integer conversions read any source. Each target then applies its own
 * range check, and ConvertTo wraps the result in a new variant of the wanted type. Conversions
 * report failure by returning false and leave the output unchanged; nothing is rounded or cut to
 * fit an integer target.
 */
#include "platform/kernel/CVariant.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// Bool counts as an integer here but is stored as a bool, so code that goes on to fetch a long
// long must handle it first, as AsInteger does.
bool IsIntegerKind(CVariant::Type type)
{
    switch (type) {
    case CVariant::Type::Bool:
    case CVariant::Type::Byte:
    case CVariant::Type::Int:
    case CVariant::Type::Long:
    case CVariant::Type::ULong:
        return true;
    default:
        return false;
    }
}

bool ParseInteger(const CString& text, long long& out)
{
    const QByteArray utf8 = text.ToUtf8();
    const char* begin = utf8.constData();
    const char* end = begin + utf8.size();
    if (begin == end)
        return false;
    long long value = 0;
    // from_chars ignores the locale and skips no blanks, and the end test refuses leftovers. "-7"
    // is accepted, while "+7", " 7", "7 " and "1e3" are not; a number too large for 64 bits fails
    // through ec.
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end)
        return false;
    out = value;
    return true;
}

bool ParseDouble(const CString& text, double& out)
{
    const QByteArray utf8 = text.ToUtf8();
    const char* begin = utf8.constData();
    const char* end = begin + utf8.size();
    if (begin == end)
        return false;
    double value = 0;
    // Takes fixed and exponent notation, so "1e3" is 1000 here although ParseInteger refuses it.
    // The decimal separator is a point whatever the locale.
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end)
        return false;
    out = value;
    return true;
}

// A whole number that a 64-bit integer holds exactly.
bool DoubleToInteger(double d, long long& out)
{
    // 3.0 passes and 3.5 does not; NaN and the infinities are stopped before the truncation test.
    if (!std::isfinite(d) || d != std::trunc(d))
        return false;
    // The limits are -2^63, included, and 2^63, excluded. The largest 64-bit integer has no exact
    // double, so the upper test uses the next power of two. Casting a value outside this range
    // would be undefined behaviour.
    if (d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        return false;
    out = static_cast<long long>(d);
    return true;
}

bool SameDouble(double a, double b)
{
    // NaN equals NaN here, so a variant holding one still equals its own copy. Plain == also makes
    // 0.0 and -0.0 equal.
    return a == b || (std::isnan(a) && std::isnan(b));
}

template <typename Array> bool SameDoubles(const Array& a, const Array& b)
{
    // The length is taken from a alone, so b must be at least as long; operator== passes two
    // values of the same type.
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameDouble(a[i], b[i]))
            return false;
    return true;
}

} // namespace

CVariant CVariant::FromLong(LONG v)
{
    CVariant r;
    r.m_type = Type::Long;
    // Widened to the alternative that AsInteger and operator== fetch for this tag. Storing any
    // other type would make their std::get throw.
    r.m_value = static_cast<long long>(v);
    return r;
}

CVariant CVariant::FromULong(ULONG v)
{
    CVariant r;
    r.m_type = Type::ULong;
    r.m_value = static_cast<long long>(v);
    return r;
}

CVariant CVariant::FromScale(const ScaleValue& v)
{
    CVariant r;
    r.m_type = Type::Scale;
    r.m_value = v;
    return r;
}

CVariant CVariant::FromMatrix(const MatrixValue& v)
{
    CVariant r;
    r.m_type = Type::Matrix;
    r.m_value = v;
    return r;
}

// The value as a whole number, from any integer kind, a whole double or a
// string that spells one.
static bool AsInteger(CVariant::Type type, const auto& value, long long& out)
{
    // Comes before the IsIntegerKind test, which is true for Bool as well and would lead to
    // fetching a long long that is not there.
    if (type == CVariant::Type::Bool) {
        out = std::get<bool>(value) ? 1 : 0;
        return true;
    }
    if (IsIntegerKind(type)) {
        out = std::get<long long>(value);
        return true;
    }
    if (type == CVariant::Type::Double)
        return DoubleToInteger(std::get<double>(value), out);
    if (type == CVariant::Type::String)
        return ParseInteger(std::get<CString>(value), out);
    return false;
}

bool CVariant::ToBool(bool& out) const
{
    long long v = 0;
    // Only 0 and 1 convert, so the number 2 and the text "true" are refused, while 1.0 and "1"
    // give true.
    if (!AsInteger(m_type, m_value, v) || (v != 0 && v != 1))
        return false;
    out = v == 1;
    return true;
}

bool CVariant::ToByte(BYTE& out) const
{
    long long v = 0;
    // Checked at 64 bits before the cast: 255 passes, while 256 and -1 fail instead of wrapping
    // round.
    if (!AsInteger(m_type, m_value, v) || v < 0 || v > std::numeric_limits<BYTE>::max())
        return false;
    out = static_cast<BYTE>(v);
    return true;
}

bool CVariant::ToInt(int& out) const
{
    long long v = 0;
    if (!AsInteger(m_type, m_value, v) || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(v);
    return true;
}

bool CVariant::ToLong(LONG& out) const
{
    long long v = 0;
    if (!AsInteger(m_type, m_value, v) || v < std::numeric_limits<LONG>::min() ||
        v > std::numeric_limits<LONG>::max())
        return false;
    out = static_cast<LONG>(v);
    return true;
}

bool CVariant::ToULong(ULONG& out) const
{
    long long v = 0;
    if (!AsInteger(m_type, m_value, v) || v < 0 || v > std::numeric_limits<ULONG>::max())
        return false;
    out = static_cast<ULONG>(v);
    return true;
}

bool CVariant::ToDouble(double& out) const
{
    if (m_type == Type::Double) {
        out = std::get<double>(m_value);
        return true;
    }
    // Text is parsed as a double directly, since going through AsInteger would refuse "2.5".
    if (m_type == Type::String)
        return ParseDouble(std::get<CString>(m_value), out);
    long long v = 0;
    if (!IsIntegerKind(m_type) || !AsInteger(m_type, m_value, v))
        return false;
    // Whole numbers beyond 2^53 may be rounded to the nearest double here.
    out = static_cast<double>(v);
    return true;
}

bool CVariant::ToString(CString& out) const
{
    if (m_type == Type::String) {
        out = std::get<CString>(m_value);
        return true;
    }
    char buffer[64];
    std::to_chars_result r{};
    if (m_type == Type::Double) {
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // double: 0.1 gives "0.1" and 2.0 gives "2", which ParseInteger accepts too.
        r = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(m_value));
    } else if (IsIntegerKind(m_type)) {
        long long v = 0;
        // The result can be ignored because AsInteger succeeds for every integer kind. A Bool
        // comes out as "1" or "0".
        AsInteger(m_type, m_value, v);
        r = std::to_chars(buffer, buffer + sizeof buffer, v);
    } else {
        return false;
    }
    if (r.ec != std::errc())
        return false;
    // to_chars adds no terminator, so the length comes from the end pointer. Its output is plain
    // ASCII, which Latin-1 decodes unchanged.
    out = CString(QString::fromLatin1(buffer, static_cast<qsizetype>(r.ptr - buffer)));
    return true;
}

bool CVariant::ToRect(RECT& out) const
{
    // Rectangles, like sizes, points, scales and matrices, have no conversions; the stored type
    // must match exactly.
    if (m_type != Type::Rect)
        return false;
    out = std::get<CRect>(m_value);
    return true;
}

bool CVariant::ToSize(SIZE& out) const
{
    if (m_type != Type::Size)
        return false;
    out = std::get<CSize>(m_value);
    return true;
}

bool CVariant::ToPoint(POINT& out) const
{
    if (m_type != Type::Point)
        return false;
    out = std::get<CPoint>(m_value);
    return true;
}

bool CVariant::ToScale(ScaleValue& out) const
{
    if (m_type != Type::Scale)
        return false;
    out = std::get<ScaleValue>(m_value);
    return true;
}

bool CVariant::ToMatrix(MatrixValue& out) const
{
    if (m_type != Type::Matrix)
        return false;
    out = std::get<MatrixValue>(m_value);
    return true;
}

bool CVariant::ConvertTo(Type type, CVariant& out) const
{
    // Each scalar case converts into a local and assigns out last, so a failure leaves out as it
    // was. Text "42" becomes a Long of 42, while an Int of 300 cannot become a Byte.
    switch (type) {
    case Type::Empty:
        if (m_type != Type::Empty)
            return false;
        out = CVariant();
        return true;
    case Type::Bool: {
        bool v = false;
        if (!ToBool(v))
            return false;
        out = CVariant(v);
        return true;
    }
    case Type::Byte: {
        BYTE v = 0;
        if (!ToByte(v))
            return false;
        out = CVariant(v);
        return true;
    }
    case Type::Int: {
        int v = 0;
        if (!ToInt(v))
            return false;
        out = CVariant(v);
        return true;
    }
    case Type::Long: {
        LONG v = 0;
        if (!ToLong(v))
            return false;
        out = FromLong(v);
        return true;
    }
    case Type::ULong: {
        ULONG v = 0;
        if (!ToULong(v))
            return false;
        out = FromULong(v);
        return true;
    }
    case Type::Double: {
        double v = 0;
        if (!ToDouble(v))
            return false;
        out = CVariant(v);
        return true;
    }
    case Type::String: {
        CString v;
        if (!ToString(v))
            return false;
        out = CVariant(v);
        return true;
    }
    case Type::Rect:
    case Type::Size:
    case Type::Point:
    case Type::Scale:
    case Type::Matrix:
        if (m_type != type)
            return false;
        out = *this;
        return true;
    }
    // Reached for a type value that no case lists; a new type needs its own case here and in
    // operator==.
    return false;
}

bool CVariant::operator==(const CVariant& other) const
{
    // No conversion takes place, so an Int of 1 and a Long of 1 differ although they are stored
    // alike. Past this test both sides hold the same alternative, which the std::get calls below
    // depend on.
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case Type::Empty:
        return true;
    case Type::Bool:
        return std::get<bool>(m_value) == std::get<bool>(other.m_value);
    case Type::Byte:
    case Type::Int:
    case Type::Long:
    case Type::ULong:
        return std::get<long long>(m_value) == std::get<long long>(other.m_value);
    case Type::Double:
        return SameDouble(std::get<double>(m_value), std::get<double>(other.m_value));
    case Type::String:
        return std::get<CString>(m_value) == std::get<CString>(other.m_value);
    case Type::Rect: {
        const CRect& a = std::get<CRect>(m_value);
        const CRect& b = std::get<CRect>(other.m_value);
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    case Type::Size:
        return std::get<CSize>(m_value) == std::get<CSize>(other.m_value);
    case Type::Point:
        return std::get<CPoint>(m_value) == std::get<CPoint>(other.m_value);
    case Type::Scale:
        return SameDoubles(std::get<ScaleValue>(m_value), std::get<ScaleValue>(other.m_value));
    case Type::Matrix:
        return SameDoubles(std::get<MatrixValue>(m_value), std::get<MatrixValue>(other.m_value));
    }
    return false;
}

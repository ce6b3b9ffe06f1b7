#pragma once

#include <array>
#include <variant>

#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

// A typed value of the property tree. The 2-D transforms are carried as
// their numbers (a scale as two factors, a general transform as its six
// matrix entries); platform/geom converts them to and from its classes.
class CVariant
{
public:
    enum class Type { Empty, Bool, Byte, Int, Long, ULong, Double, String, Rect, Size, Point, Scale, Matrix };
    using ScaleValue = std::array<double, 2>;   // x factor, y factor
    using MatrixValue = std::array<double, 6>;  // m11, m12, m21, m22, dx, dy

    CVariant() = default;
    CVariant(bool v) : m_type(Type::Bool), m_value(v) {}
    CVariant(BYTE v) : m_type(Type::Byte), m_value(static_cast<long long>(v)) {}
    CVariant(int v) : m_type(Type::Int), m_value(static_cast<long long>(v)) {}
    static CVariant FromLong(LONG v);
    static CVariant FromULong(ULONG v);
    CVariant(double v) : m_type(Type::Double), m_value(v) {}
    CVariant(const CString& v) : m_type(Type::String), m_value(v) {}
    CVariant(const char16_t* v) : m_type(Type::String), m_value(CString(v)) {}
    CVariant(const RECT& v) : m_type(Type::Rect), m_value(CRect(v)) {}
    CVariant(const SIZE& v) : m_type(Type::Size), m_value(CSize(v)) {}
    CVariant(const POINT& v) : m_type(Type::Point), m_value(CPoint(v)) {}
    static CVariant FromScale(const ScaleValue& v);
    static CVariant FromMatrix(const MatrixValue& v);

    Type GetType() const { return m_type; }
    bool IsEmpty() const { return m_type == Type::Empty; }

    // Conversions answer false and leave the output untouched when the value
    // cannot be read as the asked type. Integer types convert among each
    // other when the value fits; a string converts to a number only when it
    // is one (written without the user's locale).
    //
    // The full rules:
    // - Bool, Byte, Int, Long, ULong are the integer kinds; a bool counts as
    //   0 or 1, and converts back to bool only from 0 or 1.
    // - An integer converts to Double always (every 32-bit value is exact);
    //   a Double converts to an integer kind only when it is a whole number
    //   in range (never rounded or cut).
    // - A String converts to an integer kind when it is a whole decimal
    //   number in range ("-12"; no spaces, no sign '+', no grouping), to
    //   Double when it is a C-locale number ("2.5", "1e-3", "inf", "nan"),
    //   to bool like the integer it spells ("0" or "1").
    // - ToString writes a number in the C locale (a double in its shortest
    //   form that reads back the same bits, a bool as "0" or "1").
    // - Rect, Size, Point, Scale and Matrix convert only from their own kind.
    // - Empty converts to nothing.
    bool ToBool(bool& out) const;
    bool ToByte(BYTE& out) const;
    bool ToInt(int& out) const;
    bool ToLong(LONG& out) const;
    bool ToULong(ULONG& out) const;
    bool ToDouble(double& out) const;
    bool ToString(CString& out) const;
    bool ToRect(RECT& out) const;
    bool ToSize(SIZE& out) const;
    bool ToPoint(POINT& out) const;
    bool ToScale(ScaleValue& out) const;
    bool ToMatrix(MatrixValue& out) const;

    // The value converted to the given kind, by the rules above; false, and
    // the output untouched, when it does not convert. Empty converts only to
    // Empty.
    bool ConvertTo(Type type, CVariant& out) const;

    // Same kind and same value; two NaN doubles are equal, so that a value
    // compares equal to itself.
    bool operator==(const CVariant& other) const;

private:
    Type m_type = Type::Empty;
    std::variant<std::monostate, bool, long long, double, CString, CRect, CSize, CPoint, ScaleValue, MatrixValue> m_value;
};

#pragma once

// Checked printf-style formatting behind CString::Format.
// FIRST CUT CONTRACT (to be completed): FormatString checks a literal format
// against the argument types at compile time; FormatChecked checks a runtime
// format and throws CFormatException on a mismatch.

#include <QString>

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

class CString;

// One formatting argument with its type erased to what a directive can take.
class FormatArg
{
public:
    enum class Kind { Signed, Unsigned, Floating, String, Pointer };

    template <typename T>
        requires(std::is_integral_v<T> && std::is_signed_v<T>)
    FormatArg(const T& v) : m_kind(Kind::Signed), m_signed(v) {}
    template <typename T>
        requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, char16_t>)
    FormatArg(const T& v) : m_kind(Kind::Unsigned), m_unsigned(v) {}
    FormatArg(char16_t v) : m_kind(Kind::Unsigned), m_unsigned(v) {}
    template <typename T>
        requires std::is_floating_point_v<T>
    FormatArg(const T& v) : m_kind(Kind::Floating), m_double(v) {}
    FormatArg(const CString& v);
    FormatArg(const QString& v) : m_kind(Kind::String), m_string(&v) {}
    FormatArg(const char16_t* v);
    FormatArg(const void* v) : m_kind(Kind::Pointer), m_pointer(v) {}

    Kind GetKind() const { return m_kind; }
    long long Signed() const { return m_signed; }
    unsigned long long Unsigned() const { return m_unsigned; }
    double Floating() const { return m_double; }
    QString String() const;
    const void* Pointer() const { return m_pointer; }

private:
    Kind m_kind;
    long long m_signed = 0;
    unsigned long long m_unsigned = 0;
    double m_double = 0;
    const QString* m_string = nullptr;
    const char16_t* m_chars = nullptr;
    const void* m_pointer = nullptr;
};

// Formats without the user's locale; throws CFormatException when a directive
// does not match its argument or the argument count differs.
QString FormatChecked(const char16_t* format, std::initializer_list<FormatArg> args);

template <typename... Args>
class FormatString
{
public:
    template <std::size_t N>
    consteval FormatString(const char16_t (&text)[N]) : m_text(text)
    {
        // TODO(mfc helper): parse the directives here and fail compilation on a mismatch.
    }
    const char16_t* Text() const { return m_text; }

private:
    const char16_t* m_text;
};

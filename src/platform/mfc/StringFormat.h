#pragma once

// Checked printf-style formatting: CString::Format and AppendFormat, kept out
// of CString.h because few units format. FormatString checks a literal format
// against the argument types at compile time (a mismatch does not compile);
// FormatChecked checks a format held in a string at run time and throws
// CFormatException. Numbers never follow the user's locale.

#include <QString>

#include "platform/mfc/CString.h"

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

// One formatting argument with its type erased to what a directive can take.
class FormatArg
{
public:
    enum class Kind { Signed, Unsigned, Floating, String, Pointer };

    template <typename T>
        requires(std::is_integral_v<T> && std::is_signed_v<T>)
    FormatArg(const T& v) : m_kind(Kind::Signed), m_signed(v), m_size(sizeof(T))
    {
    }
    template <typename T>
        requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, char16_t>)
    FormatArg(const T& v) : m_kind(Kind::Unsigned), m_unsigned(v), m_size(sizeof(T))
    {
    }
    FormatArg(char16_t v) : m_kind(Kind::Unsigned), m_unsigned(v), m_size(sizeof(char16_t)) {}
    // An enumeration formats as its underlying integer.
    template <typename T>
        requires std::is_enum_v<T>
    FormatArg(const T& v) : FormatArg(static_cast<std::underlying_type_t<T>>(v))
    {
    }
    template <typename T>
        requires std::is_floating_point_v<T>
    FormatArg(const T& v) : m_kind(Kind::Floating), m_double(static_cast<double>(v))
    {
    }
    FormatArg(const CString& v);
    FormatArg(const QString& v) : m_kind(Kind::String), m_string(&v) {}
    FormatArg(const char16_t* v);
    // Narrow text (UTF-8), taken only by %hs and %S.
    FormatArg(const char* v) : m_kind(Kind::String), m_narrow(v ? v : "(null)"), m_isNarrow(true) {}
    FormatArg(const void* v) : m_kind(Kind::Pointer), m_pointer(v) {}

    Kind GetKind() const { return m_kind; }
    long long Signed() const { return m_signed; }
    unsigned long long Unsigned() const { return m_unsigned; }
    double Floating() const { return m_double; }
    QString String() const;
    const void* Pointer() const { return m_pointer; }
    // Size in bytes of the integer argument as passed.
    int IntegerSize() const { return m_size; }
    bool IsNarrow() const { return m_isNarrow; }

private:
    Kind m_kind;
    long long m_signed = 0;
    unsigned long long m_unsigned = 0;
    double m_double = 0;
    const QString* m_string = nullptr;
    const char16_t* m_chars = nullptr;
    const char* m_narrow = nullptr;
    const void* m_pointer = nullptr;
    int m_size = 0;
    bool m_isNarrow = false;
};

// Formats without the user's locale; throws CFormatException when a directive
// does not match its argument or the argument count differs.
QString FormatChecked(const char16_t* format, std::initializer_list<FormatArg> args);

namespace FormatDetail
{

// What a directive can take, and what an argument type is.
enum class ArgClass { Integer, Floating, WideString, NarrowString, Pointer, Unsupported };

enum class Length { None, hh, h, l, ll, L };

struct Directive
{
    char16_t conversion = 0;     // 0 when the text at the position is no valid directive
    bool left = false;
    bool plus = false;
    bool space = false;
    bool alternate = false;
    bool zero = false;
    bool widthStar = false;
    bool precisionStar = false;
    int width = 0;
    int precision = -1;          // -1 when none was given
    Length length = Length::None;
    std::size_t end = 0;         // index just past the directive
};

// Widths and precisions above this are refused: they can only be mistakes,
// and would make huge strings.
constexpr int MaxWidth = 1000000;

// Parses the directive that starts with the '%' at text[pos]; text holds n
// code units. "%%" gives conversion '%'.
constexpr Directive Parse(const char16_t* text, std::size_t pos, std::size_t n)
{
    Directive d;
    std::size_t i = pos + 1;
    auto at = [&](std::size_t k) -> char16_t { return k < n ? text[k] : char16_t(0); };
    if (at(i) == u'%') {
        d.conversion = u'%';
        d.end = i + 1;
        return d;
    }
    for (;; ++i) {
        const char16_t c = at(i);
        if (c == u'-')
            d.left = true;
        else if (c == u'+')
            d.plus = true;
        else if (c == u' ')
            d.space = true;
        else if (c == u'#')
            d.alternate = true;
        else if (c == u'0')
            d.zero = true;
        else
            break;
    }
    if (at(i) == u'*') {
        d.widthStar = true;
        ++i;
    } else {
        while (at(i) >= u'0' && at(i) <= u'9') {
            d.width = d.width * 10 + (at(i) - u'0');
            if (d.width > MaxWidth)
                return Directive{};
            ++i;
        }
    }
    if (at(i) == u'.') {
        ++i;
        if (at(i) == u'*') {
            d.precisionStar = true;
            ++i;
        } else {
            d.precision = 0;
            while (at(i) >= u'0' && at(i) <= u'9') {
                d.precision = d.precision * 10 + (at(i) - u'0');
                if (d.precision > MaxWidth)
                    return Directive{};
                ++i;
            }
        }
    }
    if (at(i) == u'h') {
        ++i;
        d.length = Length::h;
        if (at(i) == u'h') {
            ++i;
            d.length = Length::hh;
        }
    } else if (at(i) == u'l') {
        ++i;
        d.length = Length::l;
        if (at(i) == u'l') {
            ++i;
            d.length = Length::ll;
        }
    } else if (at(i) == u'I' && at(i + 1) == u'6' && at(i + 2) == u'4') {
        i += 3;
        d.length = Length::ll;
    } else if (at(i) == u'L') {
        ++i;
        d.length = Length::L;
    }
    const char16_t c = at(i);
    bool lengthOk = false;
    switch (c) {
    case u'd':
    case u'i':
    case u'u':
    case u'x':
    case u'X':
    case u'o':
        lengthOk = d.length != Length::L;
        break;
    case u'c':
    case u's':
    case u'S':
        lengthOk = d.length == Length::None || d.length == Length::h || d.length == Length::l;
        break;
    case u'f':
    case u'F':
    case u'e':
    case u'E':
    case u'g':
    case u'G':
        lengthOk = d.length == Length::None || d.length == Length::l || d.length == Length::L;
        break;
    case u'p':
        lengthOk = d.length == Length::None;
        break;
    default:
        break;
    }
    if (!lengthOk)
        return Directive{};
    d.conversion = c;
    d.end = i + 1;
    return d;
}

// True when an argument of the class fits the directive.
constexpr bool Accepts(const Directive& d, ArgClass arg)
{
    switch (d.conversion) {
    case u'd':
    case u'i':
    case u'u':
    case u'x':
    case u'X':
    case u'o':
    case u'c':
        return arg == ArgClass::Integer;
    case u's':
        if (d.length == Length::h)
            return arg == ArgClass::WideString || arg == ArgClass::NarrowString;
        return arg == ArgClass::WideString;
    case u'S':
        return arg == ArgClass::WideString || arg == ArgClass::NarrowString;
    case u'f':
    case u'F':
    case u'e':
    case u'E':
    case u'g':
    case u'G':
        return arg == ArgClass::Floating;
    case u'p':
        return arg == ArgClass::Pointer;
    default:
        return false;
    }
}

// The class of an argument type, as FormatArg takes it.
template <typename T>
consteval ArgClass ClassOf()
{
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, CString> || std::is_same_v<D, QString> ||
                  std::is_same_v<D, const char16_t*> || std::is_same_v<D, char16_t*>)
        return ArgClass::WideString;
    else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)
        return ArgClass::NarrowString;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return ArgClass::Integer;
    else if constexpr (std::is_floating_point_v<D>)
        return ArgClass::Floating;
    else if constexpr (std::is_pointer_v<D>)
        return ArgClass::Pointer;
    else
        return ArgClass::Unsupported;
}

// Not constexpr on purpose: reaching one of these while a literal format is
// checked stops the compilation, and the name says why.
void FormatDirectiveIsInvalid();
void FormatArgumentDoesNotMatchDirective();
void FormatHasTooFewArguments();
void FormatHasTooManyArguments();

template <std::size_t N>
consteval void Check(const char16_t* text, const ArgClass (&args)[N], std::size_t argCount,
                     std::size_t length)
{
    std::size_t next = 0;
    for (std::size_t i = 0; i < length && text[i] != 0;) {
        if (text[i] != u'%') {
            ++i;
            continue;
        }
        const Directive d = Parse(text, i, length);
        if (d.conversion == 0)
            FormatDirectiveIsInvalid();
        i = d.end;
        if (d.conversion == u'%')
            continue;
        for (int star = 0; star < int(d.widthStar) + int(d.precisionStar); ++star) {
            if (next >= argCount)
                FormatHasTooFewArguments();
            if (args[next++] != ArgClass::Integer)
                FormatArgumentDoesNotMatchDirective();
        }
        if (next >= argCount)
            FormatHasTooFewArguments();
        if (!Accepts(d, args[next++]))
            FormatArgumentDoesNotMatchDirective();
    }
    if (next != argCount)
        FormatHasTooManyArguments();
}

} // namespace FormatDetail

template <typename... Args>
class FormatString
{
public:
    template <std::size_t N>
    consteval FormatString(const char16_t (&text)[N]) : m_text(text)
    {
        // One extra slot keeps the array non-empty when there are no arguments.
        constexpr FormatDetail::ArgClass classes[] = {FormatDetail::ClassOf<Args>()...,
                                                      FormatDetail::ArgClass::Unsupported};
        FormatDetail::Check(text, classes, sizeof...(Args), N);
    }
    const char16_t* Text() const { return m_text; }

private:
    const char16_t* m_text;
};

template <typename S>
struct CStringFormatDefined
{
    static constexpr bool value = true;
};

template <typename... Args>
void CString::Format(FormatString<std::type_identity_t<Args>...> format, const Args&... args)
{
    m_s = FormatChecked(format.Text(), {FormatArg(args)...});
}

template <typename S, typename... Args>
    requires std::same_as<S, CString> && CStringFormatDefined<S>::value
void CString::Format(const S& format, const Args&... args)
{
    m_s = FormatChecked(format.GetString(), {FormatArg(args)...});
}

template <typename... Args>
void CString::AppendFormat(FormatString<std::type_identity_t<Args>...> format, const Args&... args)
{
    m_s += FormatChecked(format.Text(), {FormatArg(args)...});
}

template <typename S, typename... Args>
    requires std::same_as<S, CString> && CStringFormatDefined<S>::value
void CString::AppendFormat(const S& format, const Args&... args)
{
    m_s += FormatChecked(format.GetString(), {FormatArg(args)...});
}

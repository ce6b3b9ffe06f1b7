#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstddef>
#include <type_traits>

template <typename... Args>
class FormatString;
// Complete only where platform/mfc/StringFormat.h is included: a format held
// in a string then fails to compile without the definitions, instead of
// linking only where another unit happened to instantiate the same call.
template <typename S>
struct CStringFormatDefined;

// The wide string of the platform interfaces: UTF-16 code units in a QString.
// Literals are written u"..."; wchar_t (32-bit here) is never used.
class CString
{
public:
    CString() = default;
    CString(const char16_t* text) : m_s(text ? QString::fromUtf16(text) : QString()) {}
    CString(const char16_t* text, int length) : m_s(QString::fromUtf16(text, length)) {}
    CString(char16_t ch, int repeat = 1) : m_s(repeat, QChar(ch)) {}
    CString(const QString& text) : m_s(text) {}
    CString(QString&& text) : m_s(std::move(text)) {}
    // Narrow text is taken as UTF-8 (class names, keys written in code).
    static CString FromUtf8(const char* text) { return CString(QString::fromUtf8(text)); }
    static CString FromUtf8(const QByteArray& text) { return CString(QString::fromUtf8(text)); }

    const QString& ToQString() const { return m_s; }
    QByteArray ToUtf8() const { return m_s.toUtf8(); }
    const char16_t* GetString() const { return reinterpret_cast<const char16_t*>(m_s.utf16()); }
    operator const char16_t*() const { return GetString(); }

    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.isEmpty(); }
    void Empty() { m_s.clear(); }
    // An index outside the string throws CInvalidArgException.
    char16_t GetAt(int index) const;
    void SetAt(int index, char16_t ch);
    char16_t operator[](int index) const { return GetAt(index); }

    CString& operator=(const char16_t* text) { m_s = text ? QString::fromUtf16(text) : QString(); return *this; }
    CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
    CString& operator+=(const char16_t* s) { m_s += QString::fromUtf16(s); return *this; }
    CString& operator+=(char16_t ch) { m_s += QChar(ch); return *this; }
    void Append(const CString& s) { m_s += s.m_s; }
    void AppendChar(char16_t ch) { m_s += QChar(ch); }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const char16_t* b) { return CString(a.m_s + QString::fromUtf16(b)); }
    friend CString operator+(const char16_t* a, const CString& b) { return CString(QString::fromUtf16(a) + b.m_s); }
    friend CString operator+(const CString& a, char16_t b) { return CString(a.m_s + QChar(b)); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const char16_t* b) { return a.m_s == QString::fromUtf16(b); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b)
    {
        const int c = a.Compare(b);
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }

    // Ordinal comparisons of the code units; CompareNoCase folds case first.
    int Compare(const CString& other) const;
    int CompareNoCase(const CString& other) const;

    // -1 when not found.
    int Find(char16_t ch, int start = 0) const;
    int Find(const CString& sub, int start = 0) const;
    int ReverseFind(char16_t ch) const;
    int FindOneOf(const CString& chars) const;

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const CString& chars) const;
    CString SpanExcluding(const CString& chars) const;
    // Next token after start (separators skipped); start becomes -1 at the end.
    CString Tokenize(const CString& separators, int& start) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim(char16_t ch);
    CString& TrimLeft(char16_t ch);
    CString& TrimRight(char16_t ch);
    CString& Trim(const CString& chars);
    CString& TrimLeft(const CString& chars);
    CString& TrimRight(const CString& chars);
    // Number of replacements or removals made.
    int Replace(char16_t from, char16_t to);
    int Replace(const CString& from, const CString& to);
    int Remove(char16_t ch);
    // New length; the index is clamped to the string.
    int Insert(int index, char16_t ch);
    int Insert(int index, const CString& s);
    int Delete(int index, int count = 1);
    // A length beyond the string throws CInvalidArgException.
    void Truncate(int length);

    // printf-style formatting of the platform: every directive is checked
    // against its argument, at compile time for a literal format, by
    // CFormatException for a format held in a string. Numbers never follow the
    // user's locale. Defined in platform/mfc/StringFormat.h, which callers
    // include: few units format, and the checking templates are heavy.
    template <typename... Args>
    void Format(FormatString<std::type_identity_t<Args>...> format, const Args&... args);
    template <typename S, typename... Args>
        requires std::same_as<S, CString> && CStringFormatDefined<S>::value
    void Format(const S& format, const Args&... args);
    template <typename... Args>
    void AppendFormat(FormatString<std::type_identity_t<Args>...> format, const Args&... args);
    template <typename S, typename... Args>
        requires std::same_as<S, CString> && CStringFormatDefined<S>::value
    void AppendFormat(const S& format, const Args&... args);

private:
    QString m_s;
};

size_t qHash(const CString& s, size_t seed = 0) noexcept;

template <>
struct std::hash<CString>
{
    size_t operator()(const CString& s) const noexcept { return qHash(s); }
};

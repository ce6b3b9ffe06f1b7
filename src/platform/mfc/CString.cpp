/*
 * Implements the string operations over one QString, m_s, with positions counted in UTF-16 code
 * units. Bad positions are treated in two ways: character access and Truncate throw, while
 * extracting, inserting and deleting clamp them and the searches answer -1. Case, reversing and
 * trimming methods return the string itself, so calls can be chained. Replacing and removing
 * return how many matches they found, inserting and deleting the new length.
 */
#include "platform/mfc/CString.h"

#include <QHash>

#include <algorithm>

#include "platform/mfc/CException.h"

namespace {

// Qt promises only the sign of a comparison, so it is reduced to -1, 0 or 1 for callers that test
// for those values.
int Sign(int c)
{
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool Contains(const QString& set, QChar ch)
{
    return set.contains(ch);
}

} // namespace

char16_t CString::GetAt(int index) const
{
    // An index equal to the length is refused too: there is no terminator to read.
    if (index < 0 || index >= GetLength())
        throw CInvalidArgException(u"string index out of range");
    return m_s.at(index).unicode();
}

void CString::SetAt(int index, char16_t ch)
{
    if (index < 0 || index >= GetLength())
        throw CInvalidArgException(u"string index out of range");
    m_s[index] = QChar(ch);
}

int CString::Compare(const CString& other) const
{
    return Sign(QString::compare(m_s, other.m_s, Qt::CaseSensitive));
}

int CString::CompareNoCase(const CString& other) const
{
    return Sign(QString::compare(m_s, other.m_s, Qt::CaseInsensitive));
}

int CString::Find(char16_t ch, int start) const
{
    // A start equal to the length is allowed, so a search resumed after the last character simply
    // finds nothing.
    if (start < 0 || start > GetLength())
        return -1;
    return static_cast<int>(m_s.indexOf(QChar(ch), start));
}

int CString::Find(const CString& sub, int start) const
{
    if (start < 0 || start > GetLength())
        return -1;
    return static_cast<int>(m_s.indexOf(sub.m_s, start));
}

int CString::ReverseFind(char16_t ch) const
{
    return static_cast<int>(m_s.lastIndexOf(QChar(ch)));
}

int CString::FindOneOf(const CString& chars) const
{
    for (int i = 0; i < GetLength(); ++i)
        if (Contains(chars.m_s, m_s.at(i)))
            return i;
    return -1;
}

CString CString::Left(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_s.left(count));
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_s.right(count));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    const int length = GetLength();
    // first is clamped before count, which is limited by it: on six characters Mid(4, 10) gives
    // the last two, and Mid(-2, 3) the first three.
    first = std::clamp(first, 0, length);
    count = std::clamp(count, 0, length - first);
    return CString(m_s.mid(first, count));
}

CString CString::SpanIncluding(const CString& chars) const
{
    int i = 0;
    while (i < GetLength() && Contains(chars.m_s, m_s.at(i)))
        ++i;
    return Left(i);
}

CString CString::SpanExcluding(const CString& chars) const
{
    int i = 0;
    while (i < GetLength() && !Contains(chars.m_s, m_s.at(i)))
        ++i;
    return Left(i);
}

// Call with start 0 and repeat until start is -1. On ",a,,b" with "," the calls return a (start
// 3), then b (start 5, the length), then an empty string with start -1; runs of separators yield
// no empty tokens.
CString CString::Tokenize(const CString& separators, int& start) const
{
    const int length = GetLength();
    if (start < 0 || start >= length) {
        start = -1;
        return CString();
    }
    if (separators.IsEmpty()) {
        // No separators: the rest is one token.
        CString token = Mid(start);
        start = length;
        return token;
    }
    int begin = start;
    while (begin < length && Contains(separators.m_s, m_s.at(begin)))
        ++begin;
    if (begin >= length) {
        start = -1;
        return CString();
    }
    int end = begin;
    while (end < length && !Contains(separators.m_s, m_s.at(end)))
        ++end;
    start = std::min(end + 1, length);
    return CString(m_s.mid(begin, end - begin));
}

CString& CString::MakeUpper()
{
    m_s = m_s.toUpper();
    return *this;
}

CString& CString::MakeLower()
{
    m_s = m_s.toLower();
    return *this;
}

CString& CString::MakeReverse()
{
    // Surrogate pairs stay in order so that the result is still valid text.
    QString reversed;
    reversed.reserve(m_s.size());
    for (qsizetype i = m_s.size(); i > 0;) {
        // i counts the characters still to copy, so i - 1 is the next one; a pair is taken in one
        // step of two.
        if (i >= 2 && m_s.at(i - 1).isLowSurrogate() && m_s.at(i - 2).isHighSurrogate()) {
            reversed += m_s.at(i - 2);
            reversed += m_s.at(i - 1);
            i -= 2;
        } else {
            reversed += m_s.at(--i);
        }
    }
    m_s = reversed;
    return *this;
}

CString& CString::Trim()
{
    // The right end goes first, which leaves fewer characters to move when the front is removed.
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft()
{
    qsizetype i = 0;
    while (i < m_s.size() && m_s.at(i).isSpace())
        ++i;
    m_s.remove(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    qsizetype i = m_s.size();
    while (i > 0 && m_s.at(i - 1).isSpace())
        --i;
    m_s.truncate(i);
    return *this;
}

CString& CString::Trim(char16_t ch)
{
    return TrimRight(ch).TrimLeft(ch);
}

CString& CString::TrimLeft(char16_t ch)
{
    return TrimLeft(CString(ch));
}

CString& CString::TrimRight(char16_t ch)
{
    return TrimRight(CString(ch));
}

CString& CString::Trim(const CString& chars)
{
    return TrimRight(chars).TrimLeft(chars);
}

CString& CString::TrimLeft(const CString& chars)
{
    qsizetype i = 0;
    while (i < m_s.size() && Contains(chars.m_s, m_s.at(i)))
        ++i;
    m_s.remove(0, i);
    return *this;
}

CString& CString::TrimRight(const CString& chars)
{
    qsizetype i = m_s.size();
    while (i > 0 && Contains(chars.m_s, m_s.at(i - 1)))
        --i;
    m_s.truncate(i);
    return *this;
}

int CString::Replace(char16_t from, char16_t to)
{
    // Matches are counted even when from equals to, though the text then stays untouched.
    const int count = static_cast<int>(m_s.count(QChar(from)));
    if (count > 0 && from != to)
        m_s.replace(QChar(from), QChar(to));
    return count;
}

int CString::Replace(const CString& from, const CString& to)
{
    // An empty pattern would match without moving pos on, so the loop below would not end.
    if (from.IsEmpty())
        return 0;
    int count = 0;
    QString result;
    qsizetype pos = 0;
    // The result is built apart and inserted text is not searched again: replacing aa by a in aaa
    // gives aa, count 1. m_s stays whole until the end, so from or to may be this same string.
    for (;;) {
        const qsizetype hit = m_s.indexOf(from.m_s, pos);
        if (hit < 0)
            break;
        result += QStringView(m_s).mid(pos, hit - pos);
        result += to.m_s;
        pos = hit + from.m_s.size();
        ++count;
    }
    if (count > 0) {
        result += QStringView(m_s).mid(pos);
        m_s = result;
    }
    return count;
}

int CString::Remove(char16_t ch)
{
    const int count = static_cast<int>(m_s.count(QChar(ch)));
    if (count > 0)
        m_s.remove(QChar(ch));
    return count;
}

int CString::Insert(int index, char16_t ch)
{
    m_s.insert(std::clamp(index, 0, GetLength()), QChar(ch));
    return GetLength();
}

int CString::Insert(int index, const CString& s)
{
    m_s.insert(std::clamp(index, 0, GetLength()), s.m_s);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    const int length = GetLength();
    // Only the index moves to 0; count is not shortened, so Delete(-2, 3) removes the first three
    // characters.
    index = std::max(index, 0);
    if (count > 0 && index < length)
        m_s.remove(index, std::min(count, length - index));
    return GetLength();
}

void CString::Truncate(int length)
{
    // This only shortens: a length past the end throws instead of padding.
    if (length < 0 || length > GetLength())
        throw CInvalidArgException(u"truncation length out of range");
    m_s.truncate(length);
}

size_t qHash(const CString& s, size_t seed) noexcept
{
    return qHash(s.ToQString(), seed);
}

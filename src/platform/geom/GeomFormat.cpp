/*
 * Reads and writes the version word, counts, point lists and number lists that geometry classes
 * store, in binary archives and as text properties. The archive readers throw on bad input, while
 * the parsers return false. Each parser fills a local list and hands it over once every token has
 * passed, so a refused text leaves the caller's list as it was. The two Exchange functions pair a
 * formatter with its parser and pass both to Kernel::Props::ExchangeText.
 */
#include "platform/geom/GeomFormat.h"

#include <QStringList>

#include <cstddef>
#include <limits>

#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace GeomFormat {
void WriteVersion(CArchive& ar)
{
    ar << kVersion;
}

void ReadVersion(CArchive& ar)
{
    WORD version = 0;
    ar >> version;
    if (version != kVersion) {
        throw CArchiveException(CArchiveException::badSchema);
    }
}

int ReadCount(CArchive& ar, unsigned minElementSize)
{
    const ULONGLONG count = ar.ReadCount(minElementSize);
    // The lists are indexed with int, so a larger count is refused here instead of turning
    // negative in the cast.
    if (count > static_cast<ULONGLONG>(std::numeric_limits<int>::max())) {
        throw CArchiveException(CArchiveException::badIndex);
    }
    return static_cast<int>(count);
}

namespace {
// Whole decimal numbers only: QString::toLongLong would also take "+5" and
// surrounding blanks.
bool ParseWhole(const QString& token, long long minValue, long long maxValue, long long& out)
{
    if (token.isEmpty()) {
        return false;
    }
    for (int i = 0; i < token.size(); ++i) {
        const QChar c = token[i];
        // An ASCII digit passes at any place, a minus only in front and with something after it:
        // "-5" passes, while "-", "5-" and digits of other scripts do not.
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && c == u'-' && token.size() > 1)) {
            return false;
        }
    }
    bool ok = false;
    const long long v = token.toLongLong(&ok);
    // ok is false when the digits overflow 64 bits; the range test catches what fits there but not
    // the caller's type, such as 3000000000 for a coordinate.
    if (!ok || v < minValue || v > maxValue) {
        return false;
    }
    out = v;
    return true;
}
} // namespace

CString FormatPoints(const CPoint* points, int count)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            text += u' ';
        }
        text += QString::number(points[i].x);
        text += u',';
        text += QString::number(points[i].y);
    }
    return CString(text);
}

bool ParsePoints(const CString& text, std::vector<CPoint>& out)
{
    constexpr long long lo = std::numeric_limits<LONG>::min();
    constexpr long long hi = std::numeric_limits<LONG>::max();
    std::vector<CPoint> points;
    // Runs of blanks leave no empty tokens, so an empty text parses successfully as an empty list.
    const QStringList tokens = text.ToQString().split(u' ', Qt::SkipEmptyParts);
    points.reserve(static_cast<std::size_t>(tokens.size()));
    for (const QString& token : tokens) {
        const qsizetype comma = token.indexOf(u',');
        long long x = 0;
        long long y = 0;
        // A token with two commas fails as well: "1,2,3" leaves "2,3" for y, and a comma is no
        // digit.
        if (comma < 0 || !ParseWhole(token.left(comma), lo, hi, x) ||
            !ParseWhole(token.mid(comma + 1), lo, hi, y)) {
            return false;
        }
        points.emplace_back(static_cast<LONG>(x), static_cast<LONG>(y));
    }
    out = std::move(points);
    return true;
}

CString FormatNumbers(const std::vector<int>& numbers)
{
    QString text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            text += u' ';
        }
        text += QString::number(numbers[i]);
    }
    return CString(text);
}

bool ParseNumbers(const CString& text, long long minValue, long long maxValue, std::vector<int>& out)
{
    std::vector<int> numbers;
    const QStringList tokens = text.ToQString().split(u' ', Qt::SkipEmptyParts);
    numbers.reserve(static_cast<std::size_t>(tokens.size()));
    for (const QString& token : tokens) {
        long long v = 0;
        if (!ParseWhole(token, minValue, maxValue, v)) {
            return false;
        }
        // The caller's bounds have to lie within int for this cast to keep the value.
        numbers.push_back(static_cast<int>(v));
    }
    out = std::move(numbers);
    return true;
}

bool ExchangePoints(PropertyExchange& ex, const CString& key, std::vector<CPoint>& points, bool hasContent)
{
    return Kernel::Props::ExchangeText(
        ex, key, points, hasContent,
        [](const std::vector<CPoint>& p) { return FormatPoints(p.data(), static_cast<int>(p.size())); },
        [](const CString& text, std::vector<CPoint>& out) { return ParsePoints(text, out); });
}

bool ExchangeNumbers(PropertyExchange& ex, const CString& key, std::vector<int>& numbers, bool hasContent,
                     long long minValue, long long maxValue)
{
    return Kernel::Props::ExchangeText(ex, key, numbers, hasContent, &FormatNumbers,
                                       [minValue, maxValue](const CString& text, std::vector<int>& out) {
                                           return ParseNumbers(text, minValue, maxValue, out);
                                       });
}
} // namespace GeomFormat

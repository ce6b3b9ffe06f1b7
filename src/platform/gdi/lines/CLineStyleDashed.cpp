/*
 * Keeps a dash pattern as whole hundredths of the line's width and turns it into pen dashes,
 * property text and archive data. One attribute row carries the pattern through both stored forms,
 * and LineStyleRows does the reading into a clone, so a refused pattern leaves the style as it
 * was. Whether a pattern can be drawn is decided when the paint is built: an odd count can be
 * stored and read back, yet paints as a whole line.
 */
#include "platform/gdi/lines/CLineStyleDashed.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include "platform/gdi/lines/LinePaint.h"
#include "platform/gdi/lines/LineStyleRows.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CLineStyleDashed, CLineStyle, 1)

void CLineStyleDashed::SetSegmentSpacing(const std::vector<int>& segments)
{
    m_Segments.clear();
    for (const int length : segments) {
        // Cutting here keeps the style readable later, since ParseSegments and the archive read
        // refuse a 65th length instead of dropping it. Negative lengths become 0 for the same
        // reason.
        if (int(m_Segments.size()) == kMaxSegments)
            break;
        m_Segments.push_back(std::max(0, length));
    }
}

void CLineStyleDashed::GetLinePaint(LinePaint& paint) const
{
    CLineStyle::GetLinePaint(paint);
    paint.dashes.clear();
    // A pattern of nothing but zeros, or an odd count, would not alternate
    // dash and gap: such a line is drawn whole.
    const bool drawsGaps = std::any_of(m_Segments.begin(), m_Segments.end(), [](int s) { return s > 0; });
    if (!drawsGaps || m_Segments.size() % 2 != 0)
        return;
    // LinePaint counts in line widths, so 250 becomes 2.5; a 0 becomes 0.01, in the place of a gap
    // as well as of a dash.
    for (const int length : m_Segments)
        // A zero-length dash still shows as a dot of the line's width.
        paint.dashes.push_back(std::max(length, 1) / 100.0);
    // Set after the pattern has passed the test above; on the early return the base's pen style
    // stands with an empty dash list.
    paint.style = Qt::CustomDashLine;
}

CString CLineStyleDashed::FormatSegments(const std::vector<int>& segments)
{
    QString text;
    for (const int length : segments) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::number(length);
    }
    return CString(text);
}

// Splits at runs of blanks, commas or semicolons, so "100, 50;200" gives 100, 50 and 200. Text
// without any number succeeds with an empty list, which is what FormatSegments writes for one. The
// output is assigned at the end, so a refused text leaves it untouched.
bool CLineStyleDashed::ParseSegments(const CString& text, std::vector<int>& segments)
{
    std::vector<int> parsed;
    const QStringList parts = text.ToQString().split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
    if (parts.size() > kMaxSegments)
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        // The conversion also fails for a fraction such as 1.5 and for a number too large for an
        // int.
        const int length = part.toInt(&ok);
        if (!ok || length < 0)
            return false;
        parsed.push_back(length);
    }
    segments = std::move(parsed);
    return true;
}

namespace {

// The dash pattern: a text of lengths in the property form, the count and
// the lengths in the archive; a pattern the style cannot take refuses the read.
struct Segments : Attr::PlainValue<std::vector<int>>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, std::vector<int>& value, const std::vector<int>&) const
    {
        CString text = CLineStyleDashed::FormatSegments(value);
        if (!Props::Exchange(ex, key, text))
            return false;
        return !ex.IsLoading() || CLineStyleDashed::ParseSegments(text, value);
    }
    void Serialize(CArchive& ar, std::vector<int>& value) const
    {
        if (ar.IsStoring()) {
            ar << int(value.size());
            for (const int length : value)
                ar << length;
            return;
        }
        int count = 0;
        ar >> count;
        // Tested before the vector is sized, so a count of -1 or 65 throws instead of reserving
        // memory.
        if (count < 0 || count > CLineStyleDashed::kMaxSegments)
            throw CArchiveException(CArchiveException::genericException);
        std::vector<int> segments(std::size_t(count), 0);
        for (int& length : segments) {
            ar >> length;
            if (length < 0)
                throw CArchiveException(CArchiveException::genericException);
        }
        value = std::move(segments);
    }
    // Gives a pattern two lengths longer than the default, varied by the seed: from an empty
    // default, seed 0 gives 100 50 and seed 2 gives 300 50.
    std::vector<int> Other(const std::vector<int>& def, int seed) const
    {
        std::vector<int> other = def;
        other.push_back(100 * (seed + 1));
        other.push_back(50);
        return other;
    }
};

} // namespace

const AttributeTable<CLineStyleDashed>& CLineStyleDashed::GetAttributeTable()
{
    using Self = CLineStyleDashed;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CLineStyleDashed), &CLineStyle::GetAttributeTable(),
                                            Attr::Field(&Self::m_Segments, u"Segments", Segments{},
                                                        std::vector<int>(), Attr::Stored));
    return table;
}

void CLineStyleDashed::Serialize(CArchive& ar)
{
    LineStyleRows::Serialize(ar, *this, &GetAttributeTable());
}

bool CLineStyleDashed::ExchangeProperties(PropertyExchange& ex)
{
    return LineStyleRows::Exchange(ex, *this, &GetAttributeTable());
}

bool CLineStyleDashed::IsEqual(const CLineStyle& other) const
{
    return CLineStyle::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const CLineStyleDashed&>(other));
}

} // namespace VorelGDI

#include "platform/gdi/lines/CLineStyleDashed.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include "platform/gdi/lines/LinePaint.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CLineStyleDashed, CLineStyle, 1)

void CLineStyleDashed::SetSegmentSpacing(const std::vector<int>& segments)
{
    m_Segments.clear();
    for (const int length : segments) {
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
    for (const int length : m_Segments)
        // A zero-length dash still shows as a dot of the line's width.
        paint.dashes.push_back(std::max(length, 1) / 100.0);
    paint.style = Qt::CustomDashLine;
}

void CLineStyleDashed::Serialize(CArchive& ar)
{
    CLineStyle::Serialize(ar);
    if (ar.IsStoring()) {
        ar << int(m_Segments.size());
        for (const int length : m_Segments)
            ar << length;
        return;
    }
    int count = 0;
    ar >> count;
    if (count < 0 || count > kMaxSegments)
        throw CArchiveException(CArchiveException::genericException);
    std::vector<int> segments(std::size_t(count), 0);
    for (int& length : segments) {
        ar >> length;
        if (length < 0)
            throw CArchiveException(CArchiveException::genericException);
    }
    m_Segments = std::move(segments);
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

bool CLineStyleDashed::ParseSegments(const CString& text, std::vector<int>& segments)
{
    std::vector<int> parsed;
    const QStringList parts = text.ToQString().split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
    if (parts.size() > kMaxSegments)
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        const int length = part.toInt(&ok);
        if (!ok || length < 0)
            return false;
        parsed.push_back(length);
    }
    segments = std::move(parsed);
    return true;
}

bool CLineStyleDashed::ExchangeProperties(PropertyExchange& ex)
{
    CString text = FormatSegments(m_Segments);
    if (!Props::ExchangeLevel(
            ex, [&] { return CLineStyle::ExchangeProperties(ex); },
            [&] { return Props::Exchange(ex, u"Segments", text); }))
        return false;
    if (!ex.IsLoading())
        return true;
    std::vector<int> segments;
    if (!ParseSegments(text, segments))
        return false;
    m_Segments = std::move(segments);
    return true;
}

bool CLineStyleDashed::IsEqual(const CLineStyle& other) const
{
    return CLineStyle::IsEqual(other) && m_Segments == static_cast<const CLineStyleDashed&>(other).m_Segments;
}

} // namespace VorelGDI

/*
 * Ties a printer render context to one page of the PDF writer at a time: BeginPage attaches the
 * writer's painter, drawing follows, and EndPage detaches it. Form calls and warnings gather in
 * members that neither of the two resets.
 */
#include "platform/pdf/CPdfRC.h"

#include <QPainter>

#include <algorithm>

#include "platform/pdf/PdfCmykPaintEngine.h"
#include "platform/pdf/PdfFileWriter.h"

namespace VorelGDI {

namespace {
// The writer's painter draws in points: 72 to the inch.
constexpr int kPointsPerInch = 72;
} // namespace

CPdfRC::CPdfRC(ColourOrder order) : CPrinterRC(kPointsPerInch), m_Order(order) {}

bool CPdfRC::BeginPage(PdfFileWriter& writer, const QSizeF& points)
{
    QPainter* painter = writer.BeginPage(points);
    if (!painter || !Attach(*painter))
        return false;
    StartPage();
    return true;
}

void CPdfRC::EndPage()
{
    Detach();
}

void CPdfRC::DrawGlyphRun(QPainter& painter, const QGlyphRun& run)
{
    // The painter decides here, not m_Order: when Of returns null, the base class draws the run.
    if (PdfCmykPaintEngine* engine = PdfCmykPaintEngine::Of(painter))
        engine->DrawGlyphRun(run);
    else
        CPrinterRC::DrawGlyphRun(painter, run);
}

void CPdfRC::OutputWarning(const CString& text)
{
    // Compared by text against the warnings still held, so after ClearWarnings the same one can be
    // recorded again.
    if (std::find(m_Warnings.begin(), m_Warnings.end(), text) == m_Warnings.end())
        m_Warnings.push_back(text);
}

namespace {
QRectF InPoints(const CRect& rect)
{
    constexpr double kUnitsPerPoint = 1000.0;
    // Dividing by a double keeps fractions of a point: 1500 units become 1.5.
    return QRectF(rect.left / kUnitsPerPoint, rect.top / kUnitsPerPoint, rect.Width() / kUnitsPerPoint,
                  rect.Height() / kUnitsPerPoint);
}
} // namespace

int CPdfRC::FormImageTemplate(const CString& path, const CRect& rect)
{
    return m_FormCalls.ImageTemplate(path.ToQString(), InPoints(rect));
}

void CPdfRC::FormField(const CString& kind, const CString& name, const CRect& pageRect, const CString& options)
{
    m_FormCalls.Field(kind.ToQString(), name.ToQString(), InPoints(pageRect), options.ToQString());
}

} // namespace VorelGDI

/*
 * Shows one property of a parent's line style as a label, a value text and, for some ids, a small
 * drawn swatch. The component id selects the property, and the value is read from the parent on
 * each call, so a replaced line style shows at the next query. Without a parent of the right class
 * the text is empty, the row is disabled and the swatch is only a frame.
 */
#include "model/styles/ObStyleAtt_LineStyleComponent.h"

#include <QPainter>
#include <QString>

#include "model/styles/ObStyleAtt_LineStyle.h"
#include "model/styles/ObStyleCellPainting.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ObStyleAtt_LineStyleComponent, ObStyleAtt_Component, VERSIONABLE_SCHEMA | 10)

const AttributeTable<ObStyleAtt_LineStyleComponent>& ObStyleAtt_LineStyleComponent::GetAttributeTable()
{
    static const AttributeTable<ObStyleAtt_LineStyleComponent> table(
        RUNTIME_CLASS(ObStyleAtt_LineStyleComponent), &ObStyleAtt_Component::GetAttributeTable());
    return table;
}

namespace {
constexpr int kSchema = 1;
// The id a component made by its run-time class starts with.
constexpr int kFirstComponentId = 51;
// The width of a value cell's sample line.
constexpr int kSampleWidth = 200;

CString TrueFalse(bool value)
{
    return CString(value ? u"True" : u"False");
}

CString Formatted(const char* format, double value)
{
    return CString(QString::asprintf(format, value));
}
} // namespace

// The starting id, 51, has neither a label nor a value text, so a component made this way shows
// none until it receives another id.
ObStyleAtt_LineStyleComponent::ObStyleAtt_LineStyleComponent() : ObStyleAtt_Component(nullptr, kFirstComponentId)
{
}

void ObStyleAtt_LineStyleComponent::CopyFrom(const ObStyleAtt_LineStyleComponent& other)
{
    CopyId(other);
}

CString ObStyleAtt_LineStyleComponent::GetLabel() const
{
    switch (m_nKindId) {
    case 52: return CString(u"Weight");
    case 53: return CString(u"Behind Fill");
    case 54: return CString(u"Start End");
    case 55: return CString(u"Finish End");
    case 56: return CString(u"Join Style");
    case 57: return CString(u"Scalable");
    case 58: return CString(u"Cap");
    case 59: return CString(u"Angle");
    case 60: return CString(u"Line end scale");
    case 61: return CString(u"Internal line ends");
    case 63: return CString(u"Stroke Alignment");
    default: return CString();
    }
}

CString ObStyleAtt_LineStyleComponent::GetValueText() const
{
    // The cast gives null both for a missing parent and for one of another class, so one test on
    // the line covers these cases.
    const auto* parent = dynamic_cast<const ObStyleAtt_LineStyle*>(m_pParent);
    const VorelGDI::CLineStyle* line = parent ? parent->GetLineStyle() : nullptr;
    if (!line || line->IsNone())
        return CString();
    switch (m_nKindId) {
    // Widths are held in thousandths of a point: 1500 is shown as "1.5pt".
    case 52: return Formatted("%.1fpt", line->GetWidth() / 1000.0);
    case 53: return TrueFalse(line->GetBehindContents() != 0);
    // Only the absence of a line end is put into words. For any other end the text stays empty and
    // the swatch from GetValueRect shows the shape.
    case 54: return line->GetStartLineEnd() == 0 ? CString(u"None") : CString();
    case 55: return line->GetFinishLineEnd() == 0 ? CString(u"None") : CString();
    case 56:
        switch (line->GetCornerType()) {
        case 0: return CString(u"Mitered");
        case 1: return CString(u"Round");
        case 2: return CString(u"Bevelled");
        default: return CString();
        }
    case 57: return TrueFalse(line->GetScaleWithObject() != 0);
    case 58:
        switch (line->GetCap()) {
        case 0: return CString(u"Butt");
        case 1: return CString(u"Projecting");
        case 2: return CString(u"Round");
        default: return CString();
        }
    // The scale is printed as it is held, without a factor: 100 reads "100%".
    case 60: return Formatted("%.0f%%", line->GetLineEndScale());
    case 61: return TrueFalse(line->GetIsInternalEnds());
    case 63:
        // The test for both widths must come first, or a line with width on both sides would be
        // reported as "Inner". With neither above 0 there is no text.
        if (line->GetInnerWidthScalar() > 0 && line->GetOuterWidthScalar() > 0)
            return CString(u"Center");
        if (line->GetInnerWidthScalar() > 0)
            return CString(u"Inner");
        if (line->GetOuterWidthScalar() > 0)
            return CString(u"Outer");
        return CString();
    default: return CString();
    }
}

bool ObStyleAtt_LineStyleComponent::IsEnabled() const
{
    const auto* parent = dynamic_cast<const ObStyleAtt_LineStyle*>(m_pParent);
    // These are the conditions under which GetValueText goes on to look at the id. An enabled row
    // can still have empty text, for instance when its line end is not "None".
    return parent && parent->GetLineStyle() && !parent->GetLineStyle()->IsNone();
}

CRect ObStyleAtt_LineStyleComponent::GetValueRect(QPainter& dc, const CRect& rect) const
{
    using namespace ObStyleCellPainting;
    LineDetail detail = kNoDetail;
    switch (m_nKindId) {
    case 52:
    case 53:
    case 57:
    case 60:
    // These ids are shown by text alone, so they return the full rectangle before anything is
    // painted.
    case 61: return rect;
    case 54: detail = kStartEnd; break;
    case 55: detail = kFinishEnd; break;
    case 56: detail = kJoin; break;
    case 58: detail = kCap; break;
    // Other ids, 63 among them, still get a swatch, drawn with no particular detail.
    default: break;
    }
    const CRect swatch = SwatchAt(rect);
    FrameAround(dc, swatch);
    const auto* parent = dynamic_cast<const ObStyleAtt_LineStyle*>(m_pParent);
    const VorelGDI::CLineStyle* line = parent ? parent->GetLineStyle() : nullptr;
    if (line) {
        // The sample is a new solid line of fixed width that takes over only the shape properties,
        // so a very thick or thin line still fits the swatch in the same way.
        VorelGDI::CLineStyleSolid sample(kSampleWidth);
        sample.SetCorner(line->GetCornerType(), line->GetCornerValue());
        sample.SetCap(line->GetCap());
        sample.SetScaleWithObject(line->GetScaleWithObject());
        // Each line end is set only for its own row, which keeps a start end out of the finish,
        // join and cap swatches.
        if (m_nKindId == 54)
            sample.SetStartLineEnd(line->GetStartLineEnd());
        if (m_nKindId == 55)
            sample.SetFinishLineEnd(line->GetFinishLineEnd());
        const QImage picture = RenderLineSample(sample, detail, QSize(swatch.Width(), swatch.Height()));
        if (!picture.isNull())
            dc.drawImage(QPoint(swatch.left, swatch.top), picture);
    }
    // The frame and the narrowed text area do not depend on a line being there, so rows keep their
    // layout without one.
    return TextRectBeside(rect, swatch);
}

ObStyleAtt* ObStyleAtt_LineStyleComponent::CreateCopy() const
{
    // The copy has no line to read until whoever takes it in sets its parent.
    return new ObStyleAtt_LineStyleComponent(nullptr, m_nKindId);
}

void ObStyleAtt_LineStyleComponent::Serialize(CArchive& ar)
{
    // This component's schema number precedes the base record, and loading relies on the same
    // order.
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    ObStyleAtt_Component::Serialize(ar);
}

// The import's visits: each PDF object of a page becomes a drawable,
// clipped by its groups and gathered with its small neighbours.
#include "import/PdfImporter.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "model/text/frames/Frame.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/pdfimport/PageObjects.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

using VorelPdfImport::CBitmap;
using VorelPdfImport::CColumn;
using VorelPdfImport::CGroup;
using VorelPdfImport::CPath;

namespace {

constexpr double kUnitsPerPoint = 1000.0;
// The widest bar that is taken for a line, in document units.
constexpr double kThinnestBar = 5000.0;
// Floor for pen widths in document units, applied by ToLineStyle, so that a pen of width 0 still
// gets a width of 100.
constexpr int kThinnestLine = 100;

// The off-diagonal terms change places: Qt's m12 is the share of x that goes into y, which
// V2DLtGeneral keeps as M21. FromQTransform makes the same exchange, so a round trip gives the
// transform back.
QTransform ToQTransform(const V2DLtGeneral& t)
{
    return QTransform(t.GetM11(), t.GetM21(), t.GetM12(), t.GetM22(), t.GetDx(), t.GetDy());
}

V2DLtGeneral FromQTransform(const QTransform& t)
{
    return V2DLtGeneral(t.m11(), t.m21(), t.m12(), t.m22(), t.dx(), t.dy());
}

// A length or place in whole units, held to what a drawable can keep: a
// hostile file's coordinates may be anything, none of them finite.
LONG Units(double value)
{
    constexpr double kFarthest = double(1 << 30);
    // The finite test comes first because a NaN passes through clamp unchanged and has no defined
    // rounding. NaN and both infinities become 0, while 1e12 becomes 1073741824.
    return std::isfinite(value) ? LONG(std::lround(std::clamp(value, -kFarthest, kFarthest))) : 0;
}

CPoint Rounded(const QPointF& point)
{
    return CPoint(Units(point.x()), Units(point.y()));
}

// The path's subpaths as curves; filled ones are closed, as PDF fills them.
V2DPolyCurve ToCurves(const QPainterPath& path, bool closeAll)
{
    V2DPolyCurve curves;
    V2DCurve curve;
    QPointF start;
    // Ends the subpath being built. One with fewer than two on-curve points, such as a move with
    // nothing after it, is dropped; an unfilled one is closed only if it came back to its start.
    auto finish = [&](const QPointF& last) {
        if (curve.GetOnCurveCount() > 1) {
            if (closeAll || last == start)
                curve.AddClose();
            curves.AddCurve(curve);
        }
        curve = V2DCurve();
    };
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            // The previous subpath must be finished before start is moved, because finish compares
            // that subpath's last point with its own start.
            finish(last);
            start = last = element;
            curve.StartCurve(Rounded(element));
            break;
        case QPainterPath::LineToElement:
            last = element;
            curve.AddLine(Rounded(element));
            break;
        case QPainterPath::CurveToElement:
            // QPainterPath stores a cubic as three elements: the first control here, then the
            // second control and the end point. All three are taken at once and i skips the other
            // two.
            if (i + 2 < path.elementCount()) {
                const QPointF second = path.elementAt(i + 1), end = path.elementAt(i + 2);
                curve.AddCubic(Rounded(element), Rounded(second), Rounded(end), V2DCurve::Sharp, V2DCurve::Sharp);
                last = end;
                i += 2;
            }
            break;
        default:
            break;
        }
    }
    finish(last);
    return curves;
}

VorelGDI::CRGBColour ToColour(const QColor& colour)
{
    return VorelGDI::CRGBColour(BYTE(colour.red()), BYTE(colour.green()), BYTE(colour.blue()));
}

// Null stands for fully opaque, and a NaN opacity also gives null because the test is written as a
// negation. Otherwise 0 to 1 is spread over 0 to 255, so 0.5 gives 128.
std::unique_ptr<VorelGDI::CFill> ToTransparency(double opacity)
{
    if (!(opacity < 1.0))
        return nullptr;
    return std::make_unique<VorelGDI::CTransparencyFlat>(BYTE(std::lround(std::clamp(opacity, 0.0, 1.0) * 255)));
}

// The scale turns the pen's width into document units. A width of 0.05 at a scale of 1000 comes to
// 50 and is raised to 100; callers whose width is already in units pass 1.0.
std::unique_ptr<VorelGDI::CLineStyle> ToLineStyle(const VorelPdfImport::CPen& pen, double scale)
{
    const int width = std::max(kThinnestLine, int(Units(pen.width * scale)));
    std::unique_ptr<VorelGDI::CLineStyle> style;
    style = std::make_unique<VorelGDI::CLineStyleSolid>(width);
    style->SetCap(pen.cap == Qt::SquareCap ? 1 : pen.cap == Qt::RoundCap ? 2 : 0);
    return style;
}

// Paints the drawable as the PDF object is painted.
void ApplyPaints(DrawObject& object, const VorelPdfImport::CPaint& brush, const VorelPdfImport::CPen& pen,
                 double scale)
{
    if (brush.on) {
        const VorelGDI::CFillSolid fill(ToColour(brush.colour));
        object.SetBrushFill(&fill);
        const std::unique_ptr<VorelGDI::CFill> transparency = ToTransparency(brush.opacity);
        object.SetBrushTransparency(transparency.get());
    } else {
        object.SetBrushFill(nullptr);
    }
    if (pen.on) {
        const std::unique_ptr<VorelGDI::CLineStyle> style = ToLineStyle(pen, scale);
        object.SetLineStyle(style.get());
        const VorelGDI::CFillSolid fill(ToColour(pen.colour));
        object.SetPenFill(&fill);
        const std::unique_ptr<VorelGDI::CFill> transparency = ToTransparency(pen.opacity);
        object.SetPenTransparency(transparency.get());
    } else {
        // Both are cleared explicitly, so that no outline the drawable may have started with
        // remains on an object the PDF does not stroke.
        object.SetPenFill(nullptr);
        object.SetLineStyle(nullptr);
    }
}

// The curves as a path: a cubic's two controls, then its end.
QPainterPath ToPainterPath(const V2DPolyCurve& curves)
{
    QPainterPath path;
    for (int c = 0; c < curves.GetCount(); ++c) {
        const V2DCurve& curve = curves.GetCurve(c);
        for (int i = 0; i < curve.GetPointCount(); ++i) {
            const CPoint& point = curve.GetPoint(i);
            // Only the low kind bits tell a first control from an on-curve point, so the other
            // bits of the type are masked off before comparing.
            const bool control = (curve.GetType(i) & V2DCurve::KindMask) == V2DCurve::FirstControl;
            if (i == 0)
                path.moveTo(point.x, point.y);
            else if (control && i + 2 < curve.GetPointCount()) {
                const CPoint& second = curve.GetPoint(i + 1);
                const CPoint& end = curve.GetPoint(i + 2);
                path.cubicTo(point.x, point.y, second.x, second.y, end.x, end.y);
                i += 2;
            } else {
                path.lineTo(point.x, point.y);
            }
        }
        // Each curve is closed here even if it was open, since the result serves as a clip outline
        // and must enclose an area.
        path.closeSubpath();
    }
    return path;
}

// The box in the parent's coordinates.
CRect ParentBox(DrawObject& object)
{
    RECT box = object.GetBBox(true);
    object.GetLocalTransform().ApplyTo(box);
    // A transform that turns or mirrors the object can exchange the edges of the box; the size and
    // distance tests on the result need left before right and top before bottom.
    return VCRect(box).Normalized();
}

QRectF ToRectF(const CRect& rect)
{
    return QRectF(rect.left, rect.top, rect.Width(), rect.Height());
}

// Tests that each point of the flattened outline sits on a corner of the bounding box. In a box
// from 0,0 to 10,10 a point at 5,0 lies on the top edge but on neither side, so the answer is
// false. An empty path is not upright.
bool IsUpright(const QPainterPath& path)
{
    if (path.isEmpty())
        return false;
    const QRectF box = path.boundingRect();
    for (const QPointF& point : path.toFillPolygon()) {
        const bool onX = std::abs(point.x() - box.left()) < 1e-6 || std::abs(point.x() - box.right()) < 1e-6;
        const bool onY = std::abs(point.y() - box.top()) < 1e-6 || std::abs(point.y() - box.bottom()) < 1e-6;
        if (!onX || !onY)
            return false;
    }
    return true;
}

// Two outlines intersected; empty when nothing is left.
QPainterPath Intersect(const QPainterPath& first, const QPainterPath& second)
{
    const QRectF a = first.boundingRect(), b = second.boundingRect();
    // QRectF counts boxes that only touch, or that have no width or height, as not intersecting.
    // ApplyClip therefore widens an object's box before it comes here.
    if (!a.intersects(b))
        return QPainterPath();
    const bool firstRect = IsUpright(first), secondRect = IsUpright(second);
    // When one outline is a rectangle around the other's whole box it cuts nothing, so the inner
    // outline is returned untouched and the costly path intersection is avoided.
    if (secondRect && b.contains(a))
        return first;
    if (firstRect && a.contains(b))
        return second;
    QPainterPath result;
    // Two rectangles need only arithmetic: 0 to 100 and 50 to 200 leave 50 to 100 on that axis,
    // and the result stays an exact rectangle for later IsUpright tests.
    if (firstRect && secondRect) {
        result.addRect(a.intersected(b));
        return result;
    }
    result = first.intersected(second);
    // A remainder without area counts as nothing left, so callers need only test for an empty
    // path.
    return result.boundingRect().isEmpty() ? QPainterPath() : result.simplified();
}

Kernel::CPtr<const Story::CGlyphAtts> RunAtts(const VorelPdfImport::CTextRun& run)
{
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphString::FontName, PdfImporter::GetFaceName(run.family));
    // The size is held between 1 and 4000 points. A size of 0, or one that is not finite and so
    // became 0 in Units, ends up as 1000 units, one point.
    glyphs.Add(Story::GlyphInt::Size, std::clamp(int(Units(run.size * kUnitsPerPoint)), 1000, 4000000));
    glyphs.Add(Story::GlyphBool::Bold, run.bold);
    glyphs.Add(Story::GlyphBool::Italic, run.italic);
    // Bit 2 of the flags means the glyphs are filled with the brush and bit 1 that they are
    // outlined with the pen; a run may have both or neither.
    if (run.flags & 2) {
        glyphs.Add(Story::GlyphAtt::Colour,
                   Kernel::CPtr<const Story::CAtt>(new ColourAtt(ToColour(run.brush.colour))));
        if (std::unique_ptr<VorelGDI::CFill> transparency = ToTransparency(run.brush.opacity))
            glyphs.Add(Story::GlyphAtt::Transparency,
                       Kernel::CPtr<const Story::CAtt>(new TransparencyAtt(*transparency)));
    }
    if (run.flags & 1) {
        glyphs.Add(Story::GlyphAtt::LineColour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(ToColour(run.pen.colour))));
        const std::unique_ptr<VorelGDI::CLineStyle> style = ToLineStyle(run.pen, kUnitsPerPoint);
        glyphs.Add(Story::GlyphAtt::OutlineStyle, Kernel::CPtr<const Story::CAtt>(new LineStyleAtt(*style)));
    }
    // The delta is applied to a copy of the default attributes, so whatever the run does not state
    // keeps its default.
    return Story::CGlyphAtts::GetDefault()->ApplyToCopy(glyphs);
}

// One paragraph for each line, indented to where the line starts, each
// after the first as far below the one before as in the file.
void FillStory(Story::CStory& story, const CColumn& column, double left)
{
    const VorelPdfImport::CTextRun* previous = nullptr;
    for (const VorelPdfImport::CTextLine& line : column.lines) {
        // A line without runs is passed over and does not become previous, so the next leading is
        // measured from the last line that had text.
        if (line.runs.empty())
            continue;
        // Text goes in before the story's last character, which stays at the end, so successive
        // inserts keep their order. The break is inserted ahead of each line but the first,
        // leaving no empty paragraph behind the last one.
        if (previous)
            story.InsertText(story.size() - 1, CString(u"\n"), RunAtts(line.runs.front()));
        for (const VorelPdfImport::CTextRun& run : line.runs)
            story.InsertText(story.size() - 1, CString(run.text), RunAtts(run));
        Story::CParaAttsDelta paragraph;
        // A line starting at 82 in a column whose left is 72 gets an indent of 10000 units. One
        // that starts left of the column is held at 0.
        paragraph.Add(Story::ParaInt::LeftIndent,
                      std::max(0, int(Units((line.runs.front().origin.x() - left) * kUnitsPerPoint))));
        // The distance is taken between the first runs' baselines, so 14 points give an exact
        // leading of 14000. The first line, and a line level with or above the one before, keep
        // the default leading.
        const double below = previous ? line.runs.front().origin.y() - previous->origin.y() : 0;
        if (below > 0) {
            paragraph.Add(Story::ParaInt::LeadingKind, Story::Leading::Exactly);
            paragraph.Add(Story::ParaInt::LeadingValue, int(Units(below * kUnitsPerPoint)));
        }
        previous = &line.runs.front();
        // The newline inserted above made this paragraph, so the last one in the story is the one
        // for the current line.
        Story::CParagraph* last = story.GetParagraph(story.GetParagraphCount() - 1);
        last->SetAtts(last->GetAtts()->ApplyToCopy(paragraph));
    }
}

} // namespace

// Finds the installed face for a PDF family name, ignoring spaces and case, so that TimesNewRoman
// matches Times New Roman. RunAtts and the embedding in VisitColumn both go through here and must
// agree on the name.
CString PdfImporter::GetFaceName(const QString& family)
{
    // The list is read on the first call and kept for the life of the process, so faces installed
    // afterwards are not found here.
    static const QStringList families = QFontDatabase::families();
    QString squeezed = family;
    squeezed.remove(QLatin1Char(' '));
    for (const QString& face : families) {
        QString candidate = face;
        candidate.remove(QLatin1Char(' '));
        if (candidate.compare(squeezed, Qt::CaseInsensitive) == 0)
            return CString(face);
    }
    // The substitutes are tried only after the installed faces, so a real match wins. Helvetica
    // must match whole, while Times and Courier match as prefixes.
    if (squeezed.compare(QLatin1String("Helvetica"), Qt::CaseInsensitive) == 0)
        return CString(u"Arial");
    if (squeezed.startsWith(QLatin1String("Times"), Qt::CaseInsensitive))
        return CString(u"Times New Roman");
    if (squeezed.startsWith(QLatin1String("Courier"), Qt::CaseInsensitive))
        return CString(u"Courier New");
    // An unknown family keeps its own name, under which VisitColumn can embed the font program if
    // the file carries one.
    return CString(family);
}

V2DLtGeneral PdfImporter::ToUnits(const QTransform& transform) const
{
    V2DLtGeneral result = FromQTransform(transform);
    // Appending puts the page transform last: a point passes through the object's own transform
    // first and then into document units.
    result += m_pageTransform;
    return result;
}

bool PdfImporter::CheckTimeout()
{
    // The limit is in milliseconds, measured on the wall clock from m_nStarted; a limit of 0 or
    // less means no limit.
    return m_nTimeLimit > 0 && QDateTime::currentMSecsSinceEpoch() - m_nStarted > m_nTimeLimit;
}

// Takes ownership of the object. It goes to the innermost open group level, else to the spread,
// and is deleted when there is neither, so the caller must not use it afterwards.
void PdfImporter::Place(DrawObject* object)
{
    if (!m_groups.empty())
        m_groups.back().push_back(object);
    else if (m_pSpread)
        m_pSpread->AddObject(object, true);
    else
        delete object;
}

void PdfImporter::FlushSmallObjects()
{
    // The pending list is emptied before anything is placed. Its objects were clipped when
    // AddObject took them, so they go straight to Place, in the order in which they came.
    std::vector<DrawObject*> objects = std::exchange(m_smallObjects, {});
    m_smallBox = CRect();
    if (int(objects.size()) >= kSmallGroupCount) {
        auto* group = new GroupObject;
        for (DrawObject* object : objects)
            group->AppendChild(object);
        group->SetOriginToBBox();
        Place(group);
        return;
    }
    for (DrawObject* object : objects)
        Place(object);
}

// Clips the object by the groups around it, walking outwards from start, and answers false when
// nothing visible remains; the caller then deletes the object. With ownClip the clip of start
// counts even if it is not rectangular.
bool PdfImporter::ApplyClip(DrawObject* object, const CGroup* start, bool ownClip)
{
    QPainterPath outline;
    bool found = false;
    // A group level's drawable comes with the clip of the group inside.
    if (object->HasClipArea()) {
        // A drawable keeps its clip area in its own coordinates, so it is mapped outwards to meet
        // the group clips, which are brought into document units below.
        outline = ToQTransform(object->GetLocalTransform()).map(ToPainterPath(object->GetClipArea()));
        found = true;
    }
    for (const CGroup* group = start; group; group = group->GetParent()) {
        if (!group->HasClip())
            continue;
        // A group whose clip is not a rectangle stands as a group object
        // and carries its own clip; the walk ends below it.
        if (!group->IsRectangularClip() && !(ownClip && group == start))
            break;
        const QPainterPath clip = ToQTransform(m_pageTransform).map(group->GetClip());
        outline = found ? Intersect(outline, clip) : clip;
        found = true;
        if (outline.isEmpty())
            return false;
    }
    if (!found)
        return true;
    CRect bounds = ParentBox(*object);
    // A frame with no clip of its own is measured by the size it was given, not by its bounding
    // box.
    if (auto* frame = dynamic_cast<Frame*>(object); frame && !frame->HasClipArea()) {
        RECT box = CRect(CPoint(0, 0), frame->GetSize());
        frame->GetLocalTransform().ApplyTo(box);
        bounds = VCRect(box).Normalized();
    }
    QPainterPath box;
    // The extra unit gives a horizontal or vertical line, whose box may have no height or width,
    // an area; without it Intersect would find nothing and the line would be lost.
    box.addRect(ToRectF(bounds).adjusted(0, 0, 1, 1));
    const QPainterPath result = Intersect(box, outline);
    const QRectF left = result.boundingRect();
    // Only a remainder of at most one unit in both directions is treated as nothing, so a long
    // line one unit thick survives.
    if (result.isEmpty() || (left.width() <= 1 && left.height() <= 1))
        return false;
    // The clip leaves the whole object showing, so none is set. The comparison uses the bounds
    // without the extra unit.
    if (IsUpright(result) && left.contains(ToRectF(bounds)))
        return true;
    // The clip goes back into the object's own coordinates. For an object moved 1000 to the right,
    // a clip from 1500 to 3000 is stored as 500 to 2000.
    const QTransform intoObject = ToQTransform(object->GetLocalTransform()).inverted();
    object->SetClipArea(ToCurves(intoObject.map(outline), true), false);
    object->InvalidateBounds(DrawObject::InvalidateDelay);
    return true;
}

// Takes ownership of the object: false means that it was clipped away and deleted. True means it
// was placed or is waiting in m_smallObjects, where it stays until the next FlushSmallObjects.
bool PdfImporter::AddObject(DrawObject* object, const CGroup* start, bool ownClip)
{
    // ApplyClip and ParentBox both read the bounding box, so it must be brought up to date first.
    object->RecalcBoundingBoxes();
    if (!ApplyClip(object, start, ownClip)) {
        delete object;
        return false;
    }
    const CRect box = ParentBox(*object);
    if (box.Width() > kSmallObject || box.Height() > kSmallObject) {
        // The waiting small objects come earlier in the page, so they are placed before this one
        // to keep the painting order.
        FlushSmallObjects();
        Place(object);
        return true;
    }
    if (!m_smallObjects.empty()) {
        CRect near = m_smallBox;
        near.InflateRect(kSmallObject, kSmallObject);
        // The waiting objects are all of one class, because a different one causes a flush first;
        // comparing with the front one is enough.
        const bool otherKind = m_smallObjects.front()->GetRuntimeClass() != object->GetRuntimeClass();
        const bool apart = box.left > near.right || box.right < near.left || box.top > near.bottom ||
                           box.bottom < near.top;
        if (otherKind || apart)
            FlushSmallObjects();
    }
    // After a flush the list is empty and the box starts again from this object; otherwise it
    // grows to cover both. It must be updated before the push, which makes the list non-empty.
    m_smallBox = m_smallObjects.empty() ? box : CRect(std::min(m_smallBox.left, box.left), std::min(m_smallBox.top, box.top),
                                                      std::max(m_smallBox.right, box.right),
                                                      std::max(m_smallBox.bottom, box.bottom));
    m_smallObjects.push_back(object);
    return true;
}

void PdfImporter::VisitGroup(const CGroup& group)
{
    // With no clip, or a rectangular one, no group object is made: the children are visited
    // directly and ApplyClip finds this group's clip through their parents.
    if (!group.HasClip() || group.IsRectangularClip()) {
        VisitChildren(group);
        return;
    }
    // Small objects from before this group belong to the outer level, so they are flushed before
    // the new level opens. The second flush brings the group's own into its level before that
    // level is removed.
    FlushSmallObjects();
    m_groups.emplace_back();
    VisitChildren(group);
    FlushSmallObjects();
    std::vector<DrawObject*> level = std::move(m_groups.back());
    m_groups.pop_back();
    if (level.empty())
        return;
    // A single drawable takes the group's clip itself, without a group object around it. It may
    // already have a clip from further in, which ApplyClip then combines with this one.
    DrawObject* made = level.front();
    if (level.size() > 1) {
        auto* together = new GroupObject;
        for (DrawObject* object : level)
            together->AppendChild(object);
        together->SetOriginToBBox();
        made = together;
    }
    // The level is already popped, so the result lands in the outer level. Passing true matters:
    // otherwise the walk in ApplyClip would stop at this very group and its clip would be lost.
    AddObject(made, &group, true);
}

void PdfImporter::VisitPath(const CPath& path)
{
    const V2DLtGeneral toUnits = ToUnits(path.transform);
    const QTransform map = ToQTransform(toUnits);
    // One factor for the pen width in both directions, the root of the area scale: a transform
    // that stretches by 2 and by 8 gives 4.
    const double scale = std::sqrt(std::abs(map.determinant()));
    const CGroup* start = path.GetParent();
    if (path.isRectangle) {
        const QRectF r = path.rectangle;
        const QPointF p0 = map.map(r.topLeft()), p1 = map.map(r.topRight()), p3 = map.map(r.bottomLeft());
        QPointF u = p1 - p0, v = p3 - p0;
        const double lu = std::hypot(u.x(), u.y()), lv = std::hypot(v.x(), v.y());
        // The sides are at right angles when their dot product is tiny beside their lengths, so
        // the test does not depend on size. A side of length 0 fails and leaves the rectangle to
        // the general path below.
        const bool square = lu > 0 && lv > 0 && std::abs(u.x() * v.x() + u.y() * v.y()) < 1e-6 * lu * lv;
        // A filled bar, thin and long, is a line along its middle.
        const bool plainFill = path.brush.on && !path.pen.on && path.brush.opacity >= 1.0;
        const double longSide = std::max(lu, lv), shortSide = std::min(lu, lv);
        if (square && plainFill && longSide > 2 * shortSide && shortSide <= kThinnestBar) {
            const QPointF across = lu < lv ? u : v;
            const QPointF centre = lu < lv ? p0 + across / 2 : p0 + across / 2;
            const QPointF along = lu < lv ? v : u;
            V2DCurve curve;
            curve.StartCurve(Rounded(centre));
            curve.AddLine(Rounded(centre + along));
            V2DPolyCurve curves;
            curves.AddCurve(curve);
            auto* line = new PolyCurveObject;
            line->SetCurve(curves);
            VorelPdfImport::CPen pen;
            pen.on = true;
            pen.colour = path.brush.colour;
            pen.width = shortSide;
            // The width is already in document units, hence the scale of 1.0. ToLineStyle still
            // raises a bar thinner than 100 to that width.
            ApplyPaints(*line, VorelPdfImport::CPaint(), pen, 1.0);
            AddObject(line, start);
            return;
        }
        if (square) {
            // A mirrored rectangle starts from its other corner.
            QPointF origin = p0;
            // A negative cross product means the sides run the mirrored way round. With p0 at
            // 0,50, u 100,0 and v 0,-50 it is -5000, so the shape starts at p3, 0,0, with v turned
            // to 0,50.
            if (u.x() * v.y() - u.y() * v.x() < 0) {
                origin = p3;
                v = -v;
            }
            const double w = std::hypot(u.x(), u.y()), h = std::hypot(v.x(), v.y());
            const CSize size(Units(w), Units(h));
            if (size.cx <= 0 || size.cy <= 0)
                return;
            auto* shape = new QuickShape;
            shape->SetShapeType(0);
            shape->SetSize(size);
            // Dividing the sides by their lengths leaves only rotation and position in the
            // transform, as the size is held by the shape itself. The check above has ruled out a
            // zero width or height.
            shape->SetTransform(V2DLtGeneral(u.x() / w, v.x() / h, u.y() / w, v.y() / h, origin.x(), origin.y()));
            shape->UpdateShape();
            ApplyPaints(*shape, path.brush, path.pen, scale);
            AddObject(shape, start);
            return;
        }
    }
    // The path is mapped into document units before its points are rounded, so the curve object
    // needs no transform of its own.
    const V2DPolyCurve curves = ToCurves(map.map(path.path), path.brush.on);
    if (curves.GetCount() == 0)
        return;
    auto* curve = new PolyCurveObject;
    curve->SetCurve(curves);
    ApplyPaints(*curve, path.brush, path.pen, scale);
    AddObject(curve, start);
}

Kernel::CPtr<VorelGDI::BitmapResource> PdfImporter::ShareBitmap(const QImage& image)
{
    ResourceManager* resources = m_pDocument ? m_pDocument->GetResourceManager() : nullptr;
    if (!resources)
        return nullptr;
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap(image));
    // A bitmap the document already holds is used again, so a picture repeated in the file shares
    // one resource.
    if (auto* found = dynamic_cast<VorelGDI::BitmapResource*>(resources->FindBitmapResource(bitmap.get())))
        return Kernel::CPtr<VorelGDI::BitmapResource>(found);
    Kernel::CPtr<VorelGDI::BitmapResource> made(new VorelGDI::BitmapResource(resources));
    made->Attach(Kernel::CPtr<VorelGDI::CBitmap>(bitmap.get()), true);
    made->SetEmbedding(true);
    CString name;
    resources->MakeUniqueFileName(name, CString(u"Pdf"), m_nBitmapName, made.get());
    made->SetFileName(name);
    resources->AddResource(made.get());
    return made;
}

void PdfImporter::VisitBitmap(const CBitmap& bitmap)
{
    const Kernel::CPtr<VorelGDI::BitmapResource> resource = ShareBitmap(bitmap.image);
    if (!resource)
        return;
    auto* picture = new BitmapObject(resource.get());
    const CSize natural = picture->GetSize();
    // These sizes are divisors below. The picture has not been handed to AddObject yet, so it must
    // be deleted here.
    if (natural.cx <= 0 || natural.cy <= 0) {
        delete picture;
        return;
    }
    picture->SetScale(V2DLtScale(1, 1));
    // The first scale brings the natural size to the image's size in pixels, from which the PDF
    // transform starts: a natural width of 150000 for 200 pixels is scaled by 200/150000.
    V2DLtGeneral transform = V2DLtScale(double(bitmap.image.width()) / natural.cx, double(bitmap.image.height()) / natural.cy);
    transform += ToUnits(bitmap.transform);
    picture->SetTransform(transform);
    if (std::unique_ptr<VorelGDI::CFill> transparency = ToTransparency(bitmap.opacity))
        picture->SetBrushTransparency(transparency.get());
    AddObject(picture, bitmap.GetParent());
}

void PdfImporter::VisitColumn(const CColumn& column)
{
    if (!m_pDocument || column.lines.empty())
        return;
    // Tight text keeps each line where the file set it; flowing text keeps
    // the lines of a text object together, to be edited as one.
    if (!m_document.GetTextFidelity() && column.lines.size() > 1) {
        for (const VorelPdfImport::CTextLine& line : column.lines) {
            CColumn single;
            single.lines = {line};
            single.transform = column.transform;
            // The parent must be carried over, or the single line would escape the clips of its
            // groups. With only one line the call does not split again.
            single.SetParent(column.GetParent());
            VisitColumn(single);
        }
        return;
    }
    const QRectF box = column.GetBox();
    if (box.isEmpty())
        return;
    // A font the file carries that the machine lacks goes with the document.
    if (VCFontMap* fonts = m_pDocument->GetFontMap())
        for (const VorelPdfImport::CTextLine& line : column.lines)
            for (const VorelPdfImport::CTextRun& run : line.runs) {
                const CString face = GetFaceName(run.family);
                // The font is embedded under the name RunAtts asks for, and only once, since later
                // runs find it already embedded.
                if (run.program && !face.IsEmpty() && !VCFontMap::IsInstalled(face) && !fonts->IsEmbedded(face))
                    fonts->Embed(face, *run.program);
            }
    const V2DLtGeneral toUnits = ToUnits(column.transform);
    V2DLtTranslate place;
    V2DLtScale scale;
    V2DLtRotate rotation;
    double shear = 0;
    toUnits.Decompose(place, scale, rotation, shear);
    // A frame takes only rotation and position from the transform, so it is used when both scales
    // are 1000 to within 0.001 and there is no shear. Stretched, mirrored or slanted text becomes
    // artistic text.
    const bool plain = std::abs(scale.GetX() - kUnitsPerPoint) < 1e-6 * kUnitsPerPoint &&
                       std::abs(scale.GetY() - kUnitsPerPoint) < 1e-6 * kUnitsPerPoint && std::abs(shear) < 1e-6;
    const QPointF corner = ToQTransform(toUnits).map(box.topLeft());
    if (plain) {
        auto* frame = new Frame;
        frame->AttachStoryLayout(m_pDocument->GetStoryRoot(), nullptr);
        frame->SetStoryProxyFlag(true);
        if (frame->HasNoColumns())
            frame->SetColumnCount(1);
        frame->SetBrushFill(nullptr);
        if (Story::CStory* story = frame->GetStory(0))
            FillStory(*story, column, box.left());
        CSize size(Units(std::ceil(box.width() * kUnitsPerPoint)), Units(std::ceil(box.height() * kUnitsPerPoint)));
        V2DLtGeneral placed = rotation;
        placed += V2DLtTranslate(Units(corner.x()), Units(corner.y()));
        frame->SetTransform(placed);
        // The frame's size and its column's flow box must change together, and only composing
        // again brings the overflow test up to date.
        auto fit = [frame](const CSize& box) {
            frame->SetSize(box);
            frame->SetColumnFlowBox(0, CRect(CPoint(0, 0), box));
            frame->Compose();
        };
        fit(size);
        // Our faces set the text a little apart from the file's: the frame
        // grows until the text fits, a little wider first, then taller.
        Story::CLayout* layout = frame->GetLayout(0);
        if (layout && layout->IsOverflowed())
            fit(CSize(size.cx += size.cx / 50 + 1, size.cy));
        // Each step adds a quarter: 12000 becomes 15001, then 18752. The attempt count and the
        // height limit end the loop for text that never fits, and the frame then keeps its last
        // size.
        for (int attempt = 0; attempt < 20 && layout && layout->IsOverflowed() && size.cy < (1 << 28); ++attempt)
            fit(CSize(size.cx, size.cy += size.cy / 4 + 1));
        // The first baseline where the file set it, whatever our face's ascent.
        const Story::CColumn* first = frame->GetFirstColumn();
        const std::shared_ptr<const Story::CComposedColumn> composed = first ? first->GetComposed() : nullptr;
        if (composed && !composed->lines.empty()) {
            const double wanted = (column.lines.front().runs.front().origin.y() - box.top()) * kUnitsPerPoint;
            // The correction runs along the frame's own vertical, so it is turned with the frame.
            // A wanted baseline of 9000 against a composed one of 9500 moves an unrotated frame up
            // by 500.
            const QPointF shift =
                ToQTransform(rotation).map(QPointF(0, wanted - composed->lines.front().GetBaseline()));
            // The transform is built again from the rotation and the unrounded corner, so the
            // place is rounded once, after the shift has been added.
            placed = rotation;
            placed += V2DLtTranslate(Units(corner.x() + shift.x()), Units(corner.y() + shift.y()));
            frame->SetTransform(placed);
        }
        AddObject(frame, column.GetParent());
        return;
    }
    auto* text = new ArtTextObject;
    text->CreateStory(m_pDocument->GetStoryRoot());
    if (Story::CStory* story = text->GetArtStory())
        FillStory(*story, column, box.left());
    // The font sizes are already in thousandths of a point, so 1000 is divided out of the scale:
    // 2000 gives a stretch of 2. Shear, rotation and position follow in that order.
    V2DLtGeneral placed = V2DLtScale(scale.GetX() / kUnitsPerPoint, scale.GetY() / kUnitsPerPoint);
    placed += V2DLtGeneral(1, shear, 0, 1, 0, 0);
    placed += rotation;
    // Artistic text sets its first baseline from its origin.
    const QPointF origin = ToQTransform(toUnits).map(column.lines.front().runs.front().origin);
    placed += V2DLtTranslate(Units(origin.x()), Units(origin.y()));
    text->SetTransform(placed);
    // The text is composed before AddObject, which works out its bounding box and clips by it.
    text->Compose();
    AddObject(text, column.GetParent());
}

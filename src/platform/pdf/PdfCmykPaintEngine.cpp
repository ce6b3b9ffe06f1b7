/*
 * Turns the painter's calls into PDF content for one page. A drawing first takes the transform,
 * clip and opacity from the painter, then writes its operators between a saved and a restored
 * graphics state, so that drawings do not affect one another. Shapes go through Fill and Stroke as
 * paths, what these cannot express goes through FillAsPicture and PutImage, and text goes through
 * DrawGlyphRun. Coordinates stay in points from the top left until they are written, where the
 * page height turns them into PDF's upward y. Inks, opacity states, fonts and pictures come from
 * the shared pages object.
 */
#include "platform/pdf/PdfCmykPaintEngine.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QRawFont>
#include <QTextItem>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/pdf/PdfCmykFonts.h"
#include "platform/pdf/PdfCmykPages.h"

using namespace PoDoFo;

namespace {

// Fills the PDF painter cannot say are drawn as pictures at this
// resolution, and no larger than this many pixels.
constexpr double kPictureFillDpi = 150;
constexpr double kMaxPictureFillPixels = 16e6;

// A number as content streams write it: at most four decimals, no
// trailing zeros.
void PutNumber(std::string& out, double value)
{
    // std::to_chars ignores the locale, so the decimal sign stays a point. A number too long for
    // the buffer is written as 0, which keeps the operand count of the operator that follows.
    char text[48];
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    if (error != std::errc()) {
        out += "0 ";
        return;
    }
    // The loop stops at the point at the latest, so 2.5000 becomes 2.5 and 100.0000 becomes 100,
    // not 1.
    if (std::find(text, end, '.') != end) {
        while (end[-1] == '0')
            --end;
        if (end[-1] == '.')
            --end;
    }
    // A tiny negative such as -0.00001 rounds to -0.0000 and is trimmed to -0; it is written as 0.
    if (end - text == 2 && text[0] == '-' && text[1] == '0')
        out += '0';
    else
        out.append(text, end);
    out += ' ';
}

void PutMatrix(std::string& out, const QTransform& m)
{
    for (double v : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()})
        PutNumber(out, v);
}

void PutInk(std::string& out, const std::array<double, 4>& ink, bool stroking)
{
    for (double v : ink)
        PutNumber(out, v);
    out += stroking ? "K\n" : "k\n";
}

// A transform that keeps angles: a stroke's width is then the same in
// every direction.
bool KeepsShape(const QTransform& m)
{
    // Shear and perspective rank above TxRotate in Qt's types and are refused. For the rest, the
    // two axes must be scaled alike: 2 by 2 passes, 2 by 3 does not.
    if (m.type() > QTransform::TxRotate)
        return false;
    const double sx = std::hypot(m.m11(), m.m12());
    const double sy = std::hypot(m.m21(), m.m22());
    return std::abs(sx - sy) <= 1e-6 * std::max(sx, sy);
}

} // namespace

PdfCmykPaintEngine::PdfCmykPaintEngine(PdfCmykPages& pages, PdfPage& page, double height)
    : QPaintEngine(AllFeatures), m_Pages(pages), m_Page(page), m_dHeight(height)
{
}

PdfCmykPaintEngine::~PdfCmykPaintEngine() = default;

PdfCmykPaintEngine* PdfCmykPaintEngine::Of(QPainter& painter)
{
    return painter.isActive() ? dynamic_cast<PdfCmykPaintEngine*>(painter.paintEngine()) : nullptr;
}

bool PdfCmykPaintEngine::begin(QPaintDevice*)
{
    m_Painter.SetPage(&m_Page);
    // Matches the four decimals of PutNumber for the numbers the PDF painter writes itself, such
    // as a picture's matrix.
    m_Painter.SetPrecision(4);
    return true;
}

bool PdfCmykPaintEngine::end()
{
    m_Painter.FinishPage();
    return true;
}

bool PdfCmykPaintEngine::TakeState(State& state) const
{
    QPainter* p = painter();
    // updateState keeps nothing, so the state is read afresh from the painter for the drawing at
    // hand. clipPath comes in logical coordinates and is mapped to page points here.
    state.world = p->combinedTransform();
    state.opacity = p->opacity();
    state.clipped = p->hasClipping();
    if (state.clipped) {
        state.clip = state.world.map(p->clipPath());
        if (state.clip.isEmpty())
            return false;
    }
    return true;
}

int PdfCmykPaintEngine::AlphaOf(const QColor& colour, const State& state) const
{
    // Alpha 128 under an opacity of 0.5 gives 64. Where transparency is not allowed that 64
    // becomes 255, while 0 stays 0 so that hidden things stay hidden.
    const int alpha = qRound(colour.alpha() * state.opacity);
    // A file without transparency paints whatever shows at all.
    return m_Pages.AllowsTransparency() || alpha == 0 ? alpha : 255;
}

// Saves the graphics state and narrows the clip by the painter's clip and then by alsoClip;
// successive clips intersect, so their overlap remains. The caller must balance this with a Q,
// through Close or at the end of its own operators, or the clip and opacity would carry over to
// later drawings.
void PdfCmykPaintEngine::Open(const State& state, int alpha, const QPainterPath* alsoClip)
{
    std::string ops = "q\n";
    for (const QPainterPath* clip : {state.clipped ? &state.clip : nullptr, alsoClip}) {
        if (!clip)
            continue;
        AddPath(ops, *clip, false);
        // W takes effect with the next painting operator, so n ends the path without painting it.
        ops += clip->fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n";
    }
    Put(ops);
    // Callers have already returned on 0. At 255 no state is set, so a file without transparency
    // gets none.
    if (alpha < 255)
        m_Painter.SetExtGState(&m_Pages.Opacity(alpha));
}

void PdfCmykPaintEngine::Close()
{
    Put("Q\n");
}

void PdfCmykPaintEngine::Put(const std::string& ops)
{
    // The PDF painter writes to this same stream, so raw operators and its own calls must be made
    // in the order they should take effect.
    m_Painter.GetCanvas()->Append(ops);
}

// Writes a path already mapped to page points. With closeRings, a ring that ends where it began
// gets an h, so that a stroke joins its ends instead of capping them; fills and clips close their
// rings by themselves and do not ask for it.
void PdfCmykPaintEngine::AddPath(std::string& ops, const QPainterPath& path, bool closeRings) const
{
    QPointF start, last;
    bool open = false;
    const auto closeRing = [&] {
        if (open && closeRings && last == start)
            ops += "h\n";
    };
    // On a page 792 high, a y of 100 from the top is written as 692.
    const auto point = [&](double x, double y) {
        PutNumber(ops, x);
        PutNumber(ops, m_dHeight - y);
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            closeRing();
            point(e.x, e.y);
            ops += "m\n";
            start = last = QPointF(e.x, e.y);
            open = true;
            break;
        case QPainterPath::LineToElement:
            point(e.x, e.y);
            ops += "l\n";
            last = QPointF(e.x, e.y);
            break;
        // Qt stores a cubic curve as this element and two data elements. The three points are
        // written together and i steps over the data; a curve cut short ends the path.
        case QPainterPath::CurveToElement: {
            if (i + 2 >= path.elementCount())
                return;
            const QPainterPath::Element& c2 = path.elementAt(i + 1);
            const QPainterPath::Element& to = path.elementAt(i + 2);
            point(e.x, e.y);
            point(c2.x, c2.y);
            point(to.x, to.y);
            ops += "c\n";
            last = QPointF(to.x, to.y);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    // A ring is otherwise closed when the next one starts, which the last ring does not see.
    closeRing();
}

void PdfCmykPaintEngine::drawPath(const QPainterPath& path)
{
    State state;
    if (!TakeState(state))
        return;
    QPainter* p = painter();
    // The fill goes first so that the outline lies over it.
    if (p->brush().style() != Qt::NoBrush)
        Fill(path, state.world, p->brush(), state);
    if (p->pen().style() != Qt::NoPen && p->pen().brush().style() != Qt::NoBrush)
        Stroke(path, p->pen(), state);
}

void PdfCmykPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode)
{
    if (count < 2)
        return;
    QPainterPath path;
    path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    path.moveTo(points[0]);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i]);
    State state;
    if (!TakeState(state))
        return;
    QPainter* p = painter();
    // A polyline stays open and unfilled. For the other modes closeSubpath brings the path back to
    // its start, by which AddPath knows to close the outline.
    if (mode != PolylineMode) {
        path.closeSubpath();
        if (p->brush().style() != Qt::NoBrush)
            Fill(path, state.world, p->brush(), state);
    }
    if (p->pen().style() != Qt::NoPen && p->pen().brush().style() != Qt::NoBrush)
        Stroke(path, p->pen(), state);
}

void PdfCmykPaintEngine::Fill(const QPainterPath& logical, const QTransform& world, const QBrush& brush,
                              const State& state)
{
    // Gradients, textures and hatch patterns cannot be written as one ink and become a clipped
    // picture.
    if (brush.style() != Qt::SolidPattern) {
        FillAsPicture(logical, world, brush, state);
        return;
    }
    const int alpha = AlphaOf(brush.color(), state);
    if (alpha == 0)
        return;
    const std::array<double, 4> ink = m_Pages.Ink(brush.color().rgb());
    Open(state, alpha);
    std::string ops;
    PutInk(ops, ink, false);
    AddPath(ops, world.map(logical), false);
    // The star picks the even-odd rule, the plain f the winding rule. Q restores the state that
    // Open saved.
    ops += logical.fillRule() == Qt::OddEvenFill ? "f*\nQ\n" : "f\nQ\n";
    Put(ops);
}

// A PDF pen has the same width in all directions once the path is mapped, so the native stroke
// serves a solid, one-colour line whose pen is cosmetic or whose transform keeps shapes. Other
// strokes are turned into outlines and go through Fill, which also handles gradient pens.
void PdfCmykPaintEngine::Stroke(const QPainterPath& logical, const QPen& pen, const State& state)
{
    const QTransform& world = state.world;
    const bool plain = pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern;
    if (plain && (pen.isCosmetic() || KeepsShape(world))) {
        const int alpha = AlphaOf(pen.color(), state);
        if (alpha == 0)
            return;
        // The determinant is the scale of areas, its root that of lengths: under a scale of 2 by 2
        // it is 4, and a pen of 1.5 becomes 3 points. A cosmetic pen keeps its width.
        const double width = pen.isCosmetic() ? pen.widthF() : pen.widthF() * std::sqrt(std::abs(world.determinant()));
        const std::array<double, 4> ink = m_Pages.Ink(pen.color().rgb());
        Open(state, alpha);
        std::string ops;
        PutInk(ops, ink, true);
        PutNumber(ops, width);
        ops += "w\n";
        ops += pen.capStyle() == Qt::RoundCap ? "1 J\n" : pen.capStyle() == Qt::SquareCap ? "2 J\n" : "0 J\n";
        ops += pen.joinStyle() == Qt::RoundJoin ? "1 j\n" : pen.joinStyle() == Qt::BevelJoin ? "2 j\n" : "0 j\n";
        if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin) {
            // PDF does not accept a miter limit below 1.
            PutNumber(ops, std::max(1.0, pen.miterLimit()));
            ops += "M\n";
        }
        AddPath(ops, world.map(logical), true);
        ops += "S\nQ\n";
        Put(ops);
        return;
    }
    // Dashes and sheared or fancy strokes: the outline Qt would stroke,
    // filled.
    QPainterPathStroker stroker(pen);
    if (pen.isCosmetic()) {
        // A cosmetic outline is made after mapping, in page points, so the world must not be
        // applied again and Fill gets an identity transform. A width of 0 is raised to 0.1 so that
        // the outline has an area.
        stroker.setWidth(std::max(pen.widthF(), 0.1));
        Fill(stroker.createStroke(world.map(logical)), QTransform(), pen.brush(), state);
    } else {
        // Here the outline is made in logical units and mapped with the world, so a shear distorts
        // the line's width as it does the shape.
        Fill(stroker.createStroke(logical), world, pen.brush(), state);
    }
}

void PdfCmykPaintEngine::FillAsPicture(const QPainterPath& logical, const QTransform& world, const QBrush& brush,
                                       const State& state)
{
    const QPainterPath device = world.map(logical);
    // What lies above, below or left of the page or outside the clip gets no pixels, which bounds
    // the picture for very large shapes.
    QRectF bounds = device.boundingRect() & QRectF(0, 0, 1e7, m_dHeight);
    if (state.clipped)
        bounds &= state.clip.boundingRect();
    if (bounds.isEmpty())
        return;
    double scale = kPictureFillDpi / 72.0;
    const double pixels = bounds.width() * bounds.height() * scale * scale;
    // A shape of 612 by 792 points takes 1275 by 1650 pixels, well under the limit. At 64 million
    // pixels the scale is multiplied by sqrt(16 / 64) = 0.5, which quarters the count.
    if (pixels > kMaxPictureFillPixels)
        scale *= std::sqrt(kMaxPictureFillPixels / pixels);
    const QSize size(std::max(1, int(std::ceil(bounds.width() * scale))),
                     std::max(1, int(std::ceil(bounds.height() * scale))));
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter paint(&picture);
        paint.setRenderHint(QPainter::Antialiasing);
        // Read from left to right: logical units to page points, the corner of the bounds to the
        // origin, points to pixels.
        paint.setTransform(world * QTransform::fromTranslate(-bounds.left(), -bounds.top()) *
                           QTransform::fromScale(scale, scale));
        // Textures start from this origin, so it is carried over to keep them in place.
        paint.setBrushOrigin(painter()->brushOrigin());
        paint.fillPath(logical, brush);
    }
    // The pixel size was rounded up, so the picture covers slightly more than the bounds: 10
    // points at 150 dpi are 20.83, thus 21 pixels or 10.08 points. Placing it by that size keeps
    // it unsqueezed, and the path passed along clips the surplus.
    const QTransform unit(size.width() / scale, 0, 0, size.height() / scale, bounds.left(), bounds.top());
    PutImage(picture, unit, state, &device, 0);
}

void PdfCmykPaintEngine::drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source)
{
    drawImage(rect, pixmap.toImage(), source, Qt::AutoColor);
}

void PdfCmykPaintEngine::drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                                   Qt::ImageConversionFlags)
{
    State state;
    if (!TakeState(state) || image.isNull() || rect.isEmpty())
        return;
    // The source may hold fractions and reach past the image, so it is widened to whole pixels and
    // cut to the image.
    const QRect part = source.toAlignedRect() & image.rect();
    if (part.isEmpty())
        return;
    const bool whole = part == image.rect();
    // A part of a pixel is drawn as the source rectangle asks: the rounded
    // part is placed where its pixels fall.
    const double sx = rect.width() / source.width(), sy = rect.height() / source.height();
    // A source starting at 0.5 and 2 wide, drawn 20 wide at x = 100, has a scale of 10. Its whole
    // pixels are 0 to 3, placed at 100 - 5 = 95 with a width of 30.
    const QRectF placed(rect.left() + (part.left() - source.left()) * sx, rect.top() + (part.top() - source.top()) * sy,
                        part.width() * sx, part.height() * sy);
    const QTransform unit =
        QTransform(placed.width(), 0, 0, placed.height(), placed.left(), placed.top()) * state.world;
    // The key stands for the whole image, so a cut-out part goes without one; under that key it
    // would be taken for the full picture.
    PutImage(whole ? image : image.copy(part), unit, state, nullptr,
             whole ? image.cacheKey() : 0);
}

void PdfCmykPaintEngine::PutImage(const QImage& image, const QTransform& unitToDevice, const State& state,
                                  const QPainterPath* alsoClip, qint64 cacheKey)
{
    // Opaque black brings in the painter's opacity alone; the picture's own alpha goes into its
    // mask.
    const int alpha = AlphaOf(QColor(0, 0, 0), state);
    if (alpha == 0)
        return;
    PdfImage* picture = cacheKey ? m_Pages.CachedImage(cacheKey) : nullptr;
    if (!picture)
        picture = &m_Pages.AddImage(image, cacheKey);
    Open(state, alpha, alsoClip);
    // The picture's unit square runs upwards from its bottom row.
    const QTransform flip(1, 0, 0, -1, 0, 1);
    const QTransform page(1, 0, 0, -1, 0, m_dHeight);
    // A picture 200 by 80 at (100, 50) on a page 792 high gets the matrix 200 0 0 80 100 662, as
    // its bottom edge lies 130 below the top.
    const QTransform m = flip * unitToDevice * page;
    m_Painter.SetTransformationMatrix(m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy());
    // Drawn at the origin with scale 1, since the matrix already holds place and size.
    m_Painter.DrawXObject(0, 0, picture, 1, 1);
    Close();
}

void PdfCmykPaintEngine::drawTextItem(const QPointF& point, const QTextItem& item)
{
    const QRawFont raw = QRawFont::fromFont(item.font());
    if (item.text().isEmpty() || !raw.isValid()) {
        QPaintEngine::drawTextItem(point, item);
        return;
    }
    const QList<quint32> glyphs = raw.glyphIndexesForString(item.text());
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    QPointF at;
    // Advances of 5 and 7 put the glyphs at 0, 5 and 12; DrawGlyphRun adds the item's point.
    for (const QPointF& advance : advances) {
        positions.push_back(at);
        at += advance;
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    DrawGlyphRun(run, point);
}

QByteArray PdfCmykPaintEngine::FontResource(PdfObject& font)
{
    // Named by object number, so font object 12 is TF12 and using it again on the page finds the
    // entry already there.
    const QByteArray name = "TF" + QByteArray::number(font.Reference().ObjectNumber());
    PdfObject* resources = m_Page.GetResources();
    PdfDictionary& dictionary = resources->GetDictionary();
    if (!dictionary.HasKey(PdfName("Font")))
        dictionary.AddKey(PdfName("Font"), PdfDictionary());
    PdfObject* fonts = dictionary.GetKey(PdfName("Font"));
    // The entry may be a reference to a dictionary kept elsewhere, which has to be resolved before
    // a font is added to it.
    if (fonts->IsReference())
        fonts = m_Pages.GetDocument().GetObjects().GetObject(fonts->GetReference());
    if (!fonts->GetDictionary().HasKey(PdfName(name.constData())))
        fonts->GetDictionary().AddKey(PdfName(name.constData()), font.Reference());
    return name;
}

void PdfCmykPaintEngine::DrawGlyphRun(const QGlyphRun& run, const QPointF& origin)
{
    State state;
    if (!TakeState(state))
        return;
    const QColor colour = painter()->pen().color();
    const int alpha = AlphaOf(colour, state);
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (alpha == 0 || glyphs.isEmpty() || positions.size() != glyphs.size())
        return;
    const QRawFont raw = run.rawFont();
    PdfObject* font = m_Pages.GetFonts().Use(raw, glyphs);
    if (!font) {
        // A face the file cannot embed is drawn as its outlines.
        QPainterPath outlines;
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outlines.addPath(raw.pathForGlyph(glyphs[i]).translated(positions[i] + origin));
        Fill(outlines, state.world, QBrush(colour), state);
        return;
    }
    const double unit = std::sqrt(std::abs(state.world.determinant()));
    // Written this way round so that a NaN ends here as well as 0, before the division by unit.
    if (!(unit > 0))
        return;
    const QByteArray resource = FontResource(*font);
    const std::array<double, 4> ink = m_Pages.Ink(colour.rgb());
    Open(state, alpha);
    std::string ops;
    PutInk(ops, ink, false);
    const QTransform page(1, 0, 0, -1, 0, m_dHeight);
    // The run's own units may be far from points (a face at the size of
    // its design units, scaled down): positions and size are written in
    // units of about a point, the matrix takes the rest.
    PutMatrix(ops, QTransform::fromScale(1 / unit, 1 / unit) * state.world * page);
    ops += "cm\nBT\n/";
    ops += resource.toStdString();
    ops += ' ';
    // With a world scale of 0.01 and a face of 1000 the size is written as 10 and the matrix keeps
    // a scale of 1, so four decimals are enough for both.
    PutNumber(ops, raw.pixelSize() * unit);
    ops += "Tf\n";
    static const char digits[] = "0123456789ABCDEF";
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QPointF at = (positions[i] + origin) * unit;
        // The matrix above made y run downwards, so -1 sets the glyphs upright again. Tm places a
        // glyph absolutely, so rounding does not add up along the run.
        ops += "1 0 0 -1 ";
        PutNumber(ops, at.x());
        PutNumber(ops, at.y());
        // A glyph is written as four hex digits, two bytes: 300 becomes 012C.
        const quint32 id = glyphs[i] & 0xFFFF;
        const char hex[] = {'T', 'm', ' ', '<', digits[id >> 12], digits[(id >> 8) & 15], digits[(id >> 4) & 15],
                            digits[id & 15], '>', ' ', 'T', 'j', '\n'};
        // The array has no closing zero, so its length is passed.
        ops.append(hex, sizeof hex);
    }
    ops += "ET\nQ\n";
    Put(ops);
}

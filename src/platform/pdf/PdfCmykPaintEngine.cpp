#include "platform/pdf/PdfCmykPaintEngine.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QRawFont>
#include <QTextItem>

#include <algorithm>
#include <cmath>

#include "platform/pdf/PdfCmykFonts.h"
#include "platform/pdf/PdfCmykPages.h"

using namespace PoDoFo;

namespace {

// Fills the PDF painter cannot say are drawn as pictures at this
// resolution, and no larger than this many pixels.
constexpr double kPictureFillDpi = 150;
constexpr double kMaxPictureFillPixels = 16e6;

QByteArray Number(double value)
{
    if (std::abs(value) < 1e-9)
        return "0";
    QByteArray text = QByteArray::number(value, 'f', 6);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

QByteArray Matrix(const QTransform& m)
{
    return Number(m.m11()) + ' ' + Number(m.m12()) + ' ' + Number(m.m21()) + ' ' + Number(m.m22()) + ' ' +
           Number(m.dx()) + ' ' + Number(m.dy());
}

// A transform that keeps angles: a stroke's width is then the same in
// every direction.
bool KeepsShape(const QTransform& m)
{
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
    const int alpha = qRound(colour.alpha() * state.opacity);
    // A file without transparency paints whatever shows at all.
    return m_Pages.AllowsTransparency() || alpha == 0 ? alpha : 255;
}

void PdfCmykPaintEngine::Open(const State& state, int alpha, const QPainterPath* alsoClip)
{
    m_Painter.Save();
    for (const QPainterPath* clip : {state.clipped ? &state.clip : nullptr, alsoClip}) {
        if (!clip)
            continue;
        AddPath(*clip, false);
        m_Painter.Clip(clip->fillRule() == Qt::OddEvenFill);
        m_Painter.EndPath();
    }
    if (alpha < 255)
        m_Painter.SetExtGState(&m_Pages.Opacity(alpha));
}

void PdfCmykPaintEngine::Close()
{
    m_Painter.Restore();
}

void PdfCmykPaintEngine::AddPath(const QPainterPath& path, bool closeRings)
{
    QPointF start, last;
    bool open = false;
    const auto closeRing = [&] {
        if (open && closeRings && last == start)
            m_Painter.ClosePath();
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            closeRing();
            m_Painter.MoveTo(e.x, m_dHeight - e.y);
            start = last = QPointF(e.x, e.y);
            open = true;
            break;
        case QPainterPath::LineToElement:
            m_Painter.LineTo(e.x, m_dHeight - e.y);
            last = QPointF(e.x, e.y);
            break;
        case QPainterPath::CurveToElement: {
            if (i + 2 >= path.elementCount())
                return;
            const QPainterPath::Element& c2 = path.elementAt(i + 1);
            const QPainterPath::Element& to = path.elementAt(i + 2);
            m_Painter.CubicBezierTo(e.x, m_dHeight - e.y, c2.x, m_dHeight - c2.y, to.x, m_dHeight - to.y);
            last = QPointF(to.x, to.y);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    closeRing();
}

void PdfCmykPaintEngine::drawPath(const QPainterPath& path)
{
    State state;
    if (!TakeState(state))
        return;
    QPainter* p = painter();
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
    if (brush.style() != Qt::SolidPattern) {
        FillAsPicture(logical, world, brush, state);
        return;
    }
    const int alpha = AlphaOf(brush.color(), state);
    if (alpha == 0)
        return;
    const std::array<double, 4> ink = m_Pages.Ink(brush.color().rgb());
    Open(state, alpha);
    m_Painter.SetColorCMYK(ink[0], ink[1], ink[2], ink[3]);
    AddPath(world.map(logical), false);
    m_Painter.Fill(logical.fillRule() == Qt::OddEvenFill);
    Close();
}

void PdfCmykPaintEngine::Stroke(const QPainterPath& logical, const QPen& pen, const State& state)
{
    const QTransform& world = state.world;
    const bool plain = pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern;
    if (plain && (pen.isCosmetic() || KeepsShape(world))) {
        const int alpha = AlphaOf(pen.color(), state);
        if (alpha == 0)
            return;
        const double width = pen.isCosmetic() ? pen.widthF() : pen.widthF() * std::sqrt(std::abs(world.determinant()));
        const std::array<double, 4> ink = m_Pages.Ink(pen.color().rgb());
        Open(state, alpha);
        m_Painter.SetStrokingColorCMYK(ink[0], ink[1], ink[2], ink[3]);
        m_Painter.SetStrokeWidth(width);
        m_Painter.SetLineCapStyle(pen.capStyle() == Qt::RoundCap    ? ePdfLineCapStyle_Round
                                  : pen.capStyle() == Qt::SquareCap ? ePdfLineCapStyle_Square
                                                                    : ePdfLineCapStyle_Butt);
        m_Painter.SetLineJoinStyle(pen.joinStyle() == Qt::RoundJoin   ? ePdfLineJoinStyle_Round
                                   : pen.joinStyle() == Qt::BevelJoin ? ePdfLineJoinStyle_Bevel
                                                                      : ePdfLineJoinStyle_Miter);
        if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin)
            m_Painter.SetMiterLimit(std::max(1.0, pen.miterLimit()));
        AddPath(world.map(logical), true);
        m_Painter.Stroke();
        Close();
        return;
    }
    // Dashes and sheared or fancy strokes: the outline Qt would stroke,
    // filled.
    QPainterPathStroker stroker(pen);
    if (pen.isCosmetic()) {
        stroker.setWidth(std::max(pen.widthF(), 0.1));
        Fill(stroker.createStroke(world.map(logical)), QTransform(), pen.brush(), state);
    } else {
        Fill(stroker.createStroke(logical), world, pen.brush(), state);
    }
}

void PdfCmykPaintEngine::FillAsPicture(const QPainterPath& logical, const QTransform& world, const QBrush& brush,
                                       const State& state)
{
    const QPainterPath device = world.map(logical);
    QRectF bounds = device.boundingRect() & QRectF(0, 0, 1e7, m_dHeight);
    if (state.clipped)
        bounds &= state.clip.boundingRect();
    if (bounds.isEmpty())
        return;
    double scale = kPictureFillDpi / 72.0;
    const double pixels = bounds.width() * bounds.height() * scale * scale;
    if (pixels > kMaxPictureFillPixels)
        scale *= std::sqrt(kMaxPictureFillPixels / pixels);
    const QSize size(std::max(1, int(std::ceil(bounds.width() * scale))),
                     std::max(1, int(std::ceil(bounds.height() * scale))));
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter paint(&picture);
        paint.setRenderHint(QPainter::Antialiasing);
        paint.setTransform(world * QTransform::fromTranslate(-bounds.left(), -bounds.top()) *
                           QTransform::fromScale(scale, scale));
        paint.setBrushOrigin(painter()->brushOrigin());
        paint.fillPath(logical, brush);
    }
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
    const QRect part = source.toAlignedRect() & image.rect();
    if (part.isEmpty())
        return;
    const bool whole = part == image.rect();
    // A part of a pixel is drawn as the source rectangle asks: the rounded
    // part is placed where its pixels fall.
    const double sx = rect.width() / source.width(), sy = rect.height() / source.height();
    const QRectF placed(rect.left() + (part.left() - source.left()) * sx, rect.top() + (part.top() - source.top()) * sy,
                        part.width() * sx, part.height() * sy);
    const QTransform unit =
        QTransform(placed.width(), 0, 0, placed.height(), placed.left(), placed.top()) * state.world;
    PutImage(whole ? image : image.copy(part), unit, state, nullptr,
             whole ? image.cacheKey() : 0);
}

void PdfCmykPaintEngine::PutImage(const QImage& image, const QTransform& unitToDevice, const State& state,
                                  const QPainterPath* alsoClip, qint64 cacheKey)
{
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
    const QTransform m = flip * unitToDevice * page;
    m_Painter.SetTransformationMatrix(m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy());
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
    const QByteArray name = "TF" + QByteArray::number(font.Reference().ObjectNumber());
    PdfObject* resources = m_Page.GetResources();
    PdfDictionary& dictionary = resources->GetDictionary();
    if (!dictionary.HasKey(PdfName("Font")))
        dictionary.AddKey(PdfName("Font"), PdfDictionary());
    PdfObject* fonts = dictionary.GetKey(PdfName("Font"));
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
    const QByteArray resource = FontResource(*font);
    const std::array<double, 4> ink = m_Pages.Ink(colour.rgb());
    Open(state, alpha);
    m_Painter.SetColorCMYK(ink[0], ink[1], ink[2], ink[3]);
    const QTransform page(1, 0, 0, -1, 0, m_dHeight);
    QByteArray text = Matrix(state.world * page) + " cm\nBT\n/" + resource + ' ' + Number(raw.pixelSize()) + " Tf\n";
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QPointF at = positions[i] + origin;
        text += "1 0 0 -1 " + Number(at.x()) + ' ' + Number(at.y()) + " Tm <" +
                QByteArray::number(glyphs[i] & 0xFFFF, 16).rightJustified(4, '0') + "> Tj\n";
    }
    text += "ET\n";
    m_Painter.GetCanvas()->Append(text.toStdString());
    Close();
}

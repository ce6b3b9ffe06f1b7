#pragma once

#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>

#include <podofo/podofo.h>

#include <string>

class PdfCmykPages;
class QGlyphRun;

// Paints one page of a CMYK file through the PDF library's painter: every
// colour becomes DeviceCMYK ink through the program's ink mapping, shapes
// stay vectors, pictures become CMYK pictures and text stays text of
// embedded fonts. Fills a PDF painter has no word for (gradients, textures)
// become CMYK pictures clipped to their shape.
class PdfCmykPaintEngine : public QPaintEngine
{
public:
    PdfCmykPaintEngine(PdfCmykPages& pages, PoDoFo::PdfPage& page, double height);
    ~PdfCmykPaintEngine() override;

    // The engine a painter paints with, when it is this kind.
    static PdfCmykPaintEngine* Of(QPainter& painter);

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState&) override {}
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override;
    void drawTextItem(const QPointF& point, const QTextItem& item) override;
    Type type() const override { return User; }

    // The glyphs at their positions from the origin, in the pen's colour.
    void DrawGlyphRun(const QGlyphRun& run, const QPointF& origin = QPointF());

private:
    // What the painter holds when a drawing comes: the world transform and
    // the clip, in page points from the top left.
    struct State
    {
        QTransform world;
        bool clipped = false;
        QPainterPath clip;
        double opacity = 1;
    };

    // False when the clip leaves nothing to draw.
    bool TakeState(State& state) const;
    void Open(const State& state, int alpha, const QPainterPath* alsoClip = nullptr);
    void Close();
    void Put(const std::string& ops);
    void AddPath(std::string& ops, const QPainterPath& device, bool closeRings) const;
    void Fill(const QPainterPath& logical, const QTransform& world, const QBrush& brush, const State& state);
    void Stroke(const QPainterPath& logical, const QPen& pen, const State& state);
    void FillAsPicture(const QPainterPath& logical, const QTransform& world, const QBrush& brush,
                       const State& state);
    // The picture on the unit square the transform takes to the page, top
    // row first; cacheKey names a picture drawn before (0: none).
    void PutImage(const QImage& image, const QTransform& unitToDevice, const State& state,
                  const QPainterPath* alsoClip, qint64 cacheKey);
    int AlphaOf(const QColor& colour, const State& state) const;
    QByteArray FontResource(PoDoFo::PdfObject& font);

    PdfCmykPages& m_Pages;
    PoDoFo::PdfPage& m_Page;
    double m_dHeight;
    PoDoFo::PdfPainter m_Painter;
};

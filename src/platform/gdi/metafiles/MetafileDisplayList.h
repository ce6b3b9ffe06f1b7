#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

#include <QtGlobal>

class QPainter;

namespace VorelGDI {

// What a metafile draws, as records with the meaning of the drawing
// calls they were made from (GDI semantics: an object table, a device
// context with save and restore, window and viewport mapping, paths).
// The WMF and EMF readers and the program's own metafile fill it; the
// player draws it with QPainter.
class MetafileDisplayList
{
public:
    enum class Op : quint16
    {
        SetWindowOrg = 1, // points: origin
        SetWindowExt,     // points: extent
        SetViewportOrg,
        SetViewportExt,
        SetMapMode,       // values: mode (1 text ... 8 anisotropic)
        SetWorldTransform,    // points: (m11, m12), (m21, m22), (dx, dy)
        ModifyWorldTransform, // values: mode (1 identity, 2 left, 3 right, 4 set); points as above
        SaveDC,
        RestoreDC,        // values: relative (< 0) or absolute level
        CreatePen,        // values: index, style, colour; points: (width, 0)
        CreateBrush,      // values: index, style, colour, hatch
        CreateFont,       // values: index, height, width, escapement, weight, italic, underline, strikeout; text: face
        CreateNull,       // values: index (an object of a kind not drawn: palettes, regions)
        SelectObject,     // values: index, or StockObject | stock number
        DeleteObject,     // values: index
        SetTextColour,    // values: colour
        SetBkColour,      // values: colour
        SetBkMode,        // values: 1 transparent, 2 opaque
        SetPolyFillMode,  // values: 1 alternate, 2 winding
        SetTextAlign,     // values: alignment bits
        MoveTo,           // points: 1
        LineTo,           // points: 1
        Polyline,         // points
        PolylineTo,       // points
        Polygon,          // points
        PolyPolygon,      // values: counts; points
        PolyPolyline,     // values: counts; points
        PolyBezier,       // points: start, then three per segment
        PolyBezierTo,     // points: three per segment
        Rectangle,        // points: two corners
        RoundRect,        // points: two corners, then the corner ellipse's size
        Ellipse,          // points: two corners
        Arc,              // points: two corners, start, end
        Pie,
        Chord,
        BeginPath,
        EndPath,
        CloseFigure,
        AbortPath,
        FillPath,
        StrokePath,
        StrokeAndFillPath,
        SelectClipPath,   // values: combine mode (1 and, 2 or, 3 xor, 4 diff, 5 copy)
        IntersectClipRect, // points: two corners
        ExcludeClipRect,  // points: two corners
        SelectClipRegion, // values: combine mode; points: two corners per rectangle (device units); none resets
        TextOut,          // values: options; points: reference; text
        Bitmap,           // values: raster operation; points: destination corners, source corners; image
    };

    static constexpr qint32 StockObject = qint32(0x80000000u);
    static constexpr qint32 NoColour = -1;

    struct Record
    {
        Op op = Op::SaveDC;
        std::vector<qint32> values;
        std::vector<QPointF> points;
        QString text;
        QImage image;
    };

    // How the picture is placed: the frame (in device units of the
    // device it was made for) is what is stretched onto the rectangle
    // played into. With windowIsFrame, the picture's window maps straight
    // onto the frame (WMF); otherwise window, viewport and map mode give
    // device units (EMF), at devicePixelsPerMm for the metric map modes.
    QRectF frame;
    // The natural size: bounds in the picture's own units, so many of
    // them to the inch.
    QRectF bounds;
    int unitsPerInch = 96;
    bool windowIsFrame = false;
    QPointF devicePixelsPerMm = QPointF(96 / 25.4, 96 / 25.4);
    int objectTableSize = 0;
    // Records of kinds the readers do not draw, counted.
    int skippedRecords = 0;
    std::vector<Record> records;

    // Limits of every reader: larger input is refused before anything is
    // allocated for it.
    static constexpr qint64 MaxBitmapPixels = 1LL << 24;
    static constexpr int MaxObjectTable = 65536;
    static constexpr int MaxSaveDepth = 1024;
    static constexpr qint64 MaxRecords = 1 << 22;
    // The largest coordinate a list holds, in its frame, bounds and points.
    static constexpr double LargestCoordinate = 1e12;

    bool IsEmpty() const { return records.empty(); }

    // The picture modes of the render context, as the player draws them:
    // full colour; an overlay (no backgrounds behind hatches and text, for
    // pieces laid over other content such as border designs); outlines
    // (no fills, bitmaps as boxes); the picture's box alone.
    enum PicMode : int
    {
        FullColour = 0,
        Overlay = 1,
        Outline = 2,
        Box = 3
    };
    // Draws the frame stretched onto the rectangle (reversed edges mirror).
    void Play(QPainter& painter, const QRectF& rect, int picMode) const;

    // Colours of the records (COLORREF 0x00bbggrr), each once, in order of
    // first use; and the same colours replaced through the mapping, for
    // recolouring border designs and colour mappers.
    std::vector<quint32> GetColours() const;
    void MapColours(const std::function<quint32(quint32)>& map);

    // The stored form (docs/formats.md "Metafile display lists"). Reading
    // refuses what is truncated or out of the limits and answers why.
    QByteArray ToBytes() const;
    static bool FromBytes(const QByteArray& bytes, MetafileDisplayList& list, QString& error);
};

// A device-independent bitmap (BITMAPINFOHEADER, colours, bits) as the
// readers meet it; null, with the reason, when it is malformed or larger
// than MaxBitmapPixels, or (unsupported set) of a kind not read here
// (compressed, 16 bits). bits may be empty when they follow the header.
QImage DecodeDib(const QByteArray& info, const QByteArray& bits, QString& error, bool& unsupported);

} // namespace VorelGDI

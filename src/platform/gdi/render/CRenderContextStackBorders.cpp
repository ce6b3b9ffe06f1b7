// Border art: a 3 x 3 tiled picture drawn round a box. The corner tiles sit
// in the corners of the box, the edge tiles repeat along its sides, the
// middle tile is not drawn. The bands lie inside the box given (the owner
// has already grown its box by the placement).

#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CTextureBase.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"

namespace VorelGDI {

namespace {

constexpr int kTopLeft = 0, kTop = 1, kTopRight = 2, kLeft = 3, kRight = 5, kBottomLeft = 6, kBottom = 7,
              kBottomRight = 8;

// Edge runs are drawn as one strip of repeated tiles, so that no seam of
// resampling shows between the copies. A strip longer than this many
// pixels of the picture takes fewer, longer copies: band sizes come from
// documents, and a hairline band along a long side would ask for millions.
constexpr int kMaxStripPixels = 16384;

struct TilePiece
{
    int tile;
    QRectF rect;
    // Copies of the tile along the run, and the direction of the run.
    int repeat = 1;
    bool horizontal = true;
};

double SafeRatio(float ratio)
{
    return std::isfinite(ratio) && ratio > 0 ? double(ratio) : 0.0;
}

// The four band widths (left, right, top, bottom) in logical units.
std::array<double, 4> BandWidths(VOZBitmapResource& resource, const QRectF& box, const TileRatios& ratios,
                                 int weight, DWORD flags)
{
    const bool on[4] = {(flags & TiledBorderLeft) != 0, (flags & TiledBorderRight) != 0,
                        (flags & TiledBorderTop) != 0, (flags & TiledBorderBottom) != 0};
    std::array<double, 4> bands{};
    if (IsTiledBorderProportional(flags)) {
        // The bands are fractions of the size the art has round the inner
        // area: the box itself outside or inside, and for a centred border
        // the box less the half bands that reach beyond the edges.
        const double e = GetTiledBorderPlacement(flags) == 1 ? 0.5 : 1.0;
        double across = 0;
        double down = 0;
        for (int i = 0; i < 2; ++i)
            across += on[i] ? SafeRatio(ratios[i]) : 0;
        for (int i = 2; i < 4; ++i)
            down += on[i] ? SafeRatio(ratios[i]) : 0;
        const double h = box.width() / std::max(1e-6, 1 - (1 - e) * across);
        const double v = box.height() / std::max(1e-6, 1 - (1 - e) * down);
        for (int i = 0; i < 4; ++i)
            bands[i] = SafeRatio(ratios[i]) * (i < 2 ? h : v);
    } else {
        const double aspect = resource.GetSourceHeight() > 0
                                  ? double(resource.GetSourceWidth()) / resource.GetSourceHeight()
                                  : 1.0;
        const TileRatios safe{float(SafeRatio(ratios[0])), float(SafeRatio(ratios[1])),
                              float(SafeRatio(ratios[2])), float(SafeRatio(ratios[3]))};
        const std::array<double, 4> factors = GetWeightBandFactors(safe, aspect);
        for (int i = 0; i < 4; ++i)
            bands[i] = factors[i] * std::max(0, weight);
    }
    for (int i = 0; i < 4; ++i)
        if (!on[i])
            bands[i] = 0;
    // Bands never overlap: two that would are shrunk in proportion.
    if (bands[0] + bands[1] > box.width() && bands[0] + bands[1] > 0) {
        const double f = box.width() / (bands[0] + bands[1]);
        bands[0] *= f;
        bands[1] *= f;
    }
    if (bands[2] + bands[3] > box.height() && bands[2] + bands[3] > 0) {
        const double f = box.height() / (bands[2] + bands[3]);
        bands[2] *= f;
        bands[3] *= f;
    }
    return bands;
}

// Repeats the tile along a run: as many whole copies as fit at the tile's
// aspect for the band's thickness (at least one), stretched together so
// they end exactly at the run's end; one stretched copy in stretch mode.
void AddRun(std::vector<TilePiece>& pieces, int tile, const CSize& tileSize, double start, double length,
            double thickness, bool horizontal, double across, bool stretch)
{
    if (length <= 0 || thickness <= 0 || tileSize.cx <= 0 || tileSize.cy <= 0)
        return;
    const double natural =
        horizontal ? thickness * tileSize.cx / tileSize.cy : thickness * tileSize.cy / tileSize.cx;
    const double fitting = std::round(length / std::max(natural, 1e-9));
    const int tileLength = std::max<int>(1, horizontal ? tileSize.cx : tileSize.cy);
    const double most = std::max(1, kMaxStripPixels / tileLength);
    const int count = stretch ? 1 : int(std::clamp(fitting, 1.0, most));
    pieces.push_back(
        {tile,
         horizontal ? QRectF(start, across, length, thickness) : QRectF(across, start, thickness, length),
         count, horizontal});
}

std::vector<TilePiece> LayOutTiles(VOZBitmapResource& resource, const RECT& rect, const TileRatios& ratios,
                                   int weight, DWORD flags)
{
    std::vector<TilePiece> pieces;
    if (!resource.HasTiles() || resource.GetTileColumns() != 3 || resource.GetTileRows() != 3)
        return pieces;
    const QRectF box = QRectF(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom)).normalized();
    if (box.isEmpty())
        return pieces;
    const auto [l, r, t, b] = BandWidths(resource, box, ratios, weight, flags);
    const bool stretch = (flags & TiledBorderModeMask) == TiledBorderStretch;
    const double x0 = box.left(), x1 = box.right(), y0 = box.top(), y1 = box.bottom();
    auto corner = [&](int tile, double x, double y, double w, double h) {
        if (w > 0 && h > 0)
            pieces.push_back({tile, QRectF(x, y, w, h)});
    };
    corner(kTopLeft, x0, y0, l, t);
    corner(kTopRight, x1 - r, y0, r, t);
    corner(kBottomLeft, x0, y1 - b, l, b);
    corner(kBottomRight, x1 - r, y1 - b, r, b);
    AddRun(pieces, kTop, resource.GetTileSourceSize(kTop), x0 + l, x1 - x0 - l - r, t, true, y0, stretch);
    AddRun(pieces, kBottom, resource.GetTileSourceSize(kBottom), x0 + l, x1 - x0 - l - r, b, true, y1 - b,
           stretch);
    AddRun(pieces, kLeft, resource.GetTileSourceSize(kLeft), y0 + t, y1 - y0 - t - b, l, false, x0, stretch);
    AddRun(pieces, kRight, resource.GetTileSourceSize(kRight), y0 + t, y1 - y0 - t - b, r, false, x1 - r,
           stretch);
    return pieces;
}

// Each piece's picture: its tile in the texturer's format, repeated into a
// strip for a run.
std::vector<QImage> PreparePieces(VOZBitmapResource& resource, const std::vector<TilePiece>& pieces,
                                  const Texture::CTextureBase& texturer)
{
    std::array<QImage, 9> tiles;
    std::vector<QImage> prepared;
    prepared.reserve(pieces.size());
    for (const TilePiece& piece : pieces) {
        QImage& image = tiles[piece.tile];
        if (image.isNull()) {
            if (const Kernel::CPtr<CLtBitmap> tile = resource.GetTile(piece.tile)) {
                image = texturer.Prepare(tile->GetImage());
                // An opaque tile may hold stray alpha: it draws as opaque.
                if (!tile->IsTransparent() && !image.isNull())
                    image = image.convertToFormat(QImage::Format_RGB32);
            }
        }
        if (image.isNull() || piece.repeat <= 1) {
            prepared.push_back(image);
            continue;
        }
        QImage strip(piece.horizontal ? image.width() * piece.repeat : image.width(),
                     piece.horizontal ? image.height() : image.height() * piece.repeat, image.format());
        QPainter painter(&strip);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (int i = 0; i < piece.repeat; ++i)
            painter.drawImage(piece.horizontal ? QPoint(i * image.width(), 0) : QPoint(0, i * image.height()),
                              image);
        painter.end();
        prepared.push_back(std::move(strip));
    }
    return prepared;
}

} // namespace

void CRenderContextStack::DrawTiledBorder(VOZBitmapResource& resource, const RECT& rect,
                                          const TileRatios& ratios, int weight,
                                          Texture::CTextureBase& texturer, DWORD flags)
{
    if (!texturer.IsInitialised())
        return;
    const std::vector<TilePiece> pieces = LayOutTiles(resource, rect, ratios, weight, flags);
    const std::vector<QImage> prepared = PreparePieces(resource, pieces, texturer);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (prepared[i].isNull())
            continue;
        const QRectF& r = pieces[i].rect;
        // Whole logical units: the neighbour of a piece starts where it ends.
        const RECT place{LONG(std::lround(r.left())), LONG(std::lround(r.top())),
                         LONG(std::lround(r.right())), LONG(std::lround(r.bottom()))};
        DrawBitmap(CLtBitmap(prepared[i]), place);
    }
}

void CRenderContextStack::DrawTiledBorderToBitmap(VOZBitmapResource& resource, const RECT& rect,
                                                  const TileRatios& ratios, int weight,
                                                  Texture::CTextureBase& texturer, DWORD flags,
                                                  const V2DLtGeneral& transform, CLtBitmap& device)
{
    if (!texturer.IsInitialised() || !device.IsValid())
        return;
    const std::vector<TilePiece> pieces = LayOutTiles(resource, rect, ratios, weight, flags);
    if (pieces.empty())
        return;
    const std::vector<QImage> prepared = PreparePieces(resource, pieces, texturer);
    const V2DLtBase::Matrix m = transform.GetMatrix();
    QPainter painter(&device.GetImage());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(QTransform(m.m11, m.m21, m.m12, m.m22, m.dx, m.dy));
    for (size_t i = 0; i < pieces.size(); ++i)
        texturer.PaintTile(painter, prepared[i], pieces[i].rect);
}

} // namespace VorelGDI

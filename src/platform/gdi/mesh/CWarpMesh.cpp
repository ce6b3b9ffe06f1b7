/*
 * Bends points, outlines and bitmaps through a net of nodes laid over a source box, and stores
 * that net in archives and as named text values. The net works in fractions of the box, so Map
 * turns a point into fractions, lets the net move it and scales the result back. Both ApplyTo
 * overloads get their shape from Map: the one for points adds corners where a straight edge
 * becomes curved, the one for bitmaps moves a grid of triangles. Reading goes into locals first,
 * and the mesh takes the new state only when all of it has been accepted.
 */
#include "platform/gdi/mesh/CWarpMesh.h"

#include "platform/gdi/mesh/BentEdge.h"

#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/IBitmapResampler.h"
#include "platform/gdi/mesh/MeshRaster.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/geom/V2DEnvelopeStyle.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/CheckedNumbers.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

// VERSIONABLE_SCHEMA lets archives with another schema number reach Serialize instead of being
// refused by the archive. The 2 has to agree with kCurrentSchema.
IMPLEMENT_SERIAL(CWarpMesh, VCObject, VERSIONABLE_SCHEMA | 2)

namespace {
// Schema 1 has no curve handles or smoothness: its handles follow the
// smooth net, which is the shape it was written with.
constexpr int kOldestSchema = 1;
constexpr int kCurrentSchema = 2;
// Edges are halved at most this often, so a net folded back on itself
// cannot make a point list without end.
constexpr int kMaxSplitDepth = 10;
// Cells of the triangle grid per net cell when bitmaps are bent.
constexpr int kBitmapCellsPerNetCell = 4;
constexpr int kMinBitmapCells = 8;
constexpr int kMaxBitmapCells = 128;

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3. NaN
// and infinities become 0 before the clamp sees them.
LONG ClampToLong(double v)
{
    if (!std::isfinite(v))
        return 0;
    return Kernel::ClampToInt(std::round(v));
}

// Writes "x,y" pairs with a space between them: (0, 0.5) and (1, 0.25) become "0,0.5 1,0.25". An
// empty list gives an empty text.
CString FormatNodes(const std::vector<V2DDblPoint>& nodes)
{
    QString text;
    for (const V2DDblPoint& p : nodes) {
        if (!text.isEmpty())
            text += u' ';
        // 'g' with 17 digits is exact and ignores the user's locale.
        text += QString::number(p.x, 'g', 17) + u',' + QString::number(p.y, 'g', 17);
    }
    return CString(text);
}

// Reads what FormatNodes writes. Empty text succeeds with an empty list, which ExchangeProperties
// takes as "no nodes given".
bool ParseNodes(const CString& text, std::vector<V2DDblPoint>& out)
{
    std::vector<V2DDblPoint> nodes;
    for (const QString& token : text.ToQString().split(u' ', Qt::SkipEmptyParts)) {
        const QStringList xy = token.split(u',');
        bool okX = false, okY = false;
        if (xy.size() != 2)
            return false;
        const V2DDblPoint p{xy[0].toDouble(&okX), xy[1].toDouble(&okY)};
        if (!okX || !okY || !std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
        nodes.push_back(p);
    }
    // The caller's list changes only here, after every token was read, so a failure leaves it as
    // it was.
    out = std::move(nodes);
    return true;
}

// Lays the four handles of each node one after another in a flat list, node by node, so the node
// text format serves here too. Nine nodes give 36 points.
CString FormatHandles(const std::vector<V2DMesh_Net::Handles>& handles)
{
    std::vector<V2DDblPoint> flat;
    flat.reserve(handles.size() * 4);
    for (const V2DMesh_Net::Handles& h : handles)
        flat.insert(flat.end(), h.begin(), h.end());
    return FormatNodes(flat);
}

bool ParseHandles(const CString& text, std::vector<V2DMesh_Net::Handles>& out)
{
    std::vector<V2DDblPoint> flat;
    if (!ParseNodes(text, flat) || flat.size() % 4 != 0)
        return false;
    std::vector<V2DMesh_Net::Handles> handles(flat.size() / 4);
    // The flat index splits into node and side: point 6 is handle 2 of node 1. The order of the
    // sides is therefore part of the stored format.
    for (std::size_t i = 0; i < flat.size(); ++i)
        handles[i / 4][i % 4] = flat[i];
    out = std::move(handles);
    return true;
}

CString FormatSmoothness(const std::vector<int>& values)
{
    QString text;
    for (int v : values) {
        if (!text.isEmpty())
            text += u' ';
        text += QString::number(v);
    }
    return CString(text);
}

// Checks only that each token is a whole number. Whether the values and their count suit the net
// is left to SetNet.
bool ParseSmoothness(const CString& text, std::vector<int>& out)
{
    std::vector<int> values;
    for (const QString& token : text.ToQString().split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = token.toInt(&ok);
        if (!ok)
            return false;
        values.push_back(v);
    }
    out = std::move(values);
    return true;
}

CString FormatBox(const CRect& box)
{
    return CString(QStringLiteral("%1 %2 %3 %4").arg(box.left).arg(box.top).arg(box.right).arg(box.bottom));
}

// Takes exactly four numbers in the order left, top, right, bottom and keeps them as they are,
// without swapping reversed edges. The box is untouched on failure.
bool ParseBox(const CString& text, CRect& box)
{
    const QStringList parts = text.ToQString().split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return false;
    LONG v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Read wider than a LONG and then compared with its limits, so a value too large is
        // refused and not cut down to a wrong one.
        const qlonglong n = parts[i].toLongLong(&ok);
        if (!ok || n < std::numeric_limits<LONG>::min() || n > std::numeric_limits<LONG>::max())
            return false;
        v[i] = static_cast<LONG>(n);
    }
    box = CRect(v[0], v[1], v[2], v[3]);
    return true;
}
} // namespace

// Copies the net, the box and the warp flag. The resampler is not taken over, and assignment
// likewise leaves the target's own in place.
CWarpMesh::CWarpMesh(const CWarpMesh& other)
    : VCObject(other), m_net(other.m_net), m_srcBox(other.m_srcBox), m_bBitmapWarp(other.m_bBitmapWarp)
{
}

CWarpMesh& CWarpMesh::operator=(const CWarpMesh& other)
{
    if (this != &other) {
        m_net = other.m_net;
        m_srcBox = other.m_srcBox;
        m_bBitmapWarp = other.m_bBitmapWarp;
    }
    return *this;
}

CWarpMesh::~CWarpMesh() = default;

// With fresh set, the net starts anew with the given counts. Otherwise the present bend is sampled
// at the new node places: going from 2 to 4 columns, node column 1 lands where the old net puts
// 0.25. Only positions come from the old net, not its handles or smoothness values.
void CWarpMesh::Create(int columns, int rows, const CRect& srcBox, bool fresh)
{
    m_srcBox = srcBox;
    if (fresh) {
        m_net.Create(columns, rows);
        return;
    }
    // The copy is needed because Create overwrites the net that the loop below still has to
    // sample.
    const V2DMesh_Net old = m_net;
    m_net.Create(columns, rows);
    for (int row = 0; row <= m_net.GetRows(); ++row)
        for (int column = 0; column <= m_net.GetColumns(); ++column)
            m_net.SetNode(column, row,
                          old.Map(double(column) / m_net.GetColumns(), double(row) / m_net.GetRows()));
}

// The nodes are fractions of the box, so a new box carries the same bend to a new place and size.
// Without normalise a box with swapped edges stays so; Map copes, since it works with signed
// widths.
void CWarpMesh::SetSrcBBox(const CRect& box, bool normalise)
{
    m_srcBox = box;
    if (normalise)
        m_srcBox.NormalizeRect();
}

// Replaces the present bend by a preset shape, sampled at each node. An unknown style returns
// false before anything changes.
bool CWarpMesh::SetFromV2DEnvelopeStyle(int style)
{
    if (!V2DEnvelopeStyle::IsKnown(style))
        return false;
    // The counts are raised to the least number of cells the styles ask for, but never lowered, so
    // a finer net keeps its counts.
    const int columns = std::max(m_net.GetColumns(), V2DEnvelopeStyle::MinCells);
    const int rows = std::max(m_net.GetRows(), V2DEnvelopeStyle::MinCells);
    m_net.Create(columns, rows);
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            m_net.SetNode(column, row, V2DEnvelopeStyle::Map(style, double(column) / columns, double(row) / rows));
    return true;
}

// With a box from 100 to 300, x = 150 is the fraction 0.25; if the net moves that to 0.5, the
// result is 100 + 0.5 * 200 = 200.
V2DDblPoint CWarpMesh::Map(const V2DDblPoint& point) const
{
    const double w = m_srcBox.right - m_srcBox.left;
    const double h = m_srcBox.bottom - m_srcBox.top;
    // An empty box would mean a division by zero, so the point comes back unbent, as does one that
    // is not finite.
    if (w == 0 || h == 0 || !std::isfinite(point.x) || !std::isfinite(point.y))
        return point;
    const V2DDblPoint unit = m_net.Map((point.x - m_srcBox.left) / w, (point.y - m_srcBox.top) / h);
    return {m_srcBox.left + unit.x * w, m_srcBox.top + unit.y * h};
}

// Bends closed rings or open lines held one after another in points; counts gives the length of
// each run and may be null for a single run. Both lists are replaced together at the end, with the
// longer runs that the added points make.
void CWarpMesh::ApplyTo(std::vector<CPoint>& points, std::vector<int>* counts, double tolerance) const
{
    std::vector<int> single{static_cast<int>(points.size())};
    std::vector<int>& runs = counts ? *counts : single;
    long long total = 0;
    for (int n : runs) {
        if (n < 0)
            return;
        total += n;
    }
    // The run lengths index into points, so unless they add up exactly nothing is changed. The sum
    // is a long long so that many large counts cannot overflow it.
    if (total != static_cast<long long>(points.size()))
        return;
    // A tolerance of zero, below zero or not finite could never be met sensibly, so one unit is
    // used.
    if (!std::isfinite(tolerance) || tolerance <= 0)
        tolerance = 1.0;
    std::vector<CPoint> out;
    std::vector<int> outCounts;
    out.reserve(points.size());
    const auto bend = [this](const QPointF& p) {
        const V2DDblPoint m = Map({p.x(), p.y()});
        return QPointF(m.x, m.y);
    };
    const auto put = [&out](const QPointF& p) { out.emplace_back(ClampToLong(p.x()), ClampToLong(p.y())); };
    // Tells whether a bent point lies near enough to the straight chord, by plain distance, for an
    // edge to need no further split.
    const auto close = [tolerance](const QPointF& bent, const QPointF& chord) {
        const QPointF d = bent - chord;
        return std::hypot(d.x(), d.y()) <= tolerance;
    };
    std::size_t start = 0;
    for (int n : runs) {
        const std::size_t before = out.size();
        for (int i = 0; i < n; ++i) {
            const CPoint& pa = points[start + i];
            const QPointF qa(pa.x, pa.y);
            const QPointF ba = bend(qa);
            put(ba);
            // The closing edge back to the first point too, unless the ring
            // repeats its first point already.
            const bool last = i == n - 1;
            // A run of one or two points has no closing edge, so a line stays a line. A triangle
            // of three distinct points also gets its edge from point 2 back to point 0.
            if (last && (n < 3 || points[start] == pa))
                continue;
            const CPoint& pb = points[start + (last ? 0 : i + 1)];
            const QPointF qb(pb.x, pb.y);
            // The edge is divided in unbent coordinates and each new point is bent from there, not
            // from rounded results, so rounding errors don't add up.
            DivideBentEdge(qa, qb, ba, bend(qb), bend, close, put, kMaxSplitDepth);
        }
        outCounts.push_back(static_cast<int>(out.size() - before));
        start += static_cast<std::size_t>(n);
    }
    points = std::move(out);
    if (counts)
        *counts = std::move(outCounts);
}

// Returns a new bitmap holding the source bent by the mesh, or null when there is nothing to draw
// or the size is not allowed. The box from places the picture before local is applied; the box to
// only chooses, through device, which pixels the result covers.
Kernel::CPtr<CLtBitmap> CWarpMesh::ApplyTo(const CLtBitmap& source, const CRect& from, const CRect& to,
                                           const V2DLtGeneral& device, const V2DLtGeneral& local) const
{
    if (!source.IsValid() || from.Width() == 0 || from.Height() == 0)
        return nullptr;
    const V2DLtGeneral inverse = local.GetInverse();
    // The points have to come back out of local after bending, so a transform whose inverse is not
    // finite cannot be used.
    if (!std::isfinite(inverse.GetM11()) || !std::isfinite(inverse.GetM22()))
        return nullptr;
    double ox = to.left, oy = to.top;
    device.ApplyTo(ox, oy);
    const CRect pixels = ApplyToMaxRect(device, to);
    const int width = pixels.Width(), height = pixels.Height();
    if (!CLtBitmap::IsAllowedSize(width, height))
        return nullptr;
    double left = pixels.left, top = pixels.top;
    // The finer net direction decides the grid: 3 by 2 cells give 4 * 3 = 12, while 1 by 1 gives 4
    // and is raised to 8. The upper limit bounds the work.
    const int cells = std::clamp(kBitmapCellsPerNetCell * std::max(m_net.GetColumns(), m_net.GetRows()),
                                 kMinBitmapCells, kMaxBitmapCells);
    const QImage& image = source.GetImage();
    std::vector<QPointF> sourcePoints, targetPoints;
    sourcePoints.reserve(static_cast<std::size_t>((cells + 1) * (cells + 1)));
    targetPoints.reserve(sourcePoints.capacity());
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            const double fu = double(i) / cells, fv = double(j) / cells;
            // Both lists are filled in the same order, row by row, so equal indexes are the same
            // grid corner before and after bending. With 12 cells each list holds 13 * 13 = 169
            // points.
            sourcePoints.emplace_back(fu * image.width(), fv * image.height());
            double x = from.left + fu * (from.right - from.left);
            double y = from.top + fv * (from.bottom - from.top);
            local.ApplyTo(x, y);
            // The mesh's box is in the coordinates local leads to, so the order matters: through
            // local, bend, back through the inverse, then device. Taking off left and top makes
            // the point relative to the result's first pixel.
            V2DDblPoint bent = Map({x, y});
            inverse.ApplyTo(bent.x, bent.y);
            device.ApplyTo(bent.x, bent.y);
            targetPoints.emplace_back(bent.x - left, bent.y - top);
        }
    }
    QImage target(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content, and pixels that no triangle covers keep this fill.
    target.fill(Qt::transparent);
    if (!DrawMeshTriangles(image, cells, sourcePoints, targetPoints, target, m_pResampler.get()))
        return nullptr;
    Kernel::CPtr<CLtBitmap> result(new CLtBitmap(target));
    result->SetTransparent(true);
    return result;
}

// All four corners are transformed because a rotation or skew can make any of them the outermost.
// Rounding goes outwards, so 10.2 to 20.1 becomes 10 to 21 and no partly covered pixel is lost.
CRect CWarpMesh::ApplyToMaxRect(const V2DLtGeneral& transform, const CRect& rect)
{
    double xs[4] = {double(rect.left), double(rect.right), double(rect.right), double(rect.left)};
    double ys[4] = {double(rect.top), double(rect.top), double(rect.bottom), double(rect.bottom)};
    for (int i = 0; i < 4; ++i)
        transform.ApplyTo(xs[i], ys[i]);
    const auto [minX, maxX] = std::minmax_element(xs, xs + 4);
    const auto [minY, maxY] = std::minmax_element(ys, ys + 4);
    return CRect(ClampToLong(std::floor(*minX)), ClampToLong(std::floor(*minY)), ClampToLong(std::ceil(*maxX)),
                 ClampToLong(std::ceil(*maxY)));
}

// The stored order is counts, nodes, box and warp flag, then, from schema 2 on, a smoothness byte
// and four handles per node. Writing and reading must keep the same order.
void CWarpMesh::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, kOldestSchema, kCurrentSchema);
    if (ar.IsStoring()) {
        ar << LONG(m_net.GetColumns()) << LONG(m_net.GetRows());
        for (const V2DDblPoint& p : m_net.GetNodes())
            ar << p.x << p.y;
        RECT box = m_srcBox;
        VCFF::Serialize(ar, box);
        ar << m_bBitmapWarp;
        for (std::size_t i = 0; i < m_net.GetNodes().size(); ++i) {
            ar << BYTE(m_net.GetSmoothnessValues()[i]);
            for (const V2DDblPoint& h : m_net.GetHandles()[i])
                ar << h.x << h.y;
        }
        return;
    }
    LONG columns = 0, rows = 0;
    ar >> columns >> rows;
    // Checked before the counts are multiplied, so the node count below can neither overflow nor
    // come out as zero.
    if (columns < 1 || columns > V2DMesh_Net::MaxCells || rows < 1 || rows > V2DMesh_Net::MaxCells)
        throw CArchiveException(CArchiveException::genericException);
    const std::size_t count = static_cast<std::size_t>((columns + 1) * (rows + 1));
    // Compares with the bytes left before memory is taken, so a short archive cannot ask for a
    // large list. A 2 by 2 net has 9 nodes and needs 9 * 16 = 144 bytes.
    if (count * 2 * sizeof(double) > ar.GetRemaining())
        throw CArchiveException(CArchiveException::badIndex);
    std::vector<V2DDblPoint> nodes(count);
    for (V2DDblPoint& p : nodes)
        ar >> p.x >> p.y;
    RECT box{};
    VCFF::Serialize(ar, box);
    bool warp = false;
    ar >> warp;
    V2DMesh_Net net;
    if (schema < 2) {
        if (!net.SetNodes(columns, rows, nodes))
            throw CArchiveException(CArchiveException::genericException);
    } else {
        // Each node takes one smoothness byte and eight doubles, 65 bytes, so 9 nodes need 585.
        if (count * (1 + 8 * sizeof(double)) > ar.GetRemaining())
            throw CArchiveException(CArchiveException::badIndex);
        std::vector<V2DMesh_Net::Handles> handles(count);
        std::vector<int> smoothness(count);
        for (std::size_t i = 0; i < count; ++i) {
            BYTE value = 0;
            ar >> value;
            smoothness[i] = value;
            for (V2DDblPoint& h : handles[i])
                ar >> h.x >> h.y;
        }
        if (!net.SetNet(columns, rows, nodes, handles, smoothness))
            throw CArchiveException(CArchiveException::genericException);
    }
    // Reached only when nothing above has thrown, so a failed read leaves the mesh with its former
    // state.
    m_net = net;
    m_srcBox = box;
    m_bBitmapWarp = warp;
}

// Stores or loads the mesh as named values, with the same calls for both directions. Loading
// returns false on a bad value and then leaves the mesh unchanged.
bool CWarpMesh::ExchangeProperties(PropertyExchange& ex)
{
    int columns = m_net.GetColumns(), rows = m_net.GetRows();
    std::vector<V2DDblPoint> nodes;
    // The lists are filled only for storing. When loading they start empty, so an empty list
    // afterwards means that no values were given.
    if (ex.IsStoring())
        nodes = m_net.GetNodes();
    std::vector<V2DMesh_Net::Handles> handles;
    std::vector<int> smoothness;
    if (ex.IsStoring()) {
        handles = m_net.GetHandles();
        smoothness = m_net.GetSmoothnessValues();
    }
    CRect box = m_srcBox;
    bool warp = m_bBitmapWarp;
    CString boxText = ex.IsStoring() ? FormatBox(box) : CString();
    if (!Props::Exchange(ex, u"Columns", columns, 1) || !Props::Exchange(ex, u"Rows", rows, 1) ||
        !Props::ExchangeText(ex, u"Nodes", nodes, true, &FormatNodes, &ParseNodes) ||
        !Props::Exchange(ex, u"SourceBox", boxText) || !Props::Exchange(ex, u"BitmapWarp", warp, false) ||
        !Props::ExchangeText(ex, u"Handles", handles, true, &FormatHandles, &ParseHandles) ||
        !Props::ExchangeText(ex, u"Smoothness", smoothness, true, &FormatSmoothness, &ParseSmoothness))
        return false;
    if (ex.IsStoring())
        return true;
    // An empty box text is no error: the mesh then keeps the box it has.
    if (!boxText.IsEmpty() && !ParseBox(boxText, box))
        return false;
    V2DMesh_Net net;
    if (columns < 1 || columns > V2DMesh_Net::MaxCells || rows < 1 || rows > V2DMesh_Net::MaxCells)
        return false;
    // Without nodes the net is a straight grid of its counts.
    if (nodes.empty())
        net.Create(columns, rows);
    else if (!net.SetNodes(columns, rows, nodes))
        return false;
    // Without handles they follow the net and every node is symmetric.
    if (!handles.empty() || !smoothness.empty()) {
        // Either list may come alone. The absent one is taken from the net just built, since
        // SetNet wants both.
        if (handles.empty())
            handles = net.GetHandles();
        if (smoothness.empty())
            smoothness = net.GetSmoothnessValues();
        if (!net.SetNet(net.GetColumns(), net.GetRows(), net.GetNodes(), handles, smoothness))
            return false;
    }
    m_net = net;
    m_srcBox = box;
    m_bBitmapWarp = warp;
    return true;
}

} // namespace VorelGDI

#pragma once

#include <memory>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/geom/V2DDblPoint.h"
#include "platform/geom/V2DMesh_Net.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

class CArchive;
class PropertyExchange;
class V2DLtGeneral;

namespace VorelGDI {

class CLtBitmap;
class IBitmapResampler;

// A mesh envelope over a source box: the net (V2DMesh_Net) says where each
// unit point of the box goes, so a point of the box's own coordinates maps
// to box.left + width * x' (and likewise in y) of its netted position. An
// empty source box cannot be bent: points then stay where they are.
//
// The bitmap-warp flag tells drawings that bitmaps inside the envelope are
// bent pixel by pixel (pictures and objects with layer effects); the
// resampler, if any, is the filter they are bent with.
//
// Stored forms (archive and property) carry the net, the source box and the
// flag; see docs/formats.md "Warp meshes".
class CWarpMesh : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CWarpMesh)

public:
    CWarpMesh() = default;
    // Copies the net, the source box and the flag. A resampler is working
    // state of one mesh: the copy has none (its owner makes its own).
    CWarpMesh(const CWarpMesh& other);
    CWarpMesh& operator=(const CWarpMesh& other);
    ~CWarpMesh() override;

    // A net of that many cells (each clamped to [1, V2DMesh_Net::MaxCells])
    // over the box. fresh: the nodes lie on a straight grid; otherwise the
    // new nodes take the current envelope's shape at their grid points.
    void Create(int columns, int rows, const CRect& srcBox, bool fresh);

    const V2DMesh_Net& GetNet() const { return m_net; }
    V2DMesh_Net& GetNet() { return m_net; }
    const CRect& GetSrcBBox() const { return m_srcBox; }
    // The box the net is laid over; normalise puts the corners in order
    // first.
    void SetSrcBBox(const CRect& box, bool normalise);

    // Lays the nodes on a ready-made envelope (1 to 24, V2DEnvelopeStyle),
    // first growing the net to V2DEnvelopeStyle::MinCells cells along an
    // axis that has fewer. False, and nothing changed, for another number.
    bool SetFromV2DEnvelopeStyle(int style);

    bool GetBitmapWarp() const { return m_bBitmapWarp; }
    void SetBitmapWarp(bool warp) { m_bBitmapWarp = warp; }
    const std::shared_ptr<IBitmapResampler>& GetResampler() const { return m_pResampler; }
    void SetResampler(std::shared_ptr<IBitmapResampler> resampler) { m_pResampler = std::move(resampler); }

    // A point of the source box's coordinates bent through the envelope.
    V2DDblPoint Map(const V2DDblPoint& point) const;
    // Bends a list of points in place. With counts, each run of counts[i]
    // points is a closed ring; without, all the points are one ring. Every
    // edge (the closing one too) is divided until its bent middle lies
    // within tolerance (units) of the straight line between its bent ends,
    // so the points and the counts grow; results are clamped to 32 bits.
    // Counts that do not add up to the points leave everything unchanged.
    void ApplyTo(std::vector<CPoint>& points, std::vector<int>* counts, double tolerance) const;
    // The source bitmap, drawn over the rectangle from (owner units), bent
    // through the envelope: local maps owner units into the source box's
    // coordinates, device maps owner units to pixels of the result. The
    // result covers the rectangle to (owner units) at the device's scale,
    // transparent where the bent picture does not reach. Null when there is
    // nothing to draw, the size is beyond what a bitmap may have, a
    // transform cannot be inverted or the resampler aborted.
    Kernel::CPtr<CLtBitmap> ApplyTo(const CLtBitmap& source, const CRect& from, const CRect& to,
                                    const V2DLtGeneral& device, const V2DLtGeneral& local) const;

    // The bounding box of the rectangle mapped through the transform, with
    // its edges rounded outwards to whole units.
    static CRect ApplyToMaxRect(const V2DLtGeneral& transform, const CRect& rect);

    bool operator==(const CWarpMesh& other) const
    {
        return m_net == other.m_net && m_srcBox == other.m_srcBox && m_bBitmapWarp == other.m_bBitmapWarp;
    }

    // Reading refuses (CArchiveException::genericException, mesh unchanged)
    // cell counts outside [1, V2DMesh_Net::MaxCells] and nodes that are not
    // finite.
    void Serialize(CArchive& ar) override;
    // "Columns", "Rows", "Nodes" (x,y pairs), "SourceBox" (left top right
    // bottom) and "BitmapWarp". Reading refuses what the archive refuses and
    // leaves the mesh unchanged then.
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    V2DMesh_Net m_net;
    CRect m_srcBox;
    bool m_bBitmapWarp = false;
    std::shared_ptr<IBitmapResampler> m_pResampler;
};

} // namespace VorelGDI

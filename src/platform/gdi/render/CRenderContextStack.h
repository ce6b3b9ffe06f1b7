#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include "platform/gdi/render/CRenderContext.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/render/TiledBorder.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class QByteArray;
class QImage;
class QPaintDevice;
class VCFontMap;
class QGlyphRun;
class QPainter;
class V2DPolyCurve;

namespace Texture {
class CTextureBase;
}

namespace VorelGDI {

class BitmapResource;
class CBitmap;
class CColourAttributes;
class CColourMapper;
class CFill;
class CGDIMetafile;
class CLineStyle;
class CLtBitmap;
class CSurfaceBrush;
class CSurfacePen;
class CTransparencyAttributes;
class CWarpMesh;
class IBitmapResampler;
class IImageAdjustments;
class V2DOutlineTextScaled;
class VOZBitmapResource;

// A render context drawing into a QImage (premultiplied ARGB) with QPainter,
// antialiased and with fixed settings, so the same calls give the same
// pixels on any thread. Drawing code works in logical units: document units
// (1/72,000 inch) mapped to device pixels by the view transform, under the
// world transforms pushed on top (each pushed transform applies before the
// ones already pushed, as a child's transform applies inside its parent's).
// Pens, brushes, clip areas and fonts are stacks; every push has its pop.
// A pop without its push throws CInvalidArgException.
// The context keeps one painter on its image from the first drawing until
// it is destroyed, its target changes or EndPainting is called, and hands
// that painter only the state that changed since the last drawing.
class CRenderContextStack : public CRenderContext
{
public:
    static constexpr int UnitsPerInch = 72000;

    // Text alignment bits: one horizontal choice plus one vertical choice.
    // 36 centres the text on the point.
    enum : int
    {
        AlignLeft = 0,
        AlignRight = 2,
        AlignCentre = 4,
        AlignTop = 0,
        AlignBottom = 8,
        AlignBaseline = 16,
        AlignMiddle = 32
    };

    // Draws into the image, which must stay alive and keep its size while
    // the context exists. The view maps document units to pixels at that
    // resolution. Throws CInvalidArgException when the image is not
    // Format_ARGB32_Premultiplied or the resolution is below 1.
    CRenderContextStack(QImage& target, int dpi);
    ~CRenderContextStack() override;

    // False for a context that has no image to draw into (a bitmap that
    // could not be made, or one detached): it then draws nothing and
    // nothing is visible in it.
    bool IsValid() const { return m_pTarget != nullptr; }
    // Paper rectangles waiting to be drawn again (render), or marks of the
    // areas one paint shows (painted, feedback). CScreenRC::Update draws
    // the render regions; RemoveInvalidRegions(true) keeps those still to
    // be drawn and drops the marks, false drops every region.
    struct InvalidRegion
    {
        CRect paper;
        bool render = true;
        bool painted = false;
        bool feedback = false;
    };
    void AddInvalidRegion(const CRect& paper, bool render, bool painted, bool feedback);
    void RemoveInvalidRegions(bool keepRenderRegions);
    // Removes the first render region of exactly that rectangle.
    void RemoveRenderRegion(const CRect& paper);
    const std::vector<InvalidRegion>& GetInvalidRegions() const { return m_invalidRegions; }
    // The image size in pixels.
    CSize GetDeviceSize() const;
    // Ends the painter kept on the image, so that another painter may draw
    // into it or it may be replaced; the next drawing begins a new one.
    void EndPainting() const;

    // True (the default): logical units are document units under the view
    // transform. False: logical units are device pixels.
    bool GetMapMode() const { return m_bMapMode; }
    void SetMapMode(bool documentUnits)
    {
        m_bMapMode = documentUnits;
        m_bDeviceValid = false;
    }
    // The map of document units onto device pixels; throws
    // CInvalidArgException for entries that are not finite.
    const V2DLtGeneral& GetViewTransform() const { return m_view; }
    void SetViewTransform(const V2DLtGeneral& view);
    // The view of a device at that resolution with the document origin at
    // the top-left pixel corner. Throws CInvalidArgException below 1.
    void SetViewResolution(int dpi);

    // World transforms. Throws CInvalidArgException for entries that are
    // not finite.
    void PushWorldTransform(const V2DLtBase& transform);
    void PopWorldTransform();
    // The product of the pushed transforms (identity when none).
    const V2DLtGeneral& GetWorldTransform() const { return m_worldStack.back(); }
    // Logical units to device pixels: the world transform, then the view
    // when the map mode is on.
    V2DLtGeneral GetDeviceTransform() const;

    // Device pixels and logical units under the current transforms. Points
    // are positions; sizes are extents (mapped without the translation);
    // rectangles give the normalised bounding rectangle of the mapped
    // corners. Results are rounded to the nearest integer, halves upwards.
    // When the transform collapses an axis there is no inverse and DPtoLP
    // answers the origin and zero sizes.
    CPoint LPtoDP(const POINT& point) const;
    CSize LPtoDP(const SIZE& size) const;
    CRect LPtoDP(const RECT& rect) const;
    CPoint DPtoLP(const POINT& point) const;
    CSize DPtoLP(const SIZE& size) const;
    CRect DPtoLP(const RECT& rect) const;

    // Pens. A fill pen is the fill at the transparency with the line style's
    // width in logical units; a none fill or none line style draws no line.
    // The starting pen draws nothing.
    void PushPen(const CFill& fill, const CFill& transparency, const CLineStyle& style);
    void PushPen(const CSurfacePen& pen);
    void PopPen();

    // Brushes: the fill at the transparency (opacity multiplies). The
    // starting brush paints nothing. Text is painted with the brush.
    void PushBrush(const CFill& fill, const CFill& transparency);
    void PushBrush(const CFill& fill);
    void PushBrush(const CSurfaceBrush& brush);
    void PopBrush();

    // Clip areas, each intersected with the ones pushed before; every push
    // is undone by PopClipArea. Rectangles take any corner order; a polygon
    // of points and curves are areas under the even-odd rule (open curves
    // close). A polygon needs at least three points: fewer, or null points,
    // throw CInvalidArgException.
    void PushClipArea(const RECT& rect);
    void PushClipArea(const POINT* points, int count);
    void PushClipArea(const V2DPolyCurve& curves);
    // The curves with a soft edge: the feather (logical units, measured
    // horizontally) softens the edge over that distance on each side. The
    // clip's coverage is blurred by three box passes whose radii add up to
    // the feather in pixels. Throws CInvalidArgException for a negative
    // feather.
    void PushClipCurveAreaFeather(const V2DPolyCurve& curves, int feather);
    void PopClipArea();
    // Some clip area is pushed.
    bool IsClipped() const { return m_clipStack.size() > 1; }
    // True when the rectangle (logical units, any corner order) may show:
    // it overlaps the device, the bounding box of the current clip area and
    // each of the clip's shapes. False answers are exact, so drawing code can
    // skip what answers false. Under a mesh any rectangle may show while
    // the clip leaves something to draw.
    bool RectVisible(const RECT& rect) const;
    // The device pixels that can still be drawn (empty when none).
    CRect GetDeviceClipBox() const;

    // Primitives in logical units, with the current pen and brush.
    // Rectangle fills and outlines the rectangle (any corner order).
    void Rectangle(const RECT& rect);
    // Connected lines through the points with the pen; fewer than two
    // points draw nothing. Throws CInvalidArgException for a negative count
    // or null points with a positive count.
    void Polyline(const POINT* points, int count);
    // Fills the closed curves with the brush (even-odd rule) and strokes all
    // curves with the pen.
    void DrawPolyCurve(const V2DPolyCurve& curves);
    // Whether DrawPolyCurve fills open curves as if they were closed (off
    // at first).
    bool GetFillUnclosedCurves() const { return m_bFillUnclosedCurves; }
    void SetFillUnclosedCurves(bool fill) { m_bFillUnclosedCurves = fill; }
    // How DrawPolyCurve fills where closed curves overlap: 1 alternate
    // (even-odd, at first), 2 winding. Returns the mode it replaces.
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const { return m_nPolyFillMode; }

    // Fonts. The starting font is GetDefaultGuiFont. A face is drawn with
    // the installed face the map gives for it (VCFontMap::GetClosestInstalled:
    // the document's substitutes, else the program's free fonts); without a
    // map, with the program's free fonts. The map is not owned.
    void SetFontMap(const VCFontMap* map) { m_pFontMap = map; }
    void PushFont(const LOGFONT& font);
    void PopFont();
    const LOGFONT& GetFont() const { return m_fontStack.back(); }
    // Draws one line of text at the point with the alignment bits (see
    // above) in the current brush. Throws CInvalidArgException for bits that
    // are no alignment or two choices on one axis.
    void TextOutW(const POINT& point, const CString& text, int alignment = AlignLeft | AlignTop);
    // The advance width and the cell height (ascent plus descent) of the
    // text in the current font, in logical units.
    CSize GetTextExtent(const CString& text) const;

    // ---- composed text (CRenderContextStackText.cpp)
    // Options of ExtTextOut: clip to the rectangle given; the point is on
    // the baseline (else at the top of the cell).
    enum : int
    {
        TextClipped = 1,
        TextBaseline = AlignBaseline,
        // With glyph ids: the advances hold a pair for each glyph, its
        // advance and how far it stands above the baseline (a mark placed
        // over its letter); the count is that of the integers.
        TextGlyphRises = 0x2000
    };
    // Draws a string as composition laid it out: in the current font, each
    // character cluster where the advances before it end (one advance per
    // UTF-16 code unit, logical units), filled with the brush and outlined
    // with the pen; with glyphIndexes the code units are glyph ids. The
    // font's underline and strike-out come as bars over the advances.
    // Throws CInvalidArgException for unknown options, a negative count or
    // null advances with a positive count; fewer advances than code units
    // count the rest as 0. Glyph rises without glyph ids, or with an odd
    // count, throw as well.
    void ExtTextOut(const POINT& point, const CString& text, const int* advances, int count, const RECT* clip,
                    int options, bool glyphIndexes);
    // Strokes the outlines of the text with the pen, filling nothing.
    void DrawOutline(const V2DOutlineTextScaled& outline);
    // Connected lines through each run of points, all in one stroke of the
    // pen: counts[i] points for line i. Throws CInvalidArgException for a
    // negative count or missing points.
    void PolyPolyline(const POINT* points, const int* counts, int lines);

    // Draws the bitmap stretched onto the rectangle (logical units; the
    // bitmap's top-left pixel goes to the rectangle's left-top corner, so
    // reversed edges mirror it). A transparent bitmap blends by its alpha;
    // another is opaque. An invalid bitmap draws nothing.
    void DrawBitmap(const CLtBitmap& bitmap, const RECT& rect);
    // The same for a bitmap held by its base; throws CInvalidArgException
    // for a kind this context cannot draw.
    void DrawBitmap(const CBitmap& bitmap, const RECT& rect);

    // ---- pictures and placeholders (CRenderContextStackPictures.cpp)
    // A placeholder for a picture that is missing: a light grey box with a
    // cross from corner to corner and the name centred on it (clipped to the
    // box); framed adds a darker outline. An empty rectangle draws nothing.
    void DrawPictureBox(const RECT& rect, const CString& name, bool framed);
    // The resource's display bitmap stretched onto the rectangle, or the
    // framed picture box with the resource's file name when it has none.
    void DrawBitmapResource(BitmapResource& resource, const RECT& rect);
    // The bitmap stretched onto the rectangle; a bitmap that cannot be drawn
    // (no pixels, or a kind this context cannot draw) draws the framed
    // picture box with the name instead.
    void DrawBitmap(const CBitmap& bitmap, const RECT& rect, const CString& name);
    // Whether pictures are asked for their smallest previews (set by the
    // owner of a context that draws many small pictures).
    bool ShouldUseMicroPreview() const { return m_bUseMicroPreview; }
    void SetUseMicroPreview(bool micro) { m_bUseMicroPreview = micro; }
    // The fill and transparency of the brush pushed last (a surface brush
    // as a solid fill, or no fill when hollow); the null fill and
    // transparency before any push.
    const CFill& GetCurrentBrushFill() const;
    const CFill& GetCurrentBrushTransparency() const;
    // The fill, transparency and line style of the fill pen pushed last,
    // kept while shapes are recorded; null otherwise (a surface pen, no
    // pen, or not recording).
    const CFill* GetCurrentPenFill() const;
    const CFill* GetCurrentPenTransparency() const;
    const CLineStyle* GetCurrentLineStyle() const;

    // ---- tiled borders (CRenderContextStackBorders.cpp)
    // Border art of a 3 x 3 tile resource inside the rectangle (logical
    // units, any corner order): corner tiles in the corners, edge tiles
    // repeated along the sides whose flags are on (see TiledBorder.h for
    // the flags and how the band widths follow from the ratios or the
    // weight). A resource without nine tiles, or a texturer not initialised,
    // draws nothing.
    void DrawTiledBorder(VOZBitmapResource& resource, const RECT& rect, const TileRatios& ratios, int weight,
                         Texture::CTextureBase& texturer, DWORD flags);
    // The same painted straight into a device bitmap through the transform
    // (logical units to its pixels), for a context whose device is that
    // bitmap; the context's clip does not apply.
    static void DrawTiledBorderToBitmap(VOZBitmapResource& resource, const RECT& rect, const TileRatios& ratios,
                                        int weight, Texture::CTextureBase& texturer, DWORD flags,
                                        const V2DLtGeneral& transform, CLtBitmap& device);

    // ---- Metafiles (CRenderContextStackMetafiles.cpp) ----
    // How vector pictures are played, 0 to 3 (MetafileDisplayList::PicMode:
    // full colour, overlay, outlines, the box alone); raster pictures play
    // alike in every mode. Throws CInvalidArgException for another mode.
    int GetPicMode() const { return m_nPicMode; }
    void SetPicMode(int mode);
    // The picture mode a metafile object's play mode asks for (0, 1, 3, 2
    // for 0 to 3); another value keeps the current mode.
    static int PicModeForPlayMode(int playMode, int currentMode);
    // Plays the picture stretched onto the rectangle (logical units; the
    // picture's top-left goes to the rectangle's left-top corner, so reversed
    // edges mirror it). A picture without content draws nothing. The name
    // labels the picture for outputs that keep names; an image has no use
    // for it.
    void PlayMetaFile(const CGDIMetafile& metafile, const RECT& rect, const CString& name = CString());

private:
    int m_nPicMode = 0;
    // ---- End of metafiles ----

public:
    // ---- picture colours and output (CRenderContextStackColour.cpp) ----
    // Colour passes change the colours of what is drawn from the push to its
    // pop: every pixel of a bitmap drawn with DrawBitmap, and the flat colour
    // of every pen and brush pushed meanwhile (gradients keep their stops).
    // Passes pushed later apply first, as an inner picture's colours are its
    // own before the outer ones change them. Per pixel (straight alpha):
    // - re-colour to c: with the luminance y = (299 r + 587 g + 114 b) / 1000
    //   each channel becomes c + (255 - c) * y / 255: black takes the
    //   colour, white stays white; alpha stays;
    // - shade s (-100 to 100): the colour is tinted by s percent
    //   (CColour::GetTintedRGB: darker below 0, lighter above); alpha stays;
    // - colour mapper: see CColourMapper;
    // - colour attributes: see CColourAttributes;
    // - transparency attributes: see CTransparencyAttributes; a bitmap that
    //   is not transparent is opaque before they apply;
    // - image adjustments: the adjustments' AdjustImage (vector colours as
    //   one pixel).
    // The context keeps its own copies, except of the image adjustments,
    // which must live until their pop. A pop of another kind than the last
    // push throws CInvalidArgException. Shades outside -100 to 100 throw
    // CInvalidArgException.
    void PushReColour(DWORD colour);
    void PopReColour();
    void PushShade(int shade);
    void PopShade();
    void PushColourMapper(const CColourMapper& mapper);
    void PopColourMapper();
    void PushColourAttributes(const CColourAttributes& attributes);
    void PopColourAttributes();
    void PushTransparencyAttributes(const CTransparencyAttributes& attributes);
    void PopTransparencyAttributes();
    void PushImageAdjustments(const IImageAdjustments& adjustments);
    void PopImageAdjustments();
    bool HasColourPasses() const { return !m_colourPasses.empty(); }
    // A colour word with its alpha (0 transparent) through the passes.
    QColor MapColour(const QColor& colour) const;
    // The image (premultiplied) through the passes, premultiplied.
    QImage ApplyColourPasses(const QImage& image, bool transparent) const;

    // Whether pictures may draw from a smaller resolution level: on unless
    // turned off or the context prints (draw modes 1 and 3).
    bool AllowSubsampled() const;
    void SetAllowSubsampled(bool allow) { m_bAllowSubsampled = allow; }
    // Raster contexts make pixels at a resolution: the view's horizontal
    // pixels per inch, at least 1. Vector contexts have none.
    virtual bool HasRasterDpi() const { return true; }
    int GetRasterDpi() const;
    // Set by the owner of a context that prints through a printer.
    bool IsPrinterDC() const { return m_bPrinterDC; }
    void SetPrinterDC(bool printer) { m_bPrinterDC = printer; }
    // PostScript pass-through (RC flag 1): no context of this program sends
    // PostScript to its device, so both answer false and send nothing; the
    // caller then draws the picture's preview.
    virtual bool OutputDataDirect(const QByteArray& data, const RECT& rect, const RECT& bbox);
    virtual bool OutputFileDirect(const CString& path, bool postScriptOnly, ULONGLONG offset, ULONGLONG length,
                                  const RECT& rect, const RECT& bbox);

private:
    struct ColourPass;
    struct Paint;
    void PushColourPass(std::shared_ptr<const ColourPass> pass);
    void PopColourPass(int kind, const char16_t* what);
    // The flat colour of a pen or brush being pushed, through the passes.
    void MapPaintColour(Paint& paint) const;
    std::vector<std::shared_ptr<const ColourPass>> m_colourPasses;
    bool m_bAllowSubsampled = true;
    bool m_bPrinterDC = false;
    // ---- End of picture colours ----

public:
    // ---- meshes (CRenderContextStackMesh.cpp) ----
    // Bends what is drawn from now on through the mesh, which works in the
    // logical units current at the push: every path is flattened, divided
    // finely enough and its points mapped (text as glyph outlines,
    // rectangles as paths); bitmaps are bent pixel by pixel through a
    // triangle grid. Meshes pushed later apply first (the innermost
    // envelope bends before the ones around it). Null pushes an empty
    // mesh: what is drawn until its pop is bent by no mesh at all (pictures
    // that bring their own bent bitmap). The context keeps its own copy.
    void PushMesh(const CWarpMesh* mesh);
    void PopMesh();
    // True when drawing is bent by at least one mesh now.
    bool HasActiveMesh() const;
    // The map of logical units to device pixels that raster output of this
    // context is made at (the device transform).
    V2DLtGeneral GetRasterTransform() const { return GetDeviceTransform(); }

private:
    struct MeshEntry
    {
        std::shared_ptr<const CWarpMesh> mesh;
        std::shared_ptr<IBitmapResampler> resampler;
        // The world transform at the push: the mesh's logical units.
        V2DLtGeneral world;
        V2DLtGeneral worldInverse;
        bool invertible = false;
    };
    // The path in logical units bent through the active meshes, flattened.
    QPainterPath MeshMapped(const QPainterPath& path) const;
    // A logical point through the active meshes to world units.
    QPointF MeshMappedToWorld(const QPointF& logical) const;
    void DrawBitmapThroughMeshes(const QImage& image, const RECT& rect);
    // Draws a premultiplied image whose top-left pixel lies at the device
    // position, blending by its alpha, through the clip.
    void DrawDeviceImage(const QImage& image, const QPointF& topLeft);
    std::vector<MeshEntry> m_meshStack;
    // ---- End of meshes ----

protected:
    // For contexts that make their own image: no target until AttachTarget.
    explicit CRenderContextStack(int dpi);
    // Recording contexts: from now on what would be painted goes to
    // RecordShape instead, in world units (the world transforms applied,
    // not the view), and bitmaps to RecordBitmap.
    void SetRecordsShapes(bool records) { m_bRecordsShapes = records; }
    // brushed: painted with the current brush (else a pen alone stroked it).
    virtual void RecordShape(const QPainterPath& world, bool brushed);
    // The bitmap stretched onto the logical rectangle.
    virtual void RecordBitmap(const CLtBitmap& bitmap, const RECT& rect);
    // Draws a run of glyphs in the painter's pen colour, at its transform;
    // a device that keeps text as text of its own fonts takes it here.
    virtual void DrawGlyphRun(QPainter& painter, const QGlyphRun& run);
    // The world transforms as Qt takes them.
    QTransform GetQWorldTransform() const;
    // Draws into the image from now on (null: no target).
    void AttachTarget(QImage* target);
    // Draws with a painter its owner began on another device (a printer's
    // page) and keeps; null detaches it. The painter must outlive the
    // attachment.
    void AttachPainter(QPainter* painter);
    QPainter* GetAttachedPainter() const { return m_pAttachedPainter; }
    // Text goes to the device as glyphs of its font, not outlines, where
    // nothing asks for outlines (a mesh, a soft clip, a gradient or
    // outlined text): a printed page then keeps its text.
    void SetTextAsGlyphs(bool glyphs) { m_bTextAsGlyphs = glyphs; }
    bool GetTextAsGlyphs() const { return m_bTextAsGlyphs; }

private:
    struct Paint
    {
        bool none = true;
        // The flat colour; for a gradient, its most opaque alpha (for the
        // intensity gamma).
        QColor colour;
        // A gradient in logical units, if any (optional: a flat paint then
        // costs no brush to make, copy and free).
        std::optional<QBrush> gradient;
        // A transparency gradient whose alpha multiplies what is painted, if
        // any.
        std::optional<QBrush> mask;
        double width = 0;
        bool cosmetic = false;
        Qt::PenStyle style = Qt::SolidLine;
        // For pens that draw, the stroke made once when pushed (optional:
        // brushes and empty pens then cost no pen to make, copy and free).
        std::optional<QPen> qpen;
    };
    // The surface pen pushed last, kept prepared for the next push of the
    // same pen (frame guides push one dashed pen for every frame).
    struct SurfacePenCache
    {
        int style = -1;
        int width = 0;
        DWORD colour = 0;
        Paint paint;
    };
    struct ClipState
    {
        // Names the paths for the painter: 0 for none, otherwise a number
        // no other set of paths of this context has had.
        unsigned serial = 0;
        // Device coordinates; the area is the intersection of all paths
        // and the mask.
        std::vector<QPainterPath> paths;
        // Coverage of feathered clips (Format_Alpha8, device size), or null.
        std::shared_ptr<const QImage> mask;
        QRectF bounds;
    };
    struct FontMetrics;

    void PushClipPath(const QPainterPath& logical, int feather);

    const QTransform& GetQDeviceTransform() const;
    QRectF GetDeviceRect() const;
    // The current clip's bounds within the device, made when first asked
    // for after the clip or the target changes.
    const QRectF& GetVisibleClipBounds() const;
    static void ThrowUnbalanced(const char16_t* what);
    // Paints the logical path with one brush colour or one pen through the
    // clip stack. With a mask or an intensity gamma the path is painted into
    // a layer first.
    void PaintPath(const QPainterPath& path, const Paint* brush, const Paint* pen);
    // PaintPath for a path or a rectangle (see the source).
    template <class Shape>
    void PaintShape(const Shape& shape, const QTransform& t, const Paint* brush, const Paint* pen);
    // Runs the drawing on the target's painter, or through CompositeLayer
    // when the clip has a mask or the intensity gamma applies. A template,
    // so the common direct drawing is called without a std::function.
    template <class Draw>
    void Composite(const QRectF& deviceBounds, QColor colour, bool gamma, const Draw& draw);
    void CompositeLayer(const QRectF& visible, QColor colour, bool applyGamma,
                        const std::function<void(QPainter&)>& draw);
    void SetUpPainter(QPainter& painter, const QPointF& offset) const;
    // Keep the brush stack's fills (copies) for the current-brush getters.
    void RememberBrush(const CFill* fill, const CFill* transparency);
    void ForgetBrush();
    // The painter kept on the target, begun if need be, with the render
    // hints, clip and device transform of the current state.
    QPainter& GetTargetPainter(const QTransform& device);
    // Makes the pen's stroke, once, when it is pushed.
    static void MakeStroke(Paint& pen);
    FontMetrics GetFontMetrics() const;

    QPaintDevice* m_pTarget = nullptr;
    // The owner's painter on m_pTarget, when it keeps one.
    QPainter* m_pAttachedPainter = nullptr;
    // Whether the attached painter's state is this context's to set since
    // the last EndPainting.
    mutable bool m_bAttachedPainterTaken = false;
    bool m_bTextAsGlyphs = false;
    bool m_bRecordsShapes = false;
    std::vector<InvalidRegion> m_invalidRegions;
    bool m_bMapMode = true;
    V2DLtGeneral m_view;
    std::vector<V2DLtGeneral> m_worldStack;
    std::vector<Paint> m_penStack;
    std::vector<Paint> m_brushStack;
    std::vector<ClipState> m_clipStack;
    std::vector<LOGFONT> m_fontStack;
    const VCFontMap* m_pFontMap = nullptr;
    unsigned m_nLastClipSerial = 0;
    // GetDeviceTransform as the painter takes it, made when first asked for
    // after the transforms change.
    mutable QTransform m_device;
    mutable bool m_bDeviceValid = false;
    mutable QRectF m_visibleClip;
    mutable bool m_bVisibleClipValid = false;
    SurfacePenCache m_surfacePen;

    // ---- pictures and placeholders
    struct BrushFills
    {
        std::shared_ptr<const CFill> fill;
        std::shared_ptr<const CFill> transparency;
    };
    // One entry per pushed brush.
    std::vector<BrushFills> m_brushFills;
    struct PenFills
    {
        std::shared_ptr<const CFill> fill;
        std::shared_ptr<const CFill> transparency;
        std::shared_ptr<const CLineStyle> style;
    };
    // One entry per pushed pen; filled only while shapes are recorded.
    std::vector<PenFills> m_penFills;
    bool m_bUseMicroPreview = false;
    bool m_bFillUnclosedCurves = false;
    int m_nPolyFillMode = 1;

    // A cache of drawing state, so EndPainting may clear it from const
    // members.
    mutable std::unique_ptr<QPainter> m_pPainter;
    mutable QTransform m_painterTransform;
    // The kept painter's render hints (QPainter::RenderHints as bits).
    mutable int m_nPainterHints = 0;
    mutable unsigned m_nPainterClip = 0;
};

} // namespace VorelGDI

#pragma once

#include <vector>

#include "platform/gdi/bitmaps/BitmapResource.h"

namespace VorelGDI {

// A picture cut into a grid of tiles (border art draws its corner tiles at
// the corners of a rectangle and repeats the edge tiles along its sides).
// The picture is the bitmap resource's own; the tiles are cut from the
// bitmap drawn on screen (the chosen sub-sampling level) whenever that
// bitmap changes, so they are never stored: the stored forms add only the
// grid.
//
// The cut: each column is the picture's width divided by the column count,
// and the column in the middle (index columns / 2) also takes what the
// division leaves; rows likewise. So a 3 x 3 grid has equal corners and a
// middle that absorbs the remainder.
//
// Stored forms: docs/formats.md "Tiled bitmap resources".
class VOZBitmapResource : public BitmapResource
{
    DECLARE_SERIAL(VOZBitmapResource)

public:
    // Grids beyond this many tiles a side are damage, not border art.
    static constexpr int MaxGridSide = 64;

    static const AttributeTable<VOZBitmapResource>& GetAttributeTable();

    VOZBitmapResource() = default;
    explicit VOZBitmapResource(CGDIResourceManager* manager);
    VOZBitmapResource(const VOZBitmapResource& other);
    ~VOZBitmapResource() override;

    VOZBitmapResource& operator=(const DocResource& other) override;
    DocResource* Clone() const override;
    // The bitmap resource's comparison and the same grid.
    bool operator==(const DocResource& other) const override;

    // Holds the bitmap (not embedded: the caller stores bytes when it wants
    // them) cut into that grid. False, and the resource unchanged, for a
    // bitmap without pixels or a grid whose tiles would be empty.
    bool CreateFromBitmap(Kernel::CPtr<CBitmap> bitmap, int columns, int rows);

    // The grid; 0 x 0 for a resource that has none.
    int GetTileColumns() const { return m_nColumns; }
    int GetTileRows() const { return m_nRows; }
    int GetTileCount() const { return m_nColumns * m_nRows; }
    // Whether the tiles are cut: the picture is decoded (a resource read
    // from a document has none before its delayed load) and the grid fits.
    bool HasTiles();
    // The tile, row by row from the top left (null out of range or without
    // tiles); its pixels are those of the displayed level.
    Kernel::CPtr<CLtBitmap> GetTile(int index);
    // The tile's size in pixels of the full picture, whatever level is
    // displayed; empty out of range.
    CSize GetTileSourceSize(int index) const;

    // The whole picture as drawn on screen (the sub-sampled one when a level
    // is chosen), decoded when needed; null when there is none.
    Kernel::CPtr<CBitmap> GetOverallBitmap() { return GetDisplayBitmap(); }
    bool IsOverallBitmapSubSampled() const { return GetSubSamplingIndex() > 0; }
    // The full picture's pixel size.
    int GetSourceWidth() const { return GetOriginalSize().cx; }
    int GetSourceHeight() const { return GetOriginalSize().cy; }

    // The bitmap resource's form, then the grid's rows. Reading refuses a grid
    // that does not fit the picture's size (CArchiveException; a refused
    // property node answers false); the grid is then empty.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // Whether a grid may cut a picture of that size.
    static bool IsValidGrid(int columns, int rows, const CSize& size);
    // Sets the grid when it fits the picture, else none; the tiles are cut
    // again when next asked for. False for a grid that does not fit.
    bool TakeGrid(int columns, int rows);
    // Cuts again when the displayed bitmap is not the one cut last.
    void UpdateTiles();
    // One side of the grid, unchecked (the rows': the grid is checked as a
    // whole once read); the tiles are cut again when next asked for.
    void SetTileColumns(int columns);
    void SetTileRows(int rows);
    void ForgetTiles();

    int m_nColumns = 0;
    int m_nRows = 0;
    std::vector<Kernel::CPtr<CLtBitmap>> m_tiles;
    // The bitmap the tiles were cut from (held, so that a new bitmap is
    // never mistaken for it).
    Kernel::CPtr<CBitmap> m_tilesSource;
};

} // namespace VorelGDI

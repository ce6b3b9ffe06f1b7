#pragma once

#include <memory>

#include "model/DrawObject.h"
#include "platform/gdi/render/TiledBorder.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class PropertyExchange;

namespace Texture {
struct COptions;
}

namespace VorelGDI {
class CBitmap;
class VOZBitmapResource;
} // namespace VorelGDI

// Border art: a picture cut into a 3 x 3 grid of tiles whose corner tiles
// are drawn at the corners of a rectangle and whose edge tiles repeat along
// its sides. A drawable owns it as its front or back decoration and fits it
// to its own box.
//
// Stored forms: docs/formats.md "Decorations".
class DecorationObject : public DrawObject
{
    DECLARE_SERIAL(DecorationObject)

public:
    static constexpr int kDefaultWeight = 18000;
    static constexpr DWORD kDefaultFlags = VorelGDI::TiledBorderSides;
    // Tile ratios come from documents: a column or row pair may not reach
    // this sum, or the margins would divide by zero or turn over.
    static constexpr float kMaxRatioPairSum = 0.98f;

    DecorationObject();
    DecorationObject(const DecorationObject& other);
    // Takes the resource and prepares its tiles.
    explicit DecorationObject(VorelGDI::VOZBitmapResource* resource);
    ~DecorationObject() override;

    // Draws with other settings than the object's own (previews); null
    // arguments take the object's box, ratios, weight and flags.
    virtual void DrawDecoration(VorelGDI::CRenderContextStack& context, const RECT* rect = nullptr,
                                const VorelGDI::TileRatios* ratios = nullptr, const int* weight = nullptr,
                                const DWORD* flags = nullptr);
    // Grows the rectangle by the margins the art takes round it (outward),
    // or shrinks a grown one back. Nothing changes without a resource or
    // for art placed inside.
    virtual void AdjustRectForBorder(RECT& rect, bool outward);
    virtual bool IsSameDecoration(const DecorationObject& other);
    // Makes the resource a nine-tile one, the texture options and the tile
    // ratios; drops a resource that cannot give the tiles.
    virtual void PrepareTiles();

    void CopyFromDecoration(const DecorationObject& other);
    // Sizes and places the decoration on the rectangle.
    void FitTo(const CRect& rect) { FitToRect(rect, false); }
    void SetWeight(int weight) { m_nWeight = weight; }
    int GetWeight() const { return m_nWeight; }
    // Negative (or non-finite) ratios become 0, and a pair whose sum
    // reaches kMaxRatioPairSum is scaled down to that sum.
    void SetTileRatios(float left, float right, float top, float bottom);
    const VorelGDI::TileRatios& GetTileRatios() const { return m_TileRatios; }
    DWORD GetBorderFlags() const { return m_dwBorderFlags; }
    void SetBorderFlags(DWORD flags) { m_dwBorderFlags = flags; }
    const CString& GetDisplayName() const { return m_strDisplayName; }
    void SetDisplayName(const CString& name) { m_strDisplayName = name; }
    VorelGDI::VOZBitmapResource* GetResource() const { return m_pResource.get(); }
    const Texture::COptions* GetTextureOptions() const { return m_pTextureOptions.get(); }
    // The resource exists, has its picture and a tile grid.
    bool HasTiles() const;

    // DrawObject operations.
    void Serialize(CArchive& ar) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    VorelGDI::BitmapResource* GetDecorationResource() const override;
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    ObjectPosition* CreatePosition(int mode) override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    // Stores the bitmap's PNG bytes as the resource's embedded data; false
    // when no PNG could be made.
    static bool StorePngData(VorelGDI::VOZBitmapResource& resource, const VorelGDI::CBitmap& bitmap);
    // The ratios as they are kept: see SetTileRatios.
    static VorelGDI::TileRatios SanitiseTileRatios(const VorelGDI::TileRatios& ratios);

private:
    void ResetDecoration();
    // The decoration's own fields, without the drawable part.
    void CopyDecorationFields(const DecorationObject& other);
    bool ExchangeDecorationProperties(PropertyExchange& ex);
    // Replaces a resource whose grid is not 3 x 3; false when that fails.
    bool RebuildAsNineTiles();
    // PrepareTiles for drawing, the ratios left as they are.
    void PrepareTilesKeepingCut();
    void DropResource();
    void DrawPlaceholder(VorelGDI::CRenderContextStack& context, const RECT& rect) const;

    DWORD m_dwBorderFlags = kDefaultFlags;
    int m_nWeight = kDefaultWeight;
    VorelGDI::TileRatios m_TileRatios{};
    std::unique_ptr<Texture::COptions> m_pTextureOptions;
    Kernel::CPtr<VorelGDI::VOZBitmapResource> m_pResource;
    CString m_strDisplayName;
};

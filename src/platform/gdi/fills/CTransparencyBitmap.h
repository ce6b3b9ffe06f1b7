#pragma once

#include "platform/gdi/fills/CFillBitmap.h"

namespace VorelGDI {

// A transparency from a picture: the grey level of each pixel gives the
// opacity there (white opaque, black fully transparent), or the reverse
// when white is to be transparent. Placed and tiled as a bitmap fill.
class CTransparencyBitmap : public CFillBitmap
{
    DECLARE_SERIAL(CTransparencyBitmap)

public:
    CTransparencyBitmap() = default;
    CTransparencyBitmap(const CTransparencyBitmap&) = default;
    CTransparencyBitmap& operator=(const CTransparencyBitmap&) = default;

    Kind GetKind() const override { return Kind::TransparencyBitmap; }
    CTransparencyBitmap* Clone() const override { return new CTransparencyBitmap(*this); }
    bool IsTransparency() const override { return true; }

    bool IsWhiteTransparent() const { return m_bWhiteTransparent; }
    void SetWhiteTransparent(bool on) { m_bWhiteTransparent = on; }

    // A mask of the picture's grey levels through the controls; none
    // without a picture.
    void GetOpacity(PaintOpacity& opacity) const override;

    // The white-transparent flag, after the bitmap fill's rows.
    static const AttributeTable<CTransparencyBitmap>& GetAttributeTable();

    // After the bitmap fill's part: version 1, the white-transparent flag.
    void Serialize(CArchive& ar) override;

protected:
    // "WhiteTransparent" after the bitmap fill's keys.
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CFill& other) const override;

private:
    bool m_bWhiteTransparent = false;
};

} // namespace VorelGDI

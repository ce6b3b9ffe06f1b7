#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class PropertyExchange;
class V2DLtGeneral;

namespace VorelGDI {
class CGDIMetafile;
class CRenderContextStack;
} // namespace VorelGDI

template <typename Owner> class AttributeTable;

// A picture border: a band of a given width around a drawable's box, drawn
// from the corner and side pictures of named designs.
class Border : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(Border)

public:
    // Style bits.
    enum : DWORD
    {
        CornerMirror = 0x1,
        CornerRotate = 0x2,
        SideMirror = 0x4,
        SideRotate = 0x8,
        SimpleTiling = 0x10,
        LeftHidden = 0x20,
        TopHidden = 0x40,
        RightHidden = 0x80,
        BottomHidden = 0x100,
        AllEdgesHidden = LeftHidden | TopHidden | RightHidden | BottomHidden
    };

    // The bits a design's registry entry sets: the corner setter takes the
    // corner bits, the side setter every other bit.
    static constexpr DWORD CornerStyleMask = CornerMirror | CornerRotate;
    static constexpr DWORD SideStyleMask = 0x1FC;

    static constexpr int kDefaultWidth = 18000;

    static const AttributeTable<Border>& GetAttributeTable();

    // Init with an empty name and the default width.
    Border();
    // Init with the design and the width.
    Border(const CString& designName, int width);
    // No pictures of its own; then assigned from the other.
    Border(const Border& other);
    ~Border() override;

    // Resets every setting (style 0, design width 100, outside, not
    // scalable, drawn after the content, no pictures), stores the width and
    // takes the design for both corners and sides. The answer is that of
    // SetSideName.
    bool Init(const CString& designName, int width);

    // Every setting, and clones of the other's pictures.
    virtual Border& operator=(const Border& other);
    // Width, names (case-sensitive), style, design width, the two flags and
    // the alignment; the pictures are not compared.
    virtual bool IsEqual(const Border& other) const;
    // A new border of the same run-time class, assigned from this one.
    Border* Clone() const;

    // The band has a width and at least one edge shows.
    bool IsVisible() const;
    // A corner or side picture with content is held.
    bool HasPieces() const;

    // Moves each edge that is not hidden away from the opposite one by the
    // band's reach beyond the box (the width outside, half of it centred,
    // nothing inside), or towards it when outward is false.
    void GetBounds(RECT& rect, bool outward) const;
    // Draws the band for the box (see Border.cpp for the tiling). Nothing is
    // drawn for a width that is not positive.
    void Render(VorelGDI::CRenderContextStack& rc, const RECT& rect) const;

    // Schema 1. Both pictures are stored as objects (none as the null tag).
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    int GetWidth() const { return m_nWidth; }
    void SetWidth(int width) { m_nWidth = width; }
    DWORD GetStyle() const { return m_dwStyle; }
    void SetStyle(DWORD style) { m_dwStyle = style; }
    int GetDesignWidth() const { return m_nDesignWidth; }
    void SetDesignWidth(int designWidth) { m_nDesignWidth = designWidth; }
    const CString& GetCornerName() const { return m_strCornerName; }
    // Stores the name and drops the corner picture. A design that the
    // installation's registry lists ("Borders", the name) gives the design
    // width, the corner bits of the style and a new corner picture read from
    // the border-images folder; the answer tells whether it was listed. A
    // picture file that cannot be read gives a picture without content.
    bool SetCornerName(const CString& name);
    const CString& GetSideName() const { return m_strSideName; }
    // The same for the side picture, taking the side and edge bits of the
    // style (not the design width).
    bool SetSideName(const CString& name);
    const VorelGDI::CGDIMetafile* GetCornerPicture() const { return m_pCornerPicture.get(); }
    const VorelGDI::CGDIMetafile* GetSidePicture() const { return m_pSidePicture.get(); }
    // A scalable border's width follows the object: it is mapped along the
    // axis that the transform scales less.
    void ScaleWidth(const V2DLtGeneral& transform);
    bool IsScalable() const { return m_bScalable; }
    void SetScalable(bool scalable) { m_bScalable = scalable; }
    bool IsDrawnBeforeFill() const { return m_bDrawnBeforeFill; }
    void SetDrawnBeforeFill(bool before) { m_bDrawnBeforeFill = before; }
    // 0 outside the box, 1 centred on its edges, 2 inside.
    int GetAlign() const { return m_nAlign; }
    void SetAlign(int align) { m_nAlign = align; }

private:
    struct Run;
    // SetCornerName or SetSideName.
    bool TakeDesign(const CString& name, bool corner);
    // How far the band reaches beyond the box.
    LONG GetBandOffset() const;
    void RenderRun(VorelGDI::CRenderContextStack& rc, const Run& run) const;

    int m_nWidth = kDefaultWidth;
    DWORD m_dwStyle = 0;
    int m_nDesignWidth = 100;
    CString m_strCornerName;
    CString m_strSideName;
    bool m_bScalable = false;
    bool m_bDrawnBeforeFill = false;
    int m_nAlign = 0;
    std::unique_ptr<VorelGDI::CGDIMetafile> m_pCornerPicture;
    std::unique_ptr<VorelGDI::CGDIMetafile> m_pSidePicture;
};

#pragma once

#include "platform/common/VCObject.h"
#include "platform/mfc/CString.h"

class PropertyExchange;
class V2DLtGeneral;

// A picture border: a band of a given width around a drawable's box, drawn
// from the corner and side pictures of named designs.
class Border : public VCObject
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

    static constexpr int kDefaultWidth = 18000;

    Border() = default;
    Border(const CString& designName, int width);
    Border(const Border& other);
    ~Border() override = default;

    virtual Border& operator=(const Border& other);
    // Width, names (case-sensitive), style, design width, the two flags and
    // the alignment.
    virtual bool IsEqual(const Border& other) const;
    // A new border of the same run-time class, assigned from this one.
    Border* Clone() const;

    // Something is drawn: the band has a width and at least one edge shows.
    bool IsVisible() const;

    // Schema 1.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

    int GetWidth() const { return m_nWidth; }
    void SetWidth(int width) { m_nWidth = width; }
    DWORD GetStyle() const { return m_dwStyle; }
    void SetStyle(DWORD style) { m_dwStyle = style; }
    int GetDesignWidth() const { return m_nDesignWidth; }
    void SetDesignWidth(int designWidth) { m_nDesignWidth = designWidth; }
    const CString& GetCornerName() const { return m_strCornerName; }
    void SetCornerName(const CString& name) { m_strCornerName = name; }
    const CString& GetSideName() const { return m_strSideName; }
    void SetSideName(const CString& name) { m_strSideName = name; }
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
    // Each named property once, for writing and reading alike.
    bool ExchangeProperties(PropertyExchange& ex);

    int m_nWidth = kDefaultWidth;
    DWORD m_dwStyle = 0;
    int m_nDesignWidth = 100;
    CString m_strCornerName;
    CString m_strSideName;
    bool m_bScalable = false;
    bool m_bDrawnBeforeFill = false;
    int m_nAlign = 0;
};

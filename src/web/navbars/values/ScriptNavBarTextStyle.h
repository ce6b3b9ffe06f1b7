#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class PropertyExchange;

// A partial text style: each of ten properties is set (its flag) or left
// to the page.
template <typename Owner> class AttributeTable;

class ScriptNavBarTextStyle : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ScriptNavBarTextStyle)

public:
    enum Flag : DWORD
    {
        ColourFlag = 0x001,
        FontFlag = 0x002,
        SizeFlag = 0x004,
        WeightFlag = 0x008,
        DecorationFlag = 0x010,
        AlignFlag = 0x020,
        VariantFlag = 0x040,
        TransformFlag = 0x080,
        SlantFlag = 0x100,
        SpacingFlag = 0x200
    };

    static const AttributeTable<ScriptNavBarTextStyle>& GetAttributeTable();

    ScriptNavBarTextStyle() = default;
    ScriptNavBarTextStyle(const ScriptNavBarTextStyle& other);
    ScriptNavBarTextStyle& operator=(const ScriptNavBarTextStyle& other);
    ~ScriptNavBarTextStyle() override;

    ScriptNavBarTextStyle* Clone() const { return new ScriptNavBarTextStyle(*this); }
    void Reset();
    void Clear();
    // The other's flags, and exactly the fields they set.
    void Assign(const ScriptNavBarTextStyle& other);

    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlag(DWORD mask, bool on);
    bool IsSet(DWORD flag) const { return (m_dwFlags & flag) != 0; }

    // Each setter sets or clears its flag; cleared, the field takes its
    // cleared value (no colour, empty font, 0, decoration 1).
    void SetColour(bool set, const VorelGDI::CColour* colour);
    void SetFont(bool set, const CString& font);
    void SetSize(bool set, int points);
    void SetWeight(bool set, int weight);
    void SetDecoration(bool set, int bits);
    void SetAlign(bool set, int align);
    void SetVariant(bool set, int variant);
    void SetTransform(bool set, int transform);
    void SetSlant(bool set, int slant);
    void SetSpacing(bool set, int kind, double amount);

    const VorelGDI::CColour* GetColour() const { return m_pColour.get(); }
    const CString& GetFont() const { return m_strFont; }
    int GetSize() const { return m_nSize; }
    int GetWeight() const { return m_nWeight; }
    int GetDecoration() const { return m_nDecoration; }
    int GetAlign() const { return m_nAlign; }
    int GetVariant() const { return m_nVariant; }
    int GetTransform() const { return m_nTransform; }
    int GetSlant() const { return m_nSlant; }
    int GetSpacingKind() const { return m_nSpacingKind; }
    double GetSpacingAmount() const { return m_dSpacingAmount; }

    // Each value empty when its flag is clear.
    CString GetColourCss() const;
    CString GetFontFamilyCss() const;
    CString GetFontSizeCss() const;
    CString GetFontWeightCss() const;
    CString GetTextDecorationCss() const;
    CString GetTextAlignCss() const;
    CString GetFontVariantCss() const;
    CString GetTextTransformCss() const;
    CString GetFontStyleCss() const;
    CString GetLetterSpacingCss() const;

    // "Arial;Red;Bold;Underline;Center;Expanded 2.00".
    CString GetDisplayText() const;

    // The properties this style sets agree with the other's.
    bool IsEqual(const ScriptNavBarTextStyle& other) const;
    bool IsNotEqual(const ScriptNavBarTextStyle& other) const { return !IsEqual(other); }

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    DWORD m_dwFlags = 0;
    std::unique_ptr<VorelGDI::CColour> m_pColour;
    CString m_strFont;
    int m_nSize = 15;
    int m_nWeight = 0;
    int m_nDecoration = 1;
    int m_nAlign = 0;
    int m_nVariant = 0;
    int m_nTransform = 0;
    int m_nSlant = 0;
    int m_nSpacingKind = 0;
    double m_dSpacingAmount = 0.0;
};

// The font and its generic family: Verdana,sans-serif; a name with a blank
// (or any character a CSS name cannot hold as it is) quoted and escaped.
CString MakeCssFontFamily(const CString& fontName);
// 1 "none"; else "underline", "overline", "line-through" for bits 2, 4, 8.
CString MakeCssTextDecoration(int bits);
// "Underline;", "Overline;", "Line Through;" for bits 2, 4, 8.
CString MakeDecorationDisplayText(int bits);

#pragma once

#include "model/DrawObject.h"
#include "model/forms/IFormControlName.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "web/forms/WebFormValidationInfo.h"

namespace VorelGDI {
class CRenderContextStack;
}

template <typename Owner> class AttributeTable;

// What every form control shares: the element's name, its disabled flag,
// its access key, whether its texts are published as typed, and its
// validation rules. A control has a natural size in pixels that its Scale
// stretches; it is drawn as a picture of the control it stands for.
//
// Stored forms: docs/formats.md "Web form controls".
class WebFormBaseObject : public DrawObject, public IFormControlName
{
    DECLARE_SERIAL(WebFormBaseObject)

public:
    // The values every control keeps; each kind's table chains to it.
    static const AttributeTable<WebFormBaseObject>& GetAttributeTable();

    static constexpr LONG kUnitsPerPixel = 750;
    // The element's custom validation code.
    static constexpr int kCustomValidationPlacement = 7470;
    // The text colours of a control, and its field backgrounds.
    static constexpr COLORREF kTextColour = 0x000000;
    static constexpr COLORREF kDisabledTextColour = 0x99A8AC;
    static constexpr COLORREF kFieldColour = 0xFFFFFF;
    static constexpr COLORREF kDisabledFieldColour = 0xE4EBEB;
    static constexpr COLORREF kListFrameColour = 0xB99D7F;

    WebFormBaseObject();
    WebFormBaseObject(const WebFormBaseObject& other);
    ~WebFormBaseObject() override;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    CString GetFormControlName() const override { return m_strName; }
    void SetFormControlName(const CString& name) override { m_strName = name; }
    bool GetDisabled() const { return m_bDisabled; }
    void SetDisabled(bool disabled) { m_bDisabled = disabled; }
    bool GetNoTranslation() const { return m_bNoTranslation; }
    void SetNoTranslation(bool noTranslation) { m_bNoTranslation = noTranslation; }
    char16_t GetAccessKey() const { return m_cAccessKey; }
    void SetAccessKey(char16_t key) { m_cAccessKey = key; }
    const WebFormValidationInfo& GetValidationInfo() const { return m_ValidationInfo; }
    void SetValidationInfo(const WebFormValidationInfo& info) { m_ValidationInfo = info; }

    // Validation rules, or custom validation code, to publish.
    bool HasValidationOrCode() const;

    // The measuring font of the controls (18 pixels high) and the same in
    // document units for drawing.
    static LOGFONT CreateControlFont();
    static LOGFONT CreateControlDrawFont();
    // The width in pixels of the text in the control font.
    static int MeasureControlText(const CString& text, bool boldItalic = false);
    static LONG PixelsToUnits(int pixels) { return pixels * kUnitsPerPixel; }
    // A count of rows or lines from a stored scale, which can be any
    // number: bounded to least..most before it becomes whole (NaN: least).
    static int WholeCount(double value, int least, int most);

    // The size the control has at a Scale of 1, in pixels.
    virtual CSize GetNaturalPixelSize() const;
    // Fits the control to its natural size at the origin, as a new control
    // starts.
    void FitToNaturalSize();

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    const CRuntimeClass* GetEditToolClass() const override;
    void RecalcBoundingBoxes() override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    DrawObject* Clone() const override;
    void CopyFrom(const DrawObject* other) override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    // A label or initial text of the placeholder storage form; read with
    // the translation hook when asked.
    static void SerializePlaceholderText(CArchive& ar, CString& text, bool encodedOnDisk, bool translate);
    static bool ExchangePlaceholderText(PropertyExchange& ex, const char16_t* key, CString& text, bool translate,
                                        const CString& def = CString());

protected:
    // How a transform's scale reaches the control.
    enum class ScaleRule
    {
        // Both factors as asked.
        Free,
        // Never stretched: both factors 1 (with the option flag, the
        // translation along them too).
        Fixed,
        // The height stays (with the option flag, its translation too).
        FixedHeight,
    };
    virtual ScaleRule GetScaleRule() const { return ScaleRule::Free; }
    // The kind's own property keys, after the shared ones, in either
    // direction; then, after reading, what the kind works out from them.
    virtual void ExchangeOwnProperties(PropertyExchange& ex) { (void)ex; }
    virtual void OnOwnPropertiesRead() {}
    // The scale a transform by a scale gives, before it multiplies Scale.
    virtual V2DLtScale AdjustScale(const V2DLtScale& scale) const { return scale; }
    // Whether the control takes the transform at all.
    virtual bool AcceptsTransform(const V2DLtGeneral& transform) const;
    // The box the control covers, in its own units.
    VCRect GetNaturalBox() const;

    // Draws the control's picture into a bitmap of the box's pixels; the
    // context is at 96 dots per inch, so a pixel is a pixel.
    virtual void DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const;
    // Whether the picture's background shows through (check boxes and
    // radio buttons are drawn on nothing).
    virtual bool HasTransparentPicture() const { return false; }

    // Text in the control's font and colour, at the point with the
    // alignment bits, clipped to the rectangle (pixels).
    void DrawControlText(VorelGDI::CRenderContextStack& picture, const CRect& clip, const CPoint& point,
                         const CString& text, int alignment, COLORREF colour, bool boldItalic = false) const;
    COLORREF GetTextColour() const { return m_bDisabled ? kDisabledTextColour : kTextColour; }
    static void FillPixels(VorelGDI::CRenderContextStack& picture, const CRect& pixels, COLORREF colour);
    static void FramePixels(VorelGDI::CRenderContextStack& picture, const CRect& pixels, COLORREF colour);

private:

    CString m_strName;
    bool m_bDisabled = false;
    bool m_bNoTranslation = false;
    char16_t m_cAccessKey = 0;
    WebFormValidationInfo m_ValidationInfo;
};

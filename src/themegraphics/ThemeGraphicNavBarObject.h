#pragma once

#include <memory>

#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/themegraphics/ThemeGraphicParams.h"
#include "model/themegraphics/ThemeGraphicUser.h"
#include "web/export/navbars/ThemeGraphicNavBarSettings.h"
#include "web/export/navbars/WebNavMenuProperties.h"
#include "web/objects/NavBarObject.h"

class AttributeTableBase;
template <typename Owner> class AttributeTable;
class ThemeGraphic;
class ThemeGraphicObjectRollover;
struct LOGFONT;

// A navigation bar whose buttons are drawn from one theme graphic, one
// rollover per link, rebuilt whenever the site, the definition or the
// bar's settings change (the buttons are never stored). Each button's
// values fall back on the bar's own, then the definition's. A text-only bar
// draws the link titles instead, with the look of its text menu settings.
class ThemeGraphicNavBarObject : public NavBarObject, public ThemeGraphicUser, public ThemeGraphicNavBarSettings
{
    DECLARE_SERIAL(ThemeGraphicNavBarObject)

public:
    enum SizingOption
    {
        HorizStretch = 0,
        HorizFixed = 1,
        AspectRatio = 2
    };
    static constexpr int kSchema = 9;
    // Pixels of the menu settings in document units.
    static constexpr int kUnitsPerPixel = 750;
    static const AttributeTable<ThemeGraphicNavBarObject>& GetAttributeTable();

    ThemeGraphicNavBarObject();
    // The bar takes the custom tree; the caller then sets the definition.
    ThemeGraphicNavBarObject(const WebNavMenuProperties& menu, const WebNavMenuProperties& textMenu,
                             int factoryType, bool includeHome, bool includeParent, bool includeAnchors,
                             bool hideCurrent, bool named, bool horizontal, int anchorPoint,
                             HyperlinkTree* customTree, const HyperlinkTarget& target, bool sameSize,
                             int sizingOption, bool textOnly, bool smoothFonts);
    ThemeGraphicNavBarObject(const ThemeGraphicNavBarObject& other);
    ~ThemeGraphicNavBarObject() override;

    ThemeGraphicParams& GetOwnParams() { return m_params; }
    const ThemeGraphicParams& GetOwnParams() const { return m_params; }
    bool GetMakeAllButtonsSameSize() const { return m_bMakeAllButtonsSameSize; }
    void SetMakeAllButtonsSameSize(bool on) { m_bMakeAllButtonsSameSize = on; }
    void SetTextOnly(bool on) { m_bIsTextOnly = on; }
    bool GetSmoothFonts() const { return m_bSmoothFonts; }
    void SetSmoothFonts(bool on) { m_bSmoothFonts = on; }
    int GetSizingOption() const { return m_nSizingOption; }
    void SetSizingOption(int option) { m_nSizingOption = option; }
    WebNavMenuProperties& GetMenu() { return m_menuProperties; }
    WebNavMenuProperties& GetTextMenu() { return m_textMenuProperties; }
    virtual void CopySettings(const ThemeGraphicNavBarObject& other);

    // --- ThemeGraphicUser
    ThemeGraphic* GetThemeGraphic() const override { return m_pDefinition; }
    DrawObject* GetDrawObject() override { return this; }
    void SetThemeGraphic(ThemeGraphic* definition) override;
    bool Regenerate() override;
    void EnsureUpToDate() override;
    bool IsUpToDate() const override;
    ThemeGraphicParams& GetParams() override;
    bool SmoothsChildren() const override { return m_bSmoothFonts; }
    // A text-only bar shows no graphic to set values for.
    bool HasUserParams() const override { return !m_bIsTextOnly && ThemeGraphicUser::HasUserParams(); }

    // --- ThemeGraphicNavBarSettings
    NavBarObject& GetBar() override { return *this; }
    const WebNavMenuProperties& GetMenuProperties() const override { return m_menuProperties; }
    const WebNavMenuProperties& GetTextMenuProperties() const override { return m_textMenuProperties; }
    bool IsTextOnly() const override { return m_bIsTextOnly; }
    int GetLayoutKind() const override { return GetHorizontal() ? SpanHeight : SpanWidth; }
    bool BringUpToDate() override { return UpdateGenerated(); }

    // --- NavBarObject and DrawObject
    bool IsUpToDate() override;
    bool UpdateGenerated() override;
    void ResetGenerated() override;
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    void RecalcBoundingBoxes() override;
    DrawObject* UpdatePreview(int resolution, bool force) override;
    bool HasWidth() override;
    bool HasHeight() override;
    bool PrefersProportionalResize(CSize& size) const override;
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override;
    void CopyFrom(const DrawObject* other) override;
    DrawObject* Clone() const override;
    const CRuntimeClass* GetEditToolClass() const override;
    WebExportInfo* SetWebExportInfo(WebExportInfo* info, bool deleteOld) override;
    void OnReturnedToDocument() override;
    void OnRemovedFromDocument() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    using StretchSizes = ThemeGraphicObject::StretchSizes;

    void BuildButtons(const StretchSizes& sizes);
    ThemeGraphicObjectRollover* MakeButton(const CString& text, bool enabled);
    void PlaceButton(ThemeGraphicObjectRollover*& previous, const StretchSizes& sizes,
                     ThemeGraphicObjectRollover* button);
    void DeleteButtons();
    // The text of a button through its chain of values.
    LOGFONT TextFont() const;
    static void SerializeDefinition(CArchive& ar, ThemeGraphicNavBarObject& bar, int schema);
    static void SerializeOldTarget(CArchive& ar, ThemeGraphicNavBarObject& bar, int schema);
    static void SerializeDefaultTextMenu(CArchive& ar, ThemeGraphicNavBarObject& bar, int schema);
    void AdoptReadDefinition(ThemeGraphic* definition, const CString& setName, IDornelDoc* document);

    ThemeGraphic* m_pDefinition = nullptr;
    ThemeGraphicParams m_params;
    bool m_bMakeAllButtonsSameSize = false;
    bool m_bIsTextOnly = false;
    bool m_bSmoothFonts = true;
    int m_nSizingOption = HorizStretch;
    WebNavMenuProperties m_menuProperties;
    WebNavMenuProperties m_textMenuProperties;
    // A read definition no store took (a bar read outside a document).
    std::unique_ptr<ThemeGraphic> m_pOwnDefinition;
};

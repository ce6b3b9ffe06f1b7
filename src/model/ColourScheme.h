#pragma once

#include <array>
#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

template <typename Owner> class AttributeTable;
class PropertyExchange;
class WebBackgroundImageInfo;
class WebBackgroundInfo;

namespace VorelGDI {
class CColour;
class DocResource;
} // namespace VorelGDI

// A named set of eleven colours that a site's design refers to by index:
// the main colour and four accents, the hyperlink colours, and the colours
// of the page and its surround in web output, with the picture background
// of web pages. Shared through counted pointers.
class ColourScheme : public VCObject, public PropertyExchangeHandler, public Kernel::CRefCount
{
    DECLARE_SERIAL(ColourScheme)

public:
    enum ColourIndex : UINT
    {
        Main = 0,
        Accent1 = 1,
        Accent2 = 2,
        Accent3 = 3,
        Accent4 = 4,
        Hyperlink = 5,
        FollowedHyperlink = 6,
        // The area around the page.
        Background = 7,
        HoverColour = 8,
        RolloverHyperlink = 9,
        // The page itself.
        PageBackground = 10
    };
    static constexpr UINT kColourCount = 11;
    static constexpr UINT kMainColourCount = 5;

    // Parts of CopyParts.
    enum : UINT
    {
        PartName = 1,
        PartColours = 2
    };

    // No name, no colours, a default picture background, a transparent
    // page on a coloured surround.
    ColourScheme();
    ~ColourScheme() override;
    ColourScheme(const ColourScheme&) = delete;
    // Everything but the web flags.
    ColourScheme& operator=(const ColourScheme& other);
    // A new scheme assigned from this one (its web flags are 0).
    ColourScheme* Clone() const;

    // The name by which scheme files and scheme colours refer to the index;
    // empty past the last.
    static CString GetColourName(UINT index);

    // None past the last index.
    VorelGDI::CColour* GetColour(UINT index) const;
    // Stores a clone of the colour (none for null); nothing past the last.
    void SetColour(UINT index, const VorelGDI::CColour* colour);

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }

    DWORD GetWebFlags() const { return m_dwWebFlags; }
    // Clears the mask's bits, then sets the bits (which may lie outside it).
    void SetWebFlags(DWORD mask, DWORD bits);

    bool GetTransparentPageBackground() const { return m_bTransparentPageBackground; }
    void SetTransparentPageBackground(bool transparent) { m_bTransparentPageBackground = transparent; }
    bool GetTransparentBackground() const { return m_bTransparentBackground; }
    void SetTransparentBackground(bool transparent) { m_bTransparentBackground = transparent; }

    // Colours 0 to 4 as the other's.
    void CopyMainColours(const ColourScheme& other);
    // Colours 5 to 10, the picture background and the two transparencies.
    void CopyOtherColours(const ColourScheme& other);
    // PartName copies the name; PartName or PartColours the main colours;
    // exactly 3 or 7 also the other colours.
    void CopyParts(const ColourScheme& other, UINT parts);

    // Colours, name, picture background, web flags and transparencies.
    bool IsEqual(const ColourScheme& other) const;

    // The picture of the background record, kept alive by the record.
    VorelGDI::DocResource* GetPictureBackground() const;
    void SetPictureBackground(VorelGDI::DocResource* resource);
    // Never null.
    WebBackgroundImageInfo& GetPictureBackgroundInfo() const { return *m_pPictureBackground; }

    // Takes a page background's colours, transparencies and picture.
    void ApplyPageBackground(const WebBackgroundInfo& background);
    // Gives them to a page background.
    void ExportPageBackground(WebBackgroundInfo& background) const;

    // The name, the colours, the picture background, the web flags and the
    // two transparencies; copies leave the web flags.
    static const AttributeTable<ColourScheme>& GetAttributeTable();

    // Schema 7.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    using Colours = std::array<std::unique_ptr<VorelGDI::CColour>, kColourCount>;

private:
    void CopyColours(const ColourScheme& other, UINT first, UINT last);
    void SetColourClone(UINT index, const VorelGDI::CColour* colour);

    CString m_strName;
    Colours m_pColours;
    std::unique_ptr<WebBackgroundImageInfo> m_pPictureBackground;
    bool m_bTransparentPageBackground = true;
    bool m_bTransparentBackground = false;
    DWORD m_dwWebFlags = 0;
};

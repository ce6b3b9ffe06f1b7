#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class Hyperlink;
class PropertyExchange;
template <typename Owner> class AttributeTable;

namespace VorelGDI {
class CColour;
}

// One message of a scrolling marquee: its text, font, size, colour, speed,
// place and direction, and where a click on it leads.
class AnimatedMarqueeParam : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(AnimatedMarqueeParam)

public:
    enum Position
    {
        Top = 0,
        Middle = 1,
        Bottom = 2
    };
    enum Direction
    {
        LeftToRight = 0,
        RightToLeft = 1
    };
    enum StyleBits
    {
        Bold = 1,
        Italic = 2
    };

    static constexpr int kSchema = 1;
    static const AttributeTable<AnimatedMarqueeParam>& GetAttributeTable();

    AnimatedMarqueeParam();
    AnimatedMarqueeParam(const AnimatedMarqueeParam& other);
    ~AnimatedMarqueeParam() override;

    // Size is still a percentage of the object's height (an oldest record).
    bool IsLegacyPercentSize() const { return m_bLegacyPercentSize; }
    void SetLegacyPercentSize(bool on) { m_bLegacyPercentSize = on; }
    int GetSize() const { return m_nSize; }
    void SetSize(int size) { m_nSize = size; }
    int GetSpeed() const { return m_nSpeed; }
    void SetSpeed(int speed) { m_nSpeed = speed; }
    int GetStyle() const { return m_nStyle; }
    void SetStyle(int style) { m_nStyle = style; }
    int GetPosition() const { return m_nPosition; }
    void SetPosition(int position) { m_nPosition = position; }
    int GetDirection() const { return m_nDirection; }
    void SetDirection(int direction) { m_nDirection = direction; }
    const CString& GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }
    const CString& GetFont() const { return m_strFont; }
    void SetFont(const CString& font) { m_strFont = font; }
    Hyperlink* GetHyperlink() const { return m_pHyperlink.get(); }
    // Takes the link (a null link leaves a new empty one); the former link
    // is deleted unless its owner is elsewhere.
    void SetHyperlink(Hyperlink* link, bool deleteFormer = true);
    const VorelGDI::CColour& GetColour() const { return *m_pColour; }
    // Takes the colour; null is refused.
    void SetColour(VorelGDI::CColour* colour);

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    bool m_bLegacyPercentSize = true;
    int m_nSize = 25;
    int m_nSpeed = 4;
    int m_nStyle = 0;
    int m_nPosition = Middle;
    int m_nDirection = RightToLeft;
    CString m_strText;
    CString m_strFont;
    std::unique_ptr<Hyperlink> m_pHyperlink;
    std::unique_ptr<VorelGDI::CColour> m_pColour;
};

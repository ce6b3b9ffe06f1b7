#pragma once

#include <memory>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"
#include "web/objects/PopupRolloverBaseObject.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;

namespace VorelGDI {
class CColour;
class CRenderContextStack;
} // namespace VorelGDI

// The text box a pop-up rollover shows beside its picture: its words,
// font, size, style and colours, and its offset from the trigger.
class PopupRolloverTextObject : public PopupRolloverBaseObject
{
    DECLARE_SERIAL(PopupRolloverTextObject)

public:
    // The words, their look and the offset, after the drawable's rows.
    static const AttributeTable<PopupRolloverTextObject>& GetAttributeTable();
    static constexpr int kSchema = 0;
    static constexpr int kDefaultTextSize = 15;

    PopupRolloverTextObject();
    PopupRolloverTextObject(const PopupRolloverTextObject& other);
    ~PopupRolloverTextObject() override;

    bool GetIncludeText() const { return m_bIncludeText; }
    void SetIncludeText(bool on) { m_bIncludeText = on; }
    bool GetIsBold() const { return m_bIsBold; }
    void SetIsBold(bool on) { m_bIsBold = on; }
    bool GetIsItalic() const { return m_bIsItalic; }
    void SetIsItalic(bool on) { m_bIsItalic = on; }
    bool GetUseBackgroundColour() const { return m_bUseBgrkndCol; }
    void SetUseBackgroundColour(bool on) { m_bUseBgrkndCol = on; }
    int GetTextSize() const { return m_nTextSize; }
    void SetTextSize(int points) { m_nTextSize = points; }
    const CString& GetFontType() const { return m_strFontType; }
    void SetFontType(const CString& face) { m_strFontType = face; }
    const CString& GetTextDescription() const { return m_strTextDescription; }
    void SetTextDescription(const CString& text) { m_strTextDescription = text; }
    // The words shown: none unless the text is included.
    CString GetPopupText() const;
    const VorelGDI::CColour& GetTextColour() const { return *m_pTextColour; }
    const VorelGDI::CColour& GetBackgroundColour() const { return *m_pBgrkndCol; }
    // The object takes the colour (null leaves the one it has).
    void SetTextColour(VorelGDI::CColour* colour);
    void SetBackgroundColour(VorelGDI::CColour* colour);
    // "#rrggbb" in lower case.
    CString GetTextColourString() const;
    CString GetBackgroundColourString() const;
    // The box's width in whole pixels.
    int GetPixelWidth() const;
    const CPoint& GetRelativeOffset() const { return m_RelativeOffset; }
    void SetRelativeOffset(const CPoint& offset) { m_RelativeOffset = offset; }
    // The box takes the size of its words in the context, from (0, 0).
    void MeasureText(VorelGDI::CRenderContextStack& context);
    void CopyPopupText(const PopupRolloverTextObject& other);

    // DrawObject operations.
    void CopyFrom(const DrawObject* other) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    DrawObject* Clone() const override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void PushTextFont(VorelGDI::CRenderContextStack& context) const;

    bool m_bIncludeText = false;
    bool m_bIsBold = false;
    bool m_bIsItalic = false;
    bool m_bUseBgrkndCol = false;
    int m_nTextSize = kDefaultTextSize;
    CString m_strFontType;
    CString m_strTextDescription;
    std::unique_ptr<VorelGDI::CColour> m_pTextColour;
    std::unique_ptr<VorelGDI::CColour> m_pBgrkndCol;
    CPoint m_RelativeOffset;
};

/*
 * Declares a value class for a horizontal rule that owns its colour and holds its other settings
 * as plain integers. Setters only store what they are given, without range checks; the values are
 * read when AddCssProperties or GetDisplayText builds its text.
 */
#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"
#include "web/navbars/options/ScriptNavBarExportMethod.h"
#include "web/navbars/values/NavBarValueEnums.h"

class NameValueList;
template <typename Owner> class AttributeTable;
class PropertyExchange;

// A horizontal rule drawn as an empty block with a top border.
class ScriptNavBarHR : public VCObject, public PropertyExchangeHandler
{
    // Needs the default constructor below, through which the runtime class creates objects.
    DECLARE_SERIAL(ScriptNavBarHR)

public:
    static const AttributeTable<ScriptNavBarHR>& GetAttributeTable();

    ScriptNavBarHR() = default;
    ScriptNavBarHR(const ScriptNavBarHR& other);
    ScriptNavBarHR& operator=(const ScriptNavBarHR& other);
    ~ScriptNavBarHR() override;

    // The caller owns the returned object.
    ScriptNavBarHR* Clone() const { return new ScriptNavBarHR(*this); }
    void Assign(const ScriptNavBarHR& other);

    int GetStyle() const { return m_nStyle; }
    void SetStyle(int style) { m_nStyle = style; }
    // Still owned by the rule, and valid only until the colour is replaced.
    const VorelGDI::CColour* GetColour() const { return m_pColour.get(); }
    void SetColour(const VorelGDI::CColour* colour);
    int GetHeight() const { return m_nHeight; }
    void SetHeight(int height) { m_nHeight = height; }
    // In percent, whereas the height and the margins are in pixels.
    int GetWidth() const { return m_nWidth; }
    void SetWidth(int width) { m_nWidth = width; }
    int GetAlign() const { return m_nAlign; }
    void SetAlign(int align) { m_nAlign = align; }
    int GetTopMargin() const { return m_nTopMargin; }
    int GetBottomMargin() const { return m_nBottomMargin; }
    void SetMargins(int top, int bottom)
    {
        m_nTopMargin = top;
        m_nBottomMargin = bottom;
    }

    // The rule's declarations, set in order (script names of the two
    // hyphenated keys for JS).
    void AddCssProperties(NameValueList& list, ScriptNavBarExportMethod method) const;
    // "Solid Black 1px;100%;"; the style name alone for none.
    CString GetDisplayText() const;

    virtual bool operator==(const ScriptNavBarHR& other) const;
    bool operator!=(const ScriptNavBarHR& other) const { return !(*this == other); }

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // A new rule is solid, 1 pixel high, full width and centred, with 5 pixels above and below.
    int m_nStyle = NavBarBorder_solid;
    // Null means no colour was chosen: the display text leaves it out.
    std::unique_ptr<VorelGDI::CColour> m_pColour;
    int m_nHeight = 1;
    int m_nWidth = 100;
    int m_nAlign = NavBarRule_centre;
    int m_nTopMargin = 5;
    int m_nBottomMargin = 5;
};

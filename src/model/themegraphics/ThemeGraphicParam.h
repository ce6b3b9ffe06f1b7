#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class CArchive;
class PropertyExchange;
template <typename Owner> class AttributeTable;

// Which of a parameter set's maps holds a parameter's value.
enum ThemeGraphicParamType
{
    ThemeGraphicParamNone = 0,
    ThemeGraphicParamText = 1,
    ThemeGraphicParamColour = 2,
    ThemeGraphicParamFill = 3,
    ThemeGraphicParamParams = 4,
    ThemeGraphicParamGlyphAtts = 5,
    ThemeGraphicParamBool = 6
};

// The translator's kind for the names and texts theme graphics carry.
inline constexpr int kThemeGraphicTranslation = 19;

// A parameter a rule uses: its name, the map its value lies in, and whether
// the parameter dialog leaves it out.
class ThemeGraphicParam : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ThemeGraphicParam)

public:
    static constexpr int kSchema = 1;
    static const AttributeTable<ThemeGraphicParam>& GetAttributeTable();

    ThemeGraphicParam();
    ThemeGraphicParam(int type, bool hidden);
    ThemeGraphicParam(const CString& name, int type, bool hidden);
    ThemeGraphicParam(const ThemeGraphicParam& other);
    ThemeGraphicParam& operator=(const ThemeGraphicParam& other);
    ~ThemeGraphicParam() override;

    CString GetName() const { return m_strName; }
    int GetType() const { return m_nType; }
    bool IsHidden() const { return m_bHidden; }

    bool operator==(const ThemeGraphicParam& other) const;
    bool operator!=(const ThemeGraphicParam& other) const { return !(*this == other); }
    // The dialog's order: by type (text first), the parameter named "Text"
    // before the others of its type, then by name.
    bool operator<(const ThemeGraphicParam& other) const;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    static void DropLegacyFlag(CArchive& ar, ThemeGraphicParam& param, int schema);

    CString m_strName;
    int m_nType = ThemeGraphicParamNone;
    bool m_bHidden = false;
};

#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class Border;
class CLayerEffects;
class PropertyExchange;
template <typename Owner> class AttributeTable;
namespace VorelGDI {
class CFill;
class CLineStyle;
class CLtBitmap;
} // namespace VorelGDI

// A style of the older style sheet that documents of format versions 11
// to 14 carry: fixed fields rather than attributes. Such styles are only
// ever read, so that the reader steps over them; nothing converts them.
class ObjectStyle : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ObjectStyle)

public:
    // Which fields the style sets (SetFields).
    enum SetField : unsigned
    {
        FillField = 1u << 0,
        TransparencyField = 1u << 1,
        LineColourField = 1u << 2,
        LineStyleField = 1u << 4,
        BorderField = 1u << 5,
        FilterEffectsField = 1u << 6,
        FontField = 1u << 7
    };

    ObjectStyle();
    ObjectStyle(const ObjectStyle& other);
    ObjectStyle& operator=(const ObjectStyle& other);
    ~ObjectStyle() override;

    ObjectStyle* Clone() const { return new ObjectStyle(*this); }
    bool IsEqual(const ObjectStyle& other) const;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<ObjectStyle>& GetAttributeTable();

    CString m_strName;
    CString m_strBaseName;
    CString m_strCategory;
    int m_nSetFields = 0;
    std::unique_ptr<VorelGDI::CFill> m_pBrushFill;
    std::unique_ptr<VorelGDI::CFill> m_pBrushTransparency;
    std::unique_ptr<VorelGDI::CFill> m_pPenFill;
    std::unique_ptr<VorelGDI::CFill> m_pPenTransparency;
    std::unique_ptr<VorelGDI::CLineStyle> m_pLineStyle;
    std::unique_ptr<Border> m_pBorder;
    std::unique_ptr<CLayerEffects> m_pLayerEffects;
    CString m_strTypeface;
    Kernel::CPtr<VorelGDI::CLtBitmap> m_pBitmap;
};

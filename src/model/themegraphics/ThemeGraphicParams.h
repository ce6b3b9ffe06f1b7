#pragma once

#include <boost/shared_ptr.hpp>

#include "model/themegraphics/ThemeGraphicParamMap.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"

class CArchive;
class PropertyExchange;
template <typename Owner> class AttributeTable;
namespace VorelGDI {
class CColour;
class CFill;
} // namespace VorelGDI
namespace Story {
class CGlyphAttsDelta;
}

// The values of a theme graphic's parameters at one level (an object, a
// definition, a set, the document), one map per kind of value, each
// falling back on the same map of the next level.
class ThemeGraphicParams : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ThemeGraphicParams)

public:
    using ColourPtr = boost::shared_ptr<VorelGDI::CColour>;
    using FillPtr = boost::shared_ptr<VorelGDI::CFill>;
    using DeltaPtr = Kernel::CPtr<Story::CGlyphAttsDelta>;
    using TextMap = ThemeGraphicParamMap<CString>;
    using ColourMap = ThemeGraphicParamMap<ColourPtr>;
    using FillMap = ThemeGraphicParamMap<FillPtr>;
    using ParamsMap = ThemeGraphicParamMap<ThemeGraphicParams>;
    using DeltaMap = ThemeGraphicParamMap<DeltaPtr>;
    using BoolMap = ThemeGraphicParamMap<bool>;

    static constexpr int kSchema = 4;
    static const AttributeTable<ThemeGraphicParams>& GetAttributeTable();

    ThemeGraphicParams();
    ThemeGraphicParams(const ThemeGraphicParams& other);
    // Takes the right side's fallbacks too; CopyFallback first keeps one's own.
    ThemeGraphicParams& operator=(const ThemeGraphicParams& other);
    ~ThemeGraphicParams() override;

    void Swap(ThemeGraphicParams& other);
    // Each map falls back on the same map of the parent.
    void SetFallback(const ThemeGraphicParams& parent);
    // Each map takes the other's fallback of its kind.
    void CopyFallback(const ThemeGraphicParams& other);
    // Each map falls back on nothing.
    void ClearFallback();

    // Values and fallback pointers alike.
    bool operator==(const ThemeGraphicParams& other) const;
    bool operator!=(const ThemeGraphicParams& other) const { return !(*this == other); }
    bool IsEmpty() const;

    bool LookupText(const CString& name, CString& out, bool follow) const;
    bool LookupColour(const CString& name, ColourPtr& out, bool follow) const;
    bool LookupFill(const CString& name, FillPtr& out, bool follow) const;
    bool LookupGlyphAttsDelta(const CString& name, DeltaPtr& out, bool follow) const;

    TextMap& GetTextMap() { return m_text; }
    const TextMap& GetTextMap() const { return m_text; }
    ColourMap& GetColourMap() { return m_colours; }
    const ColourMap& GetColourMap() const { return m_colours; }
    FillMap& GetFillMap() { return m_fills; }
    const FillMap& GetFillMap() const { return m_fills; }
    ParamsMap& GetParamsMap() { return m_params; }
    const ParamsMap& GetParamsMap() const { return m_params; }
    DeltaMap& GetGlyphAttsDeltaMap() { return m_deltas; }
    const DeltaMap& GetGlyphAttsDeltaMap() const { return m_deltas; }
    BoolMap& GetBoolMap() { return m_flags; }
    const BoolMap& GetBoolMap() const { return m_flags; }

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    TextMap m_text;
    ColourMap m_colours;
    FillMap m_fills;
    ParamsMap m_params;
    DeltaMap m_deltas;
    BoolMap m_flags;
};

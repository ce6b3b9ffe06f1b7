#pragma once

#include <span>
#include <vector>

#include "model/DrawObject.h"
#include "model/themegraphics/ThemeGraphicParams.h"
#include "model/themegraphics/ThemeGraphicRuleList.h"
#include "model/themegraphics/UniqueID.h"

class Selection;
class ThemeGraphicParam;
class ThemeGraphicSet;
class V2DLtGeneral;
namespace Kernel {
struct EnumName;
}

// Where a definition is meant to be placed; also the link kind of automatic
// rollovers.
enum ThemeGraphicInsertType
{
    ThemeGraphicInsertNormal = 0,
    ThemeGraphicInsertBack = 1,
    ThemeGraphicInsertNext = 2,
    ThemeGraphicInsertHome = 3,
    ThemeGraphicInsertHorizontal = 4,
    ThemeGraphicInsertVertical = 5,
    ThemeGraphicInsertUp = 6,
    ThemeGraphicInsertDown = 7,
    ThemeGraphicInsertHorizontalDivider = 8,
    ThemeGraphicInsertVerticalDivider = 9
};

// A theme graphic's definition: the master drawing (its children), the
// rules that adapt a copy of it to parameter values, its default values, a
// name within its set and a permanent id. Definitions live in the document's
// store only; pages show instances of them.
class ThemeGraphic : public DrawObject
{
    DECLARE_SERIAL(ThemeGraphic)

public:
    static constexpr int kSchema = 4;
    static const AttributeTable<ThemeGraphic>& GetAttributeTable();
    // The insert types by name, for the property forms.
    static std::span<const Kernel::EnumName> GetInsertTypeNames();

    ThemeGraphic();
    // A new definition drawn from the selected objects (at least one), moved
    // so that their bounds start at the origin.
    ThemeGraphic(const Selection& objects, const CString& name, int insertType);
    // A new definition with the source's drawing, chained values, name and
    // insert type and the given rules.
    ThemeGraphic(ThemeGraphic& source, const ThemeGraphicRuleList& rules);
    ThemeGraphic(ThemeGraphic& source, const CString& name, int insertType);
    ~ThemeGraphic() override;

    ThemeGraphicID GetID() const { return m_id; }
    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    int GetInsertType() const { return m_nInsertType; }
    const ThemeGraphicRuleList& GetRules() const { return m_rules; }
    void SetRules(const ThemeGraphicRuleList& rules) { m_rules.CopyFrom(rules); }
    // The declarations of the parameters the rules use, in rule order.
    std::vector<ThemeGraphicParam> GetParamDeclarations(bool includeHidden);
    ThemeGraphicSet* GetSet();
    // The own values, chained through the set to the store first.
    ThemeGraphicParams& GetParams();
    // The own values as they are, unchained.
    ThemeGraphicParams& GetOwnParams() { return m_params; }

    int GetUseCount() const { return m_nUseCount; }
    void SetUseCount(int count) { m_nUseCount = count; }
    int AddUse() { return ++m_nUseCount; }
    int ReleaseUse() { return --m_nUseCount; }

    // A copy of the drawing into the target, adapted by the rules through
    // the target's values and put under the transform.
    void Instantiate(DrawObject* target, const V2DLtGeneral& transform);

    // The children drawn with smoothing on, then the form marker.
    static int RenderSmoothed(DrawObject& drawing, VorelGDI::CRenderContextStack& context);

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    void CopyFrom(const DrawObject* other) override;
    DrawObject* Clone() const override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void AdoptDrawing(const Selection& objects);
    static void DropLegacyFlags(CArchive& ar, ThemeGraphic& graphic, int schema);
    static void ReadInsertTypeList(CArchive& ar, ThemeGraphic& graphic, int schema);

    ThemeGraphicID m_id;
    ThemeGraphicRuleList m_rules;
    ThemeGraphicParams m_params;
    CString m_strName;
    int m_nInsertType = ThemeGraphicInsertNormal;
    int m_nUseCount = 0;
};

/*
 * Applies a glyph-attribute delta, held as a named parameter of an instance, to the artistic texts
 * with a given label. Apply looks the delta up by the declaration's name, then searches the target
 * for the label and hands the delta to each artistic text found. The attribute table drives both
 * the archive and the property form; the declaration reaches the archive through a step of its
 * own, because its layout depends on the schema.
 */
#include "model/themegraphics/ThemeGraphicRuleApplyGlyphAttsDelta.h"

#include <vector>

#include "model/AttributeRows.h"
#include "model/themegraphics/ThemeGraphicRuleForms.h"
#include "model/DrawObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/themegraphics/ThemeGraphicObjectSearch.h"
#include "model/themegraphics/ThemeGraphicParams.h"
#include "model/themegraphics/ThemeGraphicRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"

// The 10 belongs to the class entry in the archive. The layout of the rule's own data follows
// kSchema, which ThemeGraphicRuleForms::Serialize writes separately.
IMPLEMENT_SERIAL(ThemeGraphicRuleApplyGlyphAttsDelta, ThemeGraphicRule, VERSIONABLE_SCHEMA | 10)

namespace {
// Yields a declaration that varies with the seed: 3 gives the name "Param 3" and true as the last
// argument, 4 gives "Param 4" and false.
ThemeGraphicParam OtherDeclaration(int seed)
{
    return ThemeGraphicParam(u"Param " + CString(QString::number(seed)), ThemeGraphicParamGlyphAtts, seed % 2 != 0);
}
} // namespace

ThemeGraphicRuleApplyGlyphAttsDelta::ThemeGraphicRuleApplyGlyphAttsDelta() : m_delta(ThemeGraphicParamGlyphAtts, false) {}

ThemeGraphicRuleApplyGlyphAttsDelta::ThemeGraphicRuleApplyGlyphAttsDelta(const CString& object, const CString& name) : m_strObject(object), m_delta(name, ThemeGraphicParamGlyphAtts, false) {}

ThemeGraphicRuleApplyGlyphAttsDelta::ThemeGraphicRuleApplyGlyphAttsDelta(const ThemeGraphicRuleApplyGlyphAttsDelta& other) = default;
ThemeGraphicRuleApplyGlyphAttsDelta::~ThemeGraphicRuleApplyGlyphAttsDelta() = default;

const AttributeTable<ThemeGraphicRuleApplyGlyphAttsDelta>& ThemeGraphicRuleApplyGlyphAttsDelta::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicRuleApplyGlyphAttsDelta;
    // Built once, on the first call. The label is archived by its own row, the declaration by the
    // step after it, so moving either changes the stored order.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ThemeGraphicRuleApplyGlyphAttsDelta), &ThemeGraphicRule::GetAttributeTable(),
        Field(&Self::m_strObject, u"Object", String{}, CString(), Stored),
        Field(&Self::m_delta, u"Delta", ThemeGraphicRows::EmbeddedPart<ThemeGraphicParam, &OtherDeclaration>{},
              ThemeGraphicParam(ThemeGraphicParamGlyphAtts, false), Property | Copied),
        Step<Self>(u"Declaration", 0, &Self::SerializeDeclaration));
    return table;
}

void ThemeGraphicRuleApplyGlyphAttsDelta::SerializeDeclaration(CArchive& ar, ThemeGraphicRuleApplyGlyphAttsDelta& rule, int schema)
{
    ThemeGraphicRule::SerializeDeclaration(ar, rule.m_delta, schema, ThemeGraphicParamGlyphAtts);
}

void ThemeGraphicRuleApplyGlyphAttsDelta::Apply(DrawObject* target)
{
    ThemeGraphicParams::DeltaPtr delta;
    ThemeGraphicParams* params = ParamsOf(target);
    // Leaves before the search when there is no delta to apply, so the texts keep the format they
    // have.
    if (!params || !params->LookupGlyphAttsDelta(m_delta.GetName(), delta, true) || !delta)
        return;
    std::vector<DrawObject*> objects;
    ThemeGraphicObjectSearch::FindObjectsByName(objects, target, m_strObject, true);
    // The label may also sit on other kinds of object; the cast passes over them.
    for (DrawObject* object : objects)
        if (auto* art = dynamic_cast<ArtTextObject*>(object))
            art->ApplyGlyphDelta(*delta);
}

ThemeGraphicRule* ThemeGraphicRuleApplyGlyphAttsDelta::Clone() const
{
    return new ThemeGraphicRuleApplyGlyphAttsDelta(*this);
}

CString ThemeGraphicRuleApplyGlyphAttsDelta::GetDescription() const
{
    CString text;
    text.Format(u"Apply glyph atts delta set '%s' to '%s'", m_delta.GetName(), m_strObject);
    return text;
}

void ThemeGraphicRuleApplyGlyphAttsDelta::CollectParams(std::vector<ThemeGraphicParam>& params, DrawObject* group, bool includeHidden) const
{
    // A label that matches nothing in the group keeps the parameter out of the dialog, since
    // setting it would have no effect there.
    if (ThemeGraphicObjectSearch::HasObjectNamed(group, m_strObject))
        Declare(params, m_delta, includeHidden);
}

void ThemeGraphicRuleApplyGlyphAttsDelta::Serialize(CArchive& ar)
{
    ThemeGraphicRuleForms::Serialize(ar, *this);
}

bool ThemeGraphicRuleApplyGlyphAttsDelta::ExchangeProperties(PropertyExchange& ex)
{
    return ThemeGraphicRuleForms::Exchange(ex, *this, false);
}

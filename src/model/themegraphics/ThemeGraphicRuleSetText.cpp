/*
 * Writes the value of a text parameter into the artistic texts that carry a given name. The rule
 * embeds its own declaration of that parameter, with the type fixed to text. CollectParams offers
 * the declaration to the caller's list, while Apply uses only its name to look up the value among
 * the target's parameters. The two meet through that name alone.
 */
#include "model/themegraphics/ThemeGraphicRuleSetText.h"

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
#include "platform/story/text/CStory.h"

IMPLEMENT_SERIAL(ThemeGraphicRuleSetText, ThemeGraphicRule, VERSIONABLE_SCHEMA | 10)

namespace {
// Gives a text parameter that varies with the seed in name and flag: 3 makes "Param 3" with true,
// 4 makes "Param 4" with false.
ThemeGraphicParam OtherDeclaration(int seed)
{
    return ThemeGraphicParam(u"Param " + CString(QString::number(seed)), ThemeGraphicParamText, seed % 2 != 0);
}
} // namespace

ThemeGraphicRuleSetText::ThemeGraphicRuleSetText() : m_text(ThemeGraphicParamText, false) {}

ThemeGraphicRuleSetText::ThemeGraphicRuleSetText(const CString& object, const CString& name) : m_strObject(object), m_text(name, ThemeGraphicParamText, false) {}

ThemeGraphicRuleSetText::ThemeGraphicRuleSetText(const ThemeGraphicRuleSetText& other) = default;
ThemeGraphicRuleSetText::~ThemeGraphicRuleSetText() = default;

const AttributeTable<ThemeGraphicRuleSetText>& ThemeGraphicRuleSetText::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicRuleSetText;
    // The parameter takes two entries: the field covers properties and copying, and the step
    // covers the archive, where the declaration is written by a helper that knows the schema.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ThemeGraphicRuleSetText), &ThemeGraphicRule::GetAttributeTable(),
        Field(&Self::m_strObject, u"Object", String{}, CString(), Stored),
        Field(&Self::m_text, u"NewTextParam", ThemeGraphicRows::EmbeddedPart<ThemeGraphicParam, &OtherDeclaration>{},
              ThemeGraphicParam(ThemeGraphicParamText, false), Property | Copied),
        Step<Self>(u"Declaration", 0, &Self::SerializeDeclaration));
    return table;
}

void ThemeGraphicRuleSetText::SerializeDeclaration(CArchive& ar, ThemeGraphicRuleSetText& rule, int schema)
{
    // The qualifier is needed, since this class's function of the same name hides the one in the
    // base.
    ThemeGraphicRule::SerializeDeclaration(ar, rule.m_text, schema, ThemeGraphicParamText);
}

void ThemeGraphicRuleSetText::Apply(DrawObject* target)
{
    CString value;
    ThemeGraphicParams* params = ParamsOf(target);
    // A failed lookup leaves the old text standing. A value that is found but empty is still
    // written and blanks the text.
    if (!params || !params->LookupText(m_text.GetName(), value, true))
        return;
    std::vector<DrawObject*> objects;
    ThemeGraphicObjectSearch::FindObjectsByName(objects, target, m_strObject, true);
    // Several objects can share the name and need not be artistic text; one that is not, or that
    // has no first story, is passed over and the others are still set.
    for (DrawObject* object : objects) {
        auto* art = dynamic_cast<ArtTextObject*>(object);
        Story::CStory* story = art ? art->GetStory(0) : nullptr;
        if (!story)
            continue;
        // The new text has to be in the story before Compose runs, or the object would be composed
        // from the old wording. The bounds are invalidated last, after the change is complete.
        story->SetText(value);
        art->Compose();
        art->InvalidateBounds(250);
    }
}

ThemeGraphicRule* ThemeGraphicRuleSetText::Clone() const
{
    return new ThemeGraphicRuleSetText(*this);
}

CString ThemeGraphicRuleSetText::GetDescription() const
{
    CString text;
    text.Format(u"Set the text of '%s' to value of '%s'", m_strObject, m_text.GetName());
    return text;
}

// Declares the parameter only when the group has an object of that name, so a rule with nothing to
// write to adds no parameter.
void ThemeGraphicRuleSetText::CollectParams(std::vector<ThemeGraphicParam>& params, DrawObject* group, bool includeHidden) const
{
    if (ThemeGraphicObjectSearch::HasObjectNamed(group, m_strObject))
        Declare(params, m_text, includeHidden);
}

void ThemeGraphicRuleSetText::Serialize(CArchive& ar)
{
    ThemeGraphicRuleForms::Serialize(ar, *this);
}

bool ThemeGraphicRuleSetText::ExchangeProperties(PropertyExchange& ex)
{
    return ThemeGraphicRuleForms::Exchange(ex, *this, false);
}

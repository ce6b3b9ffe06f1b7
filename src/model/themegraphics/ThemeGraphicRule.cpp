/*
 * Supplies the neutral behaviour of a rule: applying it changes nothing, it collects no parameters
 * and it has no attributes of its own. It also holds the helpers with which rules reach a target's
 * definition and parameters, and store and list their parameter declarations.
 */
#include "model/themegraphics/ThemeGraphicRule.h"

#include "model/AttributeRows.h"
#include "model/DrawObject.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicUser.h"
#include "platform/common/files/VCFF.h"

IMPLEMENT_SERIAL(ThemeGraphicRule, VCObject, VERSIONABLE_SCHEMA | 10)

ThemeGraphicRule::ThemeGraphicRule() = default;
ThemeGraphicRule::ThemeGraphicRule(const ThemeGraphicRule& other) : VCObject(other) {}
ThemeGraphicRule::~ThemeGraphicRule() = default;

const AttributeTable<ThemeGraphicRule>& ThemeGraphicRule::GetAttributeTable()
{
    static const AttributeTable<ThemeGraphicRule> table(RUNTIME_CLASS(ThemeGraphicRule), nullptr);
    return table;
}

void ThemeGraphicRule::Apply(DrawObject*) {}

// The base has no copy to offer, so a caller holding a plain rule gets null.
ThemeGraphicRule* ThemeGraphicRule::Clone() const
{
    return nullptr;
}

CString ThemeGraphicRule::GetDescription() const
{
    return u"Unknown rule";
}

void ThemeGraphicRule::CollectParams(std::vector<ThemeGraphicParam>&, DrawObject*, bool) const {}

// Hands back the caller's value unchanged, as this rule adds no dependency itself.
bool ThemeGraphicRule::DependsOnMouseState(bool inside) const
{
    return inside;
}

void ThemeGraphicRule::SerializeBase(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
}

void ThemeGraphicRule::Serialize(CArchive& ar)
{
    // Two schema numbers stand in a row in the archive, this one and the one from SerializeBase;
    // dropping either would shift whatever is read next.
    VCFF::SerializeSchema(ar, 0, 0);
    SerializeBase(ar);
}

bool ThemeGraphicRule::ExchangeProperties(PropertyExchange&)
{
    return true;
}

DrawObject* ThemeGraphicRule::DefinitionOf(DrawObject* target)
{
    // A null target, or one that is no ThemeGraphicUser, gives null.
    auto* user = dynamic_cast<ThemeGraphicUser*>(target);
    return user ? user->GetThemeGraphic() : nullptr;
}

// The result points into the target and lives no longer than it does.
ThemeGraphicParams* ThemeGraphicRule::ParamsOf(DrawObject* target)
{
    auto* user = dynamic_cast<ThemeGraphicUser*>(target);
    return user ? &user->GetParams() : nullptr;
}

void ThemeGraphicRule::SerializeDeclaration(CArchive& ar, ThemeGraphicParam& declaration, int schema, int type)
{
    if (schema >= 1) {
        declaration.Serialize(ar);
        return;
    }
    // Schema 0 holds a bare name, so on load the caller's type completes the declaration, which is
    // marked hidden.
    CString name = declaration.GetName();
    VCFF::Serialize(ar, name);
    if (ar.IsLoading())
        declaration = ThemeGraphicParam(name, type, true);
}

void ThemeGraphicRule::Declare(std::vector<ThemeGraphicParam>& params, const ThemeGraphicParam& declaration,
                               bool includeHidden)
{
    if (!declaration.IsHidden() || includeHidden)
        params.push_back(declaration);
}

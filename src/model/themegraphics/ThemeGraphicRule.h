#pragma once

#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class CArchive;
class DrawObject;
class PropertyExchange;
class ThemeGraphicParam;
class ThemeGraphicParams;
template <typename Owner> class AttributeTable;

// One step that adapts an instance's copy of a definition's drawing to the
// instance's parameter values. Rules arrive only inside documents; the
// program applies, copies, lists and stores them but never builds one.
class ThemeGraphicRule : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ThemeGraphicRule)

public:
    static const AttributeTable<ThemeGraphicRule>& GetAttributeTable();

    ThemeGraphicRule();
    ThemeGraphicRule(const ThemeGraphicRule& other);
    ~ThemeGraphicRule() override;

    // The target is the instance (a theme-graphic object) holding the copy.
    virtual void Apply(DrawObject* target);
    virtual ThemeGraphicRule* Clone() const;
    virtual CString GetDescription() const;
    // Appends the declarations the dialog offers for the group.
    virtual void CollectParams(std::vector<ThemeGraphicParam>& params, DrawObject* group, bool includeHidden) const;
    // Whether the drawing changes with "$MouseState"; inside tells whether
    // the rule lies under a condition on it.
    virtual bool DependsOnMouseState(bool inside) const;

    // The kind's own schema, then the base part.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    // The base part every kind writes after its own schema.
    static void SerializeBase(CArchive& ar);
    // The target's definition drawing, or null.
    static DrawObject* DefinitionOf(DrawObject* target);
    // The target's chained values, or null when it is no instance.
    static ThemeGraphicParams* ParamsOf(DrawObject* target);
    // A declaration in the archive: its own form, or in the first schema
    // its name alone, read as a hidden declaration of the type.
    static void SerializeDeclaration(CArchive& ar, ThemeGraphicParam& declaration, int schema, int type);
    // Appends the declaration unless it is hidden and hidden ones are not asked for.
    static void Declare(std::vector<ThemeGraphicParam>& params, const ThemeGraphicParam& declaration,
                        bool includeHidden);
};

/*
 * Registers the runtime classes of the theme graphics and asks each class for its attribute table.
 * The classes take two calls apiece: CRuntimeClass::Register enters the runtime class, and
 * GetAttributeTable has the table ready before a reader or a copy first needs it. ThemeGraphic and
 * ThemeGraphicMgr keep theirs in a function-local static, so the first call builds the table and
 * later calls return the same one.
 */
#include "model/themegraphics/RegisterThemeGraphicClasses.h"

#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicParams.h"
#include "model/themegraphics/ThemeGraphicRule.h"
#include "model/themegraphics/ThemeGraphicRuleList.h"
#include "model/themegraphics/ThemeGraphicRuleScale.h"
#include "model/themegraphics/ThemeGraphicRuleStretch.h"
#include "model/themegraphics/ThemeGraphicRuleMove.h"
#include "model/themegraphics/ThemeGraphicRuleHide.h"
#include "model/themegraphics/ThemeGraphicRuleIf.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicSet.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/themegraphics/ThemeGraphicObjectRollover.h"
#include "model/themegraphics/ThemeGraphicObjectRolloverAuto.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/themegraphics/ThemeGraphicRuleChangeColour.h"
#include "model/themegraphics/ThemeGraphicRuleFill.h"
#include "model/themegraphics/ThemeGraphicRuleSetText.h"
#include "model/themegraphics/ThemeGraphicRuleApplyGlyphAttsDelta.h"
#include "platform/kernel/AttributeTable.h"

void RegisterThemeGraphicClasses()
{
    // The returned table references are dropped throughout, since the calls are made for their
    // effect of building the tables.
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicParam));
    ThemeGraphicParam::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicParams));
    ThemeGraphicParams::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicRule));
    ThemeGraphicRule::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicRuleList));
    ThemeGraphicRuleList::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicRuleScale));
    ThemeGraphicRuleScale::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicRuleStretch));
    ThemeGraphicRuleStretch::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicRuleMove));
    ThemeGraphicRuleMove::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicRuleHide));
    ThemeGraphicRuleHide::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicRuleIf));
    ThemeGraphicRuleIf::GetAttributeTable();
    // The table of ThemeGraphic names that of DrawObject as its base, so the call below also runs
    // DrawObject::GetAttributeTable.
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphic));
    ThemeGraphic::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicSet));
    ThemeGraphicSet::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicObject));
    ThemeGraphicObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicObjectRollover));
    ThemeGraphicObjectRollover::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicObjectRolloverAuto));
    ThemeGraphicObjectRolloverAuto::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicRuleChangeColour));
    ThemeGraphicRuleChangeColour::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicRuleFill));
    ThemeGraphicRuleFill::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicRuleSetText));
    ThemeGraphicRuleSetText::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicRuleApplyGlyphAttsDelta));
    ThemeGraphicRuleApplyGlyphAttsDelta::GetAttributeTable();
    // The store's class gets only its table here, which has a single row for the parameter values;
    // this function does not register its runtime class.
    ThemeGraphicMgr::GetAttributeTable();
}

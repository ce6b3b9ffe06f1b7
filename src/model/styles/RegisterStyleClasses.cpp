/*
 * Makes the style classes known by name and has their attribute tables built, in one run at
 * start-up. Each class normally takes two calls, one for the runtime class and one for the table,
 * and a new class needs both. The last step installs the factory through which the text code
 * obtains its style export format.
 */
#include "model/styles/RegisterStyleClasses.h"

#include "model/styles/CExportFormatObStyle.h"
#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleAttBools.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "model/styles/ObStyleAtt_Fill.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleAtt_BrushTransparency.h"
#include "model/styles/ObStyleAtt_LineFill.h"
#include "model/styles/ObStyleAtt_LineTransparency.h"
#include "model/styles/ObStyleAtt_LineStyle.h"
#include "model/styles/ObStyleAtt_LineStyleComponent.h"
#include "model/styles/ObStyleAtt_Border.h"
#include "model/styles/ObStyleAtt_Decoration.h"
#include "model/styles/ObStyleAtt_Warp.h"
#include "model/styles/ObStyleAtt_ThreeD.h"
#include "model/styles/ObStyleAtt_3DComponent.h"
#include "model/styles/ObStyleAtt_Text.h"
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"
#include "model/styles/ObStyleAtt_Text_ParaAtts.h"
#include "model/styles/ObStyleAtt_TextComponent.h"
#include "model/styles/ObStyleAtt_TextComponent_GlyphAtts.h"
#include "model/styles/ObStyleAtt_TextComponent_ParaAtts.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "model/styles/ObjectStyle.h"
#include "model/styles/ObjectStyleSheet.h"
#include "platform/kernel/AttributeTable.h"
#include "model/text/TextStoryFactory.h"
#include "platform/mfc/CObject.h"

void RegisterObjectStyleClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAttBools));
    // The returned reference is dropped because the call is made for its effect. In
    // ObjectStyleSheet, for one, the table is a static local of this method, built on the first
    // call, so later users find it ready.
    ObStyleAttBools::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt));
    ObStyleAtt::GetAttributeTable();
    // This class and ObStyleAtt_Object have no header of their own name in the list above; their
    // declarations arrive through the other style headers.
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Component));
    ObStyleAtt_Component::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Object));
    ObStyleAtt_Object::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_FilterEffect));
    ObStyleAtt_FilterEffect::GetAttributeTable();
    // Declared without a header of its own name here as well. The component classes are separate
    // runtime classes, so registering the attribute they belong with does not cover them.
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_FilterEffectComponent));
    ObStyleAtt_FilterEffectComponent::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Fill));
    ObStyleAtt_Fill::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_BrushFill));
    ObStyleAtt_BrushFill::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_BrushTransparency));
    ObStyleAtt_BrushTransparency::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_LineFill));
    ObStyleAtt_LineFill::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_LineTransparency));
    ObStyleAtt_LineTransparency::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_LineStyle));
    ObStyleAtt_LineStyle::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_LineStyleComponent));
    ObStyleAtt_LineStyleComponent::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Border));
    ObStyleAtt_Border::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Decoration));
    ObStyleAtt_Decoration::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Warp));
    ObStyleAtt_Warp::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_ThreeD));
    ObStyleAtt_ThreeD::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_3DComponent));
    ObStyleAtt_3DComponent::GetAttributeTable();
    // Text takes six classes: the object's attribute and the component's, each with its own glyph
    // and paragraph companions. Each of the six is registered separately, since a lookup by name
    // finds just the class that bears the name.
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Text));
    ObStyleAtt_Text::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Text_GlyphAtts));
    ObStyleAtt_Text_GlyphAtts::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Text_ParaAtts));
    ObStyleAtt_Text_ParaAtts::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_TextComponent));
    ObStyleAtt_TextComponent::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_TextComponent_GlyphAtts));
    ObStyleAtt_TextComponent_GlyphAtts::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_TextComponent_ParaAtts));
    ObStyleAtt_TextComponent_ParaAtts::GetAttributeTable();
    // The style itself is registered with the model; its table is here.
    ObStyle::GetAttributeTable();
    // From here the usual pair of calls resumes. The category parent is registered under its own
    // name, beside the category.
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleCategoryParent));
    ObStyleCategoryParent::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleCategory));
    ObStyleCategory::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleSheet));
    ObStyleSheet::GetAttributeTable();
    // A sheet archives its styles as objects by class, and the reader has to find that class by
    // its name. ObjectStyle therefore needs registering before a document with such a sheet is
    // read, although nothing but the sheet's list may mention it.
    CRuntimeClass::Register(RUNTIME_CLASS(ObjectStyle));
    ObjectStyle::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObjectStyleSheet));
    ObjectStyleSheet::GetAttributeTable();
    // Installs a function, not an object: each call makes a new CExportFormatObStyle and returns
    // it as its base type, keeping no pointer to it here. The lambda captures nothing, so it
    // depends on no state of this function.
    TextStoryFactory::SetLookExportFormat([]() -> Story::CExportFormat* { return new Story::CExportFormatObStyle; });
}

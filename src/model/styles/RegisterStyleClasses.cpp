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
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Component));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Object));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_FilterEffect));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_FilterEffectComponent));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Fill));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_BrushFill));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_BrushTransparency));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_LineFill));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_LineTransparency));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_LineStyle));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_LineStyleComponent));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Border));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Decoration));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Warp));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_ThreeD));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_3DComponent));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Text));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Text_GlyphAtts));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Text_ParaAtts));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_TextComponent));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_TextComponent_GlyphAtts));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_TextComponent_ParaAtts));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleCategoryParent));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleCategory));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleSheet));
    CRuntimeClass::Register(RUNTIME_CLASS(ObjectStyle));
    ObjectStyle::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObjectStyleSheet));
    ObjectStyleSheet::GetAttributeTable();
    TextStoryFactory::SetLookExportFormat([]() -> Story::CExportFormat* { return new Story::CExportFormatObStyle; });
}

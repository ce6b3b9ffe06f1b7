#include "model/styles/RegisterStyleClasses.h"

#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleAttBools.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/mfc/CObject.h"

void RegisterObjectStyleClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAttBools));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Component));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_Object));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_FilterEffect));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleAtt_FilterEffectComponent));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleCategoryParent));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleCategory));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleSheet));
}

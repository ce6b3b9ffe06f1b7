#include "web/ecommerce/ECommDummyObject.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"

void RegisterWebEcommerceClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(ECommFormObject));
    CRuntimeClass::Register(RUNTIME_CLASS(ECommMergeForm));
    CRuntimeClass::Register(RUNTIME_CLASS(ECommDummyObject));
    ECommFormObject::GetAttributeTable();
    ECommMergeForm::GetAttributeTable();
}

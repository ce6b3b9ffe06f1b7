#include "web/ecommerce/ECommBitmapButtonObject.h"
#include "web/ecommerce/ECommDummyObject.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/PaypalComboboxObject.h"
#include "web/ecommerce/PaypalEditObject.h"
#include "web/ecommerce/PaypalRadioObject.h"

void RegisterWebEcommerceClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(ECommFormObject));
    CRuntimeClass::Register(RUNTIME_CLASS(ECommMergeForm));
    CRuntimeClass::Register(RUNTIME_CLASS(ECommDummyObject));
    CRuntimeClass::Register(RUNTIME_CLASS(ECommBitmapButtonObject));
    CRuntimeClass::Register(RUNTIME_CLASS(PaypalEditObject));
    CRuntimeClass::Register(RUNTIME_CLASS(PaypalComboboxObject));
    CRuntimeClass::Register(RUNTIME_CLASS(PaypalRadioObject));
    ECommFormObject::GetAttributeTable();
    ECommMergeForm::GetAttributeTable();
}

/*
 * Enters the runtime classes of the shop forms, layout managers, buttons and PayPal controls in
 * the class registry, installs the record source for merge forms and calls for the attribute
 * tables. The one function keeps no state and returns nothing, so its whole effect lies in the
 * registries and tables it reaches. A concrete class takes two lines here, one for its
 * registration and one for its table.
 */
#include "web/ecommerce/ECommBitmapButtonObject.h"
#include "web/ecommerce/ECommDummyObject.h"
#include "web/ecommerce/ECommFormLayoutMgr.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormLayoutMgrBigPic.h"
#include "web/ecommerce/ECommFormLayoutMgrColumn.h"
#include "web/ecommerce/ECommFormLayoutMgrDown.h"
#include "web/ecommerce/ECommFormLayoutMgrPicture.h"
#include "web/ecommerce/ECommFormLayoutMgrSearch.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/EComm_MM_Provider.h"
#include "web/ecommerce/MergeFormRecords.h"
#include "web/ecommerce/MergeHTMLFragment.h"
#include "web/ecommerce/paypal/PaypalComboboxObject.h"
#include "web/ecommerce/paypal/PaypalEditObject.h"
#include "web/ecommerce/paypal/PaypalRadioObject.h"

void RegisterWebEcommerceClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(ECommFormObject));
    CRuntimeClass::Register(RUNTIME_CLASS(ECommMergeForm));
    CRuntimeClass::Register(RUNTIME_CLASS(MergeHTMLFragment));
    // Install gets a pointer to the shared instance, so that instance must stay alive for as long
    // as the interface is in use.
    IMergeFormRecords::Install(&MergeFormRecords::Instance());
    // The result is dropped here and in the later table calls: they are made for the effect of the
    // call itself.
    MergeHTMLFragment::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(EComm_MM_Provider));
    CRuntimeClass::Register(RUNTIME_CLASS(ECommDummyObject));
    CRuntimeClass::Register(RUNTIME_CLASS(ECommBitmapButtonObject));
    ECommDummyObject::GetAttributeTable();
    ECommBitmapButtonObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(PaypalEditObject));
    CRuntimeClass::Register(RUNTIME_CLASS(PaypalComboboxObject));
    CRuntimeClass::Register(RUNTIME_CLASS(PaypalRadioObject));
    PaypalEditObject::GetAttributeTable();
    PaypalComboboxObject::GetAttributeTable();
    PaypalRadioObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ECommFormLayoutMgrSimple));
    CRuntimeClass::Register(RUNTIME_CLASS(ECommFormLayoutMgrBigPic));
    CRuntimeClass::Register(RUNTIME_CLASS(ECommFormLayoutMgrColumn));
    CRuntimeClass::Register(RUNTIME_CLASS(ECommFormLayoutMgrDown));
    CRuntimeClass::Register(RUNTIME_CLASS(ECommFormLayoutMgrPicture));
    CRuntimeClass::Register(RUNTIME_CLASS(ECommFormLayoutMgrSearch));
    ECommFormObject::GetAttributeTable();
    ECommMergeForm::GetAttributeTable();
    EComm_MM_Provider::GetAttributeTable();
    // ECommFormLayoutMgr gets a table call but no registration above; the six managers after it
    // have both.
    ECommFormLayoutMgr::GetAttributeTable();
    ECommFormLayoutMgrSimple::GetAttributeTable();
    ECommFormLayoutMgrBigPic::GetAttributeTable();
    ECommFormLayoutMgrColumn::GetAttributeTable();
    ECommFormLayoutMgrDown::GetAttributeTable();
    ECommFormLayoutMgrPicture::GetAttributeTable();
    ECommFormLayoutMgrSearch::GetAttributeTable();
}

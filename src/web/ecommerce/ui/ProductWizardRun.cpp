#include "web/ecommerce/ui/ProductWizardRun.h"

#include "document/DornelDoc.h"
#include "platform/mfc/DialogResults.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"

bool RunProductWizard(IDornelDoc* document, int providerNumber, NameValueList& record, bool isNew,
                      QWidget* parent)
{
    if (providerNumber != 1)
        return false;
    PaypalButtonWizard wizard(dynamic_cast<DornelDoc*>(document), nullptr, false, true, false, parent);
    if (!isNew)
        wizard.LoadFromRecord(record);
    // A wizard ends with Finish, not OK.
    const INT_PTR result = wizard.DoModal();
    if (result != ID_WIZFINISH && result != IDOK)
        return false;
    wizard.SaveToRecord(record);
    return true;
}

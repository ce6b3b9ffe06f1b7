/*
 * Runs a provider's wizard modally on one product record, which is written only when the wizard is
 * completed.
 */
#include "web/ecommerce/ui/ProductWizardRun.h"

#include <memory>

#include "document/DornelDoc.h"
#include "platform/mfc/DialogResults.h"
#include "web/ecommerce/ui/ECommButtonWizard.h"
#include "web/ecommerce/ui/ECommButtonWizardRegistry.h"

bool RunProductWizard(IDornelDoc* document, int providerNumber, NameValueList& record, bool isNew,
                      QWidget* parent)
{
    std::unique_ptr<ECommButtonWizard> wizard = ECommButtonWizardRegistry::Create(
        providerNumber, dynamic_cast<DornelDoc*>(document), nullptr, false, true);
    if (!wizard)
        return false;
    // Passing the flags again keeps the wizard a window of its own; setParent without them would
    // turn it into a child widget inside the parent.
    if (parent)
        wizard->setParent(parent, wizard->windowFlags());
    if (!isNew)
        wizard->LoadFromRecord(record);
    // A wizard ends with Finish, not OK.
    const INT_PTR result = wizard->DoModal();
    if (result != ID_WIZFINISH && result != IDOK)
        return false;
    wizard->SaveToRecord(record);
    return true;
}

// Puts this library's provider wizards into the registry the edit and
// insert commands look them up in, and gives the hyperlink dialog its
// "Wizard..." (an explicit call, because static libraries drop object
// files nothing references).
#include <memory>

#include "dialogs/hyperlink/WebHyperlinkSetupEComm.h"
#include "web/ecommerce/ui/ECommButtonWizardRegistry.h"
#include "web/ecommerce/ui/ECommObjectEditor.h"
#include "web/ecommerce/ui/ECommMergePreviewRequest.h"
#include "web/ecommerce/ui/ProductDatabaseEditorRequest.h"
#include "web/ecommerce/ui/mals/MalsButtonWizard.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

void RegisterWebEcommerceUiClasses()
{
    ECommButtonWizardRegistry::Register(
        1, [](DornelDoc* document, DrawObject* container, bool linkOnly, bool databaseItem) {
            return std::unique_ptr<ECommButtonWizard>(
                std::make_unique<PaypalButtonWizard>(document, container, linkOnly, databaseItem));
        });
    ECommButtonWizardRegistry::Register(
        2, [](DornelDoc* document, DrawObject* container, bool linkOnly, bool databaseItem) {
            return std::unique_ptr<ECommButtonWizard>(
                std::make_unique<RomanButtonWizard>(document, container, linkOnly, databaseItem));
        });
    ECommButtonWizardRegistry::Register(
        3, [](DornelDoc* document, DrawObject* container, bool linkOnly, bool databaseItem) {
            return std::unique_ptr<ECommButtonWizard>(
                std::make_unique<MalsButtonWizard>(document, container, linkOnly, databaseItem));
        });
    WebHyperlinkSetupEComm::SetWizardRunner(&ECommObjectEditor::EditLinkAction);
    CRuntimeClass::Register(RUNTIME_CLASS(ProductDatabaseEditorRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(ECommMergePreviewRequest));
}

/*
 * Takes an existing form, merge form, button or link action through the wizard of its cart
 * provider. The three page objects follow one path: find the document, check the provider, make
 * sure the site is configured, create the wizard, load it from the object and, on Finish, update
 * inside a transaction. Forms share that path through EditArea, while a button has its own because
 * its update can put another object in its place. A link action is only written back to the
 * caller's values, with no transaction here.
 */
#include "web/ecommerce/ui/ECommObjectEditor.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ui/ECommButtonWizard.h"
#include "web/ecommerce/ui/ECommButtonWizardRegistry.h"
#include "web/ecommerce/ui/ECommConfigWizard.h"
#include "web/export/ObjectLocation.h"

namespace {

constexpr int kLinkTypeECommerce = 8;

// Null when the object has no document or one of another class; callers check for it before going
// on.
DornelDoc* DocumentOf(DrawObject& object)
{
    return dynamic_cast<DornelDoc*>(object.GetDocument());
}

CString EditDescription(int provider)
{
    switch (provider) {
    case ECommActionInfo::PayPal:
        return u"Edit PayPal button";
    case ECommActionInfo::Roman:
        return u"Edit RomanCart button";
    default:
        return u"Edit Mal's E-Commerce button";
    }
}

// Whether the site is set up for the provider; when it is not, the user may
// run the configuration wizard, after which the site must use that
// provider. Only the providers asked about are checked.
bool EnsureConfigured(DornelDoc& document, int provider, bool checkAllProviders, QWidget* parent)
{
    // A document without a configuration counts as not set up, and no question is asked.
    const ECommConfigInfo* config = document.GetECommConfig();
    if (!config)
        return false;
    UINT question = 0;
    // PayPal is checked for every caller, the other two only with checkAllProviders. EditECommForm
    // passes false, so a RomanCart form with store id 0 goes on without a question, while the same
    // id in a merge form asks first.
    if (provider == ECommActionInfo::PayPal && config->m_strPaypalEmail.IsEmpty())
        question = ECommObjectEditor::IDS_CONFIGURE_PAYPAL;
    else if (checkAllProviders && provider == ECommActionInfo::Roman && config->m_nRomanStoreId == 0)
        question = ECommObjectEditor::IDS_CONFIGURE_ROMAN;
    else if (checkAllProviders && provider == ECommActionInfo::Mals &&
             (config->m_strMalStoreId.IsEmpty() || config->m_strMalsDomain.IsEmpty()))
        question = ECommObjectEditor::IDS_CONFIGURE_MALS;
    if (!question)
        return true;
    if (MessageBoxService::Show(question, MB_OKCANCEL | MB_ICONWARNING, parent) != IDOK)
        return false;
    ECommConfigWizard::RunECommConfigWizard(&document);
    // The configuration is fetched again because the wizard may have changed it. Its outcome is
    // judged by the provider now set, not by the wizard's return value: choosing RomanCart there
    // while editing a PayPal object still gives false.
    return document.GetECommConfig() && document.GetECommConfig()->m_nProvider == provider;
}

// Runs the wizard and, on Finish, the update in one transaction.
template <typename Update>
bool RunAndUpdate(DornelDoc& document, ECommButtonWizard& wizard, int provider, Update update)
{
    // Any result but Finish returns before the transaction is opened, so a cancelled wizard leaves
    // no undo step.
    if (wizard.DoModal() != ID_WIZFINISH)
        return false;
    // Lives to the end of the function, so the update and the text layout after it both run while
    // the transaction is open.
    CmdTransaction transaction(&document, EditDescription(provider));
    update(transaction);
    document.RelayoutText(-1);
    return true;
}

// Area is a form or a merge form; load and update name the matching pair of wizard methods, so
// that the checks and their order are written once.
template <typename Area, typename Load, typename Update>
bool EditArea(Area& area, bool checkAllProviders, Load load, Update update, QWidget* parent)
{
    DornelDoc* document = DocumentOf(area);
    if (!document)
        return false;
    const int provider = area.GetECommActionInfo().m_nProvider;
    // The range test relies on PayPal being the lowest and Mals the highest of the provider
    // values; a provider added outside that range would be turned away here.
    if (provider < ECommActionInfo::PayPal || provider > ECommActionInfo::Mals)
        return false;
    if (!EnsureConfigured(*document, provider, checkAllProviders, parent))
        return false;
    std::unique_ptr<ECommButtonWizard> wizard =
        ECommButtonWizardRegistry::Create(provider, document, area.GetSpread(), false, false);
    if (!wizard)
        return false;
    // The wizard has to be loaded before RunAndUpdate shows it.
    load(*wizard);
    return RunAndUpdate(*document, *wizard, provider,
                        [&](CmdTransaction& transaction) { update(*wizard, transaction); });
}

} // namespace

bool ECommObjectEditor::EditECommForm(ECommFormObject& form, QWidget* parent)
{
    return EditArea(
        form, false, [&](ECommButtonWizard& wizard) { wizard.LoadFromForm(form); },
        [](ECommButtonWizard& wizard, CmdTransaction& transaction) { wizard.UpdateForm(transaction); },
        parent);
}

bool ECommObjectEditor::EditECommMergeForm(ECommMergeForm& form, QWidget* parent)
{
    return EditArea(
        form, true, [&](ECommButtonWizard& wizard) { wizard.LoadFromMergeForm(form); },
        [](ECommButtonWizard& wizard, CmdTransaction& transaction) { wizard.UpdateMergeForm(transaction); },
        parent);
}

// The result has two kinds of failure. Null means that there is no such button here, and the
// object itself means that the button was recognised but not changed, as when the user declines to
// configure the site.
DrawObject* ECommObjectEditor::EditECommButton(const ObjectLocation& location, QWidget* parent)
{
    DrawObject* object = location.GetDrawObject();
    if (!object)
        return nullptr;
    DornelDoc* document = DocumentOf(*object);
    if (!document)
        return object;
    const WebFormObjectInfo* tag = object->GetWebFormObjectInfo(false);
    const Hyperlink* link = object->GetHyperlink();
    // Both marks are needed: the form tag must say standalone button, and the hyperlink must be of
    // the e-commerce type and carry an action, which is read right after.
    if (!tag || tag->GetECommType() != WebFormObjectInfo::ECommStandaloneButton || !link ||
        link->GetType() != kLinkTypeECommerce || !link->GetECommActionInfo())
        return nullptr;
    const int provider = link->GetECommActionInfo()->m_nProvider;
    if (provider < ECommActionInfo::PayPal || provider > ECommActionInfo::Mals)
        return nullptr;
    if (!EnsureConfigured(*document, provider, false, parent))
        return object;
    std::unique_ptr<ECommButtonWizard> wizard =
        ECommButtonWizardRegistry::Create(provider, document, object->GetSpread(), false, false);
    if (!wizard)
        return object;
    wizard->LoadFromButton(location);
    // Starts as the present object and is replaced only by the update, so a cancelled wizard
    // returns the object unchanged.
    DrawObject* result = object;
    RunAndUpdate(*document, *wizard, provider,
                 [&](CmdTransaction& transaction) { result = wizard->UpdateButton(transaction); });
    return result;
}

bool ECommObjectEditor::EditLinkAction(DornelDoc* document, Spread* container, NameValueList& values,
                                       ECommActionInfo& action, QWidget* parent)
{
    (void)parent;
    if (!document || !document->GetECommConfig())
        return false;
    // An action that already names a provider keeps it, whatever the site uses. Only an
    // unspecified one takes the site's provider, and the configuration wizard runs only when the
    // site has none either.
    if (action.m_nProvider == ECommActionInfo::NotSpecified) {
        if (document->GetECommConfig()->m_nProvider == ECommActionInfo::NotSpecified &&
            ECommConfigWizard::RunECommConfigWizard(document) != ID_WIZFINISH)
            return false;
        action.m_nProvider = document->GetECommConfig()->m_nProvider;
    }
    std::unique_ptr<ECommButtonWizard> wizard =
        ECommButtonWizardRegistry::Create(action.m_nProvider, document, container, true, false);
    if (!wizard)
        return false;
    wizard->LoadFromLinkAction(values, action);
    if (wizard->DoModal() != ID_WIZFINISH)
        return false;
    // Written only after Finish; the caller's list gets no wizard values on a cancel.
    wizard->SaveToLinkAction(values, action);
    return true;
}

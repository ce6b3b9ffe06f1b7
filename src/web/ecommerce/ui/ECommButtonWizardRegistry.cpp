/*
 * Keeps one process-wide map from provider number to wizard factory; registering fills or clears a
 * slot, and creating looks the number up and calls the factory stored there.
 */
#include "web/ecommerce/ui/ECommButtonWizardRegistry.h"

#include <map>

#include "web/ecommerce/ui/ECommButtonWizard.h"

namespace {

// Used on the user-interface thread only.
std::map<int, ECommButtonWizardRegistry::Factory>& Entries()
{
    // Built on the first call, so code that registers from another source file's static
    // initialisation still finds a constructed map.
    static std::map<int, ECommButtonWizardRegistry::Factory> entries;
    return entries;
}

} // namespace

void ECommButtonWizardRegistry::Register(int provider, Factory factory)
{
    if (factory)
        Entries()[provider] = std::move(factory);
    else
        Entries().erase(provider);
}

bool ECommButtonWizardRegistry::Has(int provider)
{
    return Entries().count(provider) != 0;
}

std::unique_ptr<ECommButtonWizard> ECommButtonWizardRegistry::Create(int provider, DornelDoc* document,
                                                                     DrawObject* container, bool linkOnly,
                                                                     bool databaseItem)
{
    const auto found = Entries().find(provider);
    if (found == Entries().end())
        return nullptr;
    return found->second(document, container, linkOnly, databaseItem);
}

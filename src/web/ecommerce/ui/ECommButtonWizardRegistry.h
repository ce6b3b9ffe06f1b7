#pragma once

#include <functional>
#include <memory>

class DornelDoc;
class DrawObject;
class ECommButtonWizard;

// Each provider's button wizard by provider number (1 PayPal, 2 RomanCart,
// 3 Mal's), filled in by the provider's own code at start-up. A provider
// without an entry has no wizard yet.
class ECommButtonWizardRegistry
{
public:
    // (document, container, link only, database item)
    using Factory = std::function<std::unique_ptr<ECommButtonWizard>(
        DornelDoc* document, DrawObject* container, bool linkOnly, bool databaseItem)>;

    // Replaces any entry of the number; an empty factory removes it.
    static void Register(int provider, Factory factory);
    static bool Has(int provider);
    // Null for a provider without an entry.
    static std::unique_ptr<ECommButtonWizard> Create(int provider, DornelDoc* document, DrawObject* container,
                                                     bool linkOnly, bool databaseItem);
};

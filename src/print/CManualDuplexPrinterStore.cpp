/*
 * Keeps the duplex settings of the printers in memory and mirrors them in the registry, with one
 * child key per printer. The first Find loads the records; later lookups use the list until Reset
 * drops it. Save builds a fresh property tree from the whole list and writes that.
 */
#include "print/CManualDuplexPrinterStore.h"

#include "platform/common/properties/RegistryPropertyTree.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "print/CManualDuplexPrinterSettings.h"

CManualDuplexPrinterStore& CManualDuplexPrinterStore::Instance()
{
    static CManualDuplexPrinterStore store(nullptr);
    // The shared store is built with a null registry, and this flag makes GetRegistry ask for the
    // user's registry at each use instead.
    store.m_bUserRegistry = true;
    return store;
}

CManualDuplexPrinterStore::CManualDuplexPrinterStore(VCRegistry* registry) : m_pRegistry(registry)
{
}

CManualDuplexPrinterStore::~CManualDuplexPrinterStore() = default;

VCRegistry* CManualDuplexPrinterStore::GetRegistry() const
{
    // The program's store follows the user's registry wherever tests point it.
    return m_bUserRegistry ? VCAppRegistry::User() : m_pRegistry;
}

void CManualDuplexPrinterStore::Reset()
{
    // The records are owned here, so pointers that Find returned earlier are no longer valid after
    // this.
    m_records.clear();
    m_bLoaded = false;
}

void CManualDuplexPrinterStore::Load()
{
    m_records.clear();
    // Set before anything can fail, so a missing registry or key leaves an empty list that counts
    // as loaded, and Find does not try again until Reset.
    m_bLoaded = true;
    const VCRegistry* registry = GetRegistry();
    if (!registry)
        return;
    VCClassPropertySession session(nullptr, false, true);
    VCClassProperty* root = session.GetRoot();
    if (!LoadPropertiesFromReg(*registry, CString(kRegistryKey), *root))
        return;
    auto* settings = dynamic_cast<VCClassProperty*>(root->FindChild(kRegistryKey));
    for (int i = 0; settings && i < settings->GetChildCount(); ++i) {
        // The child's name is the printer's name, which is not among the exchanged properties.
        auto record = std::make_unique<CManualDuplexPrinterSettings>(settings->GetChildName(i));
        record->SetProperties(settings->GetChildAt(i));
        m_records.push_back(std::move(record));
    }
}

bool CManualDuplexPrinterStore::Save()
{
    VCRegistry* registry = GetRegistry();
    if (!registry)
        return false;
    VCClassPropertySession session;
    VCClassProperty* root = session.GetRoot();
    IClassProperty* settings = root->AddChild(kRegistryKey);
    for (const auto& record : m_records)
        record->GetProperties(settings->AddChild(record->m_strPrinterName));
    return SavePropertiesToReg(*registry, CString(kRegistryKey), *root);
}

CManualDuplexPrinterSettings* CManualDuplexPrinterStore::Find(const CString& printerName, bool create)
{
    if (!m_bLoaded)
        Load();
    for (const auto& record : m_records)
        // The registry's keys ignore case, so names that differ only in case
        // would share one key: they are one printer here too.
        if (record->m_strPrinterName.CompareNoCase(printerName) == 0)
            return record.get();
    if (!create)
        return nullptr;
    // The list holds pointers, so records returned earlier stay where they are as it grows. A new
    // record reaches the registry with the next Save.
    m_records.push_back(std::make_unique<CManualDuplexPrinterSettings>(printerName));
    return m_records.back().get();
}

void CManualDuplexPrinterStore::SetPrinterSettings(const CString& printerName, int side, int corner, int edge,
                                                   int feed)
{
    // Find loads the stored records first, so Save writes the other printers' settings along with
    // this one. Asking it to create means the result is not null.
    Find(printerName, true)->SetFromSetup(feed, edge, corner, side);
    Save();
}

#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"

class CManualDuplexPrinterSettings;
class VCRegistry;

// The manual duplex records of every printer, kept in the user's registry
// under "ManualDuplexSettings" (one key per printer name). Read on first
// use; each change saves the whole store at once.
class CManualDuplexPrinterStore
{
public:
    // The program's store, on the user's registry.
    static CManualDuplexPrinterStore& Instance();

    // A store on that registry (null: none, the store stays empty and
    // saves nothing).
    explicit CManualDuplexPrinterStore(VCRegistry* registry);
    ~CManualDuplexPrinterStore();
    CManualDuplexPrinterStore(const CManualDuplexPrinterStore&) = delete;
    CManualDuplexPrinterStore& operator=(const CManualDuplexPrinterStore&) = delete;

    // The record of that name (case ignored, as the registry's keys do); without one, a new
    // record with the defaults is appended when create is set, else null.
    CManualDuplexPrinterSettings* Find(const CString& printerName, bool create);
    // The wizard's answers into the printer's record (made when missing),
    // then the store saved.
    void SetPrinterSettings(const CString& printerName, int side, int corner, int edge, int feed);

    void Load();
    // False when the registry could not be written.
    bool Save();
    bool IsLoaded() const { return m_bLoaded; }
    // The store is read again at the next use (tests change the registry).
    void Reset();

    static constexpr const char16_t* kRegistryKey = u"ManualDuplexSettings";

private:
    VCRegistry* GetRegistry() const;

    VCRegistry* m_pRegistry;
    bool m_bUserRegistry = false;
    std::vector<std::unique_ptr<CManualDuplexPrinterSettings>> m_records;
    bool m_bLoaded = false;
};

#pragma once

#include "platform/common/properties/VCConfigurableFile.h"
#include "settings/ColourSchemeTable.h"

// The user's library of colour schemes, kept in the user's data file
// "Data\ColourSchemes.zip" (the registry value "Directories\ColourSchemes"
// may name another). Read on first use; with no usable file it holds the
// built-in scheme alone. Written back at exit only when it was used.
class AppColourSchemeTable : public ColourSchemeTable, public VCConfigurableFile
{
    DECLARE_SERIAL(AppColourSchemeTable)

public:
    AppColourSchemeTable() = default;

    CString GetConfigFile() const override;
    void SetDefaults() override;
    // Nothing is written for a table that was never loaded.
    bool SaveDefaultConfiguration() override;

    // The library's own property form of the schemes, in place of the
    // list's; the archive is the list's.
    static const AttributeTable<AppColourSchemeTable>& GetAttributeTable();

    // Not loaded, no property form (false). A read takes the schemes that
    // read, in either item form, and skips the rest.
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    void EnsureLoaded() override;
    bool ReadConfigFile(const CString& path) override;
    bool WriteConfigFile(const CString& path) override;
};

// The application's table, made on first call.
AppColourSchemeTable& GetAppColourSchemeTable();

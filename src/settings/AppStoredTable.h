#pragma once

#include "platform/common/properties/VCConfigurableFile.h"
#include "platform/mfc/CString.h"
#include "settings/FillTable.h"

// An application gallery kept in a file of the user's ("Program/<value
// name>" under the user's folder, unless the registry's "Directories" value
// of that name points elsewhere). It is read on first use; when the file is
// missing or unreadable the built-in contents are made and written at once.
// Saving writes only a table that was used in this run.
template <typename Table> class AppStoredTable : public Table, public VCConfigurableFile
{
public:
    CString GetConfigFile() const override;
    void SetDefaults() override;
    // A file that cannot be read gives the built-in contents, written to it
    // at once; the table counts as loaded either way.
    bool LoadConfiguration(const CString& path) override;
    // Only a table used in this run is written.
    bool SaveConfiguration(const CString& path) override;

protected:
    // The file's name, also the registry value that can move it.
    virtual const char16_t* GetValueName() const = 0;
    // Empties the table and appends the built-in contents.
    virtual void BuildDefaults() = 0;

    void Load() override;
    bool ReadConfigFile(const CString& path) override;
    bool WriteConfigFile(const CString& path) override;
};

extern template class AppStoredTable<FillTable>;
extern template class AppStoredTable<TransTable>;

#pragma once

#include "platform/common/properties/VCConfigurable.h"

// A configurable object kept in one file of the user's: the derived class
// names the file, gives its defaults and reads and writes the file's form.
// When the file is missing or cannot be read the object holds its defaults.
class VCConfigurableFile : public VCConfigurable
{
public:
    // The file's full path.
    virtual CString GetConfigFile() const = 0;
    // Makes the object exactly its built-in configuration.
    virtual void SetDefaults() = 0;

    // The key of a configuration kept in a file is the file's path.
    CString GetDefaultKey() const override { return GetConfigFile(); }
    // Reads the file at the path; on any failure the defaults are set and
    // false comes back.
    virtual bool LoadConfiguration(const CString& path);
    // Writes the file at the path whole (the folder is made when missing).
    virtual bool SaveConfiguration(const CString& path);
    // The same on the object's own file.
    bool LoadDefaultConfiguration() override { return LoadConfiguration(GetConfigFile()); }
    bool SaveDefaultConfiguration() override { return SaveConfiguration(GetConfigFile()); }

protected:
    VCConfigurableFile() = default;
    // The file form: false when the file could not be read or written.
    virtual bool ReadConfigFile(const CString& path) = 0;
    virtual bool WriteConfigFile(const CString& path) = 0;
};

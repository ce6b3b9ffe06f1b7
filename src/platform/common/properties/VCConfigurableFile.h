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

    CString GetDefaultKey() const override { return GetConfigFile(); }
    // Reads the file; on any failure the defaults are set and false comes
    // back.
    bool LoadDefaultConfiguration() override;
    // Writes the file whole (the folder is made when missing).
    bool SaveDefaultConfiguration() override;

protected:
    VCConfigurableFile() = default;
    // The file form: false when the file could not be read or written.
    virtual bool ReadConfigFile(const CString& path) = 0;
    virtual bool WriteConfigFile(const CString& path) = 0;
};

#pragma once

#include "platform/mfc/CString.h"

// An object that keeps its configuration in the user's files: the program
// loads it once at start-up and saves it again at exit.
class VCConfigurable
{
public:
    virtual ~VCConfigurable() = default;

    // The registry key that names the configuration.
    virtual CString GetDefaultKey() const = 0;
    // The start-up load; false when nothing usable was read (the object then
    // holds its defaults).
    virtual bool LoadDefaultConfiguration() = 0;
    // Writes the configuration back; false when it could not be written.
    virtual bool SaveDefaultConfiguration() = 0;
    virtual bool IsValid() const { return true; }

protected:
    VCConfigurable() = default;
    VCConfigurable(const VCConfigurable&) = default;
    VCConfigurable& operator=(const VCConfigurable&) = default;
};

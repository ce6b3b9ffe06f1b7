/*
 * Adds a remembered file name to a configurable object, reached only through its two accessors.
 */
#pragma once

#include "platform/common/files/VCFileName.h"
#include "styles/CConfigurableSerializable.h"

// A configurable object that knows the file it came from.
class CConfigurableFromFile : public CConfigurableSerializable
{
public:
    const VCFileName& GetFileName() const { return m_fileName; }
    void SetFileName(const VCFileName& fileName) { m_fileName = fileName; }

protected:
    CConfigurableFromFile() = default;
    // Protected, so only derived classes copy, which prevents slicing; the file name goes along
    // with the copy.
    CConfigurableFromFile(const CConfigurableFromFile&) = default;
    CConfigurableFromFile& operator=(const CConfigurableFromFile&) = default;

private:
    VCFileName m_fileName;
};

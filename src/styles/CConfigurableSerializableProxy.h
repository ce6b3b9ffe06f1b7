#pragma once

#include "platform/common/VCObject.h"

class CConfigurableSerializable;
class CString;

// Presents a configurable object (not owned) to the archive and property
// machinery: its run-time class, archive form and properties are those of
// the object it holds (GetRuntimeClass answers the held object's class, the
// proxy's own when it holds nothing).
class CConfigurableSerializableProxy : public VCObject
{
    DECLARE_DYNAMIC(CConfigurableSerializableProxy)

public:
    explicit CConfigurableSerializableProxy(CConfigurableSerializable* object) : m_pObject(object) {}

    CConfigurableSerializable* GetObject() const { return m_pObject; }

    // Throws CArchiveException::genericException when it holds nothing.
    void Serialize(CArchive& ar) override;
    // False when it holds nothing.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

    // Reads the file into the held object. A package (told by its content)
    // must hold the fork "document" with an object of the held object's
    // class, read through its properties; any other file is read as an
    // older single-object archive (VCFileName::LoadLegacy). False when the
    // file cannot be read as either, or the object reports an incomplete
    // read; what was read stays in the object.
    bool Load(const CString& path);

private:
    bool LoadPackage(const CString& path);

    CConfigurableSerializable* m_pObject;
};

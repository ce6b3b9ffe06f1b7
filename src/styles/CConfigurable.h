#pragma once

class CArchive;
class IClassProperty;
struct CRuntimeClass;

// What every object stored in a preset file provides, in this order: its
// run-time class, its archive form, and its named properties (written,
// then read). The names match CObject's and IPropHandler's, so that a
// class deriving from those as well provides each with one function.
class CConfigurable
{
public:
    virtual ~CConfigurable() = default;

    virtual const CRuntimeClass* GetRuntimeClass() const = 0;
    virtual void Serialize(CArchive& ar) = 0;
    virtual bool GetProperties(IClassProperty* node) = 0;
    virtual bool SetProperties(IClassProperty* node) = 0;

protected:
    CConfigurable() = default;
    CConfigurable(const CConfigurable&) = default;
    CConfigurable& operator=(const CConfigurable&) = default;
};

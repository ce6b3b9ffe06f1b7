#pragma once

class IClassProperty;
class IDocument;
class CString;

// The interface through which an object writes itself into a property node
// and reads itself back. Persistent classes have it as a virtual base.
class IPropHandler
{
public:
    virtual ~IPropHandler() = default;
    // Writes the object into the node; false on failure.
    virtual bool GetProperties(IClassProperty* node) = 0;
    // Reads the object from the node; false on failure.
    virtual bool SetProperties(IClassProperty* node) = 0;
    virtual void MapClassMember(IClassProperty* node) {}
    // Called once a whole document was read, with its document interface.
    virtual void MapPostInit(IDocument* document) {}
    // The name of the package fork that holds the object, empty for the main one.
    virtual CString GetFork() const;
    // The run-time class name of the object.
    virtual const char* GetRuntimeClassName() const = 0;
    // The class name written with the object; null writes nothing.
    virtual const char* GetOutputRuntimeClassName() const { return GetRuntimeClassName(); }
    virtual bool IsValidClassName(const char* name) const;
};

#pragma once

#include <memory>

#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class IClassProperty;
class IPropHandler;
struct CRuntimeClass;

// Typed reads and writes of the property tree for the graphics values.
// Writers leave out a value equal to its default unless the pass writes all
// values. Readers answer false when the key holds something that is not such
// a value (the output is then untouched); a missing key gives the default
// when the pass fills defaults, else leaves the output as it is.
namespace VorelGDI::Props {

void WriteInt(IClassProperty* node, const CString& key, int value, int defaultValue);
void WriteByte(IClassProperty* node, const CString& key, BYTE value, BYTE defaultValue);
void WriteULong(IClassProperty* node, const CString& key, DWORD value, DWORD defaultValue);
void WriteString(IClassProperty* node, const CString& key, const CString& value);

bool ReadInt(IClassProperty* node, const CString& key, int& value, int defaultValue);
bool ReadByte(IClassProperty* node, const CString& key, BYTE& value, BYTE defaultValue);
bool ReadULong(IClassProperty* node, const CString& key, DWORD& value, DWORD defaultValue);
bool ReadString(IClassProperty* node, const CString& key, CString& value);

// The same values in either direction of a property pass: one call names
// the key, the field and the default, and writes or reads it as above. The
// answer is the reader's, and true when writing.
bool Exchange(PropertyExchange& ex, const CString& key, int& value, int defaultValue);
bool Exchange(PropertyExchange& ex, const CString& key, BYTE& value, BYTE defaultValue);
bool Exchange(PropertyExchange& ex, const CString& key, DWORD& value, DWORD defaultValue);
// An empty string is left out and is the default.
bool Exchange(PropertyExchange& ex, const CString& key, CString& value);

// An object as a child node of that key, under its output class name.
void WriteObject(IClassProperty* node, const CString& key, IPropHandler* object);
// The object held by the child of that key when it is of the expected class
// (caller owns it); null when the child is missing. found tells whether the
// child exists: a child that holds no object of that class gives null with
// found set.
IPropHandler* ReadObject(IClassProperty* node, const CString& key, const CRuntimeClass* expected,
                         bool& found);
// The same as an owned object of class T: an object the child holds that
// is not a T is discarded, and null comes back with found set.
template <typename T>
std::unique_ptr<T> ReadOwnedObject(IClassProperty* node, const CString& key, bool& found)
{
    IPropHandler* handler = ReadObject(node, key, RUNTIME_CLASS(T), found);
    std::unique_ptr<T> object(dynamic_cast<T*>(handler));
    if (handler && !object)
        node->FindChild(key)->DiscardObject(handler);
    return object;
}

} // namespace VorelGDI::Props

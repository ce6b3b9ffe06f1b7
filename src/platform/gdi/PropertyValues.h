#pragma once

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

// An object as a child node of that key, under its output class name.
void WriteObject(IClassProperty* node, const CString& key, IPropHandler* object);
// The object held by the child of that key when it is of the expected class
// (caller owns it); null when the child is missing. found tells whether the
// child exists: a child that holds no object of that class gives null with
// found set.
IPropHandler* ReadObject(IClassProperty* node, const CString& key, const CRuntimeClass* expected,
                         bool& found);

} // namespace VorelGDI::Props

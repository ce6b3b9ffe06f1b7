#pragma once

#include <span>
#include <type_traits>
#include <vector>

#include "platform/kernel/EnumName.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/RememberedCast.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CVariant;
class V2DLtScale;

// The typed property functions through which the model writes and reads its
// named properties. All take the property node first and a key second.
//
// Writers leave out a value equal to its default unless the pass writes all
// values. Readers answer true when the key was found and its value could be
// read as the asked type; otherwise the field is left as it is, or, for the
// readers with a default, set to the default when the pass fills defaults.

// Writers.
void WriteBoolProperty(IClassProperty* node, const char16_t* key, bool value, bool def);
void WriteIntPropertyDefault(IClassProperty* node, const char16_t* key, int value, int def);
void WriteDoublePropertyDefault(IClassProperty* node, const char16_t* key, double value, double def);
// Always written.
void WriteIntProperty(IClassProperty* node, const char16_t* key, int value);
void WriteDwordPropertyDefault(IClassProperty* node, const char16_t* key, DWORD value, DWORD def);
// An empty string is left out.
void WriteStringProperty(IClassProperty* node, const char16_t* key, const CString& value);
void WriteStringPropertyDefault(IClassProperty* node, const char16_t* key, const CString& value,
                                const CString& def);
// Compared with EqualRect.
void WriteRectProperty(IClassProperty* node, const char16_t* key, const RECT& value, const RECT& def);
// Left out when both factors are exactly 1.
void WriteScaleProperty(IClassProperty* node, const char16_t* key, const V2DLtScale& value);
void WriteLongPropertyDefault(IClassProperty* node, const char16_t* key, LONG value, LONG def);
void WriteBytePropertyDefault(IClassProperty* node, const char16_t* key, BYTE value, BYTE def);

// Flag of WriteObjectProperty: write the child even for a null object.
constexpr int kWriteObjectAlways = 1;

// Writes the object with its output class name into a child of the key (the
// node itself for a null key). A null object writes nothing, unless the
// flag or a write-all pass asks for it, which leaves an empty child.
void WriteObjectProperty(IClassProperty* node, const char16_t* key, IPropHandler* object, int flags = 0);
// The object's own properties into a new child of the key (into the node
// itself for a null key); the object's answer, false for a null object.
bool WriteEmbeddedProperties(IClassProperty* node, IPropHandler* object, const char16_t* key);

// Readers without default: a missing key leaves the field untouched.
bool ReadBoolValue(IClassProperty* node, const char16_t* key, bool& value);
bool CP_GetInt(IClassProperty* node, const char16_t* key, int& value);
// Any stored number (or numeric text) as an unsigned integer.
bool CP_GetUInt(IClassProperty* node, const char16_t* key, DWORD& value);
bool ReadLongValue(IClassProperty* node, const char16_t* key, LONG& value);
bool ReadStringValue(IClassProperty* node, const char16_t* key, CString& value);
bool ReadRectValue(IClassProperty* node, const char16_t* key, RECT& value);
bool ReadScaleValue(IClassProperty* node, const char16_t* key, V2DLtScale& value);
bool ReadByteValue(IClassProperty* node, const char16_t* key, BYTE& value);

// An integer in a child of its own under the key "Value" (the node itself
// for a null name), always written. The reader answers false and leaves the
// integer as it is when the child or its value is missing.
void CP_PutIntValue(IClassProperty* node, const char16_t* name, int value);
void CP_PutUIntValue(IClassProperty* node, const char16_t* name, DWORD value);
bool CP_GetIntValue(IClassProperty* node, const char16_t* name, int& value);
bool CP_GetUIntValue(IClassProperty* node, const char16_t* name, DWORD& value);

// A list of texts as "_item" children, each with its text under "Value",
// in a child of the key (the node itself for a null key). An empty list
// writes nothing at all; a missing key leaves the list as it is, while a
// present one replaces it (an empty child empties it).
void CP_PutStringArray(IClassProperty* node, const char16_t* key, const std::vector<CString>& texts);
bool CP_GetStringArray(IClassProperty* node, const char16_t* key, std::vector<CString>& texts);

// A value under the key as it is, always written. The reader answers
// whether the key was there; a missing one empties the value only when the
// pass fills defaults.
void CP_PutVariant(IClassProperty* node, const char16_t* key, const CVariant& value);
bool CP_GetVariant(IClassProperty* node, const char16_t* key, CVariant& value);

// A list of unsigned numbers as one value: the tree keeps no arrays, so the
// value is their decimal text, blank-separated. VariantToUIntArray answers
// false and empties the list when the value is no such text.
CVariant UIntArrayToVariant(const std::vector<UINT>& values);
bool VariantToUIntArray(const CVariant& value, std::vector<UINT>& values);

// Readers with default: a missing key sets the default when the pass fills
// defaults and leaves the field untouched otherwise.
bool ReadBoolProperty(IClassProperty* node, const char16_t* key, bool& value, bool def);
bool ReadIntProperty(IClassProperty* node, const char16_t* key, int& value, int def = 0);
bool CP_GetIntDefault(IClassProperty* node, const char16_t* key, int& value, int def);
bool ReadDwordPropertyDefault(IClassProperty* node, const char16_t* key, DWORD& value, DWORD def);
bool ReadStringProperty(IClassProperty* node, const char16_t* key, CString& value);
bool ReadStringPropertyDefault(IClassProperty* node, const char16_t* key, CString& value, const CString& def);
bool ReadRectProperty(IClassProperty* node, const char16_t* key, RECT& value, const RECT& def);
// Default: the identity scale.
bool ReadScaleProperty(IClassProperty* node, const char16_t* key, V2DLtScale& value);
bool ReadBytePropertyDefault(IClassProperty* node, const char16_t* key, BYTE& value, BYTE def);
// A stored value that is not a finite number counts as missing.
bool ReadDoublePropertyDefault(IClassProperty* node, const char16_t* key, double& value, double def);
// Used for enumerations stored as numbers.
bool ReadLongPropertyDefault(IClassProperty* node, const char16_t* key, LONG& value, LONG def);

// Reads the object's own properties from the child of the key (from the
// node itself for a null key); false when there is no such child.
bool ReadEmbeddedProperties(IClassProperty* node, IPropHandler* object, const char16_t* key);

// Enumerations stored as numbers, for enum types.
template <typename E>
requires std::is_enum_v<E>
void WriteLongPropertyDefault(IClassProperty* node, const char16_t* key, E value, E def)
{
    WriteLongPropertyDefault(node, key, static_cast<LONG>(value), static_cast<LONG>(def));
}

template <typename E>
requires std::is_enum_v<E>
bool ReadLongPropertyDefault(IClassProperty* node, const char16_t* key, E& value, E def)
{
    LONG number = static_cast<LONG>(value);
    const bool found = ReadLongPropertyDefault(node, key, number, static_cast<LONG>(def));
    value = static_cast<E>(number);
    return found;
}

// Enumerations stored by name through a name table. A value the table does
// not hold is written as an empty name; a name the table does not hold
// reads as the default.
void CP_PutEnum(IClassProperty* node, const char16_t* key, int value, int def,
                std::span<const Kernel::EnumName> names);
bool CP_GetEnum(IClassProperty* node, const char16_t* key, int& value, int def,
                std::span<const Kernel::EnumName> names);

// The same, bound to the name table of the enumeration (Kernel::EnumTraits).
template <typename E>
requires std::is_enum_v<E>
void CP_PutEnum(IClassProperty* node, const char16_t* key, E value, E def)
{
    CP_PutEnum(node, key, static_cast<int>(value), static_cast<int>(def), Kernel::EnumTraits<E>::c_names);
}

template <typename E>
requires std::is_enum_v<E>
bool CP_GetEnum(IClassProperty* node, const char16_t* key, E& value, E def)
{
    int number = static_cast<int>(value);
    const bool found = CP_GetEnum(node, key, number, static_cast<int>(def), Kernel::EnumTraits<E>::c_names);
    value = static_cast<E>(number);
    return found;
}

namespace PropertyDetail {
IClassProperty* ObjectSource(IClassProperty* node, const char16_t* key);

template <typename T> const CRuntimeClass* ExpectedClass()
{
    if constexpr (requires { T::GetThisClass(); })
        return T::GetThisClass();
    else
        return nullptr;
}
} // namespace PropertyDetail

// Reads an object of class T (or derived) from the child of the key (from
// the node itself for a null key). A new object replaces the old one,
// which is deleted. When the key is missing, or holds no object of class T
// (such an object is discarded), the old object stays; the answer is then
// true when there was an old object.
template <typename T> bool ReadObjectProperty(IClassProperty* node, const char16_t* key, T*& object)
{
    // The object stays until a read one replaces it, whatever the reading throws.
    T* read = nullptr;
    if (IClassProperty* source = PropertyDetail::ObjectSource(node, key)) {
        IPropHandler* taken = nullptr;
        if (source->TakeObject(taken, PropertyDetail::ExpectedClass<T>()) && taken) {
            read = Kernel::RememberedCast<T>(taken);
            if (!read)
                source->DiscardObject(taken);
        }
    }
    if (read) {
        delete object;
        object = read;
        return true;
    }
    return object != nullptr;
}

// The same into an owning holder (Kernel::ClonePtr, std::unique_ptr), which
// keeps its object whatever the reading throws.
template <typename P> bool ReadHeldObjectProperty(IClassProperty* node, const char16_t* key, P& owner)
{
    auto* object = owner.get();
    const bool answer = ReadObjectProperty(node, key, object);
    if (object != owner.get()) {
        // The reader deleted the holder's object in replacing it.
        (void)owner.release();
        owner.reset(object);
    }
    return answer;
}

// The same values in either direction of a property pass: one call names
// the key, the field and the default, and writes it with the writer above
// or reads it with the reader that has a default. The answer is the
// reader's, and true when writing.
bool Exchange(PropertyExchange& ex, const char16_t* key, bool& value, bool def);
bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, int def);
bool Exchange(PropertyExchange& ex, const char16_t* key, DWORD& value, DWORD def);
bool Exchange(PropertyExchange& ex, const char16_t* key, BYTE& value, BYTE def);
bool Exchange(PropertyExchange& ex, const char16_t* key, double& value, double def);
// An empty string is left out and is the default.
bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value);
bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def);
bool Exchange(PropertyExchange& ex, const char16_t* key, RECT& value, const RECT& def);
// A size, left out when it equals the default.
bool ExchangeSize(PropertyExchange& ex, const char16_t* key, CSize& value, const CSize& def);
// The identity scale is the default.
bool Exchange(PropertyExchange& ex, const char16_t* key, V2DLtScale& value);
// Stored as a long rather than an int (LONG and int are one type here, so
// the stored type needs its own name).
bool ExchangeLong(PropertyExchange& ex, const char16_t* key, LONG& value, LONG def);
// Written even when equal to the default; reading still fills the default.
bool ExchangeAlways(PropertyExchange& ex, const char16_t* key, bool& value, bool def);
bool ExchangeAlways(PropertyExchange& ex, const char16_t* key, int& value, int def);
bool ExchangeAlways(PropertyExchange& ex, const char16_t* key, double& value, double def);
bool ExchangeAlways(PropertyExchange& ex, const char16_t* key, BYTE& value, BYTE def);
bool ExchangeAlways(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def);
// By name through a name table, as CP_PutEnum and CP_GetEnum.
bool ExchangeEnum(PropertyExchange& ex, const char16_t* key, int& value, int def,
                  std::span<const Kernel::EnumName> names);
// The same, but a missing key reads as the default whether or not the pass
// fills defaults (options whose stored absence means the default).
bool ExchangeEnumOrDefault(PropertyExchange& ex, const char16_t* key, int& value, int def,
                           std::span<const Kernel::EnumName> names);
// The object's own properties in a child of the key (the node itself for a
// null key), as WriteEmbeddedProperties and ReadEmbeddedProperties.
bool ExchangeEmbedded(PropertyExchange& ex, const char16_t* key, IPropHandler* object);

// Enumerations stored as numbers.
template <typename E>
requires std::is_enum_v<E>
bool ExchangeLong(PropertyExchange& ex, const char16_t* key, E& value, E def)
{
    LONG number = static_cast<LONG>(value);
    const bool found = ExchangeLong(ex, key, number, static_cast<LONG>(def));
    value = static_cast<E>(number);
    return found;
}

// Enumerations stored by the name table of the enumeration.
template <typename E>
requires std::is_enum_v<E>
bool ExchangeEnum(PropertyExchange& ex, const char16_t* key, E& value, E def)
{
    int number = static_cast<int>(value);
    const bool found = ExchangeEnum(ex, key, number, static_cast<int>(def), Kernel::EnumTraits<E>::c_names);
    value = static_cast<E>(number);
    return found;
}

// An owned object, as WriteObjectProperty and ReadObjectProperty.
template <typename T>
bool ExchangeObject(PropertyExchange& ex, const char16_t* key, T*& object, int flags = 0)
{
    if (ex.IsStoring()) {
        WriteObjectProperty(ex.GetNode(), key, object, flags);
        return true;
    }
    return ReadObjectProperty(ex.GetNode(), key, object);
}

// The same for an owning holder (Kernel::ClonePtr, std::unique_ptr).
template <typename P>
requires requires(P& p)
{
    p.get();
    p.release();
    p.reset();
}
bool ExchangeObject(PropertyExchange& ex, const char16_t* key, P& owner, int flags = 0)
{
    // The holder keeps its object whatever the pass throws (a spread written
    // on another thread may be given back to be written again).
    if (ex.IsStoring()) {
        WriteObjectProperty(ex.GetNode(), key, owner.get(), flags);
        return true;
    }
    return ReadHeldObjectProperty(ex.GetNode(), key, owner);
}

#pragma once

#include <QByteArray>

#include <memory>

#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropKey.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/RememberedCast.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class IClassProperty;
class IPropHandler;
struct CRuntimeClass;

// Typed reads and writes of the property tree for plain values, shared by
// every layer from here up (the graphics values add their own types).
// Writers leave out a value equal to its default unless the pass writes all
// values. Readers answer false when the key holds something that is not such
// a value (the output is then untouched); a missing key gives the default
// when the pass fills defaults, else leaves the output as it is.
namespace Kernel::Props {

void WriteInt(IClassProperty* node, const PropKey& key, int value, int defaultValue);
void WriteByte(IClassProperty* node, const PropKey& key, BYTE value, BYTE defaultValue);
void WriteULong(IClassProperty* node, const PropKey& key, DWORD value, DWORD defaultValue);
void WriteString(IClassProperty* node, const PropKey& key, const CString& value);
void WriteBool(IClassProperty* node, const PropKey& key, bool value, bool defaultValue);
void WriteDouble(IClassProperty* node, const PropKey& key, double value, double defaultValue);
void WritePoint(IClassProperty* node, const PropKey& key, const CPoint& value, const CPoint& defaultValue);

bool ReadInt(IClassProperty* node, const PropKey& key, int& value, int defaultValue);
bool ReadByte(IClassProperty* node, const PropKey& key, BYTE& value, BYTE defaultValue);
bool ReadULong(IClassProperty* node, const PropKey& key, DWORD& value, DWORD defaultValue);
bool ReadString(IClassProperty* node, const PropKey& key, CString& value);
// Only the numbers 0 and 1 (and stored flags) are flags.
bool ReadBool(IClassProperty* node, const PropKey& key, bool& value, bool defaultValue);
// Only finite numbers.
bool ReadDouble(IClassProperty* node, const PropKey& key, double& value, double defaultValue);
bool ReadPoint(IClassProperty* node, const PropKey& key, CPoint& value, const CPoint& defaultValue);

// The same values in either direction of a property pass: one call names
// the key, the field and the default, and writes or reads it as above. The
// answer is the reader's, and true when writing.
bool Exchange(PropertyExchange& ex, const PropKey& key, int& value, int defaultValue);
bool Exchange(PropertyExchange& ex, const PropKey& key, BYTE& value, BYTE defaultValue);
bool Exchange(PropertyExchange& ex, const PropKey& key, DWORD& value, DWORD defaultValue);
bool Exchange(PropertyExchange& ex, const PropKey& key, bool& value, bool defaultValue);
bool Exchange(PropertyExchange& ex, const PropKey& key, double& value, double defaultValue);
bool Exchange(PropertyExchange& ex, const PropKey& key, CPoint& value, const CPoint& defaultValue);
// An empty string is left out and is the default.
bool Exchange(PropertyExchange& ex, const PropKey& key, CString& value);
// Bytes as base64 text, left out when empty; false for stored text that is
// no base64, which leaves the bytes as they were.
bool ExchangeBytes(PropertyExchange& ex, const PropKey& key, QByteArray& bytes);

// A value of a type without typed functions here, named once with its
// default: written as toVariant(value) unless it
// equals the default (always when the node writes every value); read through
// fromVariant(stored, value), or set to the default when the key is missing
// and the node fills defaults. Answers false only when a stored value does
// not convert, and leaves the value as it was then.
template <typename T, typename ToVariant, typename FromVariant>
bool ExchangeConverted(PropertyExchange& ex, const PropKey& key, T& value, const T& defaultValue,
                   ToVariant toVariant, FromVariant fromVariant)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        if (!(value == defaultValue) || node->WritesAllValues())
            key.SetValue(node, toVariant(value));
        return true;
    }
    CVariant stored;
    if (!key.GetValue(node, stored)) {
        if (node->FillsDefaults())
            value = defaultValue;
        return true;
    }
    T read = value;
    if (!fromVariant(stored, read))
        return false;
    value = read;
    return true;
}

// A value that every node holds: always written, and refused when missing
// or not such a value, whatever the pass.
bool ExchangeRequired(PropertyExchange& ex, const PropKey& key, DWORD& value);
bool ExchangeRequired(PropertyExchange& ex, const PropKey& key, BYTE& value);
bool ExchangeRequired(PropertyExchange& ex, const PropKey& key, double& value);

// A value stored as text (a list of numbers or points), written when its
// owner holds content or the pass writes all; the reader takes the text of
// any stored value (found tells whether there is one) and answers false for
// a stored value without text.
void WriteText(IClassProperty* node, const PropKey& key, const CString& text, bool hasContent);
bool ReadText(IClassProperty* node, const PropKey& key, CString& text, bool& found);

// Such a value in either direction: format gives the text to store, parse
// reads it back and answers false for text it refuses. A missing key leaves
// the field alone whatever the pass: these values are content, which their
// owner reads into an empty form.
template <typename T, typename Format, typename Parse>
bool ExchangeText(PropertyExchange& ex, const PropKey& key, T& value, bool hasContent, Format format,
                  Parse parse)
{
    if (ex.IsStoring()) {
        WriteText(ex.GetNode(), key, format(value), hasContent);
        return true;
    }
    CString text;
    bool found = false;
    if (!ReadText(ex.GetNode(), key, text, found))
        return false;
    return !found || parse(text, value);
}

// One child node per element of a list, each under the same key, in either
// direction: storing adds a child per element and passes it to item;
// loading reads a new element from each child in order and replaces the
// list only when every child was accepted.
template <typename List, typename Item>
bool ExchangeItems(PropertyExchange& ex, const PropKey& key, List& list, Item item)
{
    if (ex.IsStoring()) {
        for (auto& element : list) {
            PropertyExchange child = ex.Child(key.AddChild(ex.GetNode()));
            if (!item(child, element))
                return false;
        }
        return true;
    }
    QVector<IClassProperty*> children;
    key.GetChildren(ex.GetNode(), children);
    List read;
    for (IClassProperty* node : children) {
        PropertyExchange child = ex.Child(node);
        typename List::value_type element{};
        if (!item(child, element))
            return false;
        read.push_back(std::move(element));
    }
    list = std::move(read);
    return true;
}

// One level of a class hierarchy in either direction, for a class whose
// exchange calls its base's. Storing writes the base's keys, then the
// level's own: the stored order. Loading reads the level's own keys first
// (into locals, which own also checks), then the base's, so the caller
// keeps its locals only when the whole node was accepted and a refused node
// changes nothing. The answer is the base's when storing.
template <typename Base, typename Own> bool ExchangeLevel(PropertyExchange& ex, Base base, Own own)
{
    if (ex.IsStoring()) {
        const bool stored = base();
        own();
        return stored;
    }
    return own() && base();
}

// An object as a child node of that key, under its output class name.
void WriteObject(IClassProperty* node, const PropKey& key, IPropHandler* object);
// The object held by the child of that key when it is of the expected class
// (caller owns it); null when the child is missing. found tells whether the
// child exists: a child that holds no object of that class gives null with
// found set.
IPropHandler* ReadObject(IClassProperty* node, const PropKey& key, const CRuntimeClass* expected,
                         bool& found);
// The same as an owned object of class T: an object the child holds that
// is not a T is discarded, and null comes back with found set.
template <typename T>
std::unique_ptr<T> ReadOwnedObject(IClassProperty* node, const PropKey& key, bool& found)
{
    IPropHandler* handler = ReadObject(node, key, RUNTIME_CLASS(T), found);
    std::unique_ptr<T> object(RememberedCast<T>(handler));
    if (handler && !object)
        key.FindChild(node)->DiscardObject(handler);
    return object;
}

// An owned object as the child of that key. Storing puts stored there
// (nothing for null);
// loading gives the child's object in loaded when it is a T, refuses a
// child that holds none (or another class), and for a missing child gives
// makeDefault() when the pass fills defaults, else leaves loaded null.
template <typename T, typename MakeDefault>
bool ExchangeObject(PropertyExchange& ex, const PropKey& key, T* stored, std::unique_ptr<T>& loaded,
                    MakeDefault makeDefault)
{
    if (ex.IsStoring()) {
        if (stored)
            WriteObject(ex.GetNode(), key, stored);
        return true;
    }
    bool found = false;
    loaded = ReadOwnedObject<T>(ex.GetNode(), key, found);
    if (found)
        return loaded != nullptr;
    if (ex.GetNode()->FillsDefaults())
        loaded.reset(makeDefault());
    return true;
}

} // namespace Kernel::Props

/*
 * Moves plain values, text and child objects between fields and a property tree, in either
 * direction. The typed writers and readers are thin: most hand a comparison with the default, or a
 * conversion from CVariant, to a shared helper that applies the rules for defaults. The Exchange
 * overloads pick the writer or the reader by the direction of the pass, while the ExchangeRequired
 * ones go round the default rules. Nothing is kept between calls, so a left out value comes back
 * only if the reader is given the writer's default.
 */
#include "platform/kernel/PropertyValues.h"

#include <cmath>
#include <utility>

#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/IPropHandler.h"

namespace Kernel::Props {

namespace {

// Converts into a local and moves it over only on success, so even a converter that sets its
// output before refusing cannot disturb the field.
template <typename T, typename Convert>
bool ReadValue(IClassProperty* node, const PropKey& key, T& value, const T& defaultValue, Convert convert)
{
    CVariant stored;
    if (!key.GetValue(node, stored)) {
        // For example, an int field holding 7 with default 3 and no stored key becomes 3 when the
        // node fills defaults and stays 7 when it does not; both count as success.
        if (node->FillsDefaults())
            value = defaultValue;
        return true;
    }
    T read{};
    if (!convert(stored, read))
        return false;
    value = std::move(read);
    return true;
}

// Writes make()'s value unless it equals the default and the pass leaves
// defaults out.
template <typename Make> void WriteValue(IClassProperty* node, const PropKey& key, bool differs, Make make)
{
    // make is a callable, not a finished value, so that no CVariant is built for a value that is
    // left out.
    if (differs || node->WritesAllValues())
        key.SetValue(node, make());
}

// One value in either direction through its writer and reader.
template <typename T, typename D, typename Write, typename Read>
bool ExchangeValue(PropertyExchange& ex, const PropKey& key, T& value, const D& defaultValue, Write write,
                   Read read)
{
    if (!ex.IsStoring())
        return read(ex.GetNode(), key, value, defaultValue);
    write(ex.GetNode(), key, value, defaultValue);
    return true;
}

// A value written whatever its value and refused when missing.
template <typename T, typename Make, typename Convert>
bool ExchangeAlways(PropertyExchange& ex, const PropKey& key, T& value, Make make, Convert convert)
{
    // Neither WritesAllValues nor FillsDefaults is asked here, so a zero is stored like any other
    // value and a missing key cannot pass as one.
    if (ex.IsStoring()) {
        key.SetValue(ex.GetNode(), make(value));
        return true;
    }
    CVariant stored;
    T read{};
    // convert runs only once GetValue has found the key, and the field is set only after both have
    // succeeded.
    if (!key.GetValue(ex.GetNode(), stored) || !convert(stored, read))
        return false;
    value = std::move(read);
    return true;
}

} // namespace

void WriteInt(IClassProperty* node, const PropKey& key, int value, int defaultValue)
{
    // With value 5 and default 5 nothing is stored unless the node writes all values; with value 6
    // the key is stored in either case.
    WriteValue(node, key, value != defaultValue, [&] { return CVariant(value); });
}

void WriteByte(IClassProperty* node, const PropKey& key, BYTE value, BYTE defaultValue)
{
    WriteValue(node, key, value != defaultValue, [&] { return CVariant(value); });
}

void WriteULong(IClassProperty* node, const PropKey& key, DWORD value, DWORD defaultValue)
{
    WriteValue(node, key, value != defaultValue, [&] { return CVariant::FromULong(value); });
}

void WriteString(IClassProperty* node, const PropKey& key, const CString& value)
{
    // The default is fixed as the empty string, which is why ReadString passes CString() and
    // neither function takes a default.
    WriteValue(node, key, !value.IsEmpty(), [&] { return CVariant(value); });
}

void WriteBool(IClassProperty* node, const PropKey& key, bool value, bool defaultValue)
{
    WriteValue(node, key, value != defaultValue, [&] { return CVariant(value); });
}

void WriteDouble(IClassProperty* node, const PropKey& key, double value, double defaultValue)
{
    // The comparison is exact, with no tolerance: 0.1 + 0.2 against a default of 0.3 differs in
    // the last bits and is stored.
    WriteValue(node, key, value != defaultValue, [&] { return CVariant(value); });
}

void WritePoint(IClassProperty* node, const PropKey& key, const CPoint& value, const CPoint& defaultValue)
{
    // The cast hands CVariant the plain POINT, the same type that ReadPoint asks back through
    // ToPoint.
    WriteValue(node, key, value != defaultValue, [&] { return CVariant(static_cast<const POINT&>(value)); });
}

bool ReadInt(IClassProperty* node, const PropKey& key, int& value, int defaultValue)
{
    return ReadValue(node, key, value, defaultValue,
                     [](const CVariant& v, int& out) { return v.ToInt(out); });
}

bool ReadByte(IClassProperty* node, const PropKey& key, BYTE& value, BYTE defaultValue)
{
    return ReadValue(node, key, value, defaultValue,
                     [](const CVariant& v, BYTE& out) { return v.ToByte(out); });
}

bool ReadULong(IClassProperty* node, const PropKey& key, DWORD& value, DWORD defaultValue)
{
    return ReadValue(node, key, value, defaultValue,
                     [](const CVariant& v, DWORD& out) { return v.ToULong(out); });
}

bool ReadString(IClassProperty* node, const PropKey& key, CString& value)
{
    // Only a stored string: a number is not a name.
    return ReadValue(node, key, value, CString(), [](const CVariant& v, CString& out) {
        // The type is tested first because ToString may also give text for other types, which
        // ReadText relies on and a name must not accept.
        return v.GetType() == CVariant::Type::String && v.ToString(out);
    });
}

bool ReadBool(IClassProperty* node, const PropKey& key, bool& value, bool defaultValue)
{
    return ReadValue(node, key, value, defaultValue,
                     [](const CVariant& v, bool& out) { return v.ToBool(out); });
}

bool ReadDouble(IClassProperty* node, const PropKey& key, double& value, double defaultValue)
{
    // An infinity or NaN is refused after conversion; it has then reached only ReadValue's local,
    // not the field.
    return ReadValue(node, key, value, defaultValue,
                     [](const CVariant& v, double& out) { return v.ToDouble(out) && std::isfinite(out); });
}

bool ReadPoint(IClassProperty* node, const PropKey& key, CPoint& value, const CPoint& defaultValue)
{
    return ReadValue(node, key, value, defaultValue, [](const CVariant& v, CPoint& out) {
        // ToPoint fills a POINT, so the value passes through one before it is assigned to the
        // CPoint.
        POINT read{};
        if (!v.ToPoint(read))
            return false;
        out = read;
        return true;
    });
}

bool Exchange(PropertyExchange& ex, const PropKey& key, int& value, int defaultValue)
{
    return ExchangeValue(ex, key, value, defaultValue, &WriteInt, &ReadInt);
}

bool Exchange(PropertyExchange& ex, const PropKey& key, BYTE& value, BYTE defaultValue)
{
    return ExchangeValue(ex, key, value, defaultValue, &WriteByte, &ReadByte);
}

bool Exchange(PropertyExchange& ex, const PropKey& key, DWORD& value, DWORD defaultValue)
{
    return ExchangeValue(ex, key, value, defaultValue, &WriteULong, &ReadULong);
}

bool Exchange(PropertyExchange& ex, const PropKey& key, CString& value)
{
    // WriteString takes no default and so does not fit ExchangeValue; the comma expression makes
    // the storing branch answer true.
    return ex.IsStoring() ? (WriteString(ex.GetNode(), key, value), true)
                          : ReadString(ex.GetNode(), key, value);
}

bool ExchangeBytes(PropertyExchange& ex, const PropKey& key, QByteArray& bytes)
{
    // The bytes 01 02 03 become the text "AQID". When loading, text starts empty, so a missing key
    // decodes to no bytes, which matches the writer leaving out an empty array.
    CString text = ex.IsStoring() ? CString(QString::fromLatin1(bytes.toBase64())) : CString();
    if (!Exchange(ex, key, text))
        return false;
    if (ex.IsStoring())
        return true;
    // Decoding stops at the first character that is not base64 instead of skipping it, so damaged
    // text is refused and not read as shorter data.
    auto decoded =
        QByteArray::fromBase64Encoding(text.ToQString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    bytes = std::move(decoded.decoded);
    return true;
}

bool Exchange(PropertyExchange& ex, const PropKey& key, bool& value, bool defaultValue)
{
    return ExchangeValue(ex, key, value, defaultValue, &WriteBool, &ReadBool);
}

bool Exchange(PropertyExchange& ex, const PropKey& key, double& value, double defaultValue)
{
    return ExchangeValue(ex, key, value, defaultValue, &WriteDouble, &ReadDouble);
}

bool Exchange(PropertyExchange& ex, const PropKey& key, CPoint& value, const CPoint& defaultValue)
{
    return ExchangeValue(ex, key, value, defaultValue, &WritePoint, &ReadPoint);
}

bool ExchangeRequired(PropertyExchange& ex, const PropKey& key, DWORD& value)
{
    // FromULong and ToULong are the same pair that WriteULong and ReadULong use, so a required and
    // an optional DWORD have one stored form.
    return ExchangeAlways(ex, key, value, &CVariant::FromULong,
                          [](const CVariant& v, DWORD& out) { return v.ToULong(out); });
}

bool ExchangeRequired(PropertyExchange& ex, const PropKey& key, BYTE& value)
{
    return ExchangeAlways(
        ex, key, value, [](BYTE b) { return CVariant(b); },
        [](const CVariant& v, BYTE& out) { return v.ToByte(out); });
}

bool ExchangeRequired(PropertyExchange& ex, const PropKey& key, double& value)
{
    return ExchangeAlways(
        ex, key, value, [](double d) { return CVariant(d); },
        [](const CVariant& v, double& out) { return v.ToDouble(out); });
}

void WriteText(IClassProperty* node, const PropKey& key, const CString& text, bool hasContent)
{
    // hasContent takes the place of a comparison with a default: the caller decides whether the
    // text is worth storing, and an empty text can still be written.
    WriteValue(node, key, hasContent, [&] { return CVariant(text); });
}

bool ReadText(IClassProperty* node, const PropKey& key, CString& text, bool& found)
{
    CVariant stored;
    found = key.GetValue(node, stored);
    // A missing key is a success with text untouched, so the caller must look at found before it
    // parses, as ExchangeText does.
    return !found || stored.ToString(text);
}

void WriteObject(IClassProperty* node, const PropKey& key, IPropHandler* object)
{
    // The child is added before the class name is known, so an object that gives no name still
    // leaves a child under the key. object must not be null; ExchangeObject checks that before
    // calling.
    IClassProperty* child = key.AddChild(node);
    if (const char* className = object->GetOutputRuntimeClassName())
        child->PutObject(className, object);
}

IPropHandler* ReadObject(IClassProperty* node, const PropKey& key, const CRuntimeClass* expected, bool& found)
{
    IClassProperty* child = key.FindChild(node);
    // found is set before the object is asked for, so that a null answer can mean two things: no
    // child (found false), or a child whose object was not taken (found true), which
    // ExchangeObject refuses.
    found = child != nullptr;
    if (!child)
        return nullptr;
    IPropHandler* object = nullptr;
    if (!child->TakeObject(object, expected))
        return nullptr;
    return object;
}

} // namespace Kernel::Props

/*
 * Moves typed values between fields and the nodes of a property tree, with matching writers and
 * readers and Exchange functions that choose between them by the direction of the pass. Writers
 * that take a default leave out a value equal to it unless the node asks for all values. The typed
 * single-value readers go through ReadValue, and the defaulting ones put the default in for an
 * unreadable value when the node fills defaults. A writer and its reader therefore have to be
 * given the same default, or a value that was left out comes back as a different one.
 */
#include "model/PropertyFunctions.h"

#include <cmath>
#include <utility>

#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/PropertyValues.h"

namespace {

// With value 5 and default 5 the key is left out, but a node that writes all values still gets it.
// A value that differs from its default is not skipped on either kind of node.
bool SkipDefault(IClassProperty* node, bool isDefault)
{
    return isDefault && !node->WritesAllValues();
}

// The stored value of the key converted by `convert`; false, with the field
// untouched, when the key is missing or its value is not of that type.
template <typename T, typename Convert>
bool ReadValue(IClassProperty* node, const char16_t* key, T& value, Convert convert)
{
    CVariant stored;
    if (!node->GetValue(key, stored))
        return false;
    // The conversion works on a copy, so a converter that fails after changing its output still
    // leaves the field as it was.
    T converted = value;
    if (!convert(stored, converted))
        return false;
    value = std::move(converted);
    return true;
}

// The result tells whether a stored value was read, not whether the field changed. With the field
// at 7, a default of 3 and no key, a node that fills defaults leaves 3 and any other leaves 7, and
// both return false. A stored value of the wrong type is treated just like a missing key.
template <typename T, typename D, typename Convert>
bool ReadValueDefault(IClassProperty* node, const char16_t* key, T& value, const D& def, Convert convert)
{
    if (ReadValue(node, key, value, convert))
        return true;
    if (node->FillsDefaults())
        value = def;
    return false;
}

const auto kToBool = [](const CVariant& v, bool& out) { return v.ToBool(out); };
const auto kToInt = [](const CVariant& v, int& out) { return v.ToInt(out); };
const auto kToDword = [](const CVariant& v, DWORD& out) { return v.ToULong(out); };
const auto kToLong = [](const CVariant& v, LONG& out) { return v.ToLong(out); };
const auto kToString = [](const CVariant& v, CString& out) { return v.ToString(out); };
const auto kToRect = [](const CVariant& v, RECT& out) { return v.ToRect(out); };
const auto kToByte = [](const CVariant& v, BYTE& out) { return v.ToByte(out); };
// An infinity or a NaN counts as unreadable, so it never reaches the field and the default can
// take its place.
const auto kToFiniteDouble = [](const CVariant& v, double& out) {
    double d = 0;
    if (!v.ToDouble(d) || !std::isfinite(d))
        return false;
    out = d;
    return true;
};
const auto kToScale = [](const CVariant& v, V2DLtScale& out) { return out.FromVariant(v); };

} // namespace

void WriteBoolProperty(IClassProperty* node, const char16_t* key, bool value, bool def)
{
    if (!SkipDefault(node, value == def))
        node->SetValue(key, CVariant(value));
}

void WriteIntPropertyDefault(IClassProperty* node, const char16_t* key, int value, int def)
{
    if (!SkipDefault(node, value == def))
        node->SetValue(key, CVariant(value));
}

// The comparison is exact, with no tolerance: a value that is off its default only by a rounding
// error is written. Negative zero compares equal to zero and is left out when the default is zero.
void WriteDoublePropertyDefault(IClassProperty* node, const char16_t* key, double value, double def)
{
    if (value != def || node->WritesAllValues())
        node->SetValue(key, CVariant(value));
}

// Has no default to compare with, so the key is written on every call; ExchangeAlways relies on
// that.
void WriteIntProperty(IClassProperty* node, const char16_t* key, int value)
{
    node->SetValue(key, CVariant(value));
}

// FromULong is the counterpart of the ToULong conversion in the reader, so the value stays
// unsigned both ways.
void WriteDwordPropertyDefault(IClassProperty* node, const char16_t* key, DWORD value, DWORD def)
{
    if (!SkipDefault(node, value == def))
        node->SetValue(key, CVariant::FromULong(value));
}

// The empty string acts as the default here, which is also what ReadStringProperty fills in for a
// missing key.
void WriteStringProperty(IClassProperty* node, const char16_t* key, const CString& value)
{
    if (!SkipDefault(node, value.IsEmpty()))
        node->SetValue(key, CVariant(value));
}

void WriteStringPropertyDefault(IClassProperty* node, const char16_t* key, const CString& value,
                                const CString& def)
{
    if (!SkipDefault(node, value == def))
        node->SetValue(key, CVariant(value));
}

void WriteRectProperty(IClassProperty* node, const char16_t* key, const RECT& value, const RECT& def)
{
    if (!SkipDefault(node, EqualRect(value, def)))
        node->SetValue(key, CVariant(value));
}

// Only a scale that differs from identity is written, so a missing key stands for identity.
void WriteScaleProperty(IClassProperty* node, const char16_t* key, const V2DLtScale& value)
{
    if (!SkipDefault(node, value.IsIdentity()))
        node->SetValue(key, value.ToVariant());
}

void WriteLongPropertyDefault(IClassProperty* node, const char16_t* key, LONG value, LONG def)
{
    if (!SkipDefault(node, value == def))
        node->SetValue(key, CVariant::FromLong(value));
}

void WriteBytePropertyDefault(IClassProperty* node, const char16_t* key, BYTE value, BYTE def)
{
    if (!SkipDefault(node, value == def))
        node->SetValue(key, CVariant(value));
}

// A null object normally writes nothing. With kWriteObjectAlways, or on a node that writes all
// values, the child for the key is still added and stays empty. Without a key the object goes
// straight into the node.
void WriteObjectProperty(IClassProperty* node, const char16_t* key, IPropHandler* object, int flags)
{
    if (!(flags & kWriteObjectAlways) && !object && !node->WritesAllValues())
        return;
    IClassProperty* target = key ? node->AddChild(key) : node;
    if (!object)
        return;
    // An object that gives no class name is not put, though the child added for its key remains.
    if (const char* className = object->GetOutputRuntimeClassName())
        target->PutObject(className, object);
}

// The result is the object's own answer. The child is added before the object is asked, so it is
// there even when the answer is false.
bool WriteEmbeddedProperties(IClassProperty* node, IPropHandler* object, const char16_t* key)
{
    if (!object)
        return false;
    IClassProperty* target = key ? node->AddChild(key) : node;
    return object->GetProperties(target);
}

// This reader and the others without a default leave the field alone when the key is missing, even
// on a node that fills defaults. They suit callers that must tell a stored value from an absent
// one.
bool ReadBoolValue(IClassProperty* node, const char16_t* key, bool& value)
{
    return ReadValue(node, key, value, kToBool);
}

bool CP_GetInt(IClassProperty* node, const char16_t* key, int& value)
{
    return ReadValue(node, key, value, kToInt);
}

bool CP_GetUInt(IClassProperty* node, const char16_t* key, DWORD& value)
{
    return ReadValue(node, key, value, kToDword);
}

namespace {
constexpr const char16_t* kValueKey = u"Value";
constexpr const char16_t* kItemKey = u"_item";

// Without a name the node itself holds the value. With one the result may be null, so callers test
// it before reading.
IClassProperty* ValueChild(IClassProperty* node, const char16_t* name)
{
    return name ? node->FindChild(name) : node;
}
} // namespace

// The number sits one level down, under the child's own value key: name "Count" with 4 gives a
// child "Count" whose "Value" is 4. CP_GetIntValue looks in the same place.
void CP_PutIntValue(IClassProperty* node, const char16_t* name, int value)
{
    (name ? node->AddChild(name) : node)->SetValue(kValueKey, CVariant(value));
}

void CP_PutUIntValue(IClassProperty* node, const char16_t* name, DWORD value)
{
    (name ? node->AddChild(name) : node)->SetValue(kValueKey, CVariant::FromULong(value));
}

// A missing child and a missing value both give false and leave the caller's number unchanged.
bool CP_GetIntValue(IClassProperty* node, const char16_t* name, int& value)
{
    IClassProperty* child = ValueChild(node, name);
    return child && CP_GetInt(child, kValueKey, value);
}

bool CP_GetUIntValue(IClassProperty* node, const char16_t* name, DWORD& value)
{
    IClassProperty* child = ValueChild(node, name);
    return child && CP_GetUInt(child, kValueKey, value);
}

// Each text gets an item child of its own, with the text under the value key. An empty list adds
// nothing at all, not even the child for the key.
void CP_PutStringArray(IClassProperty* node, const char16_t* key, const std::vector<CString>& texts)
{
    if (texts.empty())
        return;
    IClassProperty* list = key ? node->AddChild(key) : node;
    for (const CString& text : texts)
        list->AddChild(kItemKey)->SetValue(kValueKey, CVariant(text));
}

bool CP_GetStringArray(IClassProperty* node, const char16_t* key, std::vector<CString>& texts)
{
    IClassProperty* list = key ? node->FindChild(key) : node;
    // An absent list is not a failure: the result is true and the texts stay as the caller passed
    // them, so what the vector held before the call still matters.
    if (!list)
        return true;
    QVector<IClassProperty*> items;
    list->GetChildren(kItemKey, items);
    // Sized before reading so that an item without a readable text keeps its place as an empty
    // string: with the middle of three unreadable, the result is "a", "", "c". The items after it
    // do not move up.
    std::vector<CString> read(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        ReadStringValue(items[i], kValueKey, read[size_t(i)]);
    texts = std::move(read);
    return true;
}

void CP_PutVariant(IClassProperty* node, const char16_t* key, const CVariant& value)
{
    node->SetValue(key, value);
}

// Takes the stored value whatever its type, with no conversion. When the key is missing, a node
// that fills defaults resets the value to an empty variant, and the result is still false.
bool CP_GetVariant(IClassProperty* node, const char16_t* key, CVariant& value)
{
    CVariant read;
    if (node->GetValue(key, read)) {
        value = std::move(read);
        return true;
    }
    if (node->FillsDefaults())
        value = CVariant();
    return false;
}

// The values 1, 20 and 300 become the text "1 20 300". The space goes in only once there is text
// before it, so there is none at either end.
CVariant UIntArrayToVariant(const std::vector<UINT>& values)
{
    QString text;
    for (const UINT value : values) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::number(value);
    }
    return CVariant(CString(text));
}

// All or nothing, and unlike the field readers above a failure empties the output: "1 20 x" gives
// false and no values, not the first two. The largest number accepted is 4294967295.
bool VariantToUIntArray(const CVariant& value, std::vector<UINT>& values)
{
    CString text;
    // The type is tested as well as the conversion, so a variant of another type is refused even
    // if it could be turned into text.
    if (value.GetType() != CVariant::Type::String || !value.ToString(text)) {
        values.clear();
        return false;
    }
    std::vector<UINT> read;
    for (const QStringView word : QStringView(text.ToQString()).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qulonglong number = word.toULongLong(&ok, 10);
        // Digits only: no sign, and nothing past 32 bits.
        if (!ok || number > 0xFFFFFFFFull || !word.front().isDigit()) {
            values.clear();
            return false;
        }
        read.push_back(UINT(number));
    }
    values = std::move(read);
    return true;
}

bool ReadLongValue(IClassProperty* node, const char16_t* key, LONG& value)
{
    return ReadValue(node, key, value, kToLong);
}

bool ReadStringValue(IClassProperty* node, const char16_t* key, CString& value)
{
    return ReadValue(node, key, value, kToString);
}

bool ReadRectValue(IClassProperty* node, const char16_t* key, RECT& value)
{
    return ReadValue(node, key, value, kToRect);
}

bool ReadScaleValue(IClassProperty* node, const char16_t* key, V2DLtScale& value)
{
    return ReadValue(node, key, value, kToScale);
}

bool ReadByteValue(IClassProperty* node, const char16_t* key, BYTE& value)
{
    return ReadValue(node, key, value, kToByte);
}

bool ReadBoolProperty(IClassProperty* node, const char16_t* key, bool& value, bool def)
{
    return ReadValueDefault(node, key, value, def, kToBool);
}

bool ReadIntProperty(IClassProperty* node, const char16_t* key, int& value, int def)
{
    return ReadValueDefault(node, key, value, def, kToInt);
}

bool CP_GetIntDefault(IClassProperty* node, const char16_t* key, int& value, int def)
{
    return ReadValueDefault(node, key, value, def, kToInt);
}

bool ReadDwordPropertyDefault(IClassProperty* node, const char16_t* key, DWORD& value, DWORD def)
{
    return ReadValueDefault(node, key, value, def, kToDword);
}

// Falls back to the empty string, the one value WriteStringProperty leaves out.
bool ReadStringProperty(IClassProperty* node, const char16_t* key, CString& value)
{
    return ReadValueDefault(node, key, value, CString(), kToString);
}

bool ReadStringPropertyDefault(IClassProperty* node, const char16_t* key, CString& value, const CString& def)
{
    return ReadValueDefault(node, key, value, def, kToString);
}

bool ReadRectProperty(IClassProperty* node, const char16_t* key, RECT& value, const RECT& def)
{
    return ReadValueDefault(node, key, value, def, kToRect);
}

// Falls back to a default-constructed scale. WriteScaleProperty leaves out identity, so the two
// have to remain the same scale for a left-out key to read back correctly.
bool ReadScaleProperty(IClassProperty* node, const char16_t* key, V2DLtScale& value)
{
    return ReadValueDefault(node, key, value, V2DLtScale(), kToScale);
}

bool ReadBytePropertyDefault(IClassProperty* node, const char16_t* key, BYTE& value, BYTE def)
{
    return ReadValueDefault(node, key, value, def, kToByte);
}

// A pass that does not fill defaults leaves a missing key's field alone,
// like every other reader, so that a partial update keeps stored values.
bool ReadLongPropertyDefault(IClassProperty* node, const char16_t* key, LONG& value, LONG def)
{
    return ReadValueDefault(node, key, value, def, kToLong);
}

// Without the named child the object is not called at all, so it keeps its values even on a node
// that fills defaults. Otherwise the result is what the object's SetProperties returns.
bool ReadEmbeddedProperties(IClassProperty* node, IPropHandler* object, const char16_t* key)
{
    if (!object)
        return false;
    IClassProperty* source = key ? node->FindChild(key) : node;
    if (!source)
        return false;
    return object->SetProperties(source);
}

// The value is compared as a number but stored by its name in the table. Numbers can therefore be
// reassigned without harm to stored data, while a changed name no longer matches what was written
// before.
void CP_PutEnum(IClassProperty* node, const char16_t* key, int value, int def,
                std::span<const Kernel::EnumName> names)
{
    if (!SkipDefault(node, value == def))
        node->SetValue(key, CVariant(Kernel::GetEnumName(names, value)));
}

bool CP_GetEnum(IClassProperty* node, const char16_t* key, int& value, int def,
                std::span<const Kernel::EnumName> names)
{
    CString name;
    if (ReadValue(node, key, name, kToString)) {
        // The lookup is given the default for a name that the table lacks. The call returns true
        // all the same, because the key did hold a string, so true does not prove that the name
        // was known.
        value = Kernel::GetEnumFromName(names, name, def);
        return true;
    }
    if (node->FillsDefaults())
        value = def;
    return false;
}

// Can be null when a key is given and the node has no such child.
IClassProperty* PropertyDetail::ObjectSource(IClassProperty* node, const char16_t* key)
{
    return key ? node->FindChild(key) : node;
}

// A stored value that is not finite is handled as a missing one: the field takes the default on a
// node that fills defaults and stays unchanged on any other.
bool ReadDoublePropertyDefault(IClassProperty* node, const char16_t* key, double& value, double def)
{
    return ReadValueDefault(node, key, value, def, kToFiniteDouble);
}

namespace {

// Writes with `write` or reads with `read`, whichever the pass asks.
template <typename Write, typename Read> bool Either(PropertyExchange& ex, Write&& write, Read&& read)
{
    // Storing returns true even when the writer left the value out as a default; only on loading
    // does the result say whether the key was read. The value is taken by reference for both
    // directions, but the write side only reads it.
    if (ex.IsStoring()) {
        write(ex.GetNode());
        return true;
    }
    return read(ex.GetNode());
}

} // namespace

// One call serves both directions with the same key and default, so a value left out on storing is
// the one filled in on loading. The other overloads keep to the same pairing for their types.
bool Exchange(PropertyExchange& ex, const char16_t* key, bool& value, bool def)
{
    return Either(
        ex, [&](IClassProperty* node) { WriteBoolProperty(node, key, value, def); },
        [&](IClassProperty* node) { return ReadBoolProperty(node, key, value, def); });
}

bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, int def)
{
    return Either(
        ex, [&](IClassProperty* node) { WriteIntPropertyDefault(node, key, value, def); },
        [&](IClassProperty* node) { return ReadIntProperty(node, key, value, def); });
}

bool Exchange(PropertyExchange& ex, const char16_t* key, DWORD& value, DWORD def)
{
    return Either(
        ex, [&](IClassProperty* node) { WriteDwordPropertyDefault(node, key, value, def); },
        [&](IClassProperty* node) { return ReadDwordPropertyDefault(node, key, value, def); });
}

bool Exchange(PropertyExchange& ex, const char16_t* key, BYTE& value, BYTE def)
{
    return Either(
        ex, [&](IClassProperty* node) { WriteBytePropertyDefault(node, key, value, def); },
        [&](IClassProperty* node) { return ReadBytePropertyDefault(node, key, value, def); });
}

bool Exchange(PropertyExchange& ex, const char16_t* key, double& value, double def)
{
    return Either(
        ex, [&](IClassProperty* node) { WriteDoublePropertyDefault(node, key, value, def); },
        [&](IClassProperty* node) { return ReadDoublePropertyDefault(node, key, value, def); });
}

bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value)
{
    return Either(
        ex, [&](IClassProperty* node) { WriteStringProperty(node, key, value); },
        [&](IClassProperty* node) { return ReadStringProperty(node, key, value); });
}

// With a default that is not empty, an empty string differs from it and is written, whereas the
// overload without a default leaves an empty string out.
bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def)
{
    return Either(
        ex, [&](IClassProperty* node) { WriteStringPropertyDefault(node, key, value, def); },
        [&](IClassProperty* node) { return ReadStringPropertyDefault(node, key, value, def); });
}

bool Exchange(PropertyExchange& ex, const char16_t* key, RECT& value, const RECT& def)
{
    return Either(
        ex, [&](IClassProperty* node) { WriteRectProperty(node, key, value, def); },
        [&](IClassProperty* node) { return ReadRectProperty(node, key, value, def); });
}

// Uses the shared converting exchange with two small converters instead of a writer and reader
// pair, because the variant deals in SIZE and the field is a CSize.
bool ExchangeSize(PropertyExchange& ex, const char16_t* key, CSize& value, const CSize& def)
{
    return Kernel::Props::ExchangeConverted(
        ex, CString(key), value, def, [](const CSize& size) { return CVariant(static_cast<const SIZE&>(size)); },
        [](const CVariant& stored, CSize& size) {
            // Read into a local first, so the size is assigned only after the conversion worked.
            SIZE read{};
            if (!stored.ToSize(read))
                return false;
            size = read;
            return true;
        });
}

bool Exchange(PropertyExchange& ex, const char16_t* key, V2DLtScale& value)
{
    return Either(
        ex, [&](IClassProperty* node) { WriteScaleProperty(node, key, value); },
        [&](IClassProperty* node) { return ReadScaleProperty(node, key, value); });
}

bool ExchangeLong(PropertyExchange& ex, const char16_t* key, LONG& value, LONG def)
{
    return Either(
        ex, [&](IClassProperty* node) { WriteLongPropertyDefault(node, key, value, def); },
        [&](IClassProperty* node) { return ReadLongPropertyDefault(node, key, value, def); });
}

// The default matters only on loading here. With value and default both true, Exchange would leave
// the key out, while this writes it, so the stored value does not depend on which default a later
// reader uses.
bool ExchangeAlways(PropertyExchange& ex, const char16_t* key, bool& value, bool def)
{
    return Either(
        ex, [&](IClassProperty* node) { node->SetValue(key, CVariant(value)); },
        [&](IClassProperty* node) { return ReadBoolProperty(node, key, value, def); });
}

// Same rule for numbers: the stored key is there even for a default value, and the default only
// steps in for a missing or unreadable key.
bool ExchangeAlways(PropertyExchange& ex, const char16_t* key, int& value, int def)
{
    return Either(
        ex, [&](IClassProperty* node) { WriteIntProperty(node, key, value); },
        [&](IClassProperty* node) { return ReadIntProperty(node, key, value, def); });
}

bool ExchangeAlways(PropertyExchange& ex, const char16_t* key, double& value, double def)
{
    return Either(
        ex, [&](IClassProperty* node) { node->SetValue(key, CVariant(value)); },
        [&](IClassProperty* node) { return ReadDoublePropertyDefault(node, key, value, def); });
}

bool ExchangeAlways(PropertyExchange& ex, const char16_t* key, BYTE& value, BYTE def)
{
    return Either(
        ex, [&](IClassProperty* node) { node->SetValue(key, CVariant(value)); },
        [&](IClassProperty* node) { return ReadBytePropertyDefault(node, key, value, def); });
}

bool ExchangeAlways(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def)
{
    return Either(
        ex, [&](IClassProperty* node) { WriteStringProperty(node, key, value); },
        [&](IClassProperty* node) { return ReadStringPropertyDefault(node, key, value, def); });
}

bool ExchangeEnum(PropertyExchange& ex, const char16_t* key, int& value, int def,
                  std::span<const Kernel::EnumName> names)
{
    return Either(
        ex, [&](IClassProperty* node) { CP_PutEnum(node, key, value, def, names); },
        [&](IClassProperty* node) { return CP_GetEnum(node, key, value, def, names); });
}

// Goes further than ExchangeEnum, which leaves the field alone on a pass that does not fill
// defaults. With the field at 2, a default of 0 and no key, such a pass keeps 2 there but sets 0
// here. The result is still false, so the caller can tell that nothing was stored.
bool ExchangeEnumOrDefault(PropertyExchange& ex, const char16_t* key, int& value, int def,
                           std::span<const Kernel::EnumName> names)
{
    const bool found = ExchangeEnum(ex, key, value, def, names);
    if (!found && ex.IsLoading())
        value = def;
    return found;
}

// Unlike the value exchanges, storing can return false here: the result comes from the object in
// both directions, and a null object gives false in both.
bool ExchangeEmbedded(PropertyExchange& ex, const char16_t* key, IPropHandler* object)
{
    return ex.IsStoring() ? WriteEmbeddedProperties(ex.GetNode(), object, key)
                          : ReadEmbeddedProperties(ex.GetNode(), object, key);
}

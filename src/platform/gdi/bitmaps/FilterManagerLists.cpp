// The filter lists of the filter manager: registration, removal, and the
// settings of their filters kept as property nodes.
#include "platform/gdi/bitmaps/FilterManager.h"

#include <QUuid>
#include <QVector>

#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"

namespace VorelGDI {

namespace {

// One child per filter, named by its id, with these values.
const char16_t kOptions[] = u"Options";
const char16_t kBitsPerPixel[] = u"BitsPerPixel";
const char16_t kResolution[] = u"Resolution";
const char16_t kRenderOption[] = u"RenderOption";
const char16_t kTransparentColour[] = u"TransparentColour";

// QUuid::fromString also takes text without braces, so the length and the opening brace are tested
// first: 32 digits, 4 hyphens and 2 braces make 38. Malformed text parses to a null id and is
// refused.
bool IsGuid(const CString& text)
{
    const QString braced = text.ToQString();
    return braced.size() == 38 && braced.startsWith(u'{') && !QUuid::fromString(braced).isNull();
}

// The integer value; absent keeps out as it is. False for a value of
// another kind or outside [low, high].
bool ReadInt(const IClassProperty& node, const char16_t* name, long long low, long long high, long long& out)
{
    CVariant value;
    if (!node.GetValue(CString(name), value))
        return true;
    LONG number = 0;
    ULONG unsignedNumber = 0;
    if (value.ToLong(number)) {
        if (number < low || number > high)
            return false;
        out = number;
        return true;
    }
    // Reached only when ToLong refuses the value. Widening to long long before comparing keeps a
    // large unsigned number from turning negative against the limits.
    if (value.ToULong(unsignedNumber) && static_cast<long long>(unsignedNumber) >= low &&
        static_cast<long long>(unsignedNumber) <= high) {
        out = unsignedNumber;
        return true;
    }
    return false;
}

// The settings of one filter's node over the defaults in info; false, with
// info unchanged, when any value is damaged.
bool ReadExportInfo(const IClassProperty& node, tagExportInfo& info)
{
    QVector<CString> children;
    node.GetChildNames(children);
    if (!children.isEmpty())
        return false;
    QVector<CString> names;
    node.GetValueNames(names);
    // One unknown value name refuses the whole node, so a new setting has to be added here as well
    // as to the reads below and to GetProperties.
    for (const CString& name : names) {
        if (name != CString(kOptions) && name != CString(kBitsPerPixel) && name != CString(kResolution) &&
            name != CString(kRenderOption) && name != CString(kTransparentColour))
            return false;
    }
    // The locals start from info, and a value absent from the node leaves them so. info itself is
    // assigned only after every test has passed.
    long long options = info.dwOptions;
    long long bits = info.nBitsPerPixel;
    long long resolution = info.nResolution;
    long long renderOption = info.nRenderOption;
    long long transparent = info.crTransparent;
    // The range alone would let unknown bits through: with a mask of 5, the value 2 lies within 0
    // to 5 but sets a bit outside the mask. The depth is narrowed to int only after its range has
    // been tested.
    if (!ReadInt(node, kOptions, 0, tagExportInfo::KnownOptions, options) ||
        (options & ~static_cast<long long>(tagExportInfo::KnownOptions)) != 0 ||
        !ReadInt(node, kBitsPerPixel, 1, tagExportInfo::CMYKBitsPerPixel, bits) ||
        !tagExportInfo::IsKnownDepth(static_cast<int>(bits)) ||
        !ReadInt(node, kResolution, tagExportInfo::MinResolution, tagExportInfo::MaxResolution, resolution) ||
        !ReadInt(node, kRenderOption, 0, tagExportInfo::MaxRenderOption, renderOption) ||
        !ReadInt(node, kTransparentColour, 0, 0xFFFFFF, transparent))
        return false;
    info.dwOptions = static_cast<DWORD>(options);
    info.nBitsPerPixel = static_cast<int>(bits);
    info.nResolution = static_cast<int>(resolution);
    info.nRenderOption = static_cast<int>(renderOption);
    info.crTransparent = static_cast<COLORREF>(transparent);
    return true;
}

} // namespace

std::vector<ImportFilter>& FilterManager::List(int type)
{
    // Casting const away is allowed because this method is not const, so the lists it reaches are
    // not either.
    return const_cast<std::vector<ImportFilter>&>(std::as_const(*this).GetFilters(type));
}

const std::vector<ImportFilter>& FilterManager::GetFilters(int type) const
{
    switch (type) {
    case Export:
        return m_exportFilters;
    case Convert:
        return m_convertFilters;
    // Import and any number outside the enumeration both give the import list.
    default:
        return m_filters;
    }
}

// The result points into the list's vector, so adding to or removing from that list can leave it
// dangling. An empty id finds nothing, even when the list holds filters without one.
const ImportFilter* FilterManager::FindFilter(int type, const CString& guid) const
{
    if (guid.IsEmpty())
        return nullptr;
    for (const ImportFilter& filter : GetFilters(type)) {
        if (filter.GetGuid().CompareNoCase(guid) == 0)
            return &filter;
    }
    return nullptr;
}

ImportFilter* FilterManager::FindFilter(int type, const CString& guid)
{
    // std::as_const picks the const overload; without it this method would call itself endlessly.
    return const_cast<ImportFilter*>(std::as_const(*this).FindFilter(type, guid));
}

bool FilterManager::AddFilter(int type, const ImportFilter& filter)
{
    // A filter without an id never matches here, so a list can hold several of them.
    if (FindFilter(type, filter.GetGuid()))
        return false;
    List(type).push_back(filter);
    return true;
}

bool FilterManager::RemoveFilter(int type, const CString& guid)
{
    std::vector<ImportFilter>& list = List(type);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->GetGuid().CompareNoCase(guid) == 0) {
            // Erasing invalidates the iterator, so the loop must not go on after it.
            list.erase(it);
            return true;
        }
    }
    return false;
}

void FilterManager::GetProperties(int type, IClassProperty& node) const
{
    for (const ImportFilter& filter : GetFilters(type)) {
        // Each value written rewrites the registry's file: only changes go.
        const tagExportInfo& info = filter.GetExportInfo();
        // The id names the child node, so a filter without one has nowhere to keep its settings.
        if (filter.GetGuid().IsEmpty() || info.SameSettings(filter.GetDefaultExportInfo()))
            continue;
        IClassProperty* child = node.AddChild(filter.GetGuid());
        // All five values are written even when only one differs from the defaults.
        child->SetValue(CString(kOptions), CVariant(static_cast<int>(info.dwOptions)));
        child->SetValue(CString(kBitsPerPixel), CVariant(info.nBitsPerPixel));
        child->SetValue(CString(kResolution), CVariant(info.nResolution));
        child->SetValue(CString(kRenderOption), CVariant(info.nRenderOption));
        child->SetValue(CString(kTransparentColour), CVariant(static_cast<int>(info.crTransparent)));
    }
}

bool FilterManager::CheckProperties(const IClassProperty& node)
{
    QVector<CString> names;
    node.GetChildNames(names);
    for (const CString& name : names) {
        const IClassProperty* child = IsGuid(name) ? node.FindChild(name) : nullptr;
        // A scratch target: the values read into it are dropped and only the verdict counts. A
        // node without children passes.
        tagExportInfo info;
        if (!child || !ReadExportInfo(*child, info))
            return false;
    }
    return true;
}

bool FilterManager::SetProperties(int type, const IClassProperty& node)
{
    // Testing every child first means the loop below cannot stop halfway with some filters changed
    // and others not.
    if (!CheckProperties(node))
        return false;
    QVector<CString> names;
    node.GetChildNames(names);
    for (const CString& name : names) {
        if (ImportFilter* filter = FindFilter(type, name)) {
            // Reading starts from the filter's current settings, so a value absent from the node
            // keeps the current one, not the default. FindChild is dereferenced untested because
            // CheckProperties has already found a child for each name.
            tagExportInfo info = filter->GetExportInfo();
            ReadExportInfo(*node.FindChild(name), info);
            filter->SetExportInfo(info);
        }
    }
    return true;
}

} // namespace VorelGDI

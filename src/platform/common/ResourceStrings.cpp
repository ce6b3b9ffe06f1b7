/*
 * Finds text by its number, first among the localised strings and then in the built-in table, and
 * fills in version placeholders on request. The localised strings are a single map for the
 * program, read and replaced without a lock, so they must be set while no other thread looks up
 * text.
 */
#include "platform/common/ResourceStrings.h"
#include "platform/common/strings/LocalisedStrings.h"

#include <unordered_map>

#ifndef TESSARY_VERSION
#error "TESSARY_VERSION (the project version) must be defined for this file"
#endif

namespace {

struct ResourceString
{
    UINT id;
    const char16_t* text;
};

// Rows generated from resources/strings.tsv.
const ResourceString kStrings[] = {
#include "resources/StringTable.inc"
};

struct VersionString
{
    const char16_t* placeholder;
    const char16_t* value;
};

// Two steps are needed: the outer macro expands TESSARY_VERSION before the inner one pastes the u
// prefix. Pasting directly would give the name uTESSARY_VERSION.
#define TESSARY_WIDEN2(x) u##x
#define TESSARY_WIDEN(x) TESSARY_WIDEN2(x)

const VersionString kVersionStrings[] = {
    {u"%=ProductName%", u"Tessary"},
    {u"%=ShortProductName%", u"Tessary"},
    {u"%=InternalProductName%", u"Tessary"},
    {u"%=ShortCompanyName%", u"Vorel"},
    {u"%=FileVersion%", TESSARY_WIDEN(TESSARY_VERSION)},
    // The build carries no other change identifier than its version.
    {u"%=LastKnownChange%", TESSARY_WIDEN(TESSARY_VERSION)},
    {u"%=DocNameLower%", u"site"},
    {u"%=DocNameUpper%", u"Site"},
    {u"%=DocNamePlural%", u"Sites"},
    {u"%=VersionName%", TESSARY_WIDEN(TESSARY_VERSION)},
    {u"%=ProductVersion%", TESSARY_WIDEN(TESSARY_VERSION)},
    {u"%=FileExtensionDocument%", u"tsy"},
    {u"%=FileExtensionTemplate%", u"tst"},
};

std::unordered_map<UINT, CString>& Localised()
{
    static std::unordered_map<UINT, CString> strings;
    return strings;
}

} // namespace

// Replaces the whole set, not single entries; a number the new set lacks is found in the built-in
// table again.
void SetLocalisedStrings(std::unordered_map<UINT, CString> strings)
{
    Localised() = std::move(strings);
}

CString LoadResString(UINT id)
{
    if (const auto localised = Localised().find(id); localised != Localised().end())
        return localised->second;
    // Built once, on the first lookup that no localised string answers. emplace keeps the first
    // row if a number occurs twice.
    static const std::unordered_map<UINT, const char16_t*> byId = [] {
        std::unordered_map<UINT, const char16_t*> map;
        for (const ResourceString& row : kStrings)
            map.emplace(row.id, row.text);
        return map;
    }();
    const auto it = byId.find(id);
    return it == byId.end() ? CString() : CString(it->second);
}

// The rows are applied in table order, each to the result of the one before. With version 3.2.1,
// %=MajorVersion% becomes 3.
CString ReplaceVersionPlaceholders(const CString& text)
{
    QString result = text.ToQString();
    for (const VersionString& row : kVersionStrings)
        result.replace(QString::fromUtf16(row.placeholder), QString::fromUtf16(row.value));
    // The major version is the file version's first number.
    result.replace(QStringLiteral("%=MajorVersion%"), QStringLiteral(TESSARY_VERSION).section(u'.', 0, 0));
    return CString(std::move(result));
}

CString LoadResStringWithPlaceholders(UINT id)
{
    return ReplaceVersionPlaceholders(LoadResString(id));
}

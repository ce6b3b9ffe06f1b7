#pragma once

// The row kinds of the script options' tables: names stored through a
// name table, a missing or unknown name reading as the default.

#include <span>

#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/EnumName.h"
#include "web/navbars/options/ScriptNavBarExportMethod.h"
#include "web/navbars/options/ScriptNavBarOption.h"

namespace ScriptNavBarRows {

// Options live in the property form alone: their archive holds nothing.
constexpr unsigned kOption = Attr::Property | Attr::Copied;

struct ExportMethod : Attr::PlainValue<ScriptNavBarExportMethod>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, ScriptNavBarExportMethod& value,
                  const ScriptNavBarExportMethod& def) const
    {
        ExchangeEnumName(ex, key, value, def);
        return true;
    }
    ScriptNavBarExportMethod Other(const ScriptNavBarExportMethod& def, int seed) const
    {
        return ScriptNavBarExportMethod((int(def) + 1 + seed % 5) % 6);
    }
};

struct Named : Attr::PlainValue<int>
{
    std::span<const Kernel::EnumName> names;

    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        ExchangeEnumName(ex, key, value, def, names);
        return true;
    }
    // Another name of the table.
    int Other(const int& def, int seed) const
    {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int candidate = names[(i + std::size_t(seed)) % names.size()].value;
            if (candidate != def)
                return candidate;
        }
        return def;
    }
};

} // namespace ScriptNavBarRows

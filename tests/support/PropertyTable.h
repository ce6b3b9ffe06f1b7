#pragma once

// The property round-trip table shared by the layers' exchange tests: each
// row is one key of one class, checked through a real property session and
// its XML.

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CString.h"

// One class's exchange seen from outside: a base object, the same with one
// value away from its default, and where that value is stored ("Key", or
// "Child/Key" for the first child of that name).
struct PropertyRow
{
    const char* name;
    const char16_t* key;
    std::function<std::unique_ptr<IPropHandler>()> makeDefault;
    std::function<std::unique_ptr<IPropHandler>()> makeChanged;
    std::function<bool(IPropHandler&, IPropHandler&)> equal;
    // The node holds the whole value (a curve, a list): reading replaces it,
    // so a missing key gives the default whether or not the pass fills
    // defaults.
    bool readsWhole = false;
};

// Equal values: by the class's operator==, or its IsEqual where it has none.
template <typename T> bool PropertyEqual(IPropHandler& a, IPropHandler& b)
{
    T& left = dynamic_cast<T&>(a);
    T& right = dynamic_cast<T&>(b);
    if constexpr (requires { left == right; })
        return left == right;
    else
        return left.IsEqual(right);
}

// A row for class T: make builds the base object, change moves one value.
template <typename T, typename Make, typename Change>
PropertyRow MakePropertyRowFrom(const char* name, const char16_t* key, Make make, Change change,
                                bool readsWhole = false)
{
    return {name,
            key,
            [make] { return std::unique_ptr<IPropHandler>(make().release()); },
            [make, change] {
                auto object = make();
                change(*object);
                return std::unique_ptr<IPropHandler>(object.release());
            },
            &PropertyEqual<T>,
            readsWhole};
}

template <typename T, typename Change>
PropertyRow MakePropertyRow(const char* name, const char16_t* key, Change change, bool readsWhole = false)
{
    return MakePropertyRowFrom<T>(
        name, key, [] { return std::make_unique<T>(); }, change, readsWhole);
}

// The object's properties written in a pass with that flag.
struct PropertyWritten
{
    explicit PropertyWritten(IPropHandler& object, bool writesAll = false)
        : session(nullptr, writesAll, false)
    {
        object.GetProperties(session.GetRoot());
    }
    VCClassProperty& Root() { return *session.GetRoot(); }
    // Whether the path names a value or a child.
    bool Holds(const char16_t* path)
    {
        const QStringList names = QString::fromUtf16(path).split(u'/');
        IClassProperty* node = &Root();
        for (qsizetype i = 0; i + 1 < names.size() && node; ++i)
            node = node->FindChild(CString(names[i]));
        if (!node)
            return false;
        const CString last(names.back());
        return dynamic_cast<VCClassProperty&>(*node).HasValue(last) || node->FindChild(last) != nullptr;
    }

    VCClassPropertySession session;
};

// The written node read back through its XML in a pass with that flag.
struct PropertyReread
{
    PropertyReread(PropertyWritten& written, bool fillsDefaults) : session(nullptr, false, fillsDefaults)
    {
        VCPropertyXml::Read(VCPropertyXml::Write(written.Root()), *session.GetRoot());
    }
    bool Into(IPropHandler& object) { return object.SetProperties(session.GetRoot()); }

    VCClassPropertySession session;
};

// Every rule of the exchange for each row: a value at its default is left
// out unless the pass writes all, another value is written and read back in
// both kinds of read, and a missing key gives the default only when the
// pass fills defaults (or always, for a row that reads whole).
inline void CheckPropertyRows(const std::vector<PropertyRow>& rows)
{
    for (const PropertyRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto standard = row.makeDefault();
        const auto changed = row.makeChanged();
        ASSERT_FALSE(row.equal(*standard, *changed));

        PropertyWritten plain(*standard);
        EXPECT_FALSE(plain.Holds(row.key));
        PropertyWritten all(*standard, true);
        EXPECT_TRUE(all.Holds(row.key));

        PropertyWritten other(*changed);
        EXPECT_TRUE(other.Holds(row.key));
        for (bool fillsDefaults : {false, true}) {
            SCOPED_TRACE(fillsDefaults);
            auto back = row.makeDefault();
            ASSERT_TRUE(PropertyReread(other, fillsDefaults).Into(*back));
            EXPECT_TRUE(row.equal(*back, *changed));

            // Everything written but all values at their defaults: so a
            // write-all pass reads back the default from either read.
            auto fromAll = row.makeChanged();
            ASSERT_TRUE(PropertyReread(all, fillsDefaults).Into(*fromAll));
            EXPECT_TRUE(row.equal(*fromAll, *standard));

            auto target = row.makeChanged();
            ASSERT_TRUE(PropertyReread(plain, fillsDefaults).Into(*target));
            EXPECT_TRUE(row.equal(*target, fillsDefaults || row.readsWhole ? *standard : *changed));
        }
    }
}

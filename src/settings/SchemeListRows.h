#pragma once

// What the rows of the colour scheme lists share: the schemes, held by
// counted pointers, compared scheme by scheme.

#include <vector>

#include <QString>

#include "model/ColourScheme.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/CPtr.h"

namespace SchemeListRows {

struct Shared
{
    using Value = std::vector<Kernel::CPtr<ColourScheme>>;
    // The same schemes, or equal ones, in the same order.
    bool Equal(const Value& a, const Value& b) const
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].get() == b[i].get())
                continue;
            if (!a[i] || !b[i] || !a[i]->IsEqual(*b[i]))
                return false;
        }
        return true;
    }
    // A list shares its schemes, as copies of the list always have.
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const
    {
        Value other;
        for (int i = 0; i <= seed % 2; ++i) {
            Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
            scheme->SetName(CString(QStringLiteral("other %1.%2").arg(seed).arg(i)));
            other.push_back(scheme);
        }
        return other;
    }
};

} // namespace SchemeListRows

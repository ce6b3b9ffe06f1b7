#pragma once

// The value handler of an output file its owner always holds (a script's,
// a resource's), for the rows of attribute tables. The owner's stored form
// of the file is its own: each adds its Exchange (and Serialize).

#include <memory>

#include "model/webinfo/WebOutputFile.h"
#include "platform/kernel/AttributeRowKinds.h"

namespace Attr {

struct HeldOutputFile
{
    using Value = std::unique_ptr<WebOutputFile>;

    bool Equal(const Value& a, const Value& b) const { return (!a && !b) || (a && b && a->IsEqual(*b)); }
    // Never none: the default is a new output file.
    Value Clone(const Value& value) const
    {
        return value ? std::make_unique<WebOutputFile>(*value) : std::make_unique<WebOutputFile>();
    }
    // Into the file held, which others may point at.
    void Assign(Value& to, const Value& from) const
    {
        if (to && from)
            *to = *from;
        else
            to = Clone(from);
    }
    Value Other(const Value&, int seed) const
    {
        auto output = std::make_unique<WebOutputFile>();
        output->SetName(OtherText(CString(u"output.js"), seed));
        return output;
    }
};

} // namespace Attr

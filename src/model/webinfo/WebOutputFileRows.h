#pragma once

// The value handler of an output file its owner always holds (a script's,
// a resource's), for the rows of attribute tables. The owner's stored form
// of the file is its own: each adds its Exchange (and Serialize).

#include <memory>

#include "model/ArchivedObjectRows.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/kernel/AttributeRowKinds.h"

namespace Attr {

struct HeldOutputFile : AlwaysHeld<WebOutputFile>
{
    Value Other(const Value&, int seed) const
    {
        auto output = std::make_unique<WebOutputFile>();
        output->SetName(OtherText(CString(u"output.js"), seed));
        return output;
    }
};

} // namespace Attr

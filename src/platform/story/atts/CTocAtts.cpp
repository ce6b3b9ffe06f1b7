#include "platform/story/atts/CTocAtts.h"

#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"

namespace Story {

IMPLEMENT_SERIAL(CTocAtts, CAtt, 0)

const AttributeTable<CTocAtts>& CTocAtts::GetAttributeTable()
{
    static const AttributeTable<CTocAtts> table(RUNTIME_CLASS(CTocAtts), nullptr);
    return table;
}

// Schema 0: nothing of its own after the base.
void CTocAtts::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
}

} // namespace Story

#include "platform/common/VCCloakroom.h"

#include <algorithm>

void VCCloakroom::CheckIn(const CString& name)
{
    if (!name.IsEmpty() && !Holds(name))
        m_names.push_back(name);
}

bool VCCloakroom::Holds(const CString& name) const
{
    return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
}

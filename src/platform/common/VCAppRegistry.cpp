#include "platform/common/VCAppRegistry.h"

VCAppRegistry* VCAppRegistry::Instance()
{
    static VCAppRegistry instance;
    return &instance;
}

VCRegistry* VCAppRegistry::GetRegistry(int type)
{
    switch (type) {
    case 0:
        return &m_user;
    case 2:
        return &m_install;
    default:
        return nullptr;
    }
}

/*
 * Forwards to one shared reader that is not owned, so it must be removed here before it is
 * destroyed.
 */
#include "platform/common/VCCapsLock.h"

namespace {
VCCapsLock::Reader* g_reader = nullptr;
}

void VCCapsLock::SetReader(Reader* reader)
{
    g_reader = reader;
}

VCCapsLock::Reader* VCCapsLock::GetReader()
{
    return g_reader;
}

bool VCCapsLock::IsOn()
{
    return g_reader && g_reader->IsOn();
}

void VCCapsLock::Toggle()
{
    if (g_reader)
        g_reader->Toggle();
}

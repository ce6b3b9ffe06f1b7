#include "model/IObjectDuplicator.h"

namespace {

IObjectDuplicator* g_pDuplicator = nullptr;

} // namespace

void IObjectDuplicator::Install(IObjectDuplicator* duplicator)
{
    g_pDuplicator = duplicator;
}

IObjectDuplicator* IObjectDuplicator::Get()
{
    return g_pDuplicator;
}

/*
 * Holds one unowned, program-wide list pointer, null until SetStudioList sets it.
 */
#include "app/cmdtargets/ILayersList.h"

namespace {

ILayersList* g_pStudioList = nullptr;

} // namespace

ILayersList* ILayersList::GetStudioList()
{
    return g_pStudioList;
}

void ILayersList::SetStudioList(ILayersList* list)
{
    g_pStudioList = list;
}

#include "model/ModelServices.h"

#include <atomic>

namespace {
std::atomic<IFilterManager*> g_filterManager{nullptr};
std::atomic<VCAttributesMgr*> g_appAttributes{nullptr};
} // namespace

IFilterManager* ModelServices::GetFilterManager()
{
    return g_filterManager.load();
}

void ModelServices::SetFilterManager(IFilterManager* manager)
{
    g_filterManager.store(manager);
}

VCAttributesMgr* ModelServices::GetAppAttributes()
{
    return g_appAttributes.load();
}

void ModelServices::SetAppAttributes(VCAttributesMgr* attributes)
{
    g_appAttributes.store(attributes);
}

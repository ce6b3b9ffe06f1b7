/*
 * Keeps one atomic pointer per service, so a reader on another thread gets either the old or the
 * new pointer whole. Nothing here deletes an installed object: whoever installs one keeps it alive
 * until another, or null, is stored.
 */
#include "model/ModelServices.h"

#include <atomic>

#include "model/IModelUIServices.h"

namespace {
std::atomic<IFilterManager*> g_filterManager{nullptr};
std::atomic<VCAttributesMgr*> g_appAttributes{nullptr};
std::atomic<IModelUIServices*> g_uiServices{nullptr};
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

IModelUIServices* ModelServices::GetUIServices()
{
    return g_uiServices.load();
}

const LayerInfo* ModelServices::GetActiveLayerInfo()
{
    // Loaded once, so the null test and the call use the same pointer.
    IModelUIServices* services = GetUIServices();
    return services ? services->GetActiveLayerInfo() : nullptr;
}

void ModelServices::SetUIServices(IModelUIServices* services)
{
    g_uiServices.store(services);
}

#pragma once

class IFilterManager;
class IModelUIServices;
class LayerInfo;
class VCAttributesMgr;

// The program-wide services of the layers above the model that the model
// reaches. The application installs them at start-up (tests install their
// own); each answers null while none is installed.
class ModelServices
{
public:
    ModelServices() = delete;

    static IFilterManager* GetFilterManager();
    static void SetFilterManager(IFilterManager* manager);
    // The application's attribute manager (settings such as
    // "Picture Import Embed").
    static VCAttributesMgr* GetAppAttributes();
    static void SetAppAttributes(VCAttributesMgr* attributes);
    // The main window and tool questions (status messages, busy tools).
    static IModelUIServices* GetUIServices();
    static void SetUIServices(IModelUIServices* services);
    // The active view's current layer through the UI services; null
    // without them.
    static const LayerInfo* GetActiveLayerInfo();
};

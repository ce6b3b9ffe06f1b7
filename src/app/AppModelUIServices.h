#pragma once

#include "model/IModelUIServices.h"

class DornelApp;

// What the model asks of the main window and the current tool, answered
// from the application's active page view.
class AppModelUIServices : public IModelUIServices
{
public:
    explicit AppModelUIServices(DornelApp& app) : m_App(app) {}

    void ShowAdjustingImageStatus() override;
    bool IsToolBusy() override;
    const LayerInfo* GetActiveLayerInfo() override;
    bool IsSelectedInActiveView(const DrawObject* object) override;
    // Through the desktop service.
    bool OpenUrl(const CString& url, const std::function<void()>& whenItFails) override;
    bool StartProgram(const CString& program, const QStringList& arguments,
                      const std::function<void()>& whenItFails) override;
    // Through the message-box service.
    void ShowWarning(UINT stringId, const CString& text) override;

private:
    DornelApp& m_App;
};

#pragma once

#include <QString>

#include <memory>

#include "web/navbars/NavBarPreviewQueue.h"

class NavBarPreviewDlgModeless;

// The program's maker of bar pictures behind the preview queue: one
// hidden dialog reused for the bars on the page, a modal one for each
// picture or static rendering wanted at once. Their pages go into a
// folder of this run, made on first need under the preview folder and
// removed with the renderer.
class NavBarPreviewRenderer : public INavBarPreviewRenderer
{
public:
    explicit NavBarPreviewRenderer(const QString& previewFolder);
    ~NavBarPreviewRenderer() override;
    NavBarPreviewRenderer(const NavBarPreviewRenderer&) = delete;
    NavBarPreviewRenderer& operator=(const NavBarPreviewRenderer&) = delete;

    bool StartPreview(ScriptNavBarObject& bar, DrawObject* page) override;
    void CancelPreview(ScriptNavBarObject& bar) override;
    bool IsBusy() const override;
    bool RenderNow(ScriptNavBarObject& bar, DrawObject* page) override;
    bool RenderStatic(IDornelDoc* document, ScriptNavBarObject& bar, DrawObject* page, CString& markup,
                      bool noScript) override;

    NavBarPreviewDlgModeless* GetDialog() const { return m_pDialog.get(); }
    // This run's folder (made when missing); empty when it cannot be.
    QString GetFolder();

private:
    QString m_strPreviewFolder;
    QString m_strFolder;
    std::unique_ptr<NavBarPreviewDlgModeless> m_pDialog;
    int m_nModal = 0;
};

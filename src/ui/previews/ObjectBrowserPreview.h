#pragma once

#include <QImage>

#include <map>
#include <memory>

#include "platform/ui/CPreviewWnd.h"

class DrawObject;
class ObjectThumbnailRenderer;

// The small bordered pop-up that shows an enlarged rendering of the object
// whose thumbnail the pointer is over. Each object is rendered once and
// kept until the owner says to forget it.
class ObjectBrowserPreview : public VorelUiGdi::CPreviewWnd
{
    Q_OBJECT

public:
    explicit ObjectBrowserPreview(QWidget* parent = nullptr);
    ~ObjectBrowserPreview() override;

    // The renderer at the window's size; made again when the size changes.
    void Init() override;
    // Shows the object's rendering, made first when there is none; null
    // does nothing.
    void SetObject(DrawObject* object);
    void Forget(DrawObject* object);
    void ClearCache();

    V2DLtGeneral GetTransform() const override { return V2DLtGeneral(); }
    void UpdatePreview() override;
    void Draw() override;

    bool IsCached(const DrawObject* object) const { return m_cache.count(object) != 0; }
    // How many renderings were made, for the owner's checks.
    int GetRenderCount() const { return m_nRenders; }
    const QImage* GetShown() const { return m_pShown; }

private:
    void Show(const QImage* image);

    std::map<const DrawObject*, QImage> m_cache;
    std::unique_ptr<ObjectThumbnailRenderer> m_pRenderer;
    const QImage* m_pShown = nullptr;
    int m_nRenders = 0;
};

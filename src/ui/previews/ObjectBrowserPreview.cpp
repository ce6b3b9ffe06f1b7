/*
 * Renders an object through ObjectThumbnailRenderer the first time it is shown, stores the image
 * by the object's address and copies it into the preview picture with a border. SetObject finds or
 * makes the image and passes its address to Show, which redraws when that address changes. The
 * shown pointer points into the cache, so whatever removes an entry must clear the pointer too.
 */
#include "ui/previews/ObjectBrowserPreview.h"

#include <QPainter>

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "ui/previews/ObjectThumbnailRenderer.h"

ObjectBrowserPreview::ObjectBrowserPreview(QWidget* parent) : CPreviewWnd(parent)
{
    // A tool tip window that takes neither activation nor focus leaves the keyboard with the
    // window below it.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

ObjectBrowserPreview::~ObjectBrowserPreview() = default;

void ObjectBrowserPreview::Init()
{
    CPreviewWnd::Init();
    if (!m_pRenderer || m_pRenderer->GetWidth() != width() || m_pRenderer->GetHeight() != height())
        m_pRenderer = std::make_unique<ObjectThumbnailRenderer>(width(), height());
}

void ObjectBrowserPreview::SetObject(DrawObject* object)
{
    if (!object)
        return;
    // The key is the bare address, so an object has to be forgotten before it is deleted; a new
    // one at the same address would otherwise get the old picture.
    auto found = m_cache.find(object);
    if (found == m_cache.end()) {
        if (!m_pRenderer)
            Init();
        const IDornelDoc* document = object->GetDocument();
        // Set for each rendering, since one renderer may serve objects of different documents.
        m_pRenderer->SetFontMap(document ? document->GetFontMap() : nullptr);
        found = m_cache.emplace(object, m_pRenderer->Render(object, palette().color(QPalette::Base))).first;
        ++m_nRenders;
    }
    // A map's entries stay where they are while others come and go, so this address holds until
    // the entry itself is erased.
    Show(&found->second);
}

void ObjectBrowserPreview::Forget(DrawObject* object)
{
    const auto found = m_cache.find(object);
    if (found == m_cache.end())
        return;
    // Cleared before the erase, or it would dangle. It also lets a later SetObject for the same
    // object draw again.
    if (m_pShown == &found->second)
        m_pShown = nullptr;
    m_cache.erase(found);
}

void ObjectBrowserPreview::ClearCache()
{
    m_cache.clear();
    m_pShown = nullptr;
}

void ObjectBrowserPreview::Show(const QImage* image)
{
    if (image == m_pShown)
        return;
    m_pShown = image;
    if (image)
        UpdatePreview();
}

void ObjectBrowserPreview::UpdatePreview()
{
    CPreviewWnd::UpdatePreview();
    // Paints at once instead of waiting for the event loop.
    repaint();
}

void ObjectBrowserPreview::Draw()
{
    if (!m_pShown)
        return;
    // The rendering is the window's size; the picture takes it as it is,
    // once the platform's context has let go of it.
    if (GetRenderContext())
        GetRenderContext()->EndPainting();
    QImage& picture = const_cast<QImage&>(GetPreviewImage());
    QPainter painter(&picture);
    painter.drawImage(QPoint(0, 0), *m_pShown);
    // The border goes on last, over the image's outermost pixels.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
}

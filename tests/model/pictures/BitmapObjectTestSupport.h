#pragma once

// Pictures, documents and drawing shared by the bitmap-picture tests.

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "model/IDornelDoc.h"
#include "model/IModelUIServices.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/settings/GatedWorkerJobs.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CDocument.h"
#include "support/RenderedOnWhite.h"

namespace BitmapTests {

// Document units per pixel at 96 dpi.
constexpr LONG kPx = 750;

inline QByteArray Encode(const QImage& image, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A small "photo": a colour ramp with a dark disc and a white band, so that
// crops, recolouring and keyed transparency all show.
inline QImage Photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(255 * x / width, 255 * y / height, 160));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 30, 20));
    painter.drawEllipse(QRectF(width * 0.2, height * 0.2, width * 0.45, height * 0.55));
    painter.fillRect(QRect(0, height * 3 / 4, width, height / 8), Qt::white);
    return image;
}

inline Kernel::CPtr<VorelGDI::BitmapResource> Embedded(const QImage& image, const char* format = "PNG")
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    const QByteArray bytes = Encode(image, format);
    resource->Create(bytes.constData(), bytes.size(), nullptr);
    resource->SetFileName(CString(u"photo.png"));
    return resource;
}

// A resource linked to the image saved at the path.
inline Kernel::CPtr<VorelGDI::BitmapResource> Linked(const QString& path, const QImage& image)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    if (!image.save(path, "PNG") || !resource->Create(CString(path), false, nullptr))
        return nullptr;
    return resource;
}

// A picture of the image, one document unit per 1/96 inch pixel.
inline std::unique_ptr<BitmapObject> PictureOf(VorelGDI::BitmapResource* resource)
{
    auto picture = std::make_unique<BitmapObject>(resource);
    picture->ApplyScale(V2DLtScale(kPx, kPx));
    return picture;
}

// Draws the picture at the origin of a white image of that size (96 dpi).
inline QImage Draw(BitmapObject& picture, int width, int height,
                   const std::function<void(VorelGDI::CRenderContextStack&)>& setUp = {})
{
    return RenderedOnWhite(picture, width, height, picture.GetLocalTransform(), setUp)
        .convertToFormat(QImage::Format_ARGB32);
}

// A document that records the background work pictures ask of it.
class PictureDocument : public CDocument, public IDornelDoc, public IDocument
{
public:
    void* QueryService(int number) override
    {
        return number == ResourceRegistry ? static_cast<VorelGDI::IResManager*>(&resources) : nullptr;
    }
    void UpdateAllViews(CView*, LONG hint, CObject* object) override { hints.emplace_back(hint, object); }
    void RepairWebDirectories(DrawObject*) override {}
    ResourceManager* GetResourceManager() override { return &resources; }
    void LockRendering() override { ++renderingLocks; }
    void UnlockRendering() override { --renderingLocks, ++renderingLockCount; }
    void QueueBitmapSubsample(CObject* object, VorelGDI::BitmapResource* resource, int level) override
    {
        queued.emplace_back(object, resource, level);
    }
    void SuspendBackgroundWork(bool, bool, bool) override { ++suspended; }
    void ResumeBackgroundWork() override { --suspended; }
    CString GetExportCacheFolder() override { return cacheFolder; }
    void UpdateExportCache(CObject* object, Spread*) override { exportUpdates.push_back(object); }
    bool IsAutoSaving() const override { return autoSaving; }

    ResourceManager resources{this};
    std::vector<std::pair<LONG, CObject*>> hints;
    std::vector<std::tuple<CObject*, VorelGDI::BitmapResource*, int>> queued;
    std::vector<CObject*> exportUpdates;
    int renderingLocks = 0;
    int renderingLockCount = 0;
    int suspended = 0;
    CString cacheFolder;
    bool autoSaving = false;
};

// A spread of the document holding the picture (the spread owns it).
inline std::unique_ptr<Spread> SpreadWith(PictureDocument& document, DrawObject* picture)
{
    auto spread = std::make_unique<Spread>();
    spread->SetDocument(&document);
    spread->AppendChild(picture);
    return spread;
}

class ToolServices : public IModelUIServices
{
public:
    void ShowAdjustingImageStatus() override { ++statusShown; }
    bool IsToolBusy() override { return busy; }
    bool IsSelectedInActiveView(const DrawObject* object) override { return object == selected; }
    int statusShown = 0;
    bool busy = false;
    const DrawObject* selected = nullptr;
};

using GatedJobs::ProcessEventsUntil;

} // namespace BitmapTests

/*
 * Makes bitmap objects from images by way of PNG bytes in memory, with a pixel formula that tests
 * can use to predict colours.
 */
#include "support/document/PagePicture.h"

#include <QBuffer>
#include <QImage>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {
constexpr int kPx = 750;
} // namespace

// For the 90 by 60 picture red reaches 178 and green 236, so neither overflows its byte; shade has
// to stay within 0 to 255 as well.
unsigned int PagePicturePixel(int shade, int x, int y)
{
    return qRgb(x * 2, y * 4, shade);
}

std::unique_ptr<BitmapObject> MakePictureObject(const QImage& image, const CString& fileName)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(bytes.constData(), bytes.size(), nullptr);
    resource->SetFileName(fileName);
    auto picture = std::make_unique<BitmapObject>(resource.get());
    // One image pixel covers 750 units, so 90 by 60 pixels become 67500 by 45000.
    picture->ApplyScale(V2DLtScale(kPx, kPx));
    return picture;
}

BitmapObject* AddPagePicture(Spread* spread, int shade, int left, int top)
{
    QImage image(90, 60, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, PagePicturePixel(shade, x, y));
    // Ownership leaves the unique_ptr here and passes to the tree with AddObject; the returned
    // pointer is only for access.
    BitmapObject* picture = MakePictureObject(image, CString(QStringLiteral("photo%1.png").arg(shade))).release();
    picture->SetTransform(V2DLtGeneral(V2DLtTranslate(left, top)));
    spread->GetNextLayer()->AddObject(picture, true);
    return picture;
}

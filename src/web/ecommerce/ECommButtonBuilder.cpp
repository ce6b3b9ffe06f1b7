/*
 * Turns the choice made for a form's submit button into a drawable and puts it into the form's
 * layout. Build makes a push button, a program picture with or without a rollover, or a picture
 * from a file, and tags the result. UpdateFormButton passes the current button to Build, so that
 * its place or settings carry over, and hands the result to ReplaceFormButton. A null drawable
 * means failure and leaves the layout as it was.
 */
#include "web/ecommerce/ECommButtonBuilder.h"

#include <memory>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/DocResource.h"
#include "web/ecommerce/ECommBitmapButtonObject.h"
#include "web/ecommerce/ECommButtonChoice.h"
#include "web/ecommerce/ECommButtonImageCatalogue.h"
#include "web/ecommerce/ECommFormLayoutMgr.h"
#include "web/export/ObjectLocation.h"
#include "web/export/commands/LocatedObjectReplacer.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/objects/RolloverObject.h"

namespace {

constexpr LONG kUnitsPerPixel = 750;

// A null resource means the load failed. The size can be 0 by 0 even with a resource, when Qt
// could not decode the data; SizeAt then falls back on the default size.
struct ProgramPicture
{
    Kernel::CPtr<VorelGDI::DocResource> resource;
    CSize pixels;
};

// One of the program's own button pictures as a resource of the document;
// the store hands back the one it holds already.
ProgramPicture LoadProgramPicture(DornelDoc* document, const CString& name)
{
    ProgramPicture picture;
    ResourceManager* resources = document ? document->GetResourceManager() : nullptr;
    IFilterManager* filters = ModelServices::GetFilterManager();
    QFile file(ECommButtonImageCatalogue::GetResourcePath(name));
    // Opening the file is the last test, so it is tried just when there is a store to hold the
    // picture and a filter manager to import it.
    if (!resources || !filters || name.IsEmpty() || !file.open(QIODevice::ReadOnly))
        return picture;
    QByteArray data = file.readAll();
    const QImage image = QImage::fromData(data);
    // A GIF would come in as an animation; the button holds a bitmap.
    if (ECommButtonImageCatalogue::GetResourceType(name) == CString(u"GIF") && !image.isNull()) {
        // Opening a QBuffer for writing does not empty its array, so GIF bytes beyond the PNG's
        // length would otherwise remain at the end.
        data.clear();
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    picture.resource = filters->ImportResourceFromMemory(data, resources);
    // The name is how the wizard finds the picture in its set again.
    if (picture.resource && picture.resource->GetFileName().IsEmpty())
        picture.resource->SetFileName(name);
    picture.pixels = image.isNull() ? CSize(0, 0) : CSize(image.width(), image.height());
    return picture;
}

CPoint TopLeftOf(const DrawObject* old)
{
    if (!old)
        return CPoint(0, 0);
    const VCRect box = const_cast<DrawObject*>(old)->GetBBox(true);
    return CPoint(box.left, box.top);
}

void SizeAt(DrawObject& object, const CPoint& at, CSize pixels)
{
    // One missing side replaces both, so a known width is not paired with a default height.
    if (pixels.cx <= 0 || pixels.cy <= 0)
        pixels = CSize(ECommButtonBuilder::kDefaultPictureWidth, ECommButtonBuilder::kDefaultPictureHeight);
    // At 750 units a pixel, 80 by 20 pixels become 60000 by 15000 units.
    object.FitToRect(CRect(at, CSize(pixels.cx * kUnitsPerPixel, pixels.cy * kUnitsPerPixel)), false);
}

VorelGDI::DocResource* ResourceOf(const DrawObject* object)
{
    // A dynamic_cast of null gives null, so no object and an object that is not a picture both end
    // in a null resource.
    const auto* picture = dynamic_cast<const PictureObject*>(object);
    return picture ? picture->GetResource() : nullptr;
}

} // namespace

DrawObject* ECommButtonBuilder::Build(DornelDoc* document, const ECommButtonChoice& choice, const DrawObject* old,
                                      bool& isFormButton, CString& failedFile)
{
    // Set before anything is built, so it tells the kind chosen even when building fails. A
    // standard picture gives false, with or without a rollover.
    isFormButton = choice.m_nKind == ECommButtonChoice::Text || choice.m_nKind == ECommButtonChoice::LoadedPicture;
    DrawObject* button = nullptr;
    switch (choice.m_nKind) {
    case ECommButtonChoice::Text: {
        const auto* oldButton = dynamic_cast<const WebFormButtonObject*>(old);
        // A copy of the old push button keeps its box and other settings. A new one is sized
        // instead, after its label is set, so that the natural size is asked of the button as it
        // will read.
        auto* push = oldButton ? new WebFormButtonObject(*oldButton) : new WebFormButtonObject;
        push->SetButtonType(WebFormButtonType::Submit);
        push->SetButtonLabel(choice.m_strText);
        if (!oldButton)
            SizeAt(*push, TopLeftOf(old), push->GetNaturalPixelSize());
        button = push;
        break;
    }
    case ECommButtonChoice::StandardPicture:
        button = BuildStandardPicture(document, choice, old, failedFile);
        break;
    case ECommButtonChoice::LoadedPicture:
        button = BuildLoadedPicture(document, choice, old, failedFile);
        break;
    default:
        // No file is at fault here, so failedFile is left untouched.
        return nullptr;
    }
    // Tagging happens here for each kind, so the helpers need not do it, and a copy of the old
    // button is tagged afresh.
    if (button)
        MarkFormButton(*button);
    return button;
}

DrawObject* ECommButtonBuilder::BuildStandardPicture(DornelDoc* document, const ECommButtonChoice& choice,
                                                     const DrawObject* old, CString& failedFile)
{
    const ProgramPicture normal = LoadProgramPicture(document, choice.m_strPictureName);
    if (!normal.resource) {
        failedFile = choice.m_strPictureName;
        return nullptr;
    }
    const CPoint at = TopLeftOf(old);
    if (!choice.m_strRolloverName.IsEmpty()) {
        // The second picture is loaded before the rollover is created, so a failure here leaves no
        // half-made drawable to delete.
        const ProgramPicture over = LoadProgramPicture(document, choice.m_strRolloverName);
        if (!over.resource) {
            failedFile = choice.m_strRolloverName;
            return nullptr;
        }
        // An old rollover is copied to keep its other settings; its normal and over pictures are
        // then replaced.
        const auto* oldRollover = dynamic_cast<const RolloverObject*>(old);
        auto* rollover = oldRollover ? new RolloverObject(*oldRollover) : new RolloverObject;
        rollover->SetStateImage(RolloverObject::Normal, normal.resource.get());
        rollover->SetStateImage(RolloverObject::Over, over.resource.get());
        SizeAt(*rollover, at, normal.pixels);
        return rollover;
    }
    // This drawable is just a source to copy from, and the unique_ptr deletes it on both ways out.
    // A resource that yields something other than a BitmapObject cannot become this button and
    // counts as a failed file.
    std::unique_ptr<DrawObject> picture(DrawObject::CreatePictureObjectForResource(normal.resource.get()));
    const auto* bitmap = dynamic_cast<const BitmapObject*>(picture.get());
    if (!bitmap) {
        failedFile = choice.m_strPictureName;
        return nullptr;
    }
    auto* button = new ECommBitmapButtonObject(*bitmap);
    SizeAt(*button, at, normal.pixels);
    return button;
}

DrawObject* ECommButtonBuilder::BuildLoadedPicture(DornelDoc* document, const ECommButtonChoice& choice,
                                                   const DrawObject* old, CString& failedFile)
{
    // The edited button's own embedded picture stays, even when its file
    // has gone since.
    if (old && choice.IsExistingEmbeddedPicture() && ResourceOf(old) == choice.m_pExistingResource)
        return old->Clone();
    DrawObject* picture = WebFormLayoutMgrBase::CreatePictureObject(document, choice.m_strFileName, choice.m_bEmbed,
                                                                    nullptr);
    if (!picture) {
        failedFile = choice.m_strFileName;
        return nullptr;
    }
    // A loaded picture is fitted to the old button's whole box, while a standard picture keeps
    // just the top left corner and takes its own pixel size. Without an old button, the picture
    // stays as CreatePictureObject made it.
    if (old) {
        const VCRect box = const_cast<DrawObject*>(old)->GetBBox(true);
        picture->FitToRect(CRect(box.left, box.top, box.right, box.bottom), false);
    }
    return picture;
}

void ECommButtonBuilder::MarkFormButton(DrawObject& button)
{
    // These marks go on a text button as well as on a picture, since Build sends both through
    // here.
    WebFormObjectInfo* tag = button.GetWebFormObjectInfo(true);
    tag->SetECommType(WebFormObjectInfo::ECommSubmit);
    tag->SetImageButton(true);
    tag->SetImageButtonAction(WebFormObjectInfo::ActionSubmit);
}

bool ECommButtonBuilder::ReplaceFormButton(ECommFormLayoutMgr& layout, const ObjectLocation& current,
                                           DrawObject* button)
{
    if (!button)
        return false;
    // A location that is not valid goes on as null, which tells the replacer that there is no
    // current object.
    LocatedObjectReplacer::ReplaceInLayout(layout,
                                           current.IsValid() ? &current : nullptr, button, false);
    return true;
}

void ECommButtonBuilder::UpdateFormButton(DornelDoc* document, ECommFormLayoutMgr& layout,
                                          const ObjectLocation& current, const ECommButtonChoice& choice,
                                          CString* failedFile)
{
    bool isFormButton = false;
    CString failed;
    // The old object comes from the layout, so Build works on copies of it and leaves it unchanged
    // until the replacement.
    DrawObject* button = Build(document, choice, current.GetDrawObject(), isFormButton, failed);
    // The caller's string is written on failure alone and keeps its value on success. It becomes
    // empty when nothing was built though no file failed, as with a kind that Build does not
    // handle.
    if (!ReplaceFormButton(layout, current, button) && failedFile)
        *failedFile = failed;
}

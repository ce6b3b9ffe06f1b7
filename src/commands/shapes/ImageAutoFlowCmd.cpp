/*
 * Fills the document's empty picture frames with images from an album. Do gathers the frames and
 * the resources in use with two visitors, then walks frames and images side by side, passing over
 * images whose file name is already in use. ReplacePicture imports one image, builds a picture
 * from a clone of the frame and puts it in the frame's place. It does so in a transaction of its
 * own, opened while the one in Do is still open.
 */
#include "commands/shapes/ImageAutoFlowCmd.h"

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/shapes/ImageAutoFlowVisitor.h"
#include "commands/objects/InsertObject.h"
#include "commands/objects/ReplaceObjectInPlace.h"
#include "document/DNProgress.h"
#include "document/DornelDoc.h"
#include "model/IFilterManager.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/pictures/PictureObject.h"
#include "model/resources/IAlbum.h"
#include "model/visitors/ResourceVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"

namespace {
constexpr UINT IDS_IMAGE_AUTO_FLOW = 1614;
constexpr UINT IDS_AUTOFLOW_PROGRESS = 3733;
constexpr UINT IDS_REPLACE_PICTURE = 5040;
} // namespace

ImageAutoFlowCmd::ImageAutoFlowCmd(DornelDoc* document, const IAlbum& album)
    : m_pDocument(document), m_pAlbum(album.Clone())
{
}

ImageAutoFlowCmd::~ImageAutoFlowCmd() = default;

CString ImageAutoFlowCmd::GetDescription(int) const
{
    return LoadResString(IDS_IMAGE_AUTO_FLOW);
}

bool ImageAutoFlowCmd::ReplacePicture(PictureObject* frame, int image)
{
    IFilterManager* filters = ModelServices::GetFilterManager();
    if (!filters)
        return false;
    Kernel::CPtr<VorelGDI::DocResource> resource = filters->ImportResource(
        m_pAlbum->GetImageFileName(unsigned(image)), m_pDocument->GetResourceManager(), m_pAlbum->GetImageImportFlag(unsigned(image)));
    if (!resource)
        return false;
    // Handing its placement on changes the object that hands it; the frame
    // itself must come back unchanged when the step is undone.
    std::unique_ptr<DrawObject> stand(frame->Clone());
    DrawObject* picture = stand ? stand->ReplaceResource(resource.get()) : nullptr;
    if (!picture)
        return false;
    CmdTransaction transaction(m_pDocument, LoadResString(IDS_REPLACE_PICTURE));
    ReplaceObjectInPlace(transaction, *m_pDocument, *frame, picture);
    transaction.FullUpdate(true);
    return true;
}

void ImageAutoFlowCmd::Do()
{
    if (!m_pDocument || !m_pAlbum)
        return;
    CmdTransaction transaction(m_pDocument, GetDescription(0));
    ImageAutoFlowVisitor frames;
    frames.VisitDocument(m_pDocument);
    // Collected once, before the loop, so pictures placed during this run are not among the links
    // that isUsed searches.
    ResourceVisitor used(false, false);
    used.VisitDocument(m_pDocument);
    const int images = int(m_pAlbum->GetImageCount());
    const int frameCount = int(frames.Frames.size());
    DNProgress progress;
    // The longer of the two lists sets the range, as the loop ends when either runs out.
    progress.SetRange(0, std::max(frameCount, images), 1);
    progress.SetStatusBar(LoadResString(IDS_AUTOFLOW_PROGRESS));
    progress.Start();

    auto isUsed = [&](const CString& fileName) {
        for (const auto& link : used.GetLinks())
            if (link->Resource && link->Resource->GetFileName() == fileName)
                return true;
        return false;
    };
    m_nFilled = 0;
    int image = 0;
    size_t next = 0;
    while (next < frames.Frames.size() && image < images) {
        if (isUsed(m_pAlbum->GetImageFileName(unsigned(image)))) {
            ++image;
            // A skipped image advances the bar only when the images set its range. With 3 frames
            // and 5 images the range is 5 and skips count; with 5 frames and 3 images only filled
            // frames do.
            if (frameCount < images)
                progress.Step();
            continue;
        }
        ReplacePicture(frames.Frames[next], image);
        ++next;
        ++image;
        ++m_nFilled;
        progress.Step();
    }
    progress.Finish();
    // With 5 images, none in use, and 3 frames, the loop stops at image 3 and the result is 2.
    // With 2 images and 6 frames it is -4.
    m_nLeftOver = image < images ? images - image : -int(frames.Frames.size() - next);
}

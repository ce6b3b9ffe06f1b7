/*
 * Exchanges the resource of the selected picture with the one the command holds. Do, Undo and Redo
 * all go through Swap, which compares the wanted state with m_bInstalled and calls Install when
 * they differ. Install picks the exchange by the picture's kind; bitmaps have their own, which
 * also looks for an import filter, loads delayed resources and keeps the page size. After a
 * successful exchange m_pResource is the replaced resource, ready for the opposite swap.
 */
#include "commands/shapes/ReplacePicResourceCmd.h"

#include "model/BackgroundWorkHold.h"

#include <QFileInfo>

#include "commands/SelectionHints.h"
#include "model/IDornelDoc.h"
#include "model/Selection.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/EPSObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/pictures/SMetaFileObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"

IMPLEMENT_DYNAMIC(ReplacePicResourceCmd, SelectionCmd)

namespace {
constexpr UINT IDS_MODIFY_RESOURCE = 1656;

// Installs through the setter when object and resource are of the kinds
// given; the command then keeps the picture's previous resource.
template <typename Object, typename Resource, typename Get, typename Set>
bool InstallAs(DrawObject* object, Kernel::CPtr<VorelGDI::DocResource>& held, Get get, Set set)
{
    auto* picture = dynamic_cast<Object*>(object);
    auto* resource = dynamic_cast<Resource*>(held.get());
    if (!picture || !resource)
        return false;
    // Read before the setter runs, since afterwards the getter would give the new resource.
    Kernel::CPtr<VorelGDI::DocResource> previous((picture->*get)());
    (picture->*set)(resource);
    held = previous;
    return true;
}
} // namespace

ReplacePicResourceCmd::ReplacePicResourceCmd(VorelGDI::DocResource* resource) : m_pResource(resource)
{
}

ReplacePicResourceCmd::~ReplacePicResourceCmd() = default;

CString ReplacePicResourceCmd::GetDescription(int) const
{
    return LoadResString(IDS_MODIFY_RESOURCE);
}

void ReplacePicResourceCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Swap(true);
}

void ReplacePicResourceCmd::Redo()
{
    Swap(true);
}

void ReplacePicResourceCmd::Undo()
{
    Swap(false);
}

// Undo before any successful install finds false equal to false and exchanges nothing, though both
// hints still go out as a pair. A failed Install leaves the flag as it was, so a later Redo tries
// again.
void ReplacePicResourceCmd::Swap(bool installed)
{
    if (!GetSelection())
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // A swap whose Do never happened (a failure before it) has nothing to
    // give back.
    if (m_bInstalled != installed && Install())
        m_bInstalled = installed;
    UpdateViews(SelectionHint::AfterChange);
}

bool ReplacePicResourceCmd::Install()
{
    DrawObject* object = GetSingleObject();
    if (auto* bitmap = dynamic_cast<BitmapObject*>(object))
        return InstallBitmap(*bitmap);
    // A failed attempt leaves the held resource untouched for the next one, and || stops at the
    // first success, so the exchange is made at most once.
    return InstallAs<MetaFileObject, VorelGDI::MetafileResource>(object, m_pResource,
                                                                 &MetaFileObject::GetMetafileResource,
                                                                 &MetaFileObject::SetMetafileResource) ||
           InstallAs<SMetaFileObject, VorelGDI::SMetaFileResource>(object, m_pResource,
                                                                   &SMetaFileObject::GetSMetafileResource,
                                                                   &SMetaFileObject::SetSMetafileResource) ||
           InstallAs<EPSObject, VorelGDI::EPSResource>(object, m_pResource, &EPSObject::GetEPSResource,
                                                       &EPSObject::SetEPSResource);
}

bool ReplacePicResourceCmd::InstallBitmap(BitmapObject& bitmap)
{
    auto* incoming = dynamic_cast<VorelGDI::BitmapResource*>(m_pResource.get());
    if (!incoming)
        return false;
    BackgroundWorkHold held(GetSelection()->GetDocument(), true, true, false);
    // The filter name is settled before the load below. A file named scan.old.png is looked up as
    // png; with no manager or no match the name stays empty.
    if (incoming->GetImportFilter().IsEmpty()) {
        const CString extension(QFileInfo(incoming->GetFileName().ToQString()).suffix());
        if (const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance())
            if (const VorelGDI::ImportFilter* filter = filters->ImportFilterFromExtension(extension))
                incoming->SetImportFilter(filter->GetName());
    }
    Kernel::CPtr<VorelGDI::BitmapResource> old(bitmap.GetBitmapResource());
    if (old && old->GetDelayLoad())
        old->LoadResource(nullptr);
    if (incoming->GetDelayLoad()) {
        const VorelGDI::tagImportInfo info{};
        incoming->LoadResource(&info);
    } else {
        incoming->SetSubSamplingIndex(0, false, false, false);
    }
    const CSize remembered = bitmap.GetSize();
    const V2DLtScale before = bitmap.GetScale();
    bitmap.SetBitmapResource(incoming);
    const CSize now = bitmap.GetSize();
    if (m_bHasOtherScale) {
        // Multiplying back by the inverse ratio would not always give the
        // very Scale it had.
        bitmap.SetScale(m_OtherScale);
        bitmap.InvalidateBounds(DrawObject::InvalidateDelay);
    } else if (now != remembered && now.cx > 0 && now.cy > 0) {
        // With 200 by 100 before and 400 by 400 after, the factors are 0.5 and 0.25; the casts to
        // double keep 200 / 400 from becoming 0, and the test above rules out dividing by zero.
        bitmap.ApplyScale(V2DLtScale(double(remembered.cx) / now.cx, double(remembered.cy) / now.cy));
    }
    // On Do this is the original Scale, on Undo the fitted one, so the two alternate without being
    // recomputed.
    m_OtherScale = before;
    m_bHasOtherScale = true;
    if (old && old->IsSubSampleLevelLocked())
        old->DecrementSubSampleLevelLock();
    // Replaced last, because incoming is a bare pointer borrowed from m_pResource.
    m_pResource = old;
    return true;
}

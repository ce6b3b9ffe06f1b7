/*
 * Gives drop handlers their shared highlight switching and picture import. Both lean on the
 * document set beforehand: without it the highlight flag still changes but no view is updated, and
 * an import returns null.
 */
#include "app/view/MediaBarDropTarget.h"

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "gallery/albums/CAlbumImage.h"
#include "platform/gdi/DocResource.h"

namespace {

constexpr LONG kHintObjectChanged = 8;

} // namespace

void MediaBarDropTarget::ShowFeedback(DrawObject* object, int, int, bool on)
{
    // Called again for each drag move over the same object, so an unchanged state returns before
    // any view is updated.
    if (!object || object->IsDropHighlight() == on)
        return;
    object->SetDropHighlight(on);
    if (m_pDocument) {
        Selection changed(m_pDocument, object);
        m_pDocument->UpdateAllViews(nullptr, kHintObjectChanged, &changed);
    }
}

Kernel::CPtr<VorelGDI::DocResource> MediaBarDropTarget::ImportImage(const CAlbumImage& image) const
{
    IFilterManager* filters = ModelServices::GetFilterManager();
    if (!filters || !m_pDocument)
        return nullptr;
    return filters->ImportResource(image.GetPath(), m_pDocument->GetResourceManager(), image.IsEmbedded());
}

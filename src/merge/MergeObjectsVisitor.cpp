/*
 * Works in two phases: the walk only collects locations through OnObject, then ReplacePictures
 * exchanges the objects. The provider must stand on the wanted record in the second phase, since
 * nothing here moves it.
 */
#include "merge/MergeObjectsVisitor.h"

#include <memory>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/pictures/PictureObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/gdi/DocResource.h"
#include "web/export/commands/LocatedObjectReplacer.h"

MergeObjectsVisitor::MergeObjectsVisitor(DornelDoc* document, Story::CMailMergeProvider* provider)
    : GlyphObjectVisitor(1), m_pDocument(document), m_pProvider(provider)
{
}

MergeObjectsVisitor::~MergeObjectsVisitor() = default;

int MergeObjectsVisitor::OnObject(DrawObject* object, const ObjectLocation& location)
{
    if (object && object->IsMergeField())
        m_Locations.push_back(location);
    return 0;
}

void MergeObjectsVisitor::ReplacePictures()
{
    if (!m_pDocument)
        return;
    for (const ObjectLocation& location : m_Locations) {
        DrawObject* object = location.GetDrawObject();
        if (!object)
            continue;
        Kernel::CPtr<VorelGDI::DocResource> resource =
            object->ImportMergeFieldPicture(m_pDocument->GetResourceManager(), m_pProvider);
        if (!resource)
            continue;
        DrawObject* replacement = object->ReplaceResource(resource.get());
        if (!replacement)
            continue;
        // Without the flag a later walk does not collect the object again.
        replacement->SetIsMergeField(false);
        if (location.GetPageObject()) {
            auto* layer = dynamic_cast<Layer*>(object->GetLayer());
            if (!layer) {
                // Until a layer or glyph takes the replacement, this loop owns it and must delete
                // it when giving up.
                delete replacement;
                continue;
            }
            // The old object goes last, because its layer is needed to place the new one.
            layer->AddObject(replacement, false);
            replacement->RelinkChildren();
            LocatedObjectReplacer::Delete(nullptr, m_pDocument, location);
        } else if (GlyphObject* glyph = location.GetGlyph()) {
            // The glyph hands back its former object, which is deleted here.
            std::unique_ptr<DrawObject> old(glyph->SetDrawObject(replacement));
        } else {
            delete replacement;
            continue;
        }
        if (auto* picture = dynamic_cast<PictureObject*>(replacement))
            picture->FitToFrame();
        replacement->InvalidateBounds(250);
    }
    // The locations refer to objects that may now be gone.
    m_Locations.clear();
}

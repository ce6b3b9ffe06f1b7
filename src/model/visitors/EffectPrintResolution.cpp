/*
 * Raises 3-D objects below the print resolution as a walk reaches them; the destructor then walks
 * the document again to set the screen resolution. The visitor must therefore live until printing
 * is done, and the document must outlive the visitor.
 */
#include "model/visitors/EffectPrintResolution.h"

#include "model/ModelServices.h"
#include "model/shapes/ThreeDObject.h"
#include "platform/common/VCAttributesMgr.h"

namespace {

// A missing attribute manager or a stored value below 1 gives the fallback, so a stored 0 yields
// 300 for print and 96 for screen.
int ReadResolution(const char16_t* key, int fallback)
{
    int value = fallback;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(key), value);
    return value >= 1 ? value : fallback;
}

} // namespace

EffectPrintResolution::EffectPrintResolution(IDornelDoc* document, int printResolution)
    : m_pDocument(document),
      m_nPrintResolution(printResolution > 0 ? printResolution : ReadResolution(u"Effect Print DPI", 300)),
      m_nScreenResolution(ReadResolution(u"Effect Screen DPI", 96))
{
}

EffectPrintResolution::~EffectPrintResolution()
{
    if (!m_pDocument)
        return;
    // Turns VisitThreeDObject from raising to restoring, so it must be set before the walk.
    m_bEnding = true;
    VisitDocument(m_pDocument);
}

int EffectPrintResolution::VisitThreeDObject(ThreeDObject* object)
{
    if (m_bEnding) {
        object->Set3dPendingResolution(0);
        if (object->Get3dResolution() != m_nScreenResolution) {
            object->Set3dResolution(m_nScreenResolution);
            object->InvalidatePreview(DrawObject::InvalidateDelay);
        }
    } else if (object->Get3dResolution() < m_nPrintResolution) {
        // At a print resolution of 300 an object at 96 gets here, while one at 600 stays as it is.
        object->InvalidatePreview(0);
        object->Set3dPendingResolution(m_nPrintResolution);
        object->UpdatePreview(m_nPrintResolution, false);
    }
    // As for any container: the drawable entry, and the content is not entered.
    VisitDrawObject(object);
    return 1;
}

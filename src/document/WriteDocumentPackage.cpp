/*
 * Runs the fill callback against a short-lived fork store, writes the used forks and then the
 * marshalled data into the archive, and carries one success flag through to the closing call.
 */
#include "document/WriteDocumentPackage.h"

#include <exception>

#include "document/DornelBinaryMarshall.h"
#include "document/SideStoreScope.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCloakroom.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/mfc/CException.h"

bool WriteDocumentPackage(VCCompressionArchive& archive, DornelDoc* document,
                          const std::function<bool(VCPropertyForkStore& store)>& fill)
{
    DornelBinaryMarshall marshall;
    marshall.SetCloakroomSaveMode(VCCloakroom::kSaveToOtherDocument);
    VCCloakroom* cloakroom = document ? document->GetCloakroom() : nullptr;
    // False while the cloakroom is already saving, as in a nested write.
    const bool saving = cloakroom && !cloakroom->IsSaving();
    marshall.Prepare(cloakroom, &archive, saving);
    bool good = true;
    {
        VCClassPropertySession session(document, false, false);
        VCPropertyForkStore store(&session);
        store.SetMarshall(&marshall);
        store.SetCloakroom(marshall.GetCloakroom());
        SideStoreScope sideStore(document, &marshall.GetSideStore());
        try {
            // Zero forks written counts as failure, so an empty package is not kept.
            good = fill(store) && XMLSaveAllUsedForksToArchive(store, archive) >= 1;
        } catch (CException&) {
            good = false;
        } catch (std::exception&) {
            good = false;
        }
        if (good)
            good = marshall.Flush() >= 0;
    }
    // Store and session are gone by now. CloseArchive stands before good in the return, so the
    // archive is closed after a failure too.
    marshall.Finish(good, false, CString());
    return archive.CloseArchive(!good) && good;
}

/*
 * Writes a definition with its set's name, reads the pair back in the same order and gives the
 * result an owner. Read only loads; Adopt must follow, since it relinks the children and hands the
 * definition to the store or to the caller's pointer.
 */
#include "model/themegraphics/ThemeGraphicDefinitionForms.h"

#include "model/IDornelDoc.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicSet.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"

namespace ThemeGraphicDefinitionForms {

void Write(CArchive& ar, ThemeGraphic* definition)
{
    ar.WriteObject(definition);
    ThemeGraphicSet* set = definition ? definition->GetSet() : nullptr;
    // The name is written even for a null definition or one without a set, as an empty string,
    // because Read takes a string every time.
    ar << (set ? set->GetName() : CString());
}

ThemeGraphic* Read(CArchive& ar, CString& setName)
{
    auto* document = dynamic_cast<IDornelDoc*>(ar.m_pDocument);
    const bool stored = document && document->GetThemeGraphicMgr();
    // Objects of one archive share their definition; outside a document
    // each object owns the one it reads.
    auto* read = static_cast<ThemeGraphic*>(stored ? ar.ReadObject(RUNTIME_CLASS(ThemeGraphic))
                                                   : ar.ReadNewObject(RUNTIME_CLASS(ThemeGraphic)));
    try {
        ar >> setName;
    } catch (...) {
        // Not handed over yet: a definition only this read holds goes with it.
        if (stored)
            document->GetThemeGraphicMgr()->DiscardUnregistered(read);
        else
            delete read;
        throw;
    }
    VCTranslate::Translate(setName, kThemeGraphicTranslation);
    return read;
}

ThemeGraphic* Adopt(ThemeGraphic* read, const CString& setName, IDornelDoc* document,
                    std::unique_ptr<ThemeGraphic>& own)
{
    // What the user owned before is deleted even when nothing was read.
    own.reset();
    if (!read)
        return nullptr;
    read->RelinkChildren();
    if (ThemeGraphicMgr* store = document ? document->GetThemeGraphicMgr() : nullptr) {
        // Registering may replace the pointer with a stored definition of the same id, so callers
        // must go on with the returned one.
        store->RegisterRenaming(&read, setName);
        return read;
    }
    own.reset(read);
    return read;
}

} // namespace ThemeGraphicDefinitionForms

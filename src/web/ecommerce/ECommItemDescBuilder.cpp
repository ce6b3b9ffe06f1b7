/*
 * Brings the picture and the two descriptions of one item in line with a record. Each part is
 * handled by itself, so a picture that fails to import does not stop the descriptions. Changes go
 * through the layout's transaction when it has one, and new objects are tagged with their type and
 * item index.
 */
#include "web/ecommerce/ECommItemDescBuilder.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebExportInfoDocCmd.h"
#include "model/DrawObject.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/pictures/PictureObject.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/mfc/CString.h"
#include "web/ecommerce/ECommFormLayoutMgr.h"
#include "web/ecommerce/ECommFormUpdate.h"
#include "web/ecommerce/ECommItemDescInfo.h"
#include "web/ecommerce/ECommVisitorItem.h"

namespace {

void ApplyDescription(ECommFormLayoutMgr& layout, Frame* frame, bool on, const CString& text, int type,
                      int itemIndex)
{
    if (!on) {
        if (frame)
            WebFormLayoutMgrBase::DeleteObject(layout.GetTransaction(), layout.GetDocument(), frame);
        return;
    }
    // A frame already there keeps its text, even when the record's text differs: the text is used
    // only to make a new frame.
    if (frame)
        return;
    if (Frame* made = layout.CreateTextFrame(text, true))
        layout.MarkObject(made, type, itemIndex, 0, 0, false);
}

void ApplyPicture(ECommFormLayoutMgr& layout, ECommVisitorItem& item, int itemIndex,
                  const ECommItemDescInfo& record, CString* failedFile)
{
    DrawObject* old = item.m_Picture.GetDrawObject();
    // Without an image in the record, whatever stands in the picture's place is deleted.
    if (!record.m_bHasImage) {
        if (item.m_Picture.IsValid())
            ECommFormUpdate::PutInPlace(layout, item.m_Picture, nullptr);
        return;
    }
    const auto* oldPicture = dynamic_cast<const PictureObject*>(old);
    // The same embedded resource means the picture itself stays and only its export settings are
    // exchanged. This avoids importing the file again, which may no longer exist.
    if (oldPicture && record.IsExistingEmbeddedPicture() && oldPicture->GetResource() == record.m_pResource) {
        // With a transaction this copy is handed to the command; without one its content is
        // assigned and the copy deleted.
        auto* replacement = new WebExportInfo(record.GetExportInfo());
        if (CmdTransaction* transaction = layout.GetTransaction()) {
            transaction->DoDocumentCmd(
                Kernel::CPtr<DocumentCmd>(new WebExportInfoDocCmd(*old->GetWebExportInfo(true), replacement)));
        } else {
            *old->GetWebExportInfo(true) = *replacement;
            delete replacement;
        }
        return;
    }
    DrawObject* picture = WebFormLayoutMgrBase::CreatePictureObject(layout.GetDocument(), record.m_strImageFile,
                                                                    record.m_bEmbed, nullptr);
    if (!picture) {
        // The caller may pass null when it does not need the name of the failed file.
        if (failedFile)
            *failedFile = record.m_strImageFile;
        return;
    }
    if (old) {
        // The new picture takes the old one's top left corner but keeps its own size. With the old
        // one at (100, 50) and a new one of 200 by 150, the rectangle is (100, 50, 300, 200).
        const VCRect was = old->GetBBox(true);
        const VCRect size = picture->GetBBox(true);
        picture->FitToRect(CRect(was.left, was.top, was.left + (size.right - size.left),
                                 was.top + (size.bottom - size.top)),
                           false);
    }
    *picture->GetWebExportInfo(true) = record.GetExportInfo();
    // The picture is new: its tag needs no command.
    WebFormObjectInfo* tag = picture->GetWebFormObjectInfo(true);
    tag->SetECommType(WebFormObjectInfo::ECommItemImage);
    tag->SetItemIndex(itemIndex);
    // Settings and tag are complete by now, so this single step replaces the old picture or adds
    // the new one with everything on it.
    ECommFormUpdate::PutInPlace(layout, item.m_Picture, picture);
}

} // namespace

void ECommItemDescBuilder::ApplyToForm(ECommFormLayoutMgr& layout, ECommVisitorItem& item, int itemIndex,
                                       const ECommItemDescInfo& record, CString* failedFile)
{
    ApplyPicture(layout, item, itemIndex, record, failedFile);
    ApplyDescription(layout, item.m_pShortDesc, record.m_bHasShort, record.m_strShortText,
                     WebFormObjectInfo::ECommItemShortDesc, itemIndex);
    ApplyDescription(layout, item.m_pLongDesc, record.m_bHasLong, record.m_strLongText,
                     WebFormObjectInfo::ECommItemLongDesc, itemIndex);
}

// The drawable's web-export, anchor and web-form settings.

#include "model/DrawObject.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "model/Hyperlink.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/shapes/QuickShape.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebExportInfo.h"

namespace {

// Key under which a drawable's form label text sits among its annotations. CopyWebFormSettingsFrom
// reads and writes with this one key, so source and target always match.
constexpr int kFormLabelAnnotation = 9791;

// Export type of a group written as one graphic; form role of a stand-alone
// shop button; link kind of a shop action.
constexpr int kGroupAsGraphic = WebExportInfo::TreeSingleGraphic;
constexpr int kFormStandaloneButton = WebFormObjectInfo::ECommStandaloneButton;
constexpr int kLinkECommerce = Hyperlink::ECommerce;

// Puts the new record in the holder; the old one is deleted, or handed
// back when the caller keeps it. The same record gives null.
template <typename Holder>
auto Replace(Holder& holder, decltype(holder.get()) record, bool deleteOld) -> decltype(holder.get())
{
    // Without this test, a record set twice would be released into old, put back in the holder and
    // then deleted, leaving the holder dangling. The null result holds even when deleteOld is
    // false, as the holder still owns the record.
    if (record == holder.get())
        return nullptr;
    // From here old owns the former record, so it is deleted on return unless the last line
    // releases it to the caller. A null record just empties the holder.
    std::unique_ptr<std::remove_pointer_t<decltype(record)>> old(holder.release());
    holder.reset(record);
    return deleteOld ? nullptr : old.release();
}

} // namespace

// ---------------------------------------------------------------- web export

WebExportInfo* DrawObject::GetWebExportInfo(bool create)
{
    if (!m_pWebExportInfo && create)
        m_pWebExportInfo.reset(new WebExportInfo);
    return m_pWebExportInfo.get();
}

// Takes ownership of info. With deleteOld false the caller owns the returned record and must
// delete it.
WebExportInfo* DrawObject::SetWebExportInfo(WebExportInfo* info, bool deleteOld)
{
    return Replace(m_pWebExportInfo, info, deleteOld);
}

const CString& DrawObject::GetAnchorName() const
{
    return m_strAnchorName;
}

void DrawObject::SetAnchorName(const CString& name)
{
    m_strAnchorName = name;
}

void DrawObject::ClearAnchorName()
{
    m_strAnchorName.Empty();
}

// Never creates a record, so null means that none has been set; the overload with create can add
// one.
AnchorInfo* DrawObject::GetAnchorInfo() const
{
    return m_pAnchorInfo.get();
}

AnchorInfo* DrawObject::GetAnchorInfo(bool create)
{
    if (!m_pAnchorInfo && create)
        m_pAnchorInfo = std::make_unique<AnchorInfo>();
    return m_pAnchorInfo.get();
}

AnchorInfo* DrawObject::SetAnchorInfo(AnchorInfo* info, bool deleteOld)
{
    return Replace(m_pAnchorInfo, info, deleteOld);
}

// Deletes nothing: the former record, or null, passes to the caller. Passing null detaches the
// current record.
WebFormObjectInfo* DrawObject::ExchangeWebFormObjectInfo(WebFormObjectInfo* info)
{
    WebFormObjectInfo* former = m_pWebFormObjectInfo.release();
    m_pWebFormObjectInfo.reset(info);
    return former;
}

WebFormObjectInfo* DrawObject::GetWebFormObjectInfo(bool create)
{
    if (!m_pWebFormObjectInfo && create)
        m_pWebFormObjectInfo = std::make_unique<WebFormObjectInfo>();
    return m_pWebFormObjectInfo.get();
}

bool DrawObject::IsFormImageSubmit() const
{
    const Hyperlink* link = GetHyperlink();
    return m_pWebFormObjectInfo && m_pWebFormObjectInfo->GetECommType() == kFormStandaloneButton && link &&
           link->GetType() == kLinkECommerce;
}

void DrawObject::CopyWebFormSettingsFrom(const DrawObject* other, bool copyLabel, bool copyButton)
{
    // Comes before the test of other, so even a call with null leaves this drawable with a record.
    WebFormObjectInfo* info = GetWebFormObjectInfo(true);
    if (!other || other == this)
        return;
    // Read from the member directly, so a source without a record is not given one; its settings
    // then count as false.
    const WebFormObjectInfo* otherInfo = other->m_pWebFormObjectInfo.get();
    if (copyLabel) {
        info->SetLabelNextWebFormItem(otherInfo && otherInfo->GetLabelNextWebFormItem());
        const CString* otherCode = other->m_pAnnotations->FindAnnotation(kFormLabelAnnotation);
        CString* code = m_pAnnotations->FindAnnotation(kFormLabelAnnotation);
        if (!code) {
            m_pAnnotations->AddAnnotation(kFormLabelAnnotation);
            code = m_pAnnotations->FindAnnotation(kFormLabelAnnotation);
        }
        // A source without the annotation empties the target's text, so no earlier label text
        // outlives the copy.
        if (code)
            *code = otherCode ? *otherCode : CString();
    }
    if (copyButton)
        info->SetImageButton(otherInfo && otherInfo->GetImageButton());
}

void DrawObject::GetAnnotationOwnerDescription(CString& text) const
{
    text = GetDescription();
    // A description "Box" with ID "b7" gives "Box b7"; without an ID no trailing space is added.
    if (!m_strObjectID.IsEmpty()) {
        text += u' ';
        text += m_strObjectID;
    }
}

bool DrawObject::GetAnnotationOwnerId(CString& id) const
{
    id = m_strObjectID;
    return !id.IsEmpty();
}

// The parent is the enclosing web form object. The result is false, with id empty, both when there
// is no form and when the form has no ID.
bool DrawObject::GetAnnotationParentId(CString& id) const
{
    const DrawObject* form = GetWebFormObject();
    if (!form) {
        id.Empty();
        return false;
    }
    return form->GetAnnotationOwnerId(id);
}

namespace {
// The pie of the catalogue cannot stand as a form label or an image button.
bool IsPieQuickShape(const DrawObject* object)
{
    // The cast gives null for another class or a null object, so only a real pie yields true.
    const QuickShape* shape = dynamic_cast<const QuickShape*>(object);
    return shape && shape->GetShapeType() == QuickShape::PieShapeType;
}
} // namespace

bool DrawObject::CanBeFormLabel()
{
    bool kind = (IsKindOfNamed("QuickShape") && !IsPieQuickShape(this)) || IsKindOfNamed("PictureObject") ||
                IsKindOfNamed("Frame") || IsKindOfNamed("ArtTextObject");
    // A group without an export record is refused, and asking does not create one.
    if (!kind && IsKindOfNamed("GroupObject"))
        kind = m_pWebExportInfo && m_pWebExportInfo->GetTreeOutputType() == kGroupAsGraphic;
    if (!kind)
        return false;
    // A missing link and one of type NoLink are treated alike; any other link rules the label out,
    // even inside a form.
    if (const Hyperlink* link = GetHyperlink(); link && link->GetType() != Hyperlink::NoLink)
        return false;
    if (GetWebFormObject())
        return true;
    // Outside a web form, the label is still allowed when its merge area is of this kind.
    return IsKindOfNamed(GetMergeArea(), "ECommMergeForm");
}

// Judges by kind and state alone: unlike CanBeFormLabel, it looks at neither the link nor the
// surrounding form.
bool DrawObject::CanBeImageButton()
{
    // A frame's CapabilityO is its HTML-frame flag.
    if (IsKindOfNamed("QuickShape"))
        return !IsPieQuickShape(this);
    if (IsKindOfNamed("RolloverObject") ||
        IsKindOfNamed("PopupRolloverObject") || IsKindOfNamed("PopupRolloverDrawObject") ||
        IsKindOfNamed("WarpObject") || IsKindOfNamed("ThreeDObject") || IsKindOfNamed("AnimatedGIFObject") ||
        IsKindOfNamed("PictureObject") || IsKindOfNamed("ArtTextObject"))
        return true;
    // CanBeFormLabel has no such condition, so a frame with CapabilityO set can pass there and
    // still be refused here.
    if (IsKindOfNamed("Frame"))
        return !CapabilityO();
    if (IsKindOfNamed("GroupObject"))
        return m_pWebExportInfo && m_pWebExportInfo->GetTreeOutputType() == kGroupAsGraphic;
    return false;
}

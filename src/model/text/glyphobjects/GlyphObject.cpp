#include "model/text/glyphobjects/GlyphObject.h"

#include <cmath>
#include <memory>

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/Selection.h"
#include "model/text/BaseLayout.h"
#include "model/text/IObjectMoveQueue.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/TextObject.h"
#include "platform/common/VCClassPropertySession.h"
#include "platform/common/VCFF.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_SERIAL(GlyphObject, Story::CGlyphPlaceHolder, 0)

namespace {

constexpr int kSchema = 2;
constexpr int kDefaultIndent = 22500;
constexpr RECT kDefaultMargins{4500, 4500, 4500, 4500};

std::vector<Kernel::CPtr<BaseLayout>> LayoutsOf(const Story::CStory* story)
{
    StoryLayoutList* list = story ? StoryLayoutList::Of(story->GetRoot()) : nullptr;
    return list ? list->GetLayouts(story) : std::vector<Kernel::CPtr<BaseLayout>>();
}

IDornelDoc* DocumentOf(CArchive& ar)
{
    return dynamic_cast<IDornelDoc*>(ar.m_pDocument);
}

IDornelDoc* DocumentOf(IClassProperty* node)
{
    VCClassPropertySession* session = node->GetSession();
    return dynamic_cast<IDornelDoc*>(session ? session->GetDocument() : nullptr);
}

// Each settings field once, for the archive form: the record as it stands.
void SerializeSettings(CArchive& ar, GlyphObjectSettings& s)
{
    auto flag = [&](bool& v) {
        if (ar.IsStoring()) {
            ar << BYTE(v ? 1 : 0);
        } else {
            BYTE b = 0;
            ar >> b;
            if (b > 1)
                throw CArchiveException(CArchiveException::badIndex);
            v = b != 0;
        }
    };
    auto number = [&](int32_t& v) {
        if (ar.IsStoring()) {
            ar << LONG(v);
        } else {
            LONG l = 0;
            ar >> l;
            v = l;
        }
    };
    auto real = [&](double& v) {
        if (ar.IsStoring()) {
            ar << v;
            return;
        }
        ar >> v;
        if (!std::isfinite(v))
            throw CArchiveException(CArchiveException::badIndex);
    };
    // Enumerations outside their tables are refused rather than kept.
    auto choice = [&]<typename E>(E& v, int last) {
        int32_t n = int32_t(v);
        number(n);
        if (n < 0 || n > last)
            throw CArchiveException(CArchiveException::badIndex);
        v = E(n);
    };
    flag(s.isFloating);
    choice(s.inlineAlign, 3);
    flag(s.isInlineScale);
    real(s.inlineScale);
    real(s.inlineRelOffset);
    choice(s.hAlign, 4);
    choice(s.hTextArea, 5);
    flag(s.isHKeepWithin);
    flag(s.isHOffsetRel);
    number(s.hAbsOffset);
    real(s.hRelOffset);
    flag(s.isMirrorFacingPages);
    choice(s.vAlign, 4);
    choice(s.vTextArea, 5);
    flag(s.isVKeepWithin);
    flag(s.isVOffsetRel);
    number(s.vAbsOffset);
    real(s.vRelOffset);
    choice(s.Collision, 5);
}

} // namespace

GlyphObject::GlyphObject() = default;

GlyphObject::GlyphObject(DrawObject* object, IDornelDoc* document) : m_pDocument(document)
{
    SetDrawObject(object);
}

GlyphObject::GlyphObject(DrawObject* object, Anchoring anchoring)
    : m_pDocument(object ? object->GetDocument() : nullptr)
{
    m_settings.isFloating = anchoring == Anchoring::Floating;
    SetDrawObject(object);
}

GlyphObject::GlyphObject(const GlyphObject& other)
    : Story::CGlyphPlaceHolder(other), IInlineObjectOwner(), m_pDocument(other.m_pDocument),
      m_settings(other.m_settings)
{
    if (!other.m_pObject)
        return;
    Selection source(other.m_pDocument, other.m_pObject);
    Selection copies(other.m_pDocument);
    source.CopyPropertiesInto(copies);
    if (copies.IsEmpty())
        AfxThrowInvalidArgException();
    SetDrawObject(copies.GetAt(0));
    // Anything else the pass gave back belongs to nobody.
    for (int i = 1; i < copies.GetCount(); ++i)
        delete copies.GetAt(i);
}

GlyphObject::~GlyphObject()
{
    DeleteDrawObject();
}

GlyphObject* GlyphObject::FromTextSelection(const Story::CSelection* selection, bool caretToo)
{
    if (!selection || !selection->HasPosition() || selection->GetRangeCount() != 1)
        return nullptr;
    const Story::CLogRange range = selection->GetRange(0);
    const Story::CLogPos& from = range.GetFrom();
    const Story::CLogPos& to = range.GetTo();
    if (selection->IsEmpty()) {
        if (!caretToo)
            return nullptr;
    } else if (from.GetIPara() != to.GetIPara() || to.GetIGlyph() != from.GetIGlyph() + 1) {
        return nullptr;
    }
    Story::CParagraph* paragraph = from.GetParagraph();
    if (!paragraph || from.GetIGlyph() >= paragraph->size())
        return nullptr;
    const Story::CGlyph* glyph = (*paragraph)[from.GetIGlyph()].GetGlyph();
    return dynamic_cast<GlyphObject*>(const_cast<Story::CGlyph*>(glyph));
}

DrawObject* GlyphObject::SetDrawObject(DrawObject* object)
{
    if (m_pObject) {
        if (m_pObject->GetInlineAnchor() == this)
            m_pObject->SetInlineAnchor(nullptr);
        SetOwner(m_pObject, nullptr);
    }
    m_pObject = object;
    if (m_pObject) {
        m_pObject->SetInlineAnchor(this);
        SetOwner(m_pObject, this);
    }
    return m_pObject;
}

void GlyphObject::DeleteDrawObject()
{
    DrawObject* object = std::exchange(m_pObject, nullptr);
    if (!object)
        return;
    SetOwner(object, nullptr);
    if (IObjectMoveQueue* queue = GetMoveQueue())
        queue->DetachNow(object);
    // Cleared first, so that unlinking does not reach back into this glyph.
    object->SetInlineAnchor(nullptr);
    object->DisconnectAndDelete();
}

void GlyphObject::OnObjectDeleted(DrawObject* object)
{
    if (m_pObject == object)
        m_pObject = nullptr;
}

// ---------------------------------------------------------------- object tree

IObjectMoveQueue* GlyphObject::GetMoveQueue() const
{
    return m_pDocument ? m_pDocument->GetMoveQueue() : nullptr;
}

void GlyphObject::OnObjectTransformed(TextObject* textObject, const V2DLtGeneral& transform)
{
    if (IObjectMoveQueue* queue = GetMoveQueue())
        queue->Queue(m_pObject, textObject, transform);
}

void GlyphObject::QueueDetach()
{
    if (IObjectMoveQueue* queue = GetMoveQueue())
        queue->QueueRemove(m_pObject);
}

void GlyphObject::OnAttachmentChanged()
{
    QueueDetach();
}

TextObject* GlyphObject::GetHostTextObject() const
{
    return m_pObject ? dynamic_cast<TextObject*>(m_pObject->GetParent()) : nullptr;
}

// ---------------------------------------------------------------- text position

Story::CLogPos GlyphObject::GetLogPos() const
{
    Story::CStory* story = GetOwnerStory();
    if (!story)
        return {};
    for (int p = 0; p < story->GetParagraphCount(); ++p) {
        const Story::CParagraph& paragraph = *story->GetParagraph(p);
        for (int g = 0; g < paragraph.size(); ++g)
            if (paragraph[g].GetGlyph() == this)
                return Story::CLogPos(story, p, g);
    }
    return {};
}

Story::CLayPos GlyphObject::GetLayPos() const
{
    const Story::CLogPos pos = GetLogPos();
    if (!pos.HasPosition())
        return {};
    const auto layouts = LayoutsOf(pos.GetStory());
    if (layouts.empty())
        return {};
    return layouts.front()->MapToLayout(pos);
}

TextObject* GlyphObject::GetFrameObject() const
{
    const Story::CLayPos pos = GetLayPos();
    return pos.HasPosition() ? GetPositionTextObject(pos) : nullptr;
}

void GlyphObject::UncomposeText()
{
    const Story::CLogPos pos = GetLogPos();
    if (!pos.HasPosition())
        return;
    // The engine recomposes whole layouts; each that shows the story does.
    for (const auto& layout : LayoutsOf(pos.GetStory()))
        layout->Uncompose(true);
}

void GlyphObject::MarkForSpellCheck()
{
    // The engine keeps no spelling state per position yet: the next check
    // of the story goes over the glyph's paragraph with the rest.
}

void GlyphObject::ComposeInAllLayouts()
{
    const Story::CLogPos pos = GetLogPos();
    if (!pos.HasPosition())
        return;
    for (const auto& layout : LayoutsOf(pos.GetStory()))
        layout->Compose(true);
}

// ---------------------------------------------------------------- settings

void GlyphObject::CopyPlaceHolderSettings(const GlyphObject& glyph)
{
    m_settings = glyph.m_settings;
    if (!m_pObject || !glyph.m_pObject || m_pObject == glyph.m_pObject)
        return;
    const WrapOutline& wrap = glyph.m_pObject->GetWrapOutline();
    m_pObject->SetWrapOutlineRect(wrap.GetBorders(), wrap.GetWrapStyle(), wrap.GetWrapToSide());
}

void GlyphObject::SetInline(InlineAlign align)
{
    m_settings.isFloating = false;
    m_settings.inlineAlign = align;
}

void GlyphObject::SetLegacyAlign(int type)
{
    switch (type) {
    case 0:
    case 1:
    case 2:
        m_settings.isFloating = false;
        m_settings.inlineAlign = InlineAlign(type);
        return;
    case 3:
    case 6:
        m_settings.isFloating = true;
        m_settings.hAlign = AnchorAlign::InsideLeft;
        m_settings.vAlign = AnchorAlign::InsideLeft;
        return;
    case 4:
        m_settings.isFloating = true;
        m_settings.hAlign = AnchorAlign::InsideCenter;
        m_settings.vAlign = AnchorAlign::InsideLeft;
        return;
    case 5:
        m_settings.isFloating = true;
        m_settings.hAlign = AnchorAlign::InsideRight;
        m_settings.vAlign = AnchorAlign::InsideLeft;
        return;
    default:
        return;
    }
}

void GlyphObject::ApplyLegacyPlacement(int type, int indent, const CRect& margins)
{
    m_settings.isVOffsetRel = m_settings.isHOffsetRel = false;
    SetLegacyAlign(type);
    m_settings.hAbsOffset = type == 6 ? indent : 0;
    if (type == 3)
        m_settings.hAbsOffset += margins.left;
    else if (type == 5)
        m_settings.hAbsOffset -= margins.right;
    m_settings.vAbsOffset = margins.top;
    m_settings.Collision = (type == 3 || type == 4 || type == 6) ? CollisionRule::LeftToRight
                           : type == 5                           ? CollisionRule::RightToLeft
                                                                 : CollisionRule::Allow;
    if (!m_pObject)
        return;
    const LONG side = type == 3 ? 3 : type == 5 ? 2 : 1;
    m_pObject->SetWrapOutlineRect(margins, m_settings.isFloating ? 2 : 0, side);
}

int GlyphObject::LegacyAlignCode() const
{
    const GlyphObjectSettings& s = m_settings;
    if (s.isFloating) {
        if (s.hAlign == AnchorAlign::InsideRight)
            return 5;
        if (s.hAlign == AnchorAlign::InsideCenter)
            return 4;
        return (s.isHOffsetRel || s.hAbsOffset == 0) ? 3 : 6;
    }
    switch (s.inlineAlign) {
    case InlineAlign::Middle:
        return 1;
    case InlineAlign::Bottom:
    case InlineAlign::Descender:
        return 2;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- identity

bool GlyphObject::operator==(const Story::CGlyph& other) const
{
    if (other.GetRuntimeClass() != GetRuntimeClass())
        return false;
    const auto& glyph = static_cast<const GlyphObject&>(other);
    // Drawables have no equality of their own: an object equals itself.
    return m_pObject == glyph.m_pObject && m_settings == glyph.m_settings;
}

Kernel::CPtr<Story::CGlyph> GlyphObject::BaseClone() const
{
    return Kernel::CPtr<Story::CGlyph>(new GlyphObject(*this));
}

// ---------------------------------------------------------------- stored forms

void GlyphObject::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        VCFF::SerializeSchema(ar, 0, kSchema);
        Story::CGlyphPlaceHolder::Serialize(ar);
        ar.WriteObject(m_pObject);
        const int code = LegacyAlignCode();
        const RECT margins = m_pObject ? RECT(m_pObject->GetWrapOutline().GetBorders()) : kDefaultMargins;
        ar << LONG(code) << LONG(m_settings.isHOffsetRel ? kDefaultIndent : m_settings.hAbsOffset) << margins;
        // The legacy triple cannot hold every setting: the record follows.
        GlyphObjectSettings settings = m_settings;
        SerializeSettings(ar, settings);
        return;
    }
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Story::CGlyphPlaceHolder::Serialize(ar);
    // Nothing is attached until the whole record has been read.
    std::unique_ptr<DrawObject> object(static_cast<DrawObject*>(ar.ReadNewObject(RUNTIME_CLASS(DrawObject))));
    LONG code = 0, indent = 0;
    CRect margins(0, 0, 0, 0);
    GlyphObjectSettings stored;
    if (schema >= 1) {
        RECT r{};
        ar >> code >> indent >> r;
        margins = r;
        if (schema >= 2)
            SerializeSettings(ar, stored);
    } else {
        LONG percentage = 0;
        ar >> percentage;
        code = percentage <= 32 ? 0 : percentage <= 65 ? 1 : 2;
    }
    m_pDocument = DocumentOf(ar);
    DeleteDrawObject();
    SetDrawObject(object.release());
    m_settings.SetDefaults();
    if (schema >= 2) {
        // The object's wrap came with the object.
        m_settings = stored;
        return;
    }
    ApplyLegacyPlacement(code, indent, margins);
}

bool GlyphObject::GetProperties(IClassProperty* node)
{
    if (!Story::CGlyphPlaceHolder::GetProperties(node))
        return false;
    const bool all = node->WritesAllValues();
    const GlyphObjectSettings& s = m_settings;
    if (m_pObject) {
        const V2DLtGeneral local = m_pObject->GetLocalTransform();
        const bool placed = !local.IsIdentity() && local.IsInvertible();
        if (placed)
            m_pObject->ApplyTransform(local.GetInverse(), 0);
        WriteObjectProperty(node, u"object", m_pObject);
        if (placed)
            m_pObject->ApplyTransform(local, 0);
        // A transform that could not be taken off stays in the object.
        if (placed || (all && local.IsIdentity()))
            node->SetValue(u"transform", local.ToVariant());
    }
    node->SetValue(u"isFloating", CVariant(s.isFloating));
    if (s.isFloating) {
        CP_PutEnum(node, u"hAlign", s.hAlign, AnchorAlign::InsideLeft);
        CP_PutEnum(node, u"hTextArea", s.hTextArea, AnchorArea::Column);
        WriteBoolProperty(node, u"isHKeepWithin", s.isHKeepWithin, true);
        WriteBoolProperty(node, u"isHOffsetRel", s.isHOffsetRel && s.hRelOffset != 0, false);
        if (s.isHOffsetRel)
            WriteDoublePropertyDefault(node, u"hRelOffset", s.hRelOffset, 0);
        else
            WriteIntPropertyDefault(node, u"hAbsOffset", s.hAbsOffset, 0);
        WriteBoolProperty(node, u"isMirrorFacingPages", s.isMirrorFacingPages, false);
        CP_PutEnum(node, u"vAlign", s.vAlign, AnchorAlign::InsideLeft);
        CP_PutEnum(node, u"vTextArea", s.vTextArea, AnchorArea::Glyph);
        WriteBoolProperty(node, u"isVKeepWithin", s.isVKeepWithin, true);
        WriteBoolProperty(node, u"isVOffsetRel", s.isVOffsetRel && s.vRelOffset != 0, false);
        if (s.isVOffsetRel)
            WriteDoublePropertyDefault(node, u"vRelOffset", s.vRelOffset, 0);
        else
            WriteIntPropertyDefault(node, u"vAbsOffset", s.vAbsOffset, 0);
        CP_PutEnum(node, u"Collision", s.Collision, CollisionRule::Allow);
    } else {
        CP_PutEnum(node, u"inlineAlign", s.inlineAlign, InlineAlign::Top);
        WriteBoolProperty(node, u"isInlineScale", s.isInlineScale, false);
        if (s.isInlineScale)
            WriteDoublePropertyDefault(node, u"inlineScale", s.inlineScale, 100);
        WriteDoublePropertyDefault(node, u"inlineRelOffset", s.inlineRelOffset, 0);
    }
    CP_PutEnum(node, u"align", GlyphPlaceHolderAlign(LegacyAlignCode()), GlyphPlaceHolderAlign::InlineBottom);
    if (!s.isHOffsetRel)
        WriteIntPropertyDefault(node, u"indent", s.hAbsOffset, kDefaultIndent);
    const RECT margins = m_pObject ? RECT(m_pObject->GetWrapOutline().GetBorders()) : kDefaultMargins;
    WriteRectProperty(node, u"margins", margins, kDefaultMargins);
    return true;
}

bool GlyphObject::SetProperties(IClassProperty* node)
{
    if (!Story::CGlyphPlaceHolder::SetProperties(node))
        return false;
    m_pDocument = DocumentOf(node);
    DrawObject* object = nullptr;
    ReadObjectProperty(node, u"object", object);
    if (object) {
        DeleteDrawObject();
        SetDrawObject(object);
    }
    CVariant value;
    V2DLtGeneral transform;
    if (m_pObject && node->GetValue(u"transform", value) && transform.FromVariant(value))
        m_pObject->ApplyTransform(transform, 0);

    GlyphObjectSettings& s = m_settings;
    if (node->GetValue(u"isFloating", value)) {
        s.SetDefaults();
        ReadBoolProperty(node, u"isFloating", s.isFloating, true);
        CP_GetEnum(node, u"inlineAlign", s.inlineAlign, InlineAlign::Top);
        ReadBoolProperty(node, u"isInlineScale", s.isInlineScale, false);
        ReadDoublePropertyDefault(node, u"inlineScale", s.inlineScale, 100);
        ReadDoublePropertyDefault(node, u"inlineRelOffset", s.inlineRelOffset, 0);
        CP_GetEnum(node, u"hAlign", s.hAlign, AnchorAlign::InsideLeft);
        CP_GetEnum(node, u"hTextArea", s.hTextArea, AnchorArea::Column);
        ReadBoolProperty(node, u"isHKeepWithin", s.isHKeepWithin, true);
        ReadBoolProperty(node, u"isHOffsetRel", s.isHOffsetRel, false);
        ReadIntProperty(node, u"hAbsOffset", s.hAbsOffset, 0);
        ReadDoublePropertyDefault(node, u"hRelOffset", s.hRelOffset, 0);
        ReadBoolProperty(node, u"isMirrorFacingPages", s.isMirrorFacingPages, false);
        CP_GetEnum(node, u"vAlign", s.vAlign, AnchorAlign::InsideLeft);
        CP_GetEnum(node, u"vTextArea", s.vTextArea, AnchorArea::Glyph);
        ReadBoolProperty(node, u"isVKeepWithin", s.isVKeepWithin, true);
        ReadBoolProperty(node, u"isVOffsetRel", s.isVOffsetRel, false);
        ReadIntProperty(node, u"vAbsOffset", s.vAbsOffset, 0);
        ReadDoublePropertyDefault(node, u"vRelOffset", s.vRelOffset, 0);
        CP_GetEnum(node, u"Collision", s.Collision, CollisionRule::Allow);
        return true;
    }
    // Older streams: the legacy alignment code with its indent and margins.
    GlyphPlaceHolderAlign align = GlyphPlaceHolderAlign::InlineBottom;
    int indent = kDefaultIndent;
    RECT margins = kDefaultMargins;
    if (!node->GetValue(u"align", value) ||
        !CP_GetEnum(node, u"align", align, GlyphPlaceHolderAlign::InlineBottom))
        align = GlyphPlaceHolderAlign::InlineBottom;
    if (!ReadIntProperty(node, u"indent", indent, kDefaultIndent))
        indent = kDefaultIndent;
    if (!ReadRectProperty(node, u"margins", margins, kDefaultMargins))
        margins = kDefaultMargins;
    ApplyLegacyPlacement(int(align), indent, margins);
    return true;
}

/*
 * Keeps a web form's submission settings on top of an inner spread, draws its screen frame, limits
 * how far it can be scaled down and stores it. Two storage paths carry the same settings: the
 * binary archive in Serialize and the property tree in ExchangeProperties. Both read the submit
 * type before the action, because the type decides whether the action holds placeholder tokens
 * that must be decoded. Serialize also upgrades older archives as it loads them, rebuilding the
 * action, target and redirect link from their earlier shapes. The form owns its redirect link, and
 * the methods that replace it differ in what becomes of the former one.
 */
#include "web/forms/WebFormObject.h"

#include "model/kinds/KindCapabilities.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormValidationVisitor.h"

#include <md5.h>

#include <algorithm>

#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/PropertyFunctions.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/strings/VCCodePageEncoder.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/VCRect.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"

// The number here belongs to the class record in the archive and is separate from kSchema, which
// Serialize writes and checks itself.
IMPLEMENT_SERIAL(WebFormObject, InnerSpread, VERSIONABLE_SCHEMA | 10)
// The children keep their own sizes when the form is scaled.
TESSARY_KIND_CAPABILITIES(WebFormObject, .CanHaveLayerEffects = No, .CanHaveFill = No,
                          .CanHaveTransparency = No, .CanRotate = No, .CanHaveLineAndBorder = No,
                          .CanHaveBorder = No, .CanHaveLineStyle = No, .CapabilityN = No,
                          .ScalesChildren = No, .ExportPrefixId = WebFormObject::IdsExportPrefix);

TESSARY_VISIT_ACCEPT(WebFormObject)

namespace {

// Goes up by one whenever Serialize gains or changes a field, together with a new constant below
// naming the first schema that has it; the newest of those equals this number.
constexpr int kSchema = 7;
// From 2 a remote-script action is stored with placeholder tokens.
constexpr int kFirstPlaceholderActionSchema = 2;
// Up to 2 a form-service action was a single field list.
constexpr int kLastLegacyServiceSchema = 2;
constexpr int kFirstTargetObjectSchema = 3;
constexpr int kFirstResourcePairSchema = 4;
constexpr int kFirstRedirectLinkSchema = 5;
constexpr int kFirstCharsetSchema = 6;
constexpr int kFirstCaptchaGatewaySchema = 7;

constexpr int kAnnotationPlacements[] = {6830, 6831, 6832, 6833, 6834, 6835, 6836, 6837, 9806,
                                         6838, 6851, 9791, 5872, WebFormObject::kValidationStepsPlacement,
                                         WebFormObject::kValidationEndPlacement};

// A shrunk form never goes below the smallest scale, nor mirrors.
constexpr double kSmallestScale = 0.01;
constexpr int kFirstLayerInvalidateDelay = 250;
constexpr LONG kFrameInset = 250;
constexpr LONG kFramePenWidth = 500;
constexpr BYTE kFrameOpacity = 192;
constexpr UINT kAnsiCodePage = 1252;

const char16_t kDefaultServiceKey[] = u"tsfk26";

// The first layer of a spread (its bottom one).
Layer* FirstLayer(InnerSpread& spread)
{
    return spread.GetNextLayer(nullptr);
}

// The one test that both storage paths use, for writing and for reading. A type added here is
// encoded and decoded everywhere at once, but actions already stored plain for that type would
// then be decoded too.
bool HoldsPlaceholders(WebFormSubmitType type)
{
    return type == WebFormSubmitType::RemoteScript;
}

} // namespace

WebFormObject::WebFormObject()
{
    GetAnnotationPart().SetDefaultAnnotations(kAnnotationPlacements);
}

// Defined here rather than in the header, which only forward declares Hyperlink: the unique_ptr
// needs the complete type to delete the link.
WebFormObject::~WebFormObject() = default;

// Copies the settings member by member, so a new setting has to be added here as well as to
// Serialize and ExchangeProperties.
void WebFormObject::CopyFormSettings(const WebFormObject& other)
{
    if (&other == this)
        return;
    m_strName = other.m_strName;
    m_SubmitType = other.m_SubmitType;
    m_strAction = other.m_strAction;
    m_ScriptResource = other.m_ScriptResource;
    m_strEncoding = other.m_strEncoding;
    m_nCharset = other.m_nCharset;
    m_bPost = other.m_bPost;
    m_bUseCaptchaGateway = other.m_bUseCaptchaGateway;
    m_Target = other.m_Target;
    m_HiddenValues.Assign(other.m_HiddenValues);
    // The link is cloned because each form deletes its own; sharing the pointer would delete it
    // twice. A source without a link clears this form's link.
    m_pRedirectLink.reset(other.m_pRedirectLink ? other.m_pRedirectLink->Clone() : nullptr);
}

// Accepts any drawable: a source that is not a web form passes on its base state and leaves the
// form settings as they were.
void WebFormObject::CopyFrom(const DrawObject* other)
{
    InnerSpread::CopyFrom(other);
    if (const auto* form = dynamic_cast<const WebFormObject*>(other))
        CopyFormSettings(*form);
}

CString WebFormObject::GetHiddenValue(const CString& name) const
{
    return m_HiddenValues.GetValue(name);
}

void WebFormObject::SetScriptResource(Kernel::CPtr<VorelGDI::DocResource> resource)
{
    m_ScriptResource.SetResource(std::move(resource));
}

void WebFormObject::SetRedirectLink(Hyperlink* link, bool deleteOld)
{
    // Letting go first keeps reset from deleting the old link. The pointer is not handed back, so
    // a caller passing false must already hold it. With true, the new link must not be the one
    // already stored, since reset would delete it.
    if (!deleteOld)
        (void)m_pRedirectLink.release();
    m_pRedirectLink.reset(link);
}

Hyperlink* WebFormObject::SwapRedirectLink(Hyperlink* link)
{
    // The member is emptied before the new link goes in, so reset finds nothing to delete and the
    // former link survives for the caller.
    Hyperlink* former = m_pRedirectLink.release();
    m_pRedirectLink.reset(link);
    return former;
}

// Changing the submit type does not drop the link; it is kept and merely not reported here.
// GetIndexedHyperlink returns it whatever the type.
bool WebFormObject::HasRedirectLink() const
{
    return m_SubmitType == WebFormSubmitType::WebResources && m_pRedirectLink;
}

Hyperlink* WebFormObject::GetIndexedHyperlink(int index) const
{
    return index == 0 ? m_pRedirectLink.get() : nullptr;
}

bool WebFormObject::SetIndexedHyperlink(int index, Hyperlink* link, bool deleteFormer)
{
    if (index != 0)
        return false;
    SetRedirectLink(link, deleteFormer);
    return true;
}

bool WebFormObject::HasCaptcha() const
{
    // The class is looked up by its registered name, so this code does not depend on its header.
    // If no such class is registered the answer is simply false.
    const CRuntimeClass* captcha = CRuntimeClass::FromName("WebFormCaptchaObject");
    return captcha && FindFirstOfClass(captcha, false);
}

bool WebFormObject::HasSeveralConfirmationFields() const
{
    int count = 0;
    for (const Tree* node = FindFirstOfClass(RUNTIME_CLASS(WebFormEditObject), false); node;
         node = node->FindNextOfClass(RUNTIME_CLASS(WebFormEditObject), false, true)) {
        // The search for the next field can run on past the end of this form, so the first field
        // found outside it ends the count.
        if (!node->HasAncestor(this))
            break;
        if (static_cast<const WebFormEditObject*>(node)->GetConfTargetEmail() && ++count > 1)
            return true;
    }
    return false;
}

bool WebFormObject::HasValidation()
{
    WebFormValidationVisitor visitor;
    visitor.WalkSubtree(GetLastLayer());
    return visitor.GetCount() > 0;
}

bool WebFormObject::HasNoAction() const
{
    return m_strAction.IsEmpty() || m_strAction == CString(u"|");
}

CString WebFormObject::GetValidationFunctionName() const
{
    CString name;
    name = CString(FormatChecked(LoadResString(IdsValidationFunction).GetString(), {FormatArg(GetObjectID())}));
    return name;
}

// Falls back to the built-in key at each step that yields nothing: no application registry, no
// installation registry, or an empty value.
CString WebFormObject::GetServiceKey()
{
    if (VCAppRegistry* app = VCAppRegistry::Instance())
        if (VCRegistry* install = app->GetRegistry(2)) {
            const CString key = install->GetString(CString(u"Misc"), CString(u"FormServiceKey"), CString());
            if (!key.IsEmpty())
                return key;
        }
    return CString(kDefaultServiceKey);
}

// For "a,b,c" the result is "a,b,c|" followed by the digest of "a" plus the key, then ",b,c". Text
// without a comma comes back unchanged, with no separator added.
CString WebFormObject::ConvertLegacyServiceAction(const CString& action)
{
    const int comma = action.Find(u',');
    if (comma < 0)
        return action;
    const CString head = action.Left(comma) + GetServiceKey();
    // Starts at the comma itself, so the digest can be put straight in front of it.
    const CString rest = action.Mid(comma);
    // The service hashes the field as 8-bit text in the ANSI code page.
    VCCodePageEncoder encoder(kAnsiCodePage);
    const QByteArray bytes = encoder.Encode(head) + encoder.Finish();
    unsigned char digest[MD5_DIGEST_LENGTH];
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    MD5Final(digest, &context);
    CString hex;
    // Two digits for each byte keep the leading zero (10 gives "0a"), so the 16 bytes always make
    // 32 characters.
    for (unsigned char byte : digest)
        hex.AppendFormat(u"%02x", static_cast<int>(byte));
    return action + u'|' + hex + rest;
}

// ---------------------------------------------------------------- drawable

CString WebFormObject::GetDescription() const
{
    return LoadResString(IdsDescription);
}

void WebFormObject::GetAnnotationOwnerDescription(CString& text) const
{
    text.Format(u"%s %s", GetDescription(), GetObjectID());
}

const CRuntimeClass* WebFormObject::GetEditToolClass() const
{
    return ToolClasses::Find("WebObjectEditTool");
}

// Replaces size and transform outright: a rectangle from (100, 200) to (400, 300) gives a form of
// 300 by 100 moved to (100, 200), with any earlier scale or rotation gone.
void WebFormObject::FitToRect(const CRect& rect, bool)
{
    // Comes before the change, while the bounds are still the old ones.
    InvalidateBounds(InvalidateDelay);
    SetSize(CSize(rect.Width(), rect.Height()));
    SetTransform(V2DLtGeneral(1, 0, 0, 1, rect.left, rect.top));
}

void WebFormObject::ApplyTransform(const V2DLtGeneral& transform, int flags)
{
    if (Layer* layer = FirstLayer(*this))
        layer->InvalidateBounds(kFirstLayerInvalidateDelay);
    // A form is never mirrored: a flip becomes the smallest scale.
    V2DLtGeneral unmirrored = transform;
    // Only negative factors are replaced: -2 becomes 0.01, while positive ones pass as they are.
    // The shift and the off-diagonal terms are not touched.
    if (unmirrored.GetM11() < 0)
        unmirrored.SetM11(kSmallestScale);
    if (unmirrored.GetM22() < 0)
        unmirrored.SetM22(kSmallestScale);
    InnerSpread::ApplyTransform(unmirrored, flags);
}

void WebFormObject::Transform(const V2DLtGeneral& transform)
{
    // A form does not shrink below what its first layer holds.
    double sx = transform.GetM11();
    double sy = transform.GetM22();
    // These collect the furthest right and bottom edges of the children in the form's own
    // coordinates. They start at 0, so an empty layer sets no limit and content left of or above
    // the origin does not count.
    LONG right = 0;
    LONG bottom = 0;
    if (Layer* layer = FirstLayer(*this)) {
        for (Tree* node = layer->GetFirstChild(); node; node = node->GetNextSibling()) {
            auto* child = dynamic_cast<DrawObject*>(node);
            if (!child)
                continue;
            VCRect box = child->GetBBox(true);
            // The box is in the child's own coordinates until its local transform is applied;
            // normalizing afterwards puts right and bottom back on the larger side if the child is
            // flipped.
            child->GetLocalTransform().ApplyTo(box);
            box.NormalizeRect();
            right = std::max(right, box.right);
            bottom = std::max(bottom, box.bottom);
        }
    }
    VCRect own = GetBBox(true);
    VCRect scaled = own;
    V2DLtGeneral(sx, 0, 0, sy, 0, 0).ApplyTo(scaled);
    scaled.NormalizeRect();
    // With a form from 0 to 1000 and content reaching 800, a factor of 0.5 would end at 500, so it
    // is raised to 0.8. A factor of -1 gives a box ending at 0 and becomes 0.8 too. Content that
    // already overhangs, say to 1200, gives 1.2, so the form grows to hold it. The width test
    // avoids dividing by zero.
    if (sx < 1.0 && scaled.right < right && own.Width() > 0)
        sx = static_cast<double>(right) / own.Width();
    if (sy < 1.0 && scaled.bottom < bottom && own.Height() > 0)
        sy = static_cast<double>(bottom) / own.Height();
    V2DLtGeneral adjusted = transform;
    adjusted.SetM11(sx);
    adjusted.SetM22(sy);
    // The scale lives in the form's own; its children keep theirs.
    ApplyScale(V2DLtScale(sx, sy));
    InnerSpread::Transform(adjusted);
}

int WebFormObject::Render(VorelGDI::CRenderContextStack& context)
{
    // The order is the stacking: the frame lies under the controls, the marker over them.
    RenderFrame(context);
    const int answer = InnerSpread::Render(context);
    RenderFormMarker(context);
    return answer;
}

void WebFormObject::RenderFrame(VorelGDI::CRenderContextStack& context)
{
    // The frame is an editing aid, so other draw modes skip it, as does a form with a merge area.
    if (context.GetDrawMode() != VorelGDI::CRenderContext::DrawModeScreen || GetMergeArea())
        return;
    CRect frame = GetBBox(true);
    // The inset is half the pen width, so a stroke centred on the rectangle stays within the
    // form's box.
    frame.DeflateRect(kFrameInset, kFrameInset);
    const VorelGDI::CFillSolid grey(VorelGDI::MakeColourWord(128, 128, 128));
    const VorelGDI::CTransparencyFlat seeThrough(kFrameOpacity);
    const VorelGDI::CFillSolid black(VorelGDI::MakeColourWord(0, 0, 0));
    context.PushPen(black, VorelGDI::CTransparencyNone(), VorelGDI::CLineStyleSolid(kFramePenWidth));
    context.PushBrush(grey, seeThrough);
    context.Rectangle(frame);
    context.PopBrush();
    context.PopPen();
}

// ---------------------------------------------------------------- stored forms

void WebFormObject::Serialize(CArchive& ar)
{
    const bool storing = ar.IsStoring();
    // On loading this is the schema of the stored form, and the tests below compare against it.
    // The order of the calls that follow is the file format itself, so fields cannot be moved.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    InnerSpread::Serialize(ar);
    VCFF::Serialize(ar, m_strName);
    int type = static_cast<int>(m_SubmitType);
    VCFF::SerializeAsWord(ar, type);
    // A number outside the enum loads as None, which also switches off the type-dependent steps
    // further down.
    if (!storing)
        m_SubmitType = (type >= 0 && type <= 4) ? static_cast<WebFormSubmitType>(type) : WebFormSubmitType::None;

    if (storing) {
        // Encoding works on a copy, so saving leaves the action in memory readable.
        CString action = m_strAction;
        if (HoldsPlaceholders(m_SubmitType))
            EncodeHtmlPlaceholders(action);
        VCFF::Serialize(ar, action);
    } else {
        VCFF::Serialize(ar, m_strAction);
        if (HoldsPlaceholders(m_SubmitType) && schema >= kFirstPlaceholderActionSchema)
            DecodeHtmlPlaceholders(m_strAction);
    }

    if (storing || schema >= kFirstResourcePairSchema) {
        m_ScriptResource.Serialize(ar);
    } else {
        // Before schema 4 the archive held a bare resource reference without its output half,
        // which is therefore reset.
        Kernel::CPtr<VorelGDI::DocResource> resource;
        ReadResourceRef(ar, resource, RUNTIME_CLASS(FileResource));
        m_ScriptResource.SetResource(resource);
        m_ScriptResource.ResetOutput();
    }
    VCFF::Serialize(ar, m_strEncoding);
    VCFF::Serialize(ar, m_bPost);

    if (storing || schema >= kFirstTargetObjectSchema) {
        m_Target.Serialize(ar);
    } else {
        // Before schema 3 the target was a plain number and a name. A number out of range becomes
        // 0, and the name is kept.
        LONG targetType = 0;
        CString targetName;
        VCFF::Serialize(ar, targetType);
        VCFF::Serialize(ar, targetName);
        if (targetType < 0 || targetType > HyperlinkTarget::Default)
            targetType = 0;
        m_Target = HyperlinkTarget(static_cast<int>(targetType), targetName);
    }
    // Needs both the type and the action read above. The schema limit matters: an action that
    // already has its two alternatives would get another one appended.
    if (!storing && schema <= kLastLegacyServiceSchema && m_SubmitType == WebFormSubmitType::WebResources)
        m_strAction = ConvertLegacyServiceAction(m_strAction);

    m_HiddenValues.Serialize(ar);

    // Comes after the hidden values because an old form-service form takes its link from them.
    // Older forms of other types keep the link they have.
    if (storing) {
        ar.WriteObject(m_pRedirectLink.get());
    } else if (schema >= kFirstRedirectLinkSchema) {
        m_pRedirectLink.reset(static_cast<Hyperlink*>(ar.ReadNewObject(RUNTIME_CLASS(Hyperlink))));
    } else if (m_SubmitType == WebFormSubmitType::WebResources) {
        TakeRedirectFromHiddenValue();
    }
    if (storing || schema >= kFirstCharsetSchema) {
        // Goes through a LONG so that the stored width does not depend on the member's type. Forms
        // from before schema 6 keep the value they were constructed with.
        LONG charset = m_nCharset;
        VCFF::Serialize(ar, charset);
        m_nCharset = charset;
    }
    if (storing || schema >= kFirstCaptchaGatewaySchema)
        VCFF::Serialize(ar, m_bUseCaptchaGateway);
}

void WebFormObject::TakeRedirectFromHiddenValue()
{
    CString storedName;
    CString value;
    // The name is matched without regard to case, and storedName receives the spelling actually
    // used, such as "Redirect", so that the removal below hits that very pair.
    if (!m_HiddenValues.FindNoCase(CString(u"redirect"), storedName, value))
        return;
    auto link = std::make_unique<Hyperlink>();
    link->SetURL(value);
    m_pRedirectLink = std::move(link);
    // The pair goes once the link holds its value, so the redirect is not kept in two places.
    m_HiddenValues.RemoveValue(storedName);
}

// Writing and reading are separate branches, so a new setting needs a line in both. A false return
// can leave the form partly read, since the settings before the failure are already set.
bool WebFormObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!InnerSpread::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        CString action = m_strAction;
        if (HoldsPlaceholders(m_SubmitType))
            EncodeHtmlPlaceholders(action);
        Exchange(ex, u"Name", m_strName);
        ExchangeEnum(ex, u"SubmitType", m_SubmitType, WebFormSubmitType::None);
        Exchange(ex, u"Action", action);
        if (!ExchangeEmbedded(ex, u"ScriptResource", &m_ScriptResource))
            return false;
        Exchange(ex, u"Encoding", m_strEncoding);
        Exchange(ex, u"Post", m_bPost, true);
        if (!ExchangeEmbedded(ex, u"TargetType", &m_Target) || !ExchangeEmbedded(ex, u"HiddenValues", &m_HiddenValues))
            return false;
        if (m_pRedirectLink)
            WriteObjectProperty(node, u"RedirectLink", m_pRedirectLink.get());
        // Both are written even when they hold their defaults.
        const DWORD charset = static_cast<DWORD>(m_nCharset);
        // The complement of a number never equals it, so passing it as the default makes sure the
        // property is written.
        WriteDwordPropertyDefault(node, u"Charset", charset, ~charset);
        ExchangeAlways(ex, u"UseCaptchaGateway", m_bUseCaptchaGateway, false);
        return true;
    }
    Exchange(ex, u"Name", m_strName);
    ExchangeEnum(ex, u"SubmitType", m_SubmitType, WebFormSubmitType::None);
    Exchange(ex, u"Action", m_strAction);
    // The type and the action have both been read by now. Unlike the archive, this path has no
    // schema test: a remote-script action is always taken as encoded.
    if (HoldsPlaceholders(m_SubmitType))
        DecodeHtmlPlaceholders(m_strAction);
    // A missing child node is not an error and leaves the current resource; only one that is
    // present and fails stops the reading.
    if (IClassProperty* resource = node->FindChild(u"ScriptResource"))
        if (!m_ScriptResource.SetProperties(resource))
            return false;
    Exchange(ex, u"Encoding", m_strEncoding);
    Exchange(ex, u"Post", m_bPost, true);
    if (IClassProperty* target = node->FindChild(u"TargetType"))
        if (!m_Target.SetProperties(target))
            return false;
    if (IClassProperty* hidden = node->FindChild(u"HiddenValues")) {
        // Emptied first so that pairs the form already had do not mix with those read. Without the
        // node the present pairs stay.
        m_HiddenValues.RemoveAll();
        if (!m_HiddenValues.SetProperties(hidden))
            return false;
    }
    Hyperlink* link = m_pRedirectLink.get();
    // If the same pointer comes back, the form already owns it and nothing changes hands.
    if (ReadObjectProperty(node, u"RedirectLink", link) && link != m_pRedirectLink.get()) {
        (void)m_pRedirectLink.release();
        m_pRedirectLink.reset(link);
    }
    DWORD charset = static_cast<DWORD>(m_nCharset);
    ReadDwordPropertyDefault(node, u"Charset", charset, 0);
    m_nCharset = static_cast<int>(charset);
    ExchangeAlways(ex, u"UseCaptchaGateway", m_bUseCaptchaGateway, false);
    return true;
}

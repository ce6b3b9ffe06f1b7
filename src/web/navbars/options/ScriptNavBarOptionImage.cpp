/*
 * Publishes a document picture through the exporter and wraps the resulting address as the export
 * method needs: a CSS declaration, a script property or a quoted address. m_nExportProperty picks
 * one of four properties and, once clamped, indexes both name tables. m_pExportInfo is
 * dereferenced without a test, so the code that sets it must leave an object in place. The export
 * size matters only when the original size is not used, and ExchangeProperties saves it in a child
 * node of its own.
 */
#include "web/navbars/options/ScriptNavBarOptionImage.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/files/VCFileName.h"
#include "platform/kernel/IClassProperty.h"
#include "web/navbars/options/INavBarExporter.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/options/NavBarScriptText.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionImage, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

namespace {
// Indexed by the Property values, so this table, kStoredNames and the enum must keep the same
// order.
constexpr const char16_t* kCssNames[] = {u"background", u"background-image", u"list-style", u"list-style-image"};
// These names do double duty: they are the stored form of the property and also the script
// property names written for the JS method, so renaming one changes both.
constexpr Kernel::EnumName kStoredNames[] = {
    {0, u"background"}, {1, u"backgroundImage"}, {2, u"listStyle"}, {3, u"listStyleImage"}};
constexpr const char16_t* kSizeKey = u"ImageExportSize";

// SetExportProperty accepts any int, so the index is checked before it reaches the name tables.
// Values out of range fall back to background-image: -1 and 4 both give 1, while 3 stays 3.
int Clamped(int property)
{
    return property >= 0 && property < 4 ? property : 1;
}
} // namespace

CString GetResourceTitle(const VorelGDI::DocResource* resource)
{
    return resource ? VCFileName::GetFileTitle(resource->GetFileName()) : CString();
}

bool SameResource(const VorelGDI::DocResource* a, const VorelGDI::DocResource* b)
{
    return (!a && !b) || (a && b && *a == *b);
}

ScriptNavBarOptionImage::ScriptNavBarOptionImage() : m_pExportInfo(std::make_unique<WebExportInfo>())
{
}

// Assign does the copying of this class's members, so a new member needs no extra line here, only
// its row in the table.
ScriptNavBarOptionImage::ScriptNavBarOptionImage(const ScriptNavBarOptionImage& other)
    : ScriptNavBarOption(other), m_pExportInfo(std::make_unique<WebExportInfo>())
{
    Assign(other);
}

ScriptNavBarOptionImage::~ScriptNavBarOptionImage() = default;

const AttributeTable<ScriptNavBarOptionImage>& ScriptNavBarOptionImage::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionImage;
    using ScriptNavBarRows::kOption;
    // The export size is stored as a child of its own (by hand); equality
    // stays the option's: the size counts only when the picture is not at
    // its own.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionImage), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_nExportProperty, u"ExportProperty", ScriptNavBarRows::Named{{}, kStoredNames}, 1, kOption),
        Field(&Self::m_pImage, u"Image", ScriptNavBarRows::Resource{}, nullptr, kOption),
        Field(&Self::m_pExportInfo, u"ImageExportInfo", ScriptNavBarRows::HeldValue<WebExportInfo>(), nullptr, kOption),
        Field(&Self::m_bSizeEditable, u"ImageSizeEditable", Always<bool>{}, false, kOption),
        Field(&Self::m_bUseOriginalSize, u"UseOriginalSize", Always<bool>{}, false, kOption),
        Field(&Self::m_nExportWidth, u"ExportWidth", Kept<int>{}, 16, Attr::Copied),
        Field(&Self::m_nExportHeight, u"ExportHeight", Kept<int>{}, 16, Attr::Copied),
        Field(&Self::m_strAdditionalCss, u"AdditionalCss", String{}, CString(), kOption));
    return table;
}

void ScriptNavBarOptionImage::Assign(const ScriptNavBarOptionImage& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
    // The table row for the info has a null default, while IsEqual, GetExportInfo and
    // GetExportValue dereference the pointer, so a missing info is replaced by a default one.
    if (!m_pExportInfo)
        m_pExportInfo = std::make_unique<WebExportInfo>();
}

bool ScriptNavBarOptionImage::IsEqual(const ScriptNavBarOption& other) const
{
    if (!ScriptNavBarOption::IsEqual(other))
        return false;
    const auto& that = static_cast<const ScriptNavBarOptionImage&>(other);
    // Both options agree on m_bUseOriginalSize by the time the size is reached, so testing one
    // side is enough. With the flag set, stored sizes of 16x16 and 32x32 still compare equal; with
    // it clear, they make the options differ.
    return m_nExportProperty == that.m_nExportProperty && SameResource(m_pImage.get(), that.m_pImage.get()) &&
           m_pExportInfo->IsEqual(*that.m_pExportInfo) && m_bSizeEditable == that.m_bSizeEditable &&
           m_bUseOriginalSize == that.m_bUseOriginalSize &&
           (m_bUseOriginalSize ||
            (m_nExportWidth == that.m_nExportWidth && m_nExportHeight == that.m_nExportHeight)) &&
           m_strAdditionalCss == that.m_strAdditionalCss;
}

void ScriptNavBarOptionImage::SetImage(VorelGDI::DocResource* image, const WebExportInfo* info,
                                       bool useOriginalSize, int width, int height)
{
    m_pImage = image;
    // The clone is made before reset deletes the old info, so the argument may be this option's
    // own info.
    m_pExportInfo.reset(info ? info->Clone() : new WebExportInfo);
    m_bUseOriginalSize = useOriginalSize;
    // With the original size in use, the width and height passed in are ignored and the earlier
    // numbers stay, ready for when the flag is cleared again.
    if (!useOriginalSize) {
        m_nExportWidth = width;
        m_nExportHeight = height;
    }
}

CString ScriptNavBarOptionImage::GetTypeName() const
{
    // A size the user cannot edit becomes part of the name, as in "Image (16x16)" with the initial
    // numbers.
    return m_bSizeEditable ? CString(u"Image (user size)")
                           : FormatNavBarText(u"Image (%dx%d)", m_nExportWidth, m_nExportHeight);
}

CString ScriptNavBarOptionImage::GetValueText() const
{
    return GetResourceTitle(m_pImage.get());
}

CString ScriptNavBarOptionImage::GetExportValue(INavBarExporter* exporter, bool, const WebEditCommand* command) const
{
    RefreshNavBarResource(m_pImage.get());
    CString url;
    // Without a picture or an exporter the address stays empty. The CSS and JS methods then write
    // none, and the remaining ones quote the empty address.
    if (m_pImage && exporter) {
        CString requested;
        bool renamed = false;
        // Zero in both places stands for the original size; the stored numbers are not passed on
        // in that case.
        const int width = m_bUseOriginalSize ? 0 : m_nExportWidth;
        const int height = m_bUseOriginalSize ? 0 : m_nExportHeight;
        url = GetExportUrl(exporter, exporter->ExportPicture(m_pImage.get(), *m_pExportInfo, width, height, command,
                                                             requested, renamed));
    }
    const int property = Clamped(m_nExportProperty);
    // The shorthand properties background and list-style accept further values after the image,
    // while background-image and list-style-image take an image alone, so the additional CSS is
    // dropped for those two. The leading space separates it from the url() part.
    const CString extra = (property == Background || property == ListStyle) && !m_strAdditionalCss.IsEmpty()
                              ? u" " + m_strAdditionalCss
                              : CString();
    switch (GetExportMethod()) {
    case ScriptNavBarExportMethod::CSS:
    case ScriptNavBarExportMethod::CSSFile:
        if (url.IsEmpty())
            return FormatNavBarText(u"%s:none;", CString(kCssNames[property]));
        // Property 0 with the address a.png and the initial additional CSS gives
        // background:url('a.png') no-repeat scroll right center;
        return FormatNavBarText(u"%s:url('%s')%s;", CString(kCssNames[property]), url, extra);
    case ScriptNavBarExportMethod::JS:
        if (url.IsEmpty())
            return FormatNavBarText(u"'%s':'none'", CString(kStoredNames[property].name));
        // The url() part and the extra text are joined before quoting, so the apostrophes around
        // the address pass through JsQuote as content. No semicolon follows, because the list
        // joins JS parts with commas.
        return FormatNavBarText(u"'%s':%s", CString(kStoredNames[property].name),
                                JsQuote(u"url('" + url + u"')" + extra));
    case ScriptNavBarExportMethod::FlashVars:
        return JsQuote(EscapeNavBarUrl(url));
    default:
        return JsQuote(url);
    }
}

bool ScriptNavBarOptionImage::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    IClassProperty* node = ex.GetNode();
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    // Restores the non-null rule after loading, for the same reason as in Assign.
    if (!m_pExportInfo)
        m_pExportInfo = std::make_unique<WebExportInfo>();
    if (ex.IsStoring()) {
        IClassProperty* size = node->AddChild(kSizeKey);
        WriteIntProperty(size, u"cx", m_nExportWidth);
        WriteIntProperty(size, u"cy", m_nExportHeight);
    } else if (IClassProperty* size = node->FindChild(kSizeKey)) {
        ReadIntProperty(size, u"cx", m_nExportWidth, 0);
        ReadIntProperty(size, u"cy", m_nExportHeight, 0);
    } else if (node->FillsDefaults()) {
        // With no size child, the numbers drop to 0 only if the node fills defaults; otherwise the
        // current size is kept.
        m_nExportWidth = 0;
        m_nExportHeight = 0;
    }
    return true;
}

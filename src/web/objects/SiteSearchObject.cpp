#include "web/objects/SiteSearchObject.h"

#include <QRegularExpression>
#include <QString>

#include "model/ColourScheme.h"
#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/links/ScriptText.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/WebObjectPreviewDrawing.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/HostedPreviews.h"

IMPLEMENT_SERIAL(SiteSearchObject, IFrameObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1981;
constexpr UINT kExportPrefix = 5453;
constexpr UINT kPlaceholderTitle = 5457;
constexpr UINT kResultsText = 5477;
constexpr UINT kSamplePages[] = {5474, 5475, 5471, 5472, 5476, 5473};
constexpr int kUnitsPerPixel = 750;
constexpr double kDefaultSize = 10.0;
const CString kDefaultFace(u"Verdana");
constexpr DWORD kNavy = VorelGDI::MakeColourWord(0, 0, 128);

const char* const kSampleExtracts[] = {
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore",
    "Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo",
    "Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat nulla pariatur",
    "Excepteur sint occaecat cupidatat non proident, sunt in culpa qui officia deserunt mollit anim",
    "Sed ut perspiciatis unde omnis iste natus error sit voluptatem accusantium doloremque laudantium",
    "Nemo enim ipsam voluptatem quia voluptas sit aspernatur aut odit aut fugit, sed quia consequuntur",
};

DWORD SchemeColour(const IDornelDoc* document, UINT index, DWORD stored)
{
    ColourScheme* scheme = document ? const_cast<IDornelDoc*>(document)->GetColourScheme() : nullptr;
    const VorelGDI::CColour* colour = scheme ? scheme->GetColour(index) : nullptr;
    return colour ? colour->GetRGB() : stored;
}

QString CssRgb(DWORD colour)
{
    return QStringLiteral("rgb(%1,%2,%3)")
        .arg(VorelGDI::GetRedOf(colour))
        .arg(VorelGDI::GetGreenOf(colour))
        .arg(VorelGDI::GetBlueOf(colour));
}

// A value for a double-quoted style attribute and a script string at once:
// the preview page holds only the program's own texts and the user's font
// names, which are plain names.
QString CssName(const CString& name)
{
    QString text = name.ToQString();
    text.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9 _-]")));
    return text;
}

// A quoted script string that holds nothing that could end it or the
// script element.
QString ScriptString(const CString& text)
{
    return u'"' + EscapeScriptText(text).ToQString() + u'"';
}

QString Points(double size)
{
    return QString::asprintf("%.1fpt", size);
}
} // namespace

TESSARY_KIND_CAPABILITIES(SiteSearchObject, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(SiteSearchObject)

SiteSearchObject::SiteSearchObject()
    : m_strFontFace(kDefaultFace), m_strLinkFontFace(kDefaultFace), m_LinkFontColour(kNavy)
{
    SetBorder(false);
    SetTransparent(true);
    SetActive(true);
}

SiteSearchObject::SiteSearchObject(const SiteSearchObject& other) : SiteSearchObject()
{
    CopySiteSearchSettings(other);
}

SiteSearchObject::~SiteSearchObject() = default;

void SiteSearchObject::CopySiteSearchSettings(const SiteSearchObject& other)
{
    if (&other == this)
        return;
    IFrameObject::CopyIFrame(other);
    m_dFontSize = other.m_dFontSize;
    m_strFontFace = other.m_strFontFace;
    m_FontColour = other.m_FontColour;
    m_dLinkFontSize = other.m_dLinkFontSize;
    m_strLinkFontFace = other.m_strLinkFontFace;
    m_LinkFontColour = other.m_LinkFontColour;
    m_bScheme = other.m_bScheme;
    m_bLinkScheme = other.m_bLinkScheme;
    m_bNewWindow = other.m_bNewWindow;
    m_bUseCustomText = other.m_bUseCustomText;
    m_strCustomText = other.m_strCustomText;
}

void SiteSearchObject::CopyIFrame(const IFrameObject& other)
{
    if (const auto* search = dynamic_cast<const SiteSearchObject*>(&other))
        CopySiteSearchSettings(*search);
    else
        IFrameObject::CopyIFrame(other);
}

void SiteSearchObject::CopyFrom(const DrawObject* other)
{
    if (const auto* search = dynamic_cast<const SiteSearchObject*>(other))
        CopySiteSearchSettings(*search);
    else
        IFrameObject::CopyFrom(other);
}

DWORD SiteSearchObject::GetTextColour() const
{
    return m_bScheme ? SchemeColour(GetDocument(), 0, m_FontColour) : m_FontColour;
}

DWORD SiteSearchObject::GetLinkColour() const
{
    return m_bLinkScheme ? SchemeColour(GetDocument(), 5, m_LinkFontColour) : m_LinkFontColour;
}

CString SiteSearchObject::GetResultsText() const
{
    return m_bUseCustomText ? m_strCustomText : LoadResString(kResultsText);
}

QByteArray SiteSearchObject::WritePreviewPage() const
{
    // Every text goes in as text (textContent), never as markup.
    QString page;
    page += QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"></head>");
    page += QStringLiteral("<body style=\"margin:0; overflow:hidden; font-family:%1; font-size:%2; color:%3; "
                           "background-color:#ffffff\" onload=\"window.external.PreviewComplete();\">")
                .arg(CssName(m_strFontFace), Points(m_dFontSize), CssRgb(GetTextColour()));
    page += QStringLiteral("<div id=\"tzSearchResults\"></div>\n<script type=\"text/javascript\">\n");
    page += QStringLiteral("if (location.search.indexOf('bgcolor=black') >= 0) "
                           "document.body.style.backgroundColor = '#000000';\n");
    QStringList words, pages, links, extracts;
    for (int i = 0; i < 6; ++i) {
        words << QStringLiteral("\" Lorem \"");
        pages << ScriptString(LoadResString(kSamplePages[i]));
        links << QStringLiteral("\"index.html\"");
        extracts << QStringLiteral("\"%1\"").arg(QString::fromLatin1(kSampleExtracts[i]));
    }
    page += QStringLiteral("var wordMap = [%1];\nvar pageMap = [%2];\nvar linkMap = [%3];\nvar preMap = [%4];\n")
                .arg(words.join(u','), pages.join(u','), links.join(u','), extracts.join(u','));
    page += QStringLiteral("var headingText = %1;\n").arg(ScriptString(GetResultsText()));
    page += QStringLiteral("function doNav(ind) { parent.window.location.href = linkMap[ind]; }\n");
    page += QStringLiteral(
                "function tzDoSearch() {\n"
                "  var box = document.getElementById('tzSearchResults');\n"
                "  var count = 0;\n"
                "  for (var i = 0; i < wordMap.length; i++) if (wordMap[i].indexOf('lorem') >= 0 || "
                "wordMap[i].indexOf('Lorem') >= 0) count++;\n"
                "  box.appendChild(document.createTextNode(count + ' ' + headingText + ' Nulla'));\n"
                "  box.appendChild(document.createElement('br'));\n"
                "  box.appendChild(document.createElement('br'));\n"
                "  for (var i = 0; i < wordMap.length; i++) {\n"
                "    var link = document.createElement('a');\n"
                "    link.style.cursor = 'pointer'; link.style.fontFamily = '%1'; link.style.fontSize = '%2';\n"
                "    link.style.color = '%3';\n"
                "    link.onclick = (function(n) { return function() { doNav(n); }; })(i);\n"
                "    var u = document.createElement('u'); u.appendChild(document.createTextNode(pageMap[i]));\n"
                "    link.appendChild(u); box.appendChild(link); box.appendChild(document.createElement('br'));\n"
                "    box.appendChild(document.createTextNode(preMap[i] + '...'));\n"
                "    box.appendChild(document.createElement('br'));\n"
                "    box.appendChild(document.createElement('br'));\n"
                "  }\n"
                "}\n"
                "tzDoSearch();\n</script></body></html>")
                .arg(CssName(m_strLinkFontFace), Points(m_dLinkFontSize), CssRgb(GetLinkColour()));
    return page.toUtf8();
}

CString SiteSearchObject::GetDescription() const
{
    return LoadResString(kDescription);
}

void SiteSearchObject::InvalidatePreview(int delay)
{
    m_pPreview = nullptr;
    DrawObject::InvalidatePreview(delay);
}

DrawObject* SiteSearchObject::UpdatePreview(int resolution, bool force)
{
    if (!m_pPreview && HostedPreviews::AreEnabled() && !WebObjectPreviewDrawing::IsCurrentToolBusy() &&
        HostedPreviews::HasRenderer()) {
        const VCRect box = GetBaseBBox(true);
        const int width = box.Width() / kUnitsPerPixel;
        const int height = box.Height() / kUnitsPerPixel;
        // Two passes, over white and over black, give the page's
        // transparency; the second asks for its black background.
        m_pPreview = HostedPreviews::RenderPage(WritePreviewPage(), width, height, true, QStringLiteral("bgcolor=white"));
        if (m_pPreview)
            if (IDornelDoc* document = GetDocument())
                document->UpdateAllViews(nullptr, 0, nullptr);
    }
    return IFrameObject::UpdatePreview(resolution, force);
}

int SiteSearchObject::Render(VorelGDI::CRenderContextStack& context)
{
    if (m_pPreview && HostedPreviews::AreEnabled()) {
        WebObjectPreviewDrawing::DrawPreviewResource(context, *this, m_pPreview);
    } else {
        WebObjectPreviewDrawing::DrawWebPlaceholder(*this, context, VorelGDI::MakeColourWord(0, 0, 0),
                                                    VorelGDI::MakeColourWord(255, 255, 255),
                                                    LoadResString(kPlaceholderTitle));
    }
    RenderFormMarker(context);
    return 0;
}

DrawObject* SiteSearchObject::Clone() const
{
    return new SiteSearchObject(*this);
}

void SiteSearchObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    SerializeFrame(ar);
    DWORD colour = m_FontColour;
    VCFF::Serialize(ar, m_dFontSize);
    VCFF::Serialize(ar, m_strFontFace);
    VCFF::Serialize(ar, colour);
    if (ar.IsLoading()) {
        m_FontColour = colour;
        m_pPreview = nullptr;
        m_bScheme = false;
        m_bLinkScheme = false;
    }
    if (schema >= 2) {
        if (ar.IsStoring()) {
            ar.WriteObject(m_pPreview.get());
        } else {
            CObject* read = ar.ReadObject(RUNTIME_CLASS(VorelGDI::BitmapResource));
            m_pPreview = Kernel::CPtr<VorelGDI::BitmapResource>(dynamic_cast<VorelGDI::BitmapResource*>(read));
        }
    }
    if (schema >= 3) {
        DWORD linkColour = m_LinkFontColour;
        VCFF::Serialize(ar, m_bScheme);
        VCFF::Serialize(ar, m_bLinkScheme);
        VCFF::Serialize(ar, m_dLinkFontSize);
        VCFF::Serialize(ar, m_strLinkFontFace);
        VCFF::Serialize(ar, linkColour);
        m_LinkFontColour = linkColour;
    }
}

void SiteSearchObject::ExchangeSearchProperties(PropertyExchange& ex)
{
    Exchange(ex, u"FontSize", m_dFontSize, kDefaultSize);
    Exchange(ex, u"FontFace", m_strFontFace, kDefaultFace);
    Exchange(ex, u"FontColour", m_FontColour, DWORD(0));
    Exchange(ex, u"LinkFontSize", m_dLinkFontSize, kDefaultSize);
    Exchange(ex, u"LinkFontFace", m_strLinkFontFace, kDefaultFace);
    Exchange(ex, u"LinkFontColour", m_LinkFontColour, kNavy);
    Exchange(ex, u"Scheme", m_bScheme, true);
    Exchange(ex, u"LinkScheme", m_bLinkScheme, true);
    Exchange(ex, u"NewWindow", m_bNewWindow, true);
    if (ex.IsLoading()) {
        m_pPreview = nullptr;
        VorelGDI::BitmapResource* preview = nullptr;
        if (ReadObjectProperty(ex.GetNode(), u"Preview", preview) && preview)
            m_pPreview = Kernel::CPtr<VorelGDI::BitmapResource>(preview);
    } else if (m_pPreview) {
        WriteObjectProperty(ex.GetNode(), u"Preview", m_pPreview.get());
    }
    Exchange(ex, u"UseCustomText", m_bUseCustomText, false);
    Exchange(ex, u"CustomText", m_strCustomText, CString());
}

bool SiteSearchObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!IFrameObject::ExchangeProperties(ex))
        return false;
    if (ex.IsStoring()) {
        ExchangeSearchProperties(ex);
        return true;
    }
    ExchangeSearchProperties(ex);
    if (!VCFontMap::IsInstalled(m_strLinkFontFace))
        m_strLinkFontFace = kDefaultFace;
    if (!VCFontMap::IsInstalled(m_strFontFace))
        m_strFontFace = kDefaultFace;
    // A size of 0 (or one no font can have) is the default.
    if (!(m_dFontSize > 0) || m_dFontSize > 1000)
        m_dFontSize = kDefaultSize;
    if (!(m_dLinkFontSize > 0) || m_dLinkFontSize > 1000)
        m_dLinkFontSize = kDefaultSize;
    SetActive(true);
    return true;
}

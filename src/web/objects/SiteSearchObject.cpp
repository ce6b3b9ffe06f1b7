/*
 * Keeps the settings of a search results frame (two fonts, their colours, a heading text) and
 * draws it in the editor as a picture of a made-up results page. One attribute table drives
 * defaults, copying, the archive and the property form, so a new setting starts with a row there.
 * For the picture, UpdatePreview has WritePreviewPage build an HTML page from the current settings
 * and keeps the rendered bitmap in m_pPreview; Render then draws that bitmap, or a placeholder.
 * The bitmap is also saved with the object, and it stays in use until InvalidatePreview or a load
 * drops it.
 */
#include "web/objects/SiteSearchObject.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QStringList>
#include <QString>

#include "model/ColourScheme.h"
#include "model/IDornelDoc.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/links/ScriptText.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/WebObjectPreviewDrawing.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/HostedPreviews.h"
#include "web/objects/WebObjectRows.h"

// The schema given here belongs to the class record; the number that decides which fields are read
// is kSchema, which Serialize handles inside the object's own data.
IMPLEMENT_SERIAL(SiteSearchObject, IFrameObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1981;
constexpr UINT kExportPrefix = 5453;
constexpr UINT kPlaceholderTitle = 5457;
constexpr UINT kResultsText = 5477;
// Paired by index with kSampleExtracts: entry i is the link text and extract i the lines under it.
// WritePreviewPage walks both with a fixed count of 6, so the two arrays and that count change
// together.
constexpr UINT kSamplePages[] = {5474, 5475, 5471, 5472, 5476, 5473};
// Turns document units into the preview's pixels: a box 75000 units wide gives a page 100 pixels
// wide. The division is on integers, so a remainder is dropped.
constexpr int kUnitsPerPixel = 750;
constexpr double kDefaultSize = 10.0;
const CString kDefaultFace(u"Verdana");
constexpr DWORD kNavy = VorelGDI::MakeColourWord(0, 0, 128);

// These go between double quotes in the page's script without escaping, and are read as Latin-1.
// Keep quotes, backslashes and other characters out of them.
const char* const kSampleExtracts[] = {
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore",
    "Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo",
    "Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat nulla pariatur",
    "Excepteur sint occaecat cupidatat non proident, sunt in culpa qui officia deserunt mollit anim",
    "Sed ut perspiciatis unde omnis iste natus error sit voluptatem accusantium doloremque laudantium",
    "Nemo enim ipsam voluptatem quia voluptas sit aspernatur aut odit aut fugit, sed quia consequuntur",
};

// Falls back to the stored colour when the object is in no document, the document has no scheme,
// or the scheme has no colour at this index. The const_cast is there because GetColourScheme is
// called through a const document.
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
    // Commas and quotes go too, so the result is a single family name: "Foo's Sans, Bold" becomes
    // "Foos Sans Bold". The link font relies on this, as its name is put between single quotes
    // inside the script.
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

// Keeps one decimal: 10.0 gives "10.0pt" and 10.26 gives "10.3pt".
QString Points(double size)
{
    return QString::asprintf("%.1fpt", size);
}

// A font size; read from the property form, one no font can have (0 among
// them) is the default.
struct FontSizeRow : Attr::Plain<double>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, double& value, const double& def) const
    {
        Plain::Exchange(ex, key, value, def);
        // Written as !(value > 0) so that NaN is refused along with zero and negative sizes.
        // Exactly 1000 is still accepted. The method returns true even then, so a bad size does
        // not stop the rest of the properties from being read.
        if (ex.IsLoading() && (!(value > 0) || value > 1000))
            value = def;
        return true;
    }
};

// A font face; read from the property form, one not installed here is the
// default.
struct InstalledFaceRow : Attr::String
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def) const
    {
        String::Exchange(ex, key, value, def);
        // The outcome depends on the machine: the same properties keep their face where it is
        // installed and take the default elsewhere. The default itself is not checked.
        if (ex.IsLoading() && !VCFontMap::IsInstalled(value))
            value = def;
        return true;
    }
    // Another installed face, so that it survives the read.
    CString Other(const CString& def, int seed) const
    {
        const QStringList families = QFontDatabase::families();
        for (qsizetype i = 0; i < families.size(); ++i) {
            // Starts at the seed and wraps round, so every family is tried once: with 3 families
            // and seed 2 the order is 2, 0, 1. With no families the loop body, and so the modulo,
            // is never reached.
            const CString face(families[(i + seed) % families.size()]);
            if (face != def)
                return face;
        }
        return def;
    }
};
} // namespace

TESSARY_KIND_CAPABILITIES(SiteSearchObject, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(SiteSearchObject)

SiteSearchObject::SiteSearchObject()
{
    Attributes::Reset(GetAttributeTable(), *this);
    SetBorder(false);
    SetTransparent(true);
    SetActive(true);
}

// Goes through the default constructor first, so the members have their defaults before the other
// object's settings are copied over them.
SiteSearchObject::SiteSearchObject(const SiteSearchObject& other) : SiteSearchObject()
{
    CopySiteSearchSettings(other);
}

SiteSearchObject::~SiteSearchObject() = default;

// ArchivedAt gives a row's place in the archive, apart from its place in this list. Those places
// must stay as they are, or existing archives would be read into the wrong members. An archive of
// schema 2, for example, holds the text font's size, face and colour and then the preview; the
// link font keeps the defaults that Serialize set beforehand. Property names are a stored format
// in the same way.
const AttributeTable<SiteSearchObject>& SiteSearchObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = SiteSearchObject;
    // In the order of the property form; the archive grew by schemas, the
    // link font's settings last. The custom text and the window are kept in
    // the property form alone.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(SiteSearchObject), &IFrameObject::GetAttributeTable(), ArchiveByPlace{},
        Field(&Self::m_dFontSize, u"FontSize", FontSizeRow{}, kDefaultSize, Stored).ArchivedAt(0),
        Field(&Self::m_strFontFace, u"FontFace", InstalledFaceRow{}, kDefaultFace, Stored).ArchivedAt(1),
        Field(&Self::m_FontColour, u"FontColour", Dword{}, DWORD(0), Stored).ArchivedAt(2),
        Field(&Self::m_dLinkFontSize, u"LinkFontSize", FontSizeRow{}, kDefaultSize, Stored).Stored(3).ArchivedAt(7),
        Field(&Self::m_strLinkFontFace, u"LinkFontFace", InstalledFaceRow{}, kDefaultFace, Stored)
            .Stored(3)
            .ArchivedAt(8),
        Field(&Self::m_LinkFontColour, u"LinkFontColour", Dword{}, kNavy, Stored).Stored(3).ArchivedAt(9),
        Field(&Self::m_bScheme, u"Scheme", Bool{}, true, Stored).Stored(3).ArchivedAt(5),
        Field(&Self::m_bLinkScheme, u"LinkScheme", Bool{}, true, Stored).Stored(3).ArchivedAt(6),
        Field(&Self::m_bNewWindow, u"NewWindow", Bool{}, true, Property | Copied),
        Step<Self>(u"WithoutSchemes", 0, 3, &Self::ReadWithoutSchemes).ArchivedAt(3),
        Step<Self>(u"Preview", 2, &Self::SerializePreview).ArchivedAt(4),
        Field(&Self::m_bUseCustomText, u"UseCustomText", Bool{}, false, Property | Copied),
        Field(&Self::m_strCustomText, u"CustomText", String{}, CString(), Property | Copied));
    return table;
}

// Takes nothing from the archive. It is needed because Serialize has just reset both flags to
// their default, true, which would make an old object follow the document's scheme instead of its
// own colours.
void SiteSearchObject::ReadWithoutSchemes(CArchive&, SiteSearchObject& search, int)
{
    // Before the scheme settings were stored, the colours were the object's.
    search.m_bScheme = false;
    search.m_bLinkScheme = false;
}

// Saving the bitmap spares a new rendering after loading, since UpdatePreview renders only when
// m_pPreview is empty. The pointer written may be null, when no preview has been made yet.
void SiteSearchObject::SerializePreview(CArchive& ar, SiteSearchObject& search, int)
{
    if (ar.IsStoring()) {
        ar.WriteObject(search.m_pPreview.get());
        return;
    }
    CObject* read = ar.ReadObject(RUNTIME_CLASS(VorelGDI::BitmapResource));
    search.m_pPreview = Kernel::CPtr<VorelGDI::BitmapResource>(dynamic_cast<VorelGDI::BitmapResource*>(read));
}

void SiteSearchObject::CopySiteSearchSettings(const SiteSearchObject& other)
{
    if (&other == this)
        return;
    // The qualified call matters: this class's own CopyIFrame comes back to this method for a
    // search object, so an unqualified call would never end.
    IFrameObject::CopyIFrame(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

// Given another search object this copies the search settings as well; from any other frame it
// takes just the frame's part and leaves fonts, colours and texts as they are.
void SiteSearchObject::CopyIFrame(const IFrameObject& other)
{
    if (const auto* search = dynamic_cast<const SiteSearchObject*>(&other))
        CopySiteSearchSettings(*search);
    else
        IFrameObject::CopyIFrame(other);
}

void SiteSearchObject::CopyFrom(const DrawObject* other)
{
    // The cast also yields null for a null pointer, which then goes on to the base class like an
    // object of another kind.
    if (const auto* search = dynamic_cast<const SiteSearchObject*>(other))
        CopySiteSearchSettings(*search);
    else
        IFrameObject::CopyFrom(other);
}

DWORD SiteSearchObject::GetTextColour() const
{
    // Scheme entry 0 serves the text and entry 5 the links. The stored colour is used when the
    // flag is off, and also when the scheme cannot supply one.
    return m_bScheme ? SchemeColour(GetDocument(), 0, m_FontColour) : m_FontColour;
}

DWORD SiteSearchObject::GetLinkColour() const
{
    return m_bLinkScheme ? SchemeColour(GetDocument(), 5, m_LinkFontColour) : m_LinkFontColour;
}

CString SiteSearchObject::GetResultsText() const
{
    // The flag alone decides, so a custom text that is switched on but empty gives an empty
    // heading.
    return m_bUseCustomText ? m_strCustomText : LoadResString(kResultsText);
}

// The page holds its data as four parallel script arrays and builds the visible results itself
// when the script runs. The body's onload then reports PreviewComplete, by which time the results
// are in place.
QByteArray SiteSearchObject::WritePreviewPage() const
{
    // Every text goes in as text (textContent), never as markup.
    QString page;
    page += QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"></head>");
    page += QStringLiteral("<body style=\"margin:0; overflow:hidden; font-family:%1; font-size:%2; color:%3; "
                           "background-color:#ffffff\" onload=\"window.external.PreviewComplete();\">")
                .arg(CssName(m_strFontFace), Points(m_dFontSize), CssRgb(GetTextColour()));
    page += QStringLiteral("<div id=\"tzSearchResults\"></div>\n<script type=\"text/javascript\">\n");
    // The query string tells the rendering passes apart: the page is white as written and turns
    // black only when asked with bgcolor=black.
    page += QStringLiteral("if (location.search.indexOf('bgcolor=black') >= 0) "
                           "document.body.style.backgroundColor = '#000000';\n");
    QStringList words, pages, links, extracts;
    for (int i = 0; i < 6; ++i) {
        // The script looks for 'lorem' or 'Lorem' in each entry, so all six match and the heading
        // starts with "6".
        words << QStringLiteral("\" Lorem \"");
        pages << ScriptString(LoadResString(kSamplePages[i]));
        links << QStringLiteral("\"index.html\"");
        extracts << QStringLiteral("\"%1\"").arg(QString::fromLatin1(kSampleExtracts[i]));
    }
    // All four values are given to one arg call, which replaces the markers in a single pass. With
    // chained calls, a "%2" inside a page title would be taken for a marker.
    page += QStringLiteral("var wordMap = [%1];\nvar pageMap = [%2];\nvar linkMap = [%3];\nvar preMap = [%4];\n")
                .arg(words.join(u','), pages.join(u','), links.join(u','), extracts.join(u','));
    page += QStringLiteral("var headingText = %1;\n").arg(ScriptString(GetResultsText()));
    page += QStringLiteral("function doNav(ind) { parent.window.location.href = linkMap[ind]; }\n");
    // The click handler is made by a function called with i because a var is shared by the whole
    // loop; without it each link would pass doNav the final value, 6. The text goes through arg,
    // so a percent sign followed by a digit must not be added to the script except as a marker.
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
    // Must stay UTF-8, the charset that the page's meta element declares.
    return page.toUtf8();
}

CString SiteSearchObject::GetDescription() const
{
    return LoadResString(kDescription);
}

void SiteSearchObject::InvalidatePreview(int delay)
{
    // Has to be cleared here, as UpdatePreview keeps any bitmap it finds and would go on showing
    // the old settings.
    m_pPreview = nullptr;
    DrawObject::InvalidatePreview(delay);
}

DrawObject* SiteSearchObject::UpdatePreview(int resolution, bool force)
{
    // Renders only when there is no bitmap yet; resolution and force play no part in this and are
    // just handed to the base class. If rendering gives nothing, m_pPreview stays empty and a
    // later call tries again.
    if (!m_pPreview && HostedPreviews::AreEnabled() && !WebObjectPreviewDrawing::IsCurrentToolBusy() &&
        HostedPreviews::HasRenderer()) {
        const VCRect box = GetBaseBBox(true);
        const int width = box.Width() / kUnitsPerPixel;
        const int height = box.Height() / kUnitsPerPixel;
        // Two passes, over white and over black, give the page's
        // transparency; the second asks for its black background.
        m_pPreview = HostedPreviews::RenderPage(WritePreviewPage(), width, height, true, QStringLiteral("bgcolor=white"));
        // The views are told only after a successful rendering. The bitmap is already stored by
        // then, so an update that leads back here does not render a second time.
        if (m_pPreview)
            if (IDornelDoc* document = GetDocument())
                document->UpdateAllViews(nullptr, 0, nullptr);
    }
    return IFrameObject::UpdatePreview(resolution, force);
}

int SiteSearchObject::Render(VorelGDI::CRenderContextStack& context)
{
    // A bitmap loaded with the object is not enough: with hosted previews switched off the
    // placeholder is drawn instead. The form marker comes after either one, so it lies on top.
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
    // The schema comes first, then the frame's data, then the table's rows; saving and loading
    // share this order.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    SerializeFrame(ar);
    const AttributeTable<SiteSearchObject>& table = GetAttributeTable();
    if (ar.IsLoading()) {
        // What an older schema leaves out takes its default.
        Attributes::Reset(table, *this);
        // Schemas before 2 hold no preview, so without this an object that is loaded again would
        // keep its former bitmap. Settings that are not archived, such as the custom text, are
        // left at their defaults after such a load.
        m_pPreview = nullptr;
    }
    Attributes::Serialize(table, ar, *this, schema);
}

bool SiteSearchObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!IFrameObject::ExchangeProperties(ex))
        return false;
    const AttributeTable<SiteSearchObject>& table = GetAttributeTable();
    // The preview stands between the window's row and the custom text's.
    static const std::size_t preview = WebObjectRows::RowIndex(table, u"Preview");
    // The rows are exchanged in two ranges, up to the preview's row and from it on, so that the
    // bitmap keeps its place between them in the property form.
    Attributes::Exchange(table, ex, *this, 0, preview);
    if (ex.IsLoading()) {
        // Cleared first, so properties without a readable preview leave none behind and the next
        // UpdatePreview can render one.
        m_pPreview = nullptr;
        VorelGDI::BitmapResource* read = nullptr;
        if (ReadObjectProperty(ex.GetNode(), u"Preview", read) && read)
            m_pPreview = Kernel::CPtr<VorelGDI::BitmapResource>(read);
    } else if (m_pPreview) {
        // Written only when there is a bitmap; otherwise the property is left out.
        WriteObjectProperty(ex.GetNode(), u"Preview", m_pPreview.get());
    }
    Attributes::Exchange(table, ex, *this, preview, table.Rows().size());
    // Done last, so the object ends up active whatever the properties read before it have set.
    if (ex.IsLoading())
        SetActive(true);
    return true;
}

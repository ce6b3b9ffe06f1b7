/*
 * Turns a saved rollover page into a page object: ImportRolloverFile cuts the script and the HTML
 * out of the export, keeps the script in a field and the HTML as the fragment's code, and takes
 * the files the HTML names into the resource list. GetDefaultSize reads the size back from that
 * code, and Render draws a placeholder with a title and the file's path. One attribute table
 * serves both stored forms, except that the property form exchanges the resource list in a call of
 * its own. Constructors and loads call ResetAnnotations, so that the annotation slots exist
 * afterwards.
 */
#include "web/objects/PVRolloverObject.h"

#include <algorithm>
#include <climits>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "model/IDornelDoc.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/PVRolloverFileNames.h"
#include "web/objects/RebuildWaitCursor.h"
#include "web/objects/WebObjectResourceProperties.h"
#include "web/objects/WebObjectRows.h"

// VERSIONABLE_SCHEMA leaves it to Serialize to deal with records of another schema instead of the
// archive refusing them.
IMPLEMENT_SERIAL(PVRolloverObject, HTMLFragmentObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1945;
constexpr UINT kFontName = 1237;
constexpr UINT kFailedToLoad = 2381;
constexpr int kUnitsPerPixel = 750;
constexpr int kInsetPixels = 5;
constexpr int kTitlePixels = 12;
constexpr int kNamePixels = 11;
// Lines longer than this are cut where the recogniser reads them.
constexpr qint64 kLineLength = 1023;

// The closing quote is left out on purpose of matching: whatever follows in the attribute's value
// does not matter. All these marks are compared byte for byte, before any decoding.
const QByteArray kGeneratorMark("content=\"Vorel Penvale");
const QByteArray kScriptStart("Begin copying the JavaScript below this line. ---------->");
const QByteArray kScriptEnd("<!-- Stop copying the JavaScript above this line.");
const QByteArray kHtmlStart("Begin copying below this line. ---------------------------->");
const QByteArray kHtmlEnd("<!-- Stop copying the HTML above this line.");

void ReportFileError(const QString& error)
{
    if (CWinApp* app = CWinApp::Get())
        app->DoMessageBox(CString(error), MB_OK | MB_ICONWARNING, 0);
}

// The position after the marker and the line ends that follow it; -1 when
// the marker is missing or nothing follows.
qsizetype BlockStart(const QByteArray& bytes, const QByteArray& marker, qsizetype from)
{
    qsizetype at = bytes.indexOf(marker, from);
    if (at < 0)
        return -1;
    at += marker.size();
    while (at < bytes.size() && (bytes[at] == '\r' || bytes[at] == '\n'))
        ++at;
    // A block that starts at the very end of the bytes is refused too, since no end mark could
    // follow it.
    return at < bytes.size() ? at : -1;
}

// The program writes its exports in the system's 8-bit encoding; text that
// is valid UTF-8 is read as such, anything else byte for byte.
CString DecodeBlock(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end of the block count as an error instead of
    // being held back for a next call. A lone byte E9, for instance, is not valid UTF-8, so the
    // whole block is then read as Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return CString(utf8.hasError() ? QString::fromLatin1(bytes) : text);
}

// The pixel height of the table: the rows' heights before "</table>", a
// cell spanning rows counting once for the rows it covers.
int TableHeight(const CString& code, int tableEnd)
{
    // Example: a first row with rowspan="2" and height="40" adds 40 and sets skip to 1, the second
    // row only uses up the skip, and a third row with height="20" brings the total to 60.
    int height = 0;
    int skip = 0;
    int at = 0;
    while (true) {
        const int row = code.Find(CString(u"<tr"), at);
        if (row < 0 || row > tableEnd)
            break;
        const int cell = code.Find(CString(u"<td"), row);
        if (cell < 0)
            break;
        // A row without "rowspan" is an ordinary row, not the walk's end.
        const int span = code.Find(CString(u"rowspan"), cell);
        const int heightAt = code.Find(CString(u"height"), cell);
        if (heightAt < 0)
            break;
        if (skip > 0) {
            --skip;
        } else {
            // A height without quotes reads as -1, which must not shrink the sum.
            height += std::max(PVRolloverObject::ReadQuotedNumber(code, heightAt), 0);
            // A "rowspan" found after the height belongs to a later cell or row and is ignored
            // here. An unreadable span leaves skip below zero, which the test above treats as no
            // skip.
            if (span >= 0 && span < heightAt)
                skip = PVRolloverObject::ReadQuotedNumber(code, span) - 1;
        }
        const int rowEnd = code.Find(CString(u"</tr>"), heightAt);
        if (rowEnd < 0)
            break;
        // The 5 is the length of "</tr>", so the next search starts just behind the row.
        at = rowEnd + 5;
    }
    return height;
}

// The words of the text laid into lines no wider than the width.
std::vector<CString> WrapWords(VorelGDI::CRenderContextStack& context, const QString& text, int width)
{
    std::vector<CString> lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // A word wider than the whole width still gets a line of its own and is not cut; the test
        // for an empty line also keeps an empty first line from being added.
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && context.GetTextExtent(CString(longer)).cx > width) {
            lines.push_back(CString(line));
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines.push_back(CString(line));
    return lines;
}
} // namespace

TESSARY_VISIT_ACCEPT(PVRolloverObject)

PVRolloverObject::PVRolloverObject()
{
    ResetAnnotations();
}

PVRolloverObject::PVRolloverObject(const PVRolloverObject& other)
    : HTMLFragmentObject(other), m_strFileName(other.m_strFileName), m_strHeaderScript(other.m_strHeaderScript),
      m_Resources(other.m_Resources), m_Directory(other.m_Directory)
{
    ResetAnnotations();
}

PVRolloverObject::~PVRolloverObject() = default;

namespace {
// The rollover's own site folder: its own properties in a child of the key,
// its own archive form.
struct FolderRow : Attr::PlainValue<WebSiteDirectoryConnection>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, WebSiteDirectoryConnection& folder,
                  const WebSiteDirectoryConnection&) const
    {
        ExchangeEmbedded(ex, key, &folder);
        return true;
    }
    void Serialize(CArchive& ar, WebSiteDirectoryConnection& folder) const { folder.Serialize(ar); }
    bool Equal(const WebSiteDirectoryConnection& a, const WebSiteDirectoryConnection& b) const { return a.IsEqual(b); }
    // Gives a folder that differs with the seed: 3 gives the saved path "other3".
    WebSiteDirectoryConnection Other(const WebSiteDirectoryConnection&, int seed) const
    {
        WebSiteDirectoryConnection folder;
        folder.SetSavedPath(CString(QStringLiteral("other%1").arg(seed)));
        return folder;
    }
};
} // namespace

const AttributeTable<PVRolloverObject>& PVRolloverObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = PVRolloverObject;
    // In the order of the property form, which writes the files after the
    // rows; the archive holds them between the script and the folder.
    // Copying takes the fragment's part alone (an edited fragment is copied
    // back into the rollover), so the rows are not copied; a duplicate
    // copies them itself.
    constexpr unsigned kStoredNotCopied = Property | Archive;
    // The numbers in ArchivedAt, not the order of the rows, give the archive's order. HeaderScript
    // and ScriptInHeader share place 1 because they are two stored forms of the same script.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(PVRolloverObject), &HTMLFragmentObject::GetAttributeTable(), ArchiveByPlace{},
        Field(&Self::m_strFileName, u"FileName", String{}, CString(), kStoredNotCopied).ArchivedAt(0),
        Field(&Self::m_strHeaderScript, u"HeaderScript", String{}, CString(), kStoredNotCopied).Stored(1).ArchivedAt(1),
        Step<Self>(u"ScriptInHeader", 0, 1, &Self::ReadScriptInHeader).ArchivedAt(1),
        Step<Self>(u"RolloverResources", 1, &Self::SerializeResources).ArchivedAt(2),
        Field(&Self::m_Directory, u"WebSiteDirConn", FolderRow{}, WebSiteDirectoryConnection(), kStoredNotCopied)
            .Stored(1)
            .ArchivedAt(3));
    return table;
}

void PVRolloverObject::ReadScriptInHeader(CArchive&, PVRolloverObject& rollover, int)
{
    // The oldest records kept the script in the fragment's header code.
    if (CString* header = rollover.GetAnnotationPart().FindAnnotation(kHeadPlacement)) {
        // The script is moved, not copied: emptying the header code keeps it from being held in
        // two places.
        rollover.m_strHeaderScript = *header;
        header->Empty();
    }
}

void PVRolloverObject::SerializeResources(CArchive& ar, PVRolloverObject& rollover, int)
{
    rollover.m_Resources.Serialize(ar);
}

void PVRolloverObject::ResetAnnotations()
{
    ResetFragmentAnnotations();
    // Added only when missing, so that calling this again after a load neither doubles the slot
    // nor replaces a script found there.
    if (!GetAnnotationPart().FindAnnotation(kRolloverHeadPlacement))
        GetAnnotationPart().AddAnnotation(kRolloverHeadPlacement);
}

bool PVRolloverObject::IsRolloverFile(const CString& path)
{
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFileError(file.errorString());
        return false;
    }
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(kLineLength + 1);
        if (file.error() != QFileDevice::NoError) {
            ReportFileError(file.errorString());
            return false;
        }
        // The generator mark must come before the script's start mark, as ImportRolloverFile
        // demands as well. Meeting the start mark first therefore settles the answer without
        // reading the rest of the file.
        if (line.contains(kGeneratorMark))
            return true;
        if (line.contains(kScriptStart))
            return false;
    }
    return false;
}

bool PVRolloverObject::ImportRolloverFile(const CString& path, IDornelDoc* document, bool embed)
{
    RebuildWaitCursor wait;
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFileError(file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ReportFileError(file.errorString());
        return false;
    }
    // All the marks are located before any member changes, so a file that lacks one returns false
    // and leaves the rollover as it was. Each later search begins where the previous one ended,
    // which also enforces the order script, then HTML.
    const qsizetype scriptStart = BlockStart(bytes, kScriptStart, 0);
    if (scriptStart < 0)
        return false;
    const qsizetype mark = bytes.indexOf(kGeneratorMark);
    if (mark < 0 || mark >= scriptStart)
        return false;
    const qsizetype scriptEnd = bytes.indexOf(kScriptEnd, scriptStart);
    if (scriptEnd < 0)
        return false;
    const qsizetype htmlStart = BlockStart(bytes, kHtmlStart, scriptEnd);
    if (htmlStart < 0)
        return false;
    const qsizetype htmlEnd = bytes.indexOf(kHtmlEnd, htmlStart);
    if (htmlEnd < 0)
        return false;
    m_strHeaderScript = DecodeBlock(bytes.mid(scriptStart, scriptEnd - scriptStart));
    const CString html = DecodeBlock(bytes.mid(htmlStart, htmlEnd - htmlStart));
    // The folder is taken from the stored form of the path, because the names in the HTML are
    // relative to the export and not to the working directory.
    m_strFileName = VCFileName::ToUNC(path);
    const QString folder = QFileInfo(m_strFileName.ToQString()).absolutePath();

    // Without a document there is no manager, and each local name then ends in the failure message
    // below.
    ResourceManager* manager = document ? document->GetResourceManager() : nullptr;
    // Distinct names keep an image used in several places from being added, or reported as failed,
    // more than once.
    for (const QString& name : PVRolloverFileNames::DistinctNames(html.ToQString())) {
        if (PVRolloverFileNames::IsWebAddress(name))
            continue;
        // A name that leaves the export's folder is not read: the page's
        // code must not bring the user's other files into the site.
        const QString resolved = PVRolloverFileNames::ResolveInFolder(folder, name);
        Kernel::CPtr<VorelGDI::DocResource> resource;
        if (!resolved.isEmpty() && manager && QFileInfo(resolved).isFile())
            resource = manager->FindOrImportResource(CString(resolved), embed, RUNTIME_CLASS(FileResource));
        // The cast drops both a failed import, which left the pointer null, and a resource that is
        // not a file. One failure does not stop the import; the loop goes on with the next name.
        if (auto* fileResource = dynamic_cast<FileResource*>(resource.get())) {
            m_Resources.Add(Kernel::CPtr<FileResource>(fileResource));
            continue;
        }
        CString text;
        // A refused name is shown as it stands in the code, since it has no resolved path;
        // otherwise the full path tells the user where the file was looked for.
        text.Format(LoadResString(kFailedToLoad), CString(resolved.isEmpty() ? name : resolved));
        if (CWinApp* app = CWinApp::Get())
            app->DoMessageBox(text, MB_OK | MB_ICONWARNING, kFailedToLoad);
    }
    if (!GetAnnotationPart().FindAnnotation(kBodyPlacement))
        return false;
    SetCode(html);
    RecalcBoundingBoxes();
    return true;
}

int PVRolloverObject::ReadQuotedNumber(const CString& text, int position)
{
    // Reads the text between the next two double quotes after the position: from width="120" it
    // gives 120. Missing quotes give -1, while quoted text that is no whole number, such as "100%"
    // or "", gives 0, so callers must treat both as no size.
    const int open = text.Find(u'"', std::max(position, 0));
    const int close = open < 0 ? -1 : text.Find(u'"', open + 1);
    if (close < 0)
        return -1;
    bool ok = false;
    const long value = text.Mid(open + 1, close - open - 1).ToQString().trimmed().toLong(&ok);
    return ok ? static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX)) : 0;
}

WebSiteDirectory* PVRolloverObject::GetOutputDirectory(const IDornelDoc* document) const
{
    // The connection is resolved against the document's web root on each call, so no folder
    // pointer is kept here; the result is null without a document.
    return document ? m_Directory.GetDirectory(document->GetWebRootDir()) : nullptr;
}

void PVRolloverObject::SetOutputDirectory(const WebSiteDirectory* folder)
{
    m_Directory.SetDirectory(folder);
}

CSize PVRolloverObject::GetDefaultSize() const
{
    const CString code = GetCode();
    // The first "width" in the code is taken as the width of the whole rollover. The height comes
    // from the table's rows, or from the first "height" when there is no closing table tag.
    const int widthAt = code.Find(CString(u"width"));
    if (widthAt < 0)
        return DrawObject::GetDefaultSize();
    const int width = ReadQuotedNumber(code, widthAt);
    int height = 0;
    const int tableEnd = code.Find(CString(u"</table>"));
    if (tableEnd < 0) {
        const int heightAt = code.Find(CString(u"height"));
        if (heightAt < 0)
            return DrawObject::GetDefaultSize();
        height = ReadQuotedNumber(code, heightAt);
    } else {
        height = TableHeight(code, tableEnd);
    }
    // A size the code cannot give is no size to draw at.
    if (width <= 0 || height <= 0 || width > 100000 || height > 100000)
        return DrawObject::GetDefaultSize();
    // 120 by 60 pixels become 90000 by 45000 units. The limit of 100000 pixels above keeps each
    // product at 75,000,000 or less, well within an int.
    return CSize(width * kUnitsPerPixel, height * kUnitsPerPixel);
}

CString PVRolloverObject::GetDescription() const
{
    return LoadResString(kDescription);
}

int PVRolloverObject::Render(VorelGDI::CRenderContextStack& context)
{
    const CRect box = GetBBox(true);
    if (box.IsRectEmpty())
        return 0;
    CRect text = RenderPlaceholderFrame(
        context, box, VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 1, VorelGDI::MakeColourWord(0, 0, 0)));
    if (!text.IsRectEmpty()) {
        // Fixed pixel counts are converted to logical units, so the inset and the text keep their
        // size on the device whatever the scale.
        const CSize inset = context.DPtoLP(CSize(kInsetPixels, kInsetPixels));
        context.PushClipArea(text);
        context.PushBrush(VorelGDI::CFillSolid(VorelGDI::MakeColourWord(0, 0, 0)));
        LOGFONT font = GetDefaultGuiFont();
        font.lfFaceName = LoadResString(kFontName);
        // A negative height asks for the character height rather than the cell height. The
        // absolute value is taken first because the converted height may have either sign.
        font.lfHeight = -std::abs(context.DPtoLP(CSize(0, kTitlePixels)).cy);
        font.lfWeight = FW_BOLD;
        context.PushFont(font);
        const CString title = LoadResString(kDescription);
        context.TextOutW(text.TopLeft(), title);
        // The top moves below the title, so the path is laid out in what is left of the frame.
        text.top += context.GetTextExtent(title).cy + std::abs(inset.cy);
        context.PopFont();
        font.lfHeight = -std::abs(context.DPtoLP(CSize(0, kNamePixels)).cy);
        font.lfWeight = FW_NORMAL;
        context.PushFont(font);
        // A space after each folder lets a long path break at its folders.
        QString name = QDir::toNativeSeparators(m_strFileName.ToQString());
        name.replace(u'/', QStringLiteral("/ ")).replace(u'\\', QStringLiteral("\\ "));
        const int lineHeight = context.GetTextExtent(CString(u"Ag")).cy;
        int top = text.top;
        for (const CString& line : WrapWords(context, name, text.Width())) {
            // Lines starting below the frame are not drawn; one that starts inside and runs over
            // is cut by the clip area.
            if (top >= text.bottom)
                break;
            context.TextOutW(CPoint(text.left, top), line);
            top += lineHeight;
        }
        // Whatever was pushed comes off in reverse order, font, brush, then clip, to leave the
        // context as it was found.
        context.PopFont();
        context.PopBrush();
        context.PopClipArea();
    }
    // Stands outside the text block, so the marker is drawn even when the frame leaves no room for
    // text.
    RenderFormMarker(context);
    return 0;
}

DrawObject* PVRolloverObject::Clone() const
{
    return new PVRolloverObject(*this);
}

void PVRolloverObject::Serialize(CArchive& ar)
{
    // The schema goes ahead of the base's data, and this order must be the same for reading and
    // writing.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    HTMLFragmentObject::Serialize(ar);
    const AttributeTable<PVRolloverObject>& table = GetAttributeTable();
    // Rows that an older record does not hold keep the defaults set here instead of values from
    // before the load.
    if (ar.IsLoading())
        Attributes::Reset(table, *this);
    Attributes::Serialize(table, ar, *this, schema);
    if (ar.IsLoading()) {
        // Follows the reading, since the record just read may lack the slot for the rollover's
        // script.
        ResetAnnotations();
        RecalcWrapOutline();
    }
}

bool PVRolloverObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!HTMLFragmentObject::ExchangeProperties(ex))
        return false;
    const AttributeTable<PVRolloverObject>& table = GetAttributeTable();
    if (ex.IsLoading()) {
        Attributes::Reset(table, *this);
        // The list is exchanged apart from the rows, so it is emptied here as well; files held
        // before the load must not remain.
        m_Resources.RemoveAllReleasing();
    }
    Attributes::Exchange(table, ex, *this);
    WebObjectResourceProperties::ExchangeResourceList(ex, u"RolloverResources", m_Resources);
    // Storing ends here, as the steps below only bring the object's state in line with newly
    // loaded values.
    if (ex.IsStoring())
        return true;
    ResetAnnotations();
    RecalcWrapOutline();
    return true;
}

/*
 * Holds the choices for publishing a PDF and moves them between memory, an archive, the registry
 * and an XML profile file. One static attribute table lists the lasting fields with their keys,
 * limits and defaults; copying, comparing, archiving and the profile all work from it. What
 * belongs to a single run or object, such as the page selection, the passwords and the name, stays
 * outside the table and is carried only by assignment. Small lookups turn the stored numbers into
 * viewer levels, keywords and scripts, and the bleed and mark choices are lent to the print
 * settings for the run.
 */
#include "pdf/PublishPDFSettings.h"

#include <QFile>
#include <QSaveFile>

#include <iterator>
#include <optional>
#include <vector>

#include "document/print/BoundedValueRows.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/PropertyFunctions.h"
#include "platform/common/VCAttributesMgr.h"
#include "settings/AppAttributesMgr.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"

const char16_t* const PublishPDFSettings::kProfileExtension = u"PDF_Profile";

namespace {

// Goes with the archive record in Serialize; the profile file has its own number, kProfileVersion.
constexpr int kSchema = 1;
// The profile file's root node and its format version.
constexpr const char16_t* kProfileNode = u"PDF_Profile";
constexpr const char16_t* kVersionKey = u"Version";
// ReadProfile accepts 1 up to this number, so raising it keeps older profiles readable while a
// program with the lower number refuses the new ones.
constexpr int kProfileVersion = 1;
constexpr const char16_t* kRegistryValue = u"Settings";
// A profile is a few hundred bytes: anything far larger is not one.
constexpr qint64 kMostProfileBytes = 1 << 20;

struct Transition
{
    const char16_t* keyword;
    // Shown to the user whatever the compatibility, while the keyword is given out only when the
    // chosen version holds the transition.
    const char16_t* name;
    // The first compatibility that holds it.
    int since;
};

// Looked up by transition number less kFirstTransition, and that number is what the settings
// store. Reordering or inserting rows would change what saved settings mean; new ones go at the
// end, with kLastTransition raised.
constexpr Transition kTransitions[] = {
    {u"split", u"Split", PublishPDFSettings::Pdf13},    {u"blinds", u"Blinds", PublishPDFSettings::Pdf13},
    {u"box", u"Box", PublishPDFSettings::Pdf13},        {u"wipe", u"Wipe", PublishPDFSettings::Pdf13},
    {u"dissolve", u"Dissolve", PublishPDFSettings::Pdf13}, {u"glitter", u"Glitter", PublishPDFSettings::Pdf13},
    {u"fly", u"Fly", PublishPDFSettings::Pdf15},        {u"push", u"Push", PublishPDFSettings::Pdf15},
    {u"cover", u"Cover", PublishPDFSettings::Pdf15},    {u"uncover", u"Uncover", PublishPDFSettings::Pdf15},
    {u"fade", u"Fade", PublishPDFSettings::Pdf15},
};
// The row count can equal the last number only if numbering starts at 1: eleven rows, numbers 1 to
// 11, indexes 0 to 10.
static_assert(std::size(kTransitions) == PublishPDFSettings::kLastTransition);

Attr::BoundedInt Range(int low, int high)
{
    Attr::BoundedInt row;
    row.low = low;
    row.high = high;
    return row;
}

// Callers may pass null when they don't want the reason.
void SetError(CString* error, const QString& text)
{
    if (error)
        *error = CString(text);
}

} // namespace

// The name is the class under which the registry overloads load and save; with an empty one both
// return false.
PublishPDFSettings::PublishPDFSettings(const CString& name) : m_strName(name) {}

// Leaves all copying to the assignment, so a new field needs care in one place only.
PublishPDFSettings::PublishPDFSettings(const PublishPDFSettings& other) : CObject()
{
    *this = other;
}

// Table fields are copied through the table, the rest by hand below. A new member without a table
// row must be added here, or copies silently lose it.
PublishPDFSettings& PublishPDFSettings::operator=(const PublishPDFSettings& other)
{
    if (this == &other)
        return *this;
    Attributes::Copy(GetAttributeTable(), *this, other);
    m_bSlideshow = other.m_bSlideshow;
    m_bPrintService = other.m_bPrintService;
    m_PageList = other.m_PageList;
    m_nPageOffset = other.m_nPageOffset;
    m_PageRanges = other.m_PageRanges;
    m_nTotalPageCount = other.m_nTotalPageCount;
    m_bPageRangesOnly = other.m_bPageRangesOnly;
    m_strUserPassword = other.m_strUserPassword;
    m_strMasterPassword = other.m_strMasterPassword;
    m_strName = other.m_strName;
    return *this;
}

PublishPDFSettings::~PublishPDFSettings() = default;

// Compares table fields only: two settings that differ just in name, passwords or page selection
// count as equal.
bool PublishPDFSettings::operator==(const PublishPDFSettings& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

const AttributeTable<PublishPDFSettings>& PublishPDFSettings::GetAttributeTable()
{
    using namespace Attr;
    using Self = PublishPDFSettings;
    // Built once, on the first call, and shared by all objects. A row added here takes part in
    // copying, comparing, archiving and the profile without further code.
    static const AttributeTable<Self> table(nullptr, nullptr,
        Field(&Self::m_nCompatibility, u"Compatibility", Range(Pdf13, PdfX1a), int(Pdf14), Stored),
        Field(&Self::m_nColourMode, u"ColourMode", Range(RGB, CMYKManaged), int(RGB), Stored),
        Field(&Self::m_nTransparencyMode, u"TransparencyMode", Range(TransparencyNone, TransparencyAlpha),
              int(TransparencyFlatten), Stored),
        Field(&Self::m_bSubsetFonts, u"SubsetFonts", Bool{}, true, Stored),
        Field(&Self::m_nSubsetLimit, u"SubsetLimit", Range(0, 100), 100, Stored),
        Field(&Self::m_nRasterResolution, u"RasterResolution", Range(0, 4800), 150, Stored),
        Field(&Self::m_nMinResolution, u"MinResolution", Range(1, 4800), 300, Stored),
        Field(&Self::m_bHyperlinks, u"Hyperlinks", Bool{}, true, Stored),
        Field(&Self::m_bBookmarks, u"Bookmarks", Bool{}, true, Stored),
        Field(&Self::m_bNotes, u"Notes", Bool{}, false, Stored),
        Field(&Self::m_bFastWebView, u"FastWebView", Bool{}, false, Stored),
        Field(&Self::m_bOpenAfterPublishing, u"OpenAfterPublishing", Bool{}, true, Stored),
        Field(&Self::m_bShowReport, u"ShowReport", Bool{}, true, Stored),
        Field(&Self::m_bFullPagination, u"FullPagination", Bool{}, false, Stored),
        Field(&Self::m_bFitPage, u"FitPage", Bool{}, false, Stored),
        Field(&Self::m_bFitWidth, u"FitWidth", Bool{}, false, Stored),
        Field(&Self::m_nOpenMode, u"OpenMode", Range(OpenDefault, OpenFullScreen), int(OpenDefault), Stored),
        Field(&Self::m_nDefaultTransition, u"DefaultTransition", Range(kFirstTransition, kLastTransition), 1,
              Stored),
        Field(&Self::m_fDefaultSlideTime, u"DefaultSlideTime", Seconds{}, 5.0f, Stored),
        Field(&Self::m_bLoop, u"Loop", Bool{}, false, Stored),
        Field(&Self::m_bLeaveFullScreen, u"LeaveFullScreen", Bool{}, false, Stored),
        Field(&Self::m_bUserPasswordOn, u"UserPasswordOn", Bool{}, false, Stored),
        Field(&Self::m_bMasterPasswordOn, u"MasterPasswordOn", Bool{}, false, Stored),
        Field(&Self::m_bNoPrint, u"NoPrint", Bool{}, false, Stored),
        Field(&Self::m_bNoModify, u"NoModify", Bool{}, false, Stored),
        Field(&Self::m_bNoCopy, u"NoCopy", Bool{}, false, Stored),
        Field(&Self::m_bNoAnnotations, u"NoAnnotations", Bool{}, false, Stored),
        Field(&Self::m_bBleedOn, u"BleedOn", Bool{}, false, Stored),
        Field(&Self::m_nBleed, u"Bleed", Range(0, 72000), 9000, Stored),
        Field(&Self::m_nCropMarks, u"CropMarks", Range(0, 8), 0, Stored),
        Field(&Self::m_bRegMarks, u"RegMarks", Bool{}, false, Stored),
        Field(&Self::m_bColourBar, u"ColourBar", Bool{}, false, Stored),
        Field(&Self::m_bJobInformation, u"JobInformation", Bool{}, false, Stored),
        Field(&Self::m_bImagesOnly, u"ImagesOnly", Bool{}, false, Stored),
        Field(&Self::m_nOutputResolution, u"OutputResolution", Range(1, 4800), 300, Stored));
    return table;
}

int PublishPDFSettings::GetTargetViewerVersion() const
{
    switch (m_nCompatibility) {
    case Pdf15:
        return 6;
    case Pdf14:
        return 5;
    default:
        return 4;
    }
}

bool PublishPDFSettings::IsAlphaTransparencyAllowed() const
{
    // The PDF/X modes are numbered above Pdf15, so the comparison alone would let them through;
    // they have to be ruled out first.
    return !IsPDFX() && m_nCompatibility >= Pdf14;
}

CString PublishPDFSettings::GetCompatibilityAsString() const
{
    // Indexed by the compatibility value, so the order must follow the enum. A value outside the
    // array gives 1.4, the same as the table's default.
    static const char16_t* const texts[] = {u"1.3", u"1.4", u"1.5", u"PDF/X-1:2001", u"PDF/X-1a:2001"};
    return m_nCompatibility >= 0 && m_nCompatibility < int(std::size(texts)) ? CString(texts[m_nCompatibility])
                                                                              : CString(u"1.4");
}

CString PublishPDFSettings::GetOpenModeAsString() const
{
    static const char16_t* const texts[] = {u"", u"none", u"bookmarks", u"thumbnails", u"fullscreen"};
    return m_nOpenMode >= 0 && m_nOpenMode < int(std::size(texts)) ? CString(texts[m_nOpenMode]) : CString();
}

// Gives an empty string for a number out of range or a transition the file's version can't hold:
// Fly needs Pdf15, so with Pdf14 it comes back empty while Wipe comes back as its keyword.
CString PublishPDFSettings::GetTransitionAsString(int transition) const
{
    if (transition < kFirstTransition || transition > kLastTransition)
        return CString();
    const Transition& t = kTransitions[transition - kFirstTransition];
    // PDF/X files are PDF 1.3.
    const int version = IsPDFX() ? Pdf13 : m_nCompatibility;
    // Without the step down to Pdf13 above, a PDF/X mode's higher number would pass this test for
    // every transition.
    return version >= t.since ? CString(t.keyword) : CString();
}

CString PublishPDFSettings::GetTransitionAsUserString(int transition)
{
    if (transition < kFirstTransition || transition > kLastTransition)
        return CString();
    return CString(kTransitions[transition - kFirstTransition].name);
}

CString PublishPDFSettings::GetSlideshowOpenJS() const
{
    // Full screen, ended by Escape, looping back to the first slide when
    // asked.
    return CString(QStringLiteral("app.fs.escapeExits = true; app.fs.loop = %1; app.fs.isFullScreen = true;")
                       .arg(m_bLoop ? QStringLiteral("true") : QStringLiteral("false")));
}

// The typeof test lets the script run where timeOut was never declared; reading it directly would
// throw and leave the loop setting on.
CString PublishPDFSettings::GetSlideshowCloseJS() const
{
    // The last slide's timer must not fire into another file.
    return CString(u"if (typeof timeOut != \"undefined\") app.clearTimeOut(timeOut); app.fs.loop = false;");
}

void PublishPDFSettings::PreparePrintInfo(DNDocPrintInfo& info) const
{
    // The print settings remember each value set for the next print; a
    // PDF's bleed and marks are not the user's print choices, so what was
    // remembered is put back.
    static const char16_t* const remembered[] = {u"Print Bleed ON",  u"Print Bleed Distance", u"Print Crop Style",
                                                 u"Print Reg Marks", u"Print Colour Bar ON",  u"Print Job Info"};
    VCAttributesMgr* application = GetAppAttributes();
    // Runs parallel to the key list; an empty entry means the key was absent. It must be filled
    // before the setters below overwrite the values, and a setter added there needs its key in the
    // list.
    std::vector<std::optional<CVariant>> kept;
    for (const char16_t* key : remembered) {
        CVariant value;
        kept.push_back(application && application->Get(CString(key), value) ? std::optional<CVariant>(value)
                                                                               : std::nullopt);
    }
    info.SetBleedOn(m_bBleedOn);
    info.SetBleed(m_nBleed);
    info.SetCrop(m_nCropMarks);
    info.SetRegMarks(m_bRegMarks);
    info.SetColourBar(m_bColourBar);
    info.SetJobInformation(m_bJobInformation);
    if (!application)
        return;
    // A key that was absent is removed, not written back with some value, so the next print again
    // finds nothing remembered for it.
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept[i])
            application->Set(CString(remembered[i]), *kept[i]);
        else
            application->RemoveKey(CString(remembered[i]));
    }
}

void PublishPDFSettings::Serialize(CArchive& ar)
{
    Attr::SerializeCheckedRecord(GetAttributeTable(), ar, *this, kSchema);
}

bool PublishPDFSettings::LoadSettings(VCRegistry& registry)
{
    return !m_strName.IsEmpty() && registry.GetClass(m_strName, CString(kRegistryValue), *this);
}

// The cast is needed because SetClass takes a non-const reference.
bool PublishPDFSettings::SaveSettings(VCRegistry& registry) const
{
    return !m_strName.IsEmpty() &&
           registry.SetClass(m_strName, CString(kRegistryValue), const_cast<PublishPDFSettings&>(*this));
}

// Writes the table fields under one versioned node. The profile therefore carries whether each
// password is on, but not the passwords themselves.
QByteArray PublishPDFSettings::WriteProfile() const
{
    VCClassPropertySession session(nullptr, true, false);
    IClassProperty* node = session.GetRoot()->AddChild(kProfileNode);
    WriteIntProperty(node, kVersionKey, kProfileVersion);
    PropertyExchange ex(node, PropertyExchange::Store);
    // Exchange serves both directions and so wants a non-const object; the Store mode set above
    // makes this the writing one.
    Attributes::Exchange(GetAttributeTable(), ex, const_cast<PublishPDFSettings&>(*this));
    return VCPropertyXml::Write(*session.GetRoot());
}

// All or nothing: values are loaded into a copy and taken over only once the whole exchange
// succeeds, so a false return leaves this object as it was.
bool PublishPDFSettings::ReadProfile(const QByteArray& bytes)
{
    try {
        VCClassPropertySession session(nullptr, false, false);
        VCPropertyXml::Read(bytes, *session.GetRoot());
        IClassProperty* node = session.GetRoot()->FindChild(kProfileNode);
        LONG version = 0;
        // A missing root node, a missing version, or a version of 0 or 2 all refuse the file
        // before any field is read.
        if (!node || !ReadLongValue(node, kVersionKey, version) || version < 1 || version > kProfileVersion)
            return false;
        PublishPDFSettings read(*this);
        PropertyExchange ex(node, PropertyExchange::Load);
        if (!Attributes::Exchange(GetAttributeTable(), ex, read))
            return false;
        // Copies through the table instead of assigning.
        Attributes::Copy(GetAttributeTable(), *this, read);
        return true;
    } catch (const std::exception&) {
    } catch (const CException&) {
    } catch (CException* e) {
        // An exception thrown by pointer belongs to whoever catches it.
        delete e;
    }
    return false;
}

bool PublishPDFSettings::LoadSettings(const CString& path, CString* error)
{
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, file.errorString());
        return false;
    }
    // Tested before readAll, so an oversized file is never loaded into memory. Exactly 1,048,576
    // bytes still passes.
    if (file.size() > kMostProfileBytes) {
        SetError(error, QStringLiteral("The file is not a PDF profile"));
        return false;
    }
    if (!ReadProfile(file.readAll())) {
        SetError(error, QStringLiteral("The file is not a PDF profile"));
        return false;
    }
    return true;
}

bool PublishPDFSettings::SaveSettings(const CString& path, CString* error) const
{
    QSaveFile file(path.ToQString());
    const QByteArray bytes = WriteProfile();
    // QSaveFile writes to a temporary file and replaces the target only in commit. If opening
    // fails or the write falls short, commit is never reached and an existing profile keeps its
    // contents.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        SetError(error, file.errorString());
        return false;
    }
    return true;
}

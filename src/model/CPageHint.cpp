/*
 * Models a note on a spread: an icon at m_Location and a window with a title strip and a body,
 * which may be closed, inactive or active. Draw calls Layout, which works out m_TitleRect and
 * m_BodyRect; HitTest and InvalidateWindow rely on the rectangles the last layout left behind.
 * SetWindowState takes the typed text back and lets go of the edit control, and InvalidateWindow
 * asks the view for a new control once the hint is active. Positions are in logical units while
 * the window's size and title height are in device pixels, so they are converted at each use.
 * Serialize and ExchangeProperties store the same values in two forms, and both bound the geometry
 * after loading.
 */
#include "model/CPageHint.h"

#include "model/AttributeRows.h"
#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/SpreadRect.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/render/CBrushSession.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CPenSession.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/colour/ColourIntPairs.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <QImage>

IMPLEMENT_SERIAL(CPageHint, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

// Written to new archives; Serialize refuses a higher number when loading.
constexpr int kSchema = 1;
constexpr UINT IdsTypeName = 4370;
constexpr UINT IdsFontFace = 1237;
// Both title margins are device pixels, applied by TextArea after it has converted its rectangle.
constexpr int kTitleMarginX = 4;
constexpr int kTitleMarginY = 2;
constexpr int kHitMargin = 2;
// The width of a scroll bar's arrow: the edit control's scroll bar covers
// that much of the body's right side, so drawn text keeps clear of it.
constexpr int kScrollArrowWidth = 16;
// Inactive windows are drawn see-through.
constexpr BYTE kInactiveOpacity = 192;
// Font heights are given at 750 units a pixel.
constexpr int kUnitsPerPixel = 750;
// What a stored hint may hold: positions within about 190 metres of the
// spread's origin and window sides of at most 16384 pixels, so that the
// rectangles made from them never overflow.
constexpr LONG kMaxCoordinate = 1 << 29;
constexpr LONG kMaxWindowSide = 1 << 14;

// The classic desktop caption colours. The model draws headless and off the
// UI thread, where no desktop theme can be asked, and the same hint must look
// the same in every export.
struct CaptionColours
{
    COLORREF text;
    COLORREF caption;
    // The colour at the right end of the title strip. If it equals the caption colour, Draw uses a
    // solid fill instead.
    COLORREF gradient;
    COLORREF frame;
};
constexpr CaptionColours kActiveColours{VorelGDI::MakeColourWord(255, 255, 255), VorelGDI::MakeColourWord(10, 36, 106),
                                        VorelGDI::MakeColourWord(166, 202, 240), VorelGDI::MakeColourWord(212, 208, 200)};
constexpr CaptionColours kInactiveColours{VorelGDI::MakeColourWord(212, 208, 200), VorelGDI::MakeColourWord(128, 128, 128),
                                          VorelGDI::MakeColourWord(192, 192, 192), VorelGDI::MakeColourWord(212, 208, 200)};
constexpr bool kGradientCaptions = true;

struct IconEntry
{
    // The name written to the property form, so changing it makes stored hints unreadable by name.
    const char16_t* name;
    UINT displayName;
    // The number in the picture's resource path, not the icon number.
    int resource;
};

// The position in this table is the icon number that archives store, so entries must keep their
// places and new ones belong at the end.
constexpr std::array<IconEntry, 9> kIcons = {{
    {u"LayBuddy", 4363, 15147},
    {u"Lightning", 4364, 15148},
    {u"PostIt", 4369, 15151},
    {u"Comment", 4357, 15141},
    {u"Help", 4360, 15142},
    {u"InsertText", 4361, 15145},
    {u"Key", 4362, 15146},
    {u"NewParagraph", 4366, 15149},
    {u"Paragraph", 4368, 15150},
}};

// Must match kIcons name for name: writing takes the name from kIcons through GetIconEnumName,
// while reading looks it up here.
constexpr Kernel::EnumName kIconNames[] = {
    {0, u"LayBuddy"}, {1, u"Lightning"},    {2, u"PostIt"},    {3, u"Comment"}, {4, u"Help"},
    {5, u"InsertText"}, {6, u"Key"}, {7, u"NewParagraph"}, {8, u"Paragraph"},
};

// "Acive" is how the state has always been named; it is never written.
constexpr Kernel::EnumName kWindowStateNames[] = {{0, u"Closed"}, {1, u"Inactive"}, {2, u"Acive"}};

const IconEntry* FindIcon(int icon)
{
    // A negative number or one past the table gives null, which the callers turn into an empty
    // text or no picture.
    return icon >= 0 && icon < static_cast<int>(kIcons.size()) ? &kIcons[static_cast<std::size_t>(icon)] : nullptr;
}

// Schema 0 numbered the first icons differently.
int MapOldIcon(int icon)
{
    // The old 1, 2 and 3 were PostIt, Comment and Lightning; any other number becomes 0, LayBuddy.
    switch (icon) {
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 1;
    default:
        return 0;
    }
}

CPoint BoundedPoint(const POINT& point)
{
    // An x of 2000000000 comes back as 536870912, which leaves ample room to add a window side
    // without passing the 32-bit limit.
    return CPoint(std::clamp(point.x, -kMaxCoordinate, kMaxCoordinate),
                  std::clamp(point.y, -kMaxCoordinate, kMaxCoordinate));
}

CSize BoundedSize(const SIZE& size)
{
    // Only the magnitude is limited, so zero and negative sides pass through; the minimum side is
    // the business of SetWindowSize and ConstrainWindowRect.
    return CSize(std::clamp(size.cx, -kMaxWindowSide, kMaxWindowSide),
                 std::clamp(size.cy, -kMaxWindowSide, kMaxWindowSide));
}

// The active state is never stored: a stored hint comes back inactive.
int StoredState(int state)
{
    return state == PageHintActive ? PageHintInactive : state;
}

// The plain value a variant holds for each type read through one.
POINT Plain(const CPoint& point)
{
    return point;
}
SIZE Plain(const CSize& size)
{
    return size;
}
double Plain(const COleDateTime& time)
{
    return time.m_dt;
}

// A value read through a variant: a value that is there but cannot be read
// leaves the member as it is, a missing one becomes the default only when
// the pass fills defaults. Written always, or only when it differs from
// the default.
template <typename T, typename Stored, bool (CVariant::*Convert)(Stored&) const, bool Always>
struct VariantValue : Attr::PlainValue<T>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, T& value, const T& def) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            // The node can ask for values equal to the default as well, which overrides the saving
            // of space.
            if (Always || !(value == def) || node->WritesAllValues())
                node->SetValue(key, CVariant(Plain(value)));
            return true;
        }
        CVariant stored;
        // Starts out as the default, so a missing value can be filled in by the same assignment
        // that takes a stored one.
        Stored read = Plain(def);
        if (node->GetValue(key, stored) ? (stored.*Convert)(read) : node->FillsDefaults())
            value = T(read);
        return true;
    }
};

// Positions are written whatever their value.
struct Position : VariantValue<CPoint, POINT, &CVariant::ToPoint, true>
{
    // The cast gives the archive the POINT inside the member, so loading writes straight into it.
    void Serialize(CArchive& ar, CPoint& value) const { VCFF::Serialize(ar, static_cast<POINT&>(value)); }
    CPoint Other(const CPoint& def, int seed) const { return CPoint(def.x + 300 + seed, def.y - 200); }
};

// The window's size as stored, without the minimum.
struct WindowSide : VariantValue<CSize, SIZE, &CVariant::ToSize, false>
{
    void Serialize(CArchive& ar, CSize& value) const { VCFF::Serialize(ar, static_cast<SIZE&>(value)); }
    CSize Other(const CSize& def, int seed) const { return CSize(def.cx + 20 + seed, def.cy + 30); }
};

// The time of the last change, written always.
struct OleDate : VariantValue<COleDateTime, double, &CVariant::ToDouble, true>
{
    void Serialize(CArchive& ar, COleDateTime& value) const
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    // The fraction .25 is six in the morning, so the value has a time of day as well as a date.
    COleDateTime Other(const COleDateTime& def, int seed) const { return COleDateTime(45000.25 + seed); }
};

// The icon by its name, left out while there is none; a number that is no
// icon is written with an empty name.
struct IconName : Attr::PlainValue<int>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (value != def || node->WritesAllValues())
                node->SetValue(key, CVariant(GetIconEnumName(value)));
            return true;
        }
        CP_GetEnum(node, key, value, def, kIconNames);
        return true;
    }
    int Other(const int& def, int seed) const
    {
        // Wraps round the nine names: seed 10 gives entry 1, Lightning.
        return kIconNames[std::size_t(seed) % std::size(kIconNames)].value;
    }
};

// The window state by name; the active state is stored as the inactive one,
// and a missing name reads as inactive.
struct StateName : Attr::PlainValue<int>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        if (ex.IsStoring()) {
            CP_PutEnum(ex.GetNode(), key, StoredState(value), def, kWindowStateNames);
            return true;
        }
        int state = def;
        CP_GetEnum(ex.GetNode(), key, state, def, kWindowStateNames);
        // Mapped again on reading, because the name table knows the active state too; a file that
        // holds it still comes back inactive.
        value = StoredState(state);
        return true;
    }
    void Serialize(CArchive& ar, int& value) const
    {
        // A copy, so storing an active hint leaves its live state alone.
        int state = StoredState(value);
        VCFF::SerializeAsWord(ar, state);
        if (ar.IsLoading())
            value = StoredState(state);
    }
    // Differs from the default and survives StoredState, which the active state would not.
    int Other(const int& def, int seed) const { return PageHintClosed; }
};

// The rows by position, for the archive's hand-written order.
enum HintRow : std::size_t
{
    // These eight values must follow the first eight rows of GetAttributeTable. A row inserted
    // there without a matching value here would make Serialize read and write the wrong members.
    ContentsRow,
    LocationRow,
    IconRow,
    WindowLocationRow,
    WindowSizeRow,
    WindowStateRow,
    AuthorNameRow,
    ModifiedTimeRow
};

// The hint's window is measured in screen pixels, so its fonts are too,
// whatever the zoom.
LOGFONT PixelFont(const VorelGDI::CRenderContextStack& context, int kind)
{
    // The title font's height is -12 * 750 = -9000, which divided by 750 is -12 pixels. Where a
    // pixel is 2 logical units the font is then given a height of -24; the minus sign asks for
    // character height and not cell height.
    LOGFONT font = CPageHint::CreateHintFont(kind);
    const LONG height = std::abs(context.DPtoLP(SIZE{0, font.lfHeight / kUnitsPerPixel}).cy);
    // When the conversion rounds to zero, the font keeps the height it came with, as a height of 0
    // would mean the default size.
    if (height > 0)
        font.lfHeight = -height;
    return font;
}

class FontSession
{
public:
    // Keeps the font pushed for the life of the object. Pushes and pops have to pair up in reverse
    // order, which nested scopes see to.
    FontSession(VorelGDI::CRenderContextStack& context, const LOGFONT& font) : m_context(context)
    {
        context.PushFont(font);
    }
    FontSession(const FontSession&) = delete;
    FontSession& operator=(const FontSession&) = delete;
    ~FontSession() { m_context.PopFont(); }

private:
    VorelGDI::CRenderContextStack& m_context;
};

class ClipSession
{
public:
    // Limits drawing to the rectangle until the end of the scope, in the same push and pop manner
    // as FontSession.
    ClipSession(VorelGDI::CRenderContextStack& context, const CRect& rect) : m_context(context)
    {
        context.PushClipArea(RECT(rect));
    }
    ClipSession(const ClipSession&) = delete;
    ClipSession& operator=(const ClipSession&) = delete;
    ~ClipSession() { m_context.PopClipArea(); }

private:
    VorelGDI::CRenderContextStack& m_context;
};

// Places the spread's coordinates under the view's for the session.
class SpreadTransformSession
{
public:
    // Without a view the stored context is null, and neither the constructor nor the destructor
    // does anything. That keeps the pop paired with a push that really took place.
    SpreadTransformSession(VorelGDI::CRenderContextStack& context, IPageHintView* view, const Spread* spread)
        : m_context(view ? &context : nullptr)
    {
        if (m_context)
            m_context->PushWorldTransform(view->GetSpreadTransform(spread));
    }
    SpreadTransformSession(const SpreadTransformSession&) = delete;
    SpreadTransformSession& operator=(const SpreadTransformSession&) = delete;
    ~SpreadTransformSession()
    {
        if (m_context)
            m_context->PopWorldTransform();
    }

private:
    VorelGDI::CRenderContextStack* m_context;
};

// The rectangle (logical) in device pixels, shrunk by the margins and
// narrowed on the right, back in logical units; empty when nothing is left.
CRect TextArea(const VorelGDI::CRenderContextStack& context, const CRect& rect, int rightCut)
{
    // The margins are taken off in device pixels, so they look the same at any zoom. A strip from
    // 0 to 180 pixels with a right cut of 16 ends up from 4 to 160.
    CRect device = context.LPtoDP(RECT(rect));
    device.right -= rightCut;
    device.DeflateRect(kTitleMarginX, kTitleMarginY);
    // Margins wider than the strip would turn the rectangle inside out, so the callers get an
    // empty one and draw no text.
    if (device.left >= device.right || device.top >= device.bottom)
        return CRect();
    return context.DPtoLP(RECT(device));
}

LONG TextWidth(const VorelGDI::CRenderContextStack& context, const CString& text)
{
    return text.IsEmpty() ? 0 : std::abs(context.GetTextExtent(text).cx);
}

// The text broken into lines at its line ends and, between words, where a
// line would grow wider than the width. A word wider than the width keeps a
// line of its own.
std::vector<QString> WrapLines(const VorelGDI::CRenderContextStack& context, const QString& text, LONG width)
{
    std::vector<QString> lines;
    QString normalised = text;
    // The pair has to be replaced first; otherwise each of its two characters would become a line
    // end and add an empty line.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& paragraph : normalised.split(QLatin1Char('\n'))) {
        QString line;
        // Tells a first word that is empty, as in a line with a leading space, from having no word
        // yet. This keeps the leading space when the line is joined again.
        bool started = false;
        // Splitting keeps empty words, so a double space between two words is still double after
        // joining.
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = started ? line + QLatin1Char(' ') + word : word;
            // With a width of 10 and one unit a letter, "one two three" breaks before "three",
            // since the joined text would be 13 wide. The test for an empty line keeps an overlong
            // word from leaving an empty line above it.
            if (started && !line.isEmpty() && TextWidth(context, CString(longer)) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            started = true;
        }
        // Runs for an empty paragraph too, so blank lines in the text keep their height.
        lines.push_back(line);
    }
    return lines;
}

} // namespace

LOGFONT CPageHint::CreateHintFont(int kind)
{
    // Pixel heights: the hint's window is measured in screen pixels.
    LOGFONT font;
    // Kind 0 is the author's bold font, 1 the date's and 2 the body's, which is a pixel smaller.
    // The height is -9000 or -8250 units, and PixelFont divides it back to pixels.
    font.lfHeight = (kind == 2 ? -11 : -12) * 750;
    font.lfWeight = kind == 0 ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = ANSI_CHARSET;
    font.lfFaceName = LoadResString(IdsFontFace);
    // Without a string resource the face name would be empty and the choice of font left to the
    // system.
    if (font.lfFaceName.IsEmpty())
        font.lfFaceName = CString(u"Arial");
    return font;
}

void GetIconDisplayName(CString& text, int icon)
{
    // An unknown icon clears the caller's text and does not leave the old one.
    const IconEntry* entry = FindIcon(icon);
    text = entry ? LoadResString(entry->displayName) : CString();
}

CString GetIconEnumName(int icon)
{
    const IconEntry* entry = FindIcon(icon);
    return entry ? CString(entry->name) : CString();
}

CString GetPageHintIconResource(int icon)
{
    const IconEntry* entry = FindIcon(icon);
    // Icon 2 gives ":/pagehints/15151.png".
    return entry ? CString(QStringLiteral(":/pagehints/%1.png").arg(entry->resource)) : CString();
}

const VorelGDI::CLtBitmap* LoadPageHintIcon(int icon)
{
    // Loaded once, on first use from any thread.
    static const auto icons = [] {
        std::array<std::unique_ptr<VorelGDI::CLtBitmap>, kIcons.size()> loaded;
        for (std::size_t i = 0; i < kIcons.size(); ++i) {
            // A picture that cannot be loaded leaves its slot null, and the others are still
            // loaded.
            const QImage image(GetPageHintIconResource(static_cast<int>(i)).ToQString());
            if (!image.isNull())
                loaded[i] = std::make_unique<VorelGDI::CLtBitmap>(image);
        }
        return loaded;
    }();
    // Null stands for an unknown number and for a picture that did not load. The pictures belong
    // to the static array, so hints may hold the pointer without owning it.
    return FindIcon(icon) ? icons[static_cast<std::size_t>(icon)].get() : nullptr;
}

V2DLtGeneral IPageHintView::GetSpreadTransform(const Spread*) const
{
    return V2DLtGeneral();
}

CPageHint::CPageHint()
{
    ResetDefaults();
}

CPageHint::CPageHint(Spread* spread)
{
    ResetDefaults();
    // Has to follow ResetDefaults, which clears the spread.
    m_pSpread = spread;
    if (spread) {
        if (IDornelDoc* document = spread->GetDocument())
            document->GetSiteAuthor(m_strAuthorName);
    }
}

CPageHint::~CPageHint()
{
    // The edit control refers back to the hint, so it must be told before the hint goes away.
    ReleaseEditWindow();
}

void CPageHint::ResetDefaults()
{
    // Set directly, because SetIcon ignores the none value.
    m_nIcon = PageHintIconNone;
    m_pIconHandle = nullptr;
    m_WindowSize = CSize(DefaultWindowSide, DefaultWindowSide);
    m_pSpread = nullptr;
    ReleaseEditWindow();
    m_nWindowState = PageHintInactive;
    // Zero means not measured yet; the next Layout measures the title font.
    m_nTitleHeight = 0;
    m_ModifiedTime = COleDateTime::GetCurrentTime();
    m_strAuthorName = CString();
}

CString CPageHint::GetTypeName() const
{
    return LoadResString(IdsTypeName);
}

void CPageHint::SetWindowSize(const CSize& size)
{
    // Smaller sides are raised to the minimum here. Loading writes the member directly, so a
    // loaded size does not pass through this.
    m_WindowSize = CSize(std::max<LONG>(size.cx, MinimumWindowSide), std::max<LONG>(size.cy, MinimumWindowSide));
}

// Passing the none value or the present icon changes nothing, so an icon can be replaced here but
// not removed.
void CPageHint::SetIcon(int icon)
{
    // The picture is looked up by number when drawn.
    if (icon != m_nIcon && icon != PageHintIconNone) {
        m_nIcon = icon;
        // Draw goes by this pointer, so it has to change along with the number. It is null for a
        // number without a picture, and no icon is drawn then.
        m_pIconHandle = LoadPageHintIcon(icon);
    }
}

// Cuts the link in both directions. Text typed in the control is not fetched here; callers that
// want it must call TakeEditWindowText first.
void CPageHint::ReleaseEditWindow()
{
    if (m_pEditWindow)
        m_pEditWindow->SetHint(nullptr);
    m_pEditWindow = nullptr;
}

void CPageHint::TakeEditWindowText()
{
    if (!m_pEditWindow)
        return;
    TakeTypedText(m_pEditWindow->GetWindowText());
}

void CPageHint::TakeTypedText(const CString& text)
{
    // Unchanged text returns early, so opening and closing a hint does not alter its time of
    // change.
    if (text == m_strContents)
        return;
    m_strContents = text;
    m_ModifiedTime = COleDateTime::GetCurrentTime();
}

// Returns whether the state changed. Entering the active state creates no edit control; that
// happens in the next InvalidateWindow that has a view.
bool CPageHint::SetWindowState(int state)
{
    if (state == m_nWindowState)
        return false;
    // Must come before the release, which drops the pointer the text is read through.
    TakeEditWindowText();
    ReleaseEditWindow();
    m_nWindowState = state;
    return true;
}

bool CPageHint::ToggleOpen()
{
    // Closes an inactive or an active hint alike, but reopens a closed one as inactive, so no edit
    // control appears.
    return SetWindowState(m_nWindowState == PageHintClosed ? PageHintInactive : PageHintClosed);
}

bool CPageHint::SetOpen(bool active)
{
    if (active)
        return SetWindowState(PageHintActive);
    // Deactivating touches only an active hint; a closed one stays closed and the result is false.
    if (m_nWindowState == PageHintActive)
        return SetWindowState(PageHintInactive);
    return false;
}

// Treats each axis by itself. A side below the minimum is raised to it and its coordinate goes
// back to the hint's present window position, which keeps a resize by the left or top edge from
// pushing the window along.
void CPageHint::ConstrainWindowRect(CPoint& location, CSize& size) const
{
    if (size.cx < MinimumWindowSide) {
        size.cx = MinimumWindowSide;
        location.x = m_WindowLocation.x;
    }
    if (size.cy < MinimumWindowSide) {
        size.cy = MinimumWindowSide;
        location.y = m_WindowLocation.y;
    }
}

void CPageHint::GetModifiedTimeText(CString& text) const
{
    text = m_ModifiedTime.Format(COleDateTime::VAR_DATEVALUEONLY) + CString(u" ") + m_ModifiedTime.FormatTime();
}

void CPageHint::CopyFrom(const CPageHint& source, bool takeEditWindow)
{
    if (&source == this)
        return;
    // The spread and the edit control are not rows of the table, so the target keeps its own.
    Attributes::Copy(GetAttributeTable(), *this, source);
    if (takeEditWindow)
        m_pEditWindow = source.m_pEditWindow;
}

const AttributeTable<CPageHint>& CPageHint::GetAttributeTable()
{
    using namespace Attr;
    using Self = CPageHint;
    // In the order of the property form (HintRow). The archive carries the
    // same values by hand: it puts reserved points between them and renumbers
    // the icons of its first schema. The rest is the last layout, copied.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CPageHint), nullptr,
        Field(&Self::m_strContents, u"Contents", String{}, CString(), Stored),
        Field(&Self::m_Location, u"Location", Position{}, CPoint(0, 0), Stored),
        Accessor(&Self::GetIcon, &Self::SetIcon, u"Icon", IconName{}, int(PageHintIconNone), Stored),
        Field(&Self::m_WindowLocation, u"WindowLocation", Position{}, CPoint(0, 0), Stored),
        Field(&Self::m_WindowSize, u"WindowSize", WindowSide{}, CSize(DefaultWindowSide, DefaultWindowSide),
              Stored),
        Field(&Self::m_nWindowState, u"WindowState", StateName{}, int(PageHintInactive), Stored),
        Field(&Self::m_strAuthorName, u"AuthorName", String{}, CString(), Stored),
        Field(&Self::m_ModifiedTime, u"ModifiedTime", OleDate{}, COleDateTime(), Stored),
        Field(&Self::m_DrawnLocation, u"DrawnLocation", Kept<CPoint>{}, CPoint(0, 0), Copied),
        Field(&Self::m_TitleRect, u"TitleRect", Rect{}, CRect(), Copied),
        Field(&Self::m_BodyRect, u"BodyRect", Rect{}, CRect(), Copied),
        Field(&Self::m_nTitleHeight, u"TitleHeight", Kept<int>{}, 0, Copied));
    return table;
}

// The caller owns the result. When the edit control moves, it leaves this hint, so just one of the
// two refers to it; text typed since it was last fetched is still in the control and goes with it.
CPageHint* CPageHint::Clone(bool moveEditWindow)
{
    auto* clone = new CPageHint(m_pSpread);
    // This also overwrites the author name the constructor asked the document for.
    clone->CopyFrom(*this, false);
    if (moveEditWindow && m_pEditWindow) {
        clone->m_pEditWindow = m_pEditWindow;
        m_pEditWindow = nullptr;
        // Without this the control would go on referring to the hint it was moved away from.
        clone->m_pEditWindow->SetHint(clone);
    }
    return clone;
}

CRect CPageHint::GetWindowRect(const VorelGDI::CRenderContextStack& context) const
{
    // The position is logical but the size is in pixels, so the window keeps its size on screen at
    // every zoom. At 750 units a pixel, a side of 200 pixels covers 150000 units.
    const CSize size = context.DPtoLP(SIZE(m_WindowSize));
    return CRect(m_WindowLocation.x, m_WindowLocation.y, m_WindowLocation.x + size.cx,
                 m_WindowLocation.y + size.cy);
}

// Splits the window into title and body, trims both to the visible bounds if there are any, and
// moves the edit control to match. It must run again after a change of position, size or zoom,
// because other methods read the stored rectangles.
void CPageHint::Layout(VorelGDI::CRenderContextStack* context, IPageHintView* view)
{
    if (!context)
        return;
    CRect window = GetWindowRect(*context);
    if (m_nTitleHeight == 0) {
        // Measured once with the title font: one line of text with its
        // margins.
        FontSession font(*context, PixelFont(*context, 0));
        const CSize extent = context->LPtoDP(SIZE(context->GetTextExtent(CString(u"My"))));
        m_nTitleHeight = std::abs(extent.cy) + 2 * kTitleMarginY;
    }
    const int titleHeight = std::abs(context->DPtoLP(SIZE{0, m_nTitleHeight}).cy);

    bool bounded = false;
    CRect bounds;
    if (view) {
        // With a view, only this tile mode confines the window, and then to the rectangle of the
        // spread's pages.
        if (view->GetTileMode() == 2 && m_pSpread) {
            bounds = SpreadRect::GetPagesRect(*m_pSpread);
            bounded = true;
        }
    } else {
        const CRect clip = context->GetDeviceClipBox();
        const CSize device = context->GetDeviceSize();
        // Without a view, a clip box that covers the whole device is no restriction, so the window
        // is left uncut.
        if (!clip.IsRectEmpty() && clip != CRect(0, 0, device.cx, device.cy)) {
            bounds = context->DPtoLP(RECT(clip));
            bounded = true;
        }
    }

    CRect inside;
    if (!bounded || (inside.IntersectRect(window, bounds) && inside == window)) {
        m_TitleRect = window;
        m_BodyRect = window;
        // The title takes the top strip and the body begins exactly where it ends, with no gap or
        // overlap.
        m_TitleRect.bottom = window.top + titleHeight;
        m_BodyRect.top = m_TitleRect.bottom;
    } else {
        // One pixel in logical units, the least that either part may shrink to.
        const CSize minimum = context->DPtoLP(SIZE{1, 1});
        CRect cut;
        cut.IntersectRect(window, bounds);
        m_TitleRect = cut;
        m_BodyRect = cut;
        const int split = cut.top + std::max<int>(titleHeight, std::abs(minimum.cy));
        m_TitleRect.bottom = split;
        m_BodyRect.top = split;
        // If 10 pixels of the window are left and the title needs 19, the body would have a height
        // of -9; it gets one pixel instead, even though that reaches past the bounds.
        if (m_BodyRect.Height() < std::abs(minimum.cy))
            m_BodyRect.bottom = split + std::abs(minimum.cy);
        if (m_TitleRect.Width() < std::abs(minimum.cx)) {
            m_TitleRect.right = m_TitleRect.left + std::abs(minimum.cx);
            // Title and body must keep the same right edge, so a widened title widens the body
            // too.
            m_BodyRect.right = m_TitleRect.right;
        }
    }
    if (m_pEditWindow) {
        CRect device = context->LPtoDP(RECT(m_BodyRect));
        // One pixel in from each side, which leaves the frame around the body visible.
        // InvalidateWindow uses the same inset when it creates the control.
        device.DeflateRect(1, 1);
        m_pEditWindow->MoveWindow(device);
    }
}

// Returns 0 for a miss, 1 for the icon, 2 for the title and 3 for the body. The optional part
// tells which edge was hit, numbered like a numeric keypad: 7, 8, 9 along the top, 4 and 6 at the
// sides, 1, 2, 3 along the bottom, and 0 for the inside.
int CPageHint::HitTest(const CPoint& point, IPageHintView* view, int* part) const
{
    if (part)
        *part = 0;
    // Two pixels in logical units; without a view a pixel counts as 750 units, which makes 1500.
    const CSize m = view ? view->ClientToPaper(CSize(kHitMargin, kHitMargin)) : CSize(kHitMargin * 750, kHitMargin * 750);
    int hit = 0;
    if (m_nWindowState == PageHintInactive || m_nWindowState == PageHintActive) {
        CRect title = m_TitleRect;
        // Grown outwards, so an edge can be caught from just outside the window. The title is
        // tested before the body, so the strip where the two grown rectangles overlap belongs to
        // the title.
        title.InflateRect(m.cx, m.cy);
        CRect body = m_BodyRect;
        body.InflateRect(m.cx, m.cy);
        if (title.PtInRect(point))
            hit = 2;
        else if (body.PtInRect(point))
            hit = 3;
    }
    // The icon is tested only when the window was missed, so a window lying over its own icon gets
    // the hit.
    if (hit == 0) {
        const CSize icon = view ? view->ClientToPaper(CSize(IconSide, IconSide)) : CSize(IconSide * 750, IconSide * 750);
        if (CRect(m_Location.x, m_Location.y, m_Location.x + icon.cx, m_Location.y + icon.cy).PtInRect(point))
            return 1;
        return 0;
    }
    if (!part)
        return hit;
    // The title height also serves as the length of the corner zones along each edge, which makes
    // corners easier to catch than the thin margin would.
    const int h = m_TitleRect.Height();
    if (hit == 2) {
        const bool left = point.x < m_TitleRect.left + m.cx;
        const bool right = point.x >= m_TitleRect.right - m.cx;
        const bool top = point.y < m_TitleRect.top + m.cy;
        // The whole left side of the title counts as the top-left corner, and its right side
        // likewise as the top-right one. Along the top edge the corner reaches one title height
        // inwards.
        if (left || (top && point.x < m_TitleRect.left + h))
            *part = 7;
        else if (right || (top && point.x >= m_TitleRect.right - h))
            *part = 9;
        else if (top)
            *part = 8;
    } else {
        const bool left = point.x < m_BodyRect.left + m.cx;
        const bool right = point.x >= m_BodyRect.right - m.cx;
        const bool bottom = point.y >= m_BodyRect.bottom - m.cy;
        const bool lowZone = point.y >= m_BodyRect.bottom - h;
        // The corners are tested before the plain edges, since a point in a corner zone meets an
        // edge test as well. On the left edge, the lowest title height gives 1 and the part above
        // it gives 4.
        if ((left && lowZone) || (bottom && point.x < m_BodyRect.left + h))
            *part = 1;
        else if ((right && lowZone) || (bottom && point.x >= m_BodyRect.right - h))
            *part = 3;
        else if (left)
            *part = 4;
        else if (bottom)
            *part = 2;
        else if (right)
            *part = 6;
    }
    return hit;
}

// Covers the icon both where it was last drawn and where it is now, so moving it leaves no trace.
// The argument is the logical size of one device pixel.
CRect CPageHint::GetIconInvalidRect(const CSize& pixel) const
{
    const CRect drawn(m_DrawnLocation.x, m_DrawnLocation.y, m_DrawnLocation.x + IconSide * pixel.cx,
                      m_DrawnLocation.y + IconSide * pixel.cy);
    const CRect now(m_Location.x, m_Location.y, m_Location.x + IconSide * pixel.cx,
                    m_Location.y + IconSide * pixel.cy);
    CRect both;
    both.UnionRect(drawn, now);
    return both;
}

void CPageHint::InvalidateIcon(IPageHintView* view, VorelGDI::CRenderContextStack* context, bool redraw)
{
    const CSize pixel = view ? view->ClientToPaper(CSize(1, 1)) : CSize(750, 750);
    SpreadRect::Redraw(m_pSpread, GetIconInvalidRect(pixel));
    // Without a redraw the area is only reported as changed and nothing is painted here.
    if (!redraw)
        return;
    // The caller's context comes first, then the view's own; with neither there is nothing to draw
    // on.
    VorelGDI::CRenderContextStack* target = context ? context : view ? view->GetClientContext() : nullptr;
    if (!target)
        return;
    SpreadTransformSession under(*target, view, m_pSpread);
    Draw(target, view);
}

void CPageHint::InvalidateWindow(IPageHintView* view, VorelGDI::CRenderContextStack* context, bool redraw)
{
    if (!m_pSpread)
        return;
    const CSize pixel = view ? view->ClientToPaper(CSize(2, 2)) : CSize(1500, 1500);
    CRect window(m_TitleRect.left, m_TitleRect.top, m_TitleRect.right, m_BodyRect.bottom);
    CRect moved = window;
    // The last layout's rectangle, shifted to the present window position. The union below then
    // covers the old and the new place of a moved window.
    moved.OffsetRect(m_WindowLocation.x - window.left, m_WindowLocation.y - window.top);
    CRect area;
    area.UnionRect(window, moved);
    // The two extra pixels take in the frame, whose line is drawn on the edge and reaches outside
    // it.
    area.InflateRect(pixel.cx, pixel.cy);
    // Has to happen before Layout, which overwrites the rectangles that still describe the old
    // place.
    SpreadRect::Redraw(m_pSpread, area);
    VorelGDI::CRenderContextStack* target = context ? context : view ? view->GetClientContext() : nullptr;
    if (!target)
        return;
    SpreadTransformSession under(*target, view, m_pSpread);
    // An active hint gets its edit control here, on the first call that brings a view and finds
    // something to draw on; later calls find the control and keep it.
    if (m_nWindowState == PageHintActive && !m_pEditWindow && view) {
        CRect device = target->LPtoDP(RECT(m_BodyRect));
        device.DeflateRect(1, 1);
        m_pEditWindow = view->CreateEditControl(this, device);
    }
    // Runs after the control is created, so a new control is also moved to the fresh body
    // rectangle. It runs without a redraw too, which keeps hit tests up to date.
    Layout(target, view);
    if (redraw)
        Draw(target, view);
}

void CPageHint::Draw(VorelGDI::CRenderContextStack* context, IPageHintView* view)
{
    if (!context || !context->IsValid())
        return;
    // Remembered for GetIconInvalidRect, which has to erase the icon from this place after a move.
    m_DrawnLocation = m_Location;
    if (m_pIconHandle) {
        // On whole pixels, in the square that hit tests and redraws cover.
        const CPoint corner = context->LPtoDP(POINT(m_Location));
        context->DrawBitmap(*m_pIconHandle,
                            context->DPtoLP(RECT{corner.x, corner.y, corner.x + IconSide, corner.y + IconSide}));
    }
    // A closed hint shows its icon alone, and its title and body rectangles are not brought up to
    // date.
    if (m_nWindowState == PageHintClosed)
        return;
    // Needed before any of the painting below, which goes by the title and body rectangles.
    Layout(context, view);

    const bool inactive = m_nWindowState == PageHintInactive;
    const CaptionColours& colours = inactive ? kInactiveColours : kActiveColours;
    std::unique_ptr<VorelGDI::CFill> transparency;
    if (inactive)
        transparency = std::make_unique<VorelGDI::CTransparencyFlat>(kInactiveOpacity);
    else
        transparency = std::make_unique<VorelGDI::CTransparencyNone>();
    std::unique_ptr<VorelGDI::CFill> titleFill;
    if (kGradientCaptions && colours.gradient != colours.caption) {
        VorelGDI::ColourIntPairs pairs;
        pairs.Add(0, VorelGDI::CRGBColour(colours.caption));
        pairs.Add(VorelGDI::ColourIntPairs::MaxPosition, VorelGDI::CRGBColour(colours.gradient));
        auto linear = std::make_unique<VorelGDI::CFillLinear>(pairs);
        // Both control points lie at the same height, so the gradient runs straight from left to
        // right.
        const int middle = (m_TitleRect.top + m_TitleRect.bottom) / 2;
        linear->SetControlPoints(POINT{m_TitleRect.left, middle}, POINT{m_TitleRect.right, middle});
        titleFill = std::move(linear);
    } else {
        titleFill = std::make_unique<VorelGDI::CFillSolid>(colours.caption);
    }
    {
        // Two device pixels wide at any zoom.
        const VorelGDI::CLineStyleSolid line(std::abs(context->DPtoLP(SIZE{2, 0}).cx));
        VorelGDI::CPenSession pen(*context, VorelGDI::CFillSolid(colours.frame), VorelGDI::CTransparencyNone(),
                                  line);
        {
            // The inner block ends the title's brush before the body's begins, while the pen
            // around them stays for both frames.
            VorelGDI::CBrushSession brush(*context, *titleFill, *transparency);
            context->Rectangle(RECT(m_TitleRect));
        }
        VorelGDI::CBrushSession brush(*context, VorelGDI::CFillSolid(VorelGDI::MakeColourWord(255, 255, 255)), *transparency);
        context->Rectangle(RECT(m_BodyRect));
    }
    // Drawn after the rectangles, which would otherwise cover it. The text is opaque in an
    // inactive window too.
    DrawTitleText(*context, colours.text);
    // The control paints the body itself when there is one. An active hint without a control, as
    // when drawn with no view, still gets its text drawn here.
    if (m_nWindowState == PageHintActive && m_pEditWindow)
        m_pEditWindow->Invalidate();
    else
        DrawBodyText(*context);
}

void CPageHint::DrawTitleText(VorelGDI::CRenderContextStack& context, COLORREF colour) const
{
    // No right cut, as the scroll bar lies beside the body only.
    const CRect area = TextArea(context, m_TitleRect, 0);
    if (area.IsRectEmpty())
        return;
    // An author name too long for the strip is cut off at its edge.
    ClipSession clip(context, area);
    VorelGDI::CBrushSession brush(context, VorelGDI::CFillSolid(colour), VorelGDI::CTransparencyNone());
    LONG authorWidth = 0;
    {
        FontSession bold(context, PixelFont(context, 0));
        // Measured while the bold font is still pushed; in the regular font the width would not
        // match what is drawn.
        authorWidth = TextWidth(context, m_strAuthorName);
        context.TextOutW(POINT{area.left, area.top}, m_strAuthorName);
    }
    FontSession regular(context, PixelFont(context, 1));
    const CString space(u" ");
    const CString date = m_ModifiedTime.Format(COleDateTime::VAR_DATEVALUEONLY);
    const CString dateAndTime = date + space + m_ModifiedTime.FormatTime();
    // Two spaces are kept free between author and date. With an area of 300, a name of 100 and a
    // space of 4, the room is 192: a date and time 150 wide is shown whole, one 200 wide gives way
    // to the date alone, and if that is too wide as well nothing is shown.
    const LONG room = area.Width() - authorWidth - 2 * TextWidth(context, space);
    CString shown;
    if (TextWidth(context, dateAndTime) <= room)
        shown = dateAndTime;
    else if (TextWidth(context, date) <= room)
        shown = date;
    if (!shown.IsEmpty())
        context.TextOutW(POINT{area.right, area.top}, shown, VorelGDI::CRenderContextStack::AlignRight);
}

void CPageHint::DrawBodyText(VorelGDI::CRenderContextStack& context) const
{
    const CRect area = TextArea(context, m_BodyRect, kScrollArrowWidth);
    if (area.IsRectEmpty() || m_strContents.IsEmpty())
        return;
    ClipSession clip(context, area);
    VorelGDI::CBrushSession brush(context, VorelGDI::CFillSolid(VorelGDI::MakeColourWord(0, 0, 0)), VorelGDI::CTransparencyNone());
    FontSession font(context, PixelFont(context, 2));
    // One height for all lines, taken from a sample and not from each line, so empty lines take up
    // room too.
    const LONG lineHeight = std::abs(context.GetTextExtent(CString(u"My")).cy);
    LONG y = area.top;
    for (const QString& line : WrapLines(context, m_strContents.ToQString(), area.Width())) {
        // Stops at the first line that starts below the area; a line that only reaches past it is
        // clipped. A height of zero would put all lines on top of each other, so nothing is drawn
        // then.
        if (y >= area.bottom || lineHeight == 0)
            break;
        context.TextOutW(POINT{area.left, y}, CString(line));
        y += lineHeight;
    }
}

// The order of the calls is the file format: each read must match a write at the same place, so
// values cannot be moved or dropped.
void CPageHint::Serialize(CArchive& ar)
{
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    // Checked before any value is read, as the layout that follows depends on the number.
    if (!ar.IsStoring() && (schema < 0 || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);
    const auto& rows = GetAttributeTable().Rows();
    rows[ContentsRow]->Serialize(ar, *this);
    rows[LocationRow]->Serialize(ar, *this);
    POINT ignored{0, 0};
    // Schema 0 holds one more point here, which is read only to get past it.
    if (!ar.IsStoring() && schema == 0)
        VCFF::Serialize(ar, ignored);
    POINT reserved{0, 0};
    // Takes up its place in both directions: zeros are written, and what is read is dropped.
    VCFF::Serialize(ar, reserved);
    m_DrawnLocation = m_Location;

    int icon = m_nIcon;
    VCFF::SerializeAsDWord(ar, icon);
    if (!ar.IsStoring()) {
        // Goes through SetIcon so the picture is loaded along with the number.
        SetIcon(schema == 0 ? MapOldIcon(icon) : icon);
    }
    if (schema == 0) {
        // Read only to move past it; the value is not used.
        int flag = 0;
        VCFF::SerializeAsBool(ar, flag);
        // Schema 0 knew no window, so the hint comes back closed, with a window of default size
        // ready at the icon's position. Author and time keep the values they had before the read.
        m_nWindowState = PageHintClosed;
        m_WindowLocation = m_Location;
        m_WindowSize = CSize(DefaultWindowSide, DefaultWindowSide);
    } else {
        for (const HintRow row : {WindowLocationRow, WindowSizeRow, WindowStateRow, AuthorNameRow})
            rows[row]->Serialize(ar, *this);
        VCTranslate::Translate(m_strAuthorName, VCTranslate::PageHintText);
        rows[ModifiedTimeRow]->Serialize(ar, *this);
    }
    VCTranslate::Translate(m_strContents, VCTranslate::PageHintText);
    // Comes last, once all positions and the size have been read.
    if (!ar.IsStoring())
        BoundStoredGeometry();
}

void CPageHint::BoundStoredGeometry()
{
    m_Location = BoundedPoint(m_Location);
    // Set again from the bounded position, because Serialize copied it before the limits were
    // applied and the property form does not load it at all.
    m_DrawnLocation = m_Location;
    m_WindowLocation = BoundedPoint(m_WindowLocation);
    m_WindowSize = BoundedSize(m_WindowSize);
}

bool CPageHint::ExchangeProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    // Only loaded values need translating and bounding here; storing leaves the hint unchanged.
    if (ex.IsLoading()) {
        VCTranslate::Translate(m_strAuthorName, VCTranslate::PageHintText);
        VCTranslate::Translate(m_strContents, VCTranslate::PageHintText);
        BoundStoredGeometry();
    }
    return true;
}

#include "model/Border.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <mutex>
#include <utility>

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/CheckedNumbers.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/strings/VCParseStringList.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/VCAngle.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(Border, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kSchema = 1;
constexpr int kInstallationRegistry = 2;
constexpr int kDefaultDesignWidth = 100;
// Schema 0 hid two opposite edges with one bit.
constexpr DWORD kOldLeftRightHidden = 0x20;
constexpr DWORD kOldTopBottomHidden = 0x40;

// One design of the installation's registry: "Borders", key the design's
// name, value "corner file, side file, design width, style".
struct Design
{
    CString cornerFile;
    CString sideFile;
    LONG designWidth = kDefaultDesignWidth;
    LONG style = 0;
};

bool ReadDesign(const CString& name, Design& design)
{
    if (name.IsEmpty())
        return false;
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(kInstallationRegistry);
    const CString entry = registry ? registry->GetString(u"Borders", name) : CString();
    if (entry.IsEmpty())
        return false;
    // Values left out or out of form keep the defaults.
    VCParseStringList list(entry);
    list.GetNextString(design.cornerFile);
    list.GetNextString(design.sideFile);
    list.GetNextLong(design.designWidth);
    list.GetNextLong(design.style);
    return true;
}

// The border-images folder, read from the installation's registry once and
// kept; a relative value is taken from the registry file's own folder, so
// the same file serves an installation and the build tree. It is read again
// only when the registry comes from another file (tests point it elsewhere).
CString GetBorderImagesFolder()
{
    static std::mutex lock;
    static QString readFrom;
    static CString folder;
    const std::lock_guard<std::mutex> guard(lock);
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(kInstallationRegistry);
    if (!registry)
        return CString();
    if (!folder.IsEmpty() && readFrom == registry->GetPath())
        return folder;
    const QString value = registry->GetString(u"Directories", u"BorderImagesDir").ToQString();
    readFrom = registry->GetPath();
    if (value.isEmpty())
        folder = CString();
    else if (QDir::isAbsolutePath(value))
        folder = CString(QDir::cleanPath(value));
    else
        folder = CString(QDir::cleanPath(QFileInfo(registry->GetPath()).absoluteDir().filePath(value)));
    return folder;
}

// A picture file that cannot be read, or no known folder, gives a picture
// without content.
std::unique_ptr<VorelGDI::CGDIMetafile> LoadPicture(const CString& file)
{
    auto picture = std::make_unique<VorelGDI::CMetafile>();
    const CString folder = GetBorderImagesFolder();
    if (!folder.IsEmpty() && !file.IsEmpty())
        picture->FromDisk(VCFileName::BuildFileName(folder, file));
    return picture;
}

std::unique_ptr<VorelGDI::CGDIMetafile> ClonePicture(const std::unique_ptr<VorelGDI::CGDIMetafile>& picture)
{
    return std::unique_ptr<VorelGDI::CGDIMetafile>(picture ? picture->Clone() : nullptr);
}

// The style bits, an int property and a double word in the archive.
struct StyleBits : Attr::PlainValue<DWORD>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, DWORD& value, const DWORD&) const
    {
        int style = static_cast<int>(value);
        ::Exchange(ex, key, style, 0);
        value = static_cast<DWORD>(style);
        return true;
    }
    void Serialize(CArchive& ar, DWORD& value) const { VCFF::Serialize(ar, value); }
    DWORD Other(const DWORD& def, int seed) const { return def ^ DWORD(0x3 + seed); }
};

// An int stored as a long property and archived as a word.
struct WordLong : Attr::Long
{
    void Serialize(CArchive& ar, int& value) const { VCFF::SerializeAsWord(ar, value); }
};

// A design picture the border owns: an object child of the key, written
// only when there is one, even by a pass that writes every value (borders
// without pictures keep the form they had before pictures were stored); a
// node without one keeps the picture there was. An object or the null tag
// in the archive. Pictures are told apart by their extent and content.
struct DesignPicture
{
    using Value = std::unique_ptr<VorelGDI::CGDIMetafile>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        if (!ex.IsStoring() || value)
            ExchangeObject(ex, key, value);
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteObject(value.get());
            return;
        }
        VorelGDI::CGDIMetafile* read = nullptr;
        ar >> read;
        value.reset(read);
    }
    bool Equal(const Value& a, const Value& b) const
    {
        if (!a || !b)
            return !a && !b;
        const RECT x = a->GetFrame(), y = b->GetFrame();
        return a->HasContent() == b->HasContent() && x.left == y.left && x.top == y.top && x.right == y.right &&
               x.bottom == y.bottom;
    }
    Value Clone(const Value& value) const { return ClonePicture(value); }
    Value Other(const Value&, int seed) const
    {
        QImage image(2 + seed, 1, QImage::Format_ARGB32);
        image.fill(qRgba(200, 10 * seed, 30, 255));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        QString error;
        return VorelGDI::CGDIMetafile::FromBytes(bytes, error);
    }
};

// The side's design name, whose default is the corner's: written only when
// it differs, so that a missing one is the corner's whatever the pass asks.
class NameDefaultingToOther final : public Attr::ValueAttribute<Border, Attr::String, NameDefaultingToOther>
{
    using Base = Attr::ValueAttribute<Border, Attr::String, NameDefaultingToOther>;

public:
    NameDefaultingToOther(CString Border::*member, CString Border::*other, const char16_t* key, unsigned flags)
        : Base(key, Attr::String{}, CString(), flags, nullptr), m_member(member), m_other(other)
    {
    }

    const CString& Get(const Border& owner) const { return owner.*m_member; }
    void Set(Border& owner, CString value) const { owner.*m_member = std::move(value); }

    bool Exchange(PropertyExchange& ex, Border& owner) const override
    {
        if (ex.IsStoring())
            WriteStringPropertyDefault(ex.GetNode(), Key(), owner.*m_member, owner.*m_other);
        else if (!ReadStringValue(ex.GetNode(), Key(), owner.*m_member))
            owner.*m_member = owner.*m_other;
        return true;
    }
    void Serialize(CArchive& ar, Border& owner) const override { Handler().Serialize(ar, owner.*m_member); }

private:
    CString Border::*m_member;
    CString Border::*m_other;
};

bool HasContent(const std::unique_ptr<VorelGDI::CGDIMetafile>& picture)
{
    return picture && picture->HasContent();
}

LONG ToLong(long long value)
{
    return static_cast<LONG>(
        std::clamp<long long>(value, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

// The context's picture mode is 1 while a border draws, and what it was
// afterwards.
class PicModeScope
{
public:
    explicit PicModeScope(VorelGDI::CRenderContextStack& rc) : m_rc(rc), m_nOld(rc.GetPicMode())
    {
        m_rc.SetPicMode(1);
    }
    ~PicModeScope() { m_rc.SetPicMode(m_nOld); }
    PicModeScope(const PicModeScope&) = delete;
    PicModeScope& operator=(const PicModeScope&) = delete;

private:
    VorelGDI::CRenderContextStack& m_rc;
    int m_nOld;
};

// Plays one piece into the box under a translation, a rotation and a scale,
// the scale applying first. The design angles turn a piece anticlockwise on
// the page, the rotations of the geometry library clockwise.
void PlayPiece(VorelGDI::CRenderContextStack& rc, const VorelGDI::CGDIMetafile& picture, long long x,
               long long y, int angle, int scaleX, int scaleY, const RECT& box)
{
    rc.PushWorldTransform(V2DLtTranslate(double(x), double(y)));
    rc.PushWorldTransform(V2DLtRotate(VCAngle(-angle)));
    rc.PushWorldTransform(V2DLtScale(scaleX, scaleY));
    rc.PlayMetaFile(picture, box);
    rc.PopWorldTransform();
    rc.PopWorldTransform();
    rc.PopWorldTransform();
}

} // namespace

// One side's run of pieces: the run rectangle, the start point of the first
// piece, the direction and how the side turns and mirrors its pieces.
struct Border::Run
{
    long long left, top, right, bottom;
    long long x, y;
    bool horizontal;
    int angle;
    int mirrorX, mirrorY;
};

// The pictures are neither copied nor compared with the settings: a copy
// clones them.
const AttributeTable<Border>& Border::GetAttributeTable()
{
    using namespace Attr;
    using Self = Border;
    static const AttributeTable<Self> table(RUNTIME_CLASS(Border), nullptr,
        Field(&Self::m_nWidth, u"width", AlwaysInt{}, 0, Stored),
        Field(&Self::m_dwStyle, u"style", StyleBits{}, DWORD(0), Stored),
        Field(&Self::m_nDesignWidth, u"designWidth", Int{}, kDefaultDesignWidth, Stored),
        Field(&Self::m_strCornerName, u"cornerName", String{}, CString(), Stored),
        NameDefaultingToOther(&Self::m_strSideName, &Self::m_strCornerName, u"sideName", Stored),
        Field(&Self::m_nAlign, u"align", WordLong{}, 0, Stored),
        Field(&Self::m_bScalable, u"scalable", Bool{}, false, Stored),
        Field(&Self::m_bDrawnBeforeFill, u"drawnBeforeFill", Bool{}, false, Stored),
        Field(&Self::m_pCornerPicture, u"CornerMf", DesignPicture{}, nullptr, Property | Archive),
        Field(&Self::m_pSidePicture, u"SideMf", DesignPicture{}, nullptr, Property | Archive));
    return table;
}

Border::Border()
{
    Init(CString(), kDefaultWidth);
}

Border::Border(const CString& designName, int width)
{
    Init(designName, width);
}

Border::Border(const Border& other) : VCObject(other)
{
    *this = other;
}

Border::~Border() = default;

bool Border::Init(const CString& designName, int width)
{
    m_nWidth = width;
    m_dwStyle = 0;
    m_nDesignWidth = kDefaultDesignWidth;
    m_nAlign = 0;
    m_bScalable = false;
    m_bDrawnBeforeFill = false;
    m_pCornerPicture.reset();
    m_pSidePicture.reset();
    GetBorderImagesFolder();
    SetCornerName(designName);
    return SetSideName(designName);
}

bool Border::SetCornerName(const CString& name)
{
    return TakeDesign(name, true);
}

bool Border::SetSideName(const CString& name)
{
    return TakeDesign(name, false);
}

bool Border::TakeDesign(const CString& name, bool corner)
{
    std::unique_ptr<VorelGDI::CGDIMetafile>& picture = corner ? m_pCornerPicture : m_pSidePicture;
    picture.reset();
    (corner ? m_strCornerName : m_strSideName) = name;
    Design design;
    if (!ReadDesign(name, design))
        return false;
    // Only the corner takes the design width.
    if (corner)
        m_nDesignWidth = design.designWidth;
    const DWORD mask = corner ? CornerStyleMask : SideStyleMask;
    m_dwStyle = (m_dwStyle & ~mask) | (static_cast<DWORD>(design.style) & mask);
    picture = LoadPicture(corner ? design.cornerFile : design.sideFile);
    return true;
}

Border& Border::operator=(const Border& other)
{
    if (this != &other) {
        Attributes::Copy(GetAttributeTable(), *this, other);
        m_pCornerPicture = ClonePicture(other.m_pCornerPicture);
        m_pSidePicture = ClonePicture(other.m_pSidePicture);
    }
    return *this;
}

bool Border::IsEqual(const Border& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

Border* Border::Clone() const
{
    // A kind that cannot be made by its class record is copied as the base.
    CObject* made = GetRuntimeClass()->CreateObject();
    auto* clone = made ? static_cast<Border*>(made) : new Border;
    *clone = *this;
    return clone;
}

void Border::ScaleWidth(const V2DLtGeneral& transform)
{
    if (m_bScalable)
        m_nWidth = VorelGDI::CLineStyle::ScaleWidth(m_nWidth, transform);
}

bool Border::IsVisible() const
{
    return m_nWidth > 0 && (m_dwStyle & AllEdgesHidden) != AllEdgesHidden;
}

bool Border::HasPieces() const
{
    return HasContent(m_pSidePicture) || HasContent(m_pCornerPicture);
}

LONG Border::GetBandOffset() const
{
    switch (m_nAlign) {
    case 1:
        return m_nWidth / 2;
    case 2:
        return 0;
    default:
        return m_nWidth;
    }
}

void Border::GetBounds(RECT& rect, bool outward) const
{
    const long long b = outward ? GetBandOffset() : -static_cast<long long>(GetBandOffset());
    // An edge moves away from the opposite one whichever way round they are.
    const auto move = [&](LONG& low, LONG& high, DWORD lowHidden, DWORD highHidden) {
        const long long d = low <= high ? b : -b;
        const long long newLow = (m_dwStyle & lowHidden) ? low : low - d;
        const long long newHigh = (m_dwStyle & highHidden) ? high : high + d;
        low = ToLong(newLow);
        high = ToLong(newHigh);
    };
    move(rect.left, rect.right, LeftHidden, RightHidden);
    move(rect.top, rect.bottom, TopHidden, BottomHidden);
}

// The corners are squares of the width in the corners of the working
// rectangle; each visible side between them is a run of side pieces. Simple
// tiling stretches the pieces that fit to share the rest of the run; design
// tiling places pieces of the width with equal gaps around them. Either
// spreads the last units of the remainder one to a piece over the final
// pieces.
void Border::Render(VorelGDI::CRenderContextStack& rc, const RECT& rect) const
{
    const long long w = m_nWidth;
    if (w <= 0)
        return;
    // Hidden edges move outward by the band's reach, so that the runs of
    // the sides beside them reach as far as a drawn corner would.
    const long long b = GetBandOffset();
    long long L = rect.left - ((m_dwStyle & LeftHidden) ? b : 0);
    long long T = rect.top - ((m_dwStyle & TopHidden) ? b : 0);
    long long R = rect.right + ((m_dwStyle & RightHidden) ? b : 0);
    long long B = rect.bottom + ((m_dwStyle & BottomHidden) ? b : 0);
    if (L > R)
        std::swap(L, R);
    if (T > B)
        std::swap(T, B);

    const PicModeScope picMode(rc);
    const bool left = !(m_dwStyle & LeftHidden);
    const bool top = !(m_dwStyle & TopHidden);
    const bool right = !(m_dwStyle & RightHidden);
    const bool bottom = !(m_dwStyle & BottomHidden);
    const bool topLeft = left && top;
    const bool topRight = top && right;
    const bool bottomRight = right && bottom;
    const bool bottomLeft = bottom && left;

    if (HasContent(m_pSidePicture)) {
        struct Side
        {
            bool visible;
            Run run;
            bool startCorner;
            bool farCorner;
        };
        const Side sides[] = {
            {top, {L, T, R, B, L + w, T, true, 0, 1, 1}, topLeft, topRight},
            {right, {L, T, R, B, R - w, T + w, false, 27000, -1, 1}, topRight, bottomRight},
            {bottom, {L, T, R, B, L + w, B - w, true, 18000, -1, -1}, bottomLeft, bottomRight},
            {left, {L, T, R, B, L, T + w, false, 9000, 1, -1}, topLeft, bottomLeft},
        };
        // Centred and inside bands reach past a missing corner by their own
        // share of the width.
        const long long reach = m_nAlign == 1 ? w / 2 : m_nAlign == 2 ? w : 0;
        for (const Side& side : sides) {
            if (!side.visible)
                continue;
            Run run = side.run;
            if (!side.startCorner) {
                (run.horizontal ? run.x : run.y) -= reach;
                (run.horizontal ? run.left : run.top) -= reach;
            }
            if (!side.farCorner)
                (run.horizontal ? run.right : run.bottom) += reach;
            RenderRun(rc, run);
        }
    }

    if (HasContent(m_pCornerPicture)) {
        struct Corner
        {
            bool drawn;
            long long x, y;
            int angle;
            int mirrorX, mirrorY;
        };
        const Corner corners[] = {
            {topLeft, L, T, 0, 1, 1},
            {topRight, R - w, T, 27000, -1, 1},
            {bottomRight, R - w, B - w, 18000, -1, -1},
            {bottomLeft, L, B - w, 9000, 1, -1},
        };
        const RECT box{0, 0, ToLong(w), ToLong(w)};
        for (const Corner& corner : corners) {
            if (!corner.drawn)
                continue;
            long long x = corner.x;
            long long y = corner.y;
            int scaleX = 1;
            int scaleY = 1;
            int angle = 0;
            if (m_dwStyle & CornerMirror) {
                scaleX = corner.mirrorX;
                scaleY = corner.mirrorY;
            } else if (m_dwStyle & CornerRotate) {
                angle = corner.angle;
            }
            if (m_dwStyle & (CornerMirror | CornerRotate)) {
                if (corner.mirrorX == -1)
                    x += w;
                if (corner.mirrorY == -1)
                    y += w;
            }
            PlayPiece(rc, *m_pCornerPicture, x, y, angle, scaleX, scaleY, box);
        }
    }
}

void Border::RenderRun(VorelGDI::CRenderContextStack& rc, const Run& run) const
{
    const long long w = m_nWidth;
    const long long length = run.horizontal ? run.right - run.left : run.bottom - run.top;
    const long long D = (kDefaultDesignWidth - static_cast<long long>(m_nDesignWidth)) * w;
    const long long Lr = length - 2 * w;
    long long x = run.x;
    long long y = run.y;
    const auto advance = [&](long long by) { (run.horizontal ? x : y) += by; };

    long long n = 0;
    long long p = 0;
    long long step = 0;
    long long r = 0;
    if (m_dwStyle & SimpleTiling) {
        // No room between the corners: nothing to stretch (a negative
        // length would mirror the piece).
        if (Lr <= 0)
            return;
        n = Lr / w;
        const long long q = Lr % w;
        if (n > 0) {
            p = q / n + w;
        } else {
            p = q;
            n = 1;
        }
        step = p;
        r = q % n;
    } else {
        n = ((Lr + D / 200) / w - 1) / 2;
        if (n < 1)
            return;
        const long long q = D / 200 + Lr - (2 * n + 1) * w;
        p = w;
        step = q / (n + 1) + 2 * w;
        advance(q / (n + 1) + w - D / 400);
        r = q % n;
    }

    const bool rotated = (m_dwStyle & SideRotate) != 0;
    const int angle = rotated ? run.angle : 0;
    if (m_dwStyle & (SideMirror | SideRotate)) {
        if (run.horizontal) {
            if (run.mirrorY == -1) {
                y += w;
                x += p;
            }
        } else {
            if (run.mirrorX == -1)
                x += w;
            if (run.mirrorY == -1)
                y += p;
        }
    }
    // The piece's length lies along its own x when it is turned with the
    // side or the side is horizontal.
    const bool lengthAlongX = rotated || run.horizontal;
    RECT box{0, 0, ToLong(lengthAlongX ? p : w), ToLong(lengthAlongX ? w : p)};
    const bool mirrored = (m_dwStyle & SideMirror) != 0;
    const int scaleX = mirrored ? run.mirrorX : 1;
    const int scaleY = mirrored ? run.mirrorY : 1;

    // A design width far below 100 spreads millions of pieces along the
    // line of the run, nearly all of them far beyond its ends: those are
    // stepped over, not drawn. A piece reaches at most its length and the
    // width from where it is placed, whichever way it is turned.
    const long long reach = p + w + 1;
    const long long runStart = (run.horizontal ? run.left : run.top) - reach;
    const long long runEnd = (run.horizontal ? run.right : run.bottom) + reach;
    const auto play = [&](long long count) {
        long long& at = run.horizontal ? x : y;
        if (at < runStart) {
            const long long skipped = std::min(count, (runStart - at + step - 1) / step);
            at += skipped * step;
            count -= skipped;
        }
        for (long long i = 0; i < count && at <= runEnd; ++i) {
            PlayPiece(rc, *m_pSidePicture, x, y, angle, scaleX, scaleY, box);
            advance(step);
        }
    };
    play(n - r);
    ++step;
    if (m_dwStyle & SimpleTiling) {
        // A stored box may already reach the largest coordinate.
        LONG& edge = lengthAlongX ? box.right : box.bottom;
        edge = Kernel::CheckedAdd<LONG>(edge, 1).value_or(edge);
    }
    play(r);
}

void Border::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    // Read whole before anything changes, so that a damaged picture leaves
    // the border as it was.
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
    if (ar.IsLoading() && schema == 0) {
        if (m_dwStyle & kOldLeftRightHidden)
            m_dwStyle |= LeftHidden | RightHidden;
        if (m_dwStyle & kOldTopBottomHidden)
            m_dwStyle |= TopHidden | BottomHidden;
    }
    VCTranslate::Translate(m_strCornerName, VCTranslate::BorderDesignName);
    VCTranslate::Translate(m_strSideName, VCTranslate::BorderDesignName);
}

bool Border::ExchangeProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}

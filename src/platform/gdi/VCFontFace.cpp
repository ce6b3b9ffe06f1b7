/*
 * Turns a family name, weight and slant into a shared font face that gives metrics, shaped glyphs
 * and outlines in the font's design units. Find is the way in: it resolves the name, and caches
 * the face until the font database changes. Each face pairs a Qt raw font, used for outlines and
 * table bytes under a mutex, with a HarfBuzz font that reads its tables through that raw font.
 * Shape goes through the shaping cache, while ShapeUncached does the work itself.
 */
#include "platform/gdi/VCFontFace.h"

#include <QFont>
#include <QGuiApplication>
#include <QRawFont>

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "platform/gdi/VCFontMap.h"
#include "platform/gdi/VCShapingCache.h"

namespace VorelGDI {

namespace {

constexpr const char16_t* FallbackFace = u"DejaVu Sans";

std::atomic<unsigned> s_databaseGeneration{0};
// Each face built takes the next number, so a face that replaces a stale one under the same key
// has a different serial.
std::atomic<std::uint64_t> s_nextSerial{1};

// Fonts installed later (a document's embedded fonts) change which face a
// missing name falls back to.
void WatchFontDatabase()
{
    // The flag is spent by the first call whether or not an application object exists, so the
    // QGuiApplication must be there before the first Find.
    static std::once_flag once;
    std::call_once(once, [] {
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QObject::connect(app, &QGuiApplication::fontDatabaseChanged, [] { ++s_databaseGeneration; });
    });
}

QFont QueryFont(const QString& family, int weight, bool italic, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    // A weight of 0 or less means normal, 400; others are held within 1 to 1000, the range QFont
    // accepts.
    font.setWeight(QFont::Weight(std::clamp(weight <= 0 ? 400 : weight, 1, 1000)));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without NoFontMerging Qt could fill in glyphs from other fonts, and glyph indexes would no
    // longer all belong to one font.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    return font;
}

} // namespace

struct VCFontFace::Data
{
    // QRawFont is not to be used from two threads at once.
    mutable std::mutex mutex;
    QRawFont raw;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    std::unordered_map<std::uint32_t, QPainterPath> paths;

    // HarfBuzz calls this when it needs a table. It takes the mutex, which is not recursive, so no
    // code may call into HarfBuzz while holding it. Tag 0 asks for the whole font file, which is
    // not offered.
    static hb_blob_t* ReferenceTable(hb_face_t*, hb_tag_t tag, void* user)
    {
        auto* data = static_cast<Data*>(user);
        if (tag == 0)
            return nullptr;
        // hb_tag_to_string writes four characters and no terminator; the QByteArray made from them
        // supplies the terminating zero.
        char name[4];
        hb_tag_to_string(tag, name);
        QByteArray* table;
        {
            std::lock_guard lock(data->mutex);
            table = new QByteArray(data->raw.fontTable(QByteArray(name, 4).constData()));
        }
        if (table->isEmpty())
        {
            delete table;
            return nullptr;
        }
        // The blob takes over the heap copy of the table and deletes it through the callback, so
        // the bytes live as long as HarfBuzz uses them.
        return hb_blob_create(table->constData(), static_cast<unsigned>(table->size()), HB_MEMORY_MODE_READONLY,
                              table, [](void* p) { delete static_cast<QByteArray*>(p); });
    }

    ~Data()
    {
        // This body runs before the members are destroyed, so the raw font and mutex still exist
        // while HarfBuzz lets go of them.
        hb_font_destroy(font);
        hb_face_destroy(face);
    }
};

// The generation is read before the fonts are queried, so a database change during construction
// leaves the face stale rather than wrongly current. Data sits on the heap because HarfBuzz keeps
// its address.
VCFontFace::VCFontFace(const QString& family, int weight, bool italic)
    : m_family(family), m_nWeight(weight), m_bItalic(italic), m_nGeneration(GetDatabaseGeneration()),
      m_nSerial(s_nextSerial++), m_data(std::make_unique<Data>())
{
    // The raw font at an em of its design units, so outlines and advances
    // come in design units.
    QRawFont probe = QRawFont::fromFont(QueryFont(family, weight, italic, 64));
    // The 64 pixel probe only serves to learn the em. For a font of 1000 units the real one is
    // then opened at 1000 pixels, so one pixel is one unit; an invalid probe gives 2048.
    const int upem = probe.isValid() && probe.unitsPerEm() > 0 ? int(std::lround(probe.unitsPerEm())) : 2048;
    m_data->raw = QRawFont::fromFont(QueryFont(family, weight, italic, upem));
    m_data->raw.setPixelSize(upem);
    m_data->face = hb_face_create_for_tables(&Data::ReferenceTable, m_data.get(), nullptr);
    hb_face_set_upem(m_data->face, static_cast<unsigned>(upem));
    m_data->font = hb_font_create(m_data->face);
    hb_font_set_scale(m_data->font, upem, upem);
    hb_ot_font_set_funcs(m_data->font);
    // An immutable font can be shared between threads without a lock, so the scale and functions
    // must be set before this.
    hb_font_make_immutable(m_data->font);

    auto metric = [&](hb_ot_metrics_tag_t tag, int fallback) {
        hb_position_t value = 0;
        return hb_ot_metrics_get_position(m_data->font, tag, &value) ? int(value) : fallback;
    };
    hb_font_extents_t extents{};
    hb_font_get_h_extents(m_data->font, &extents);
    m_metrics.unitsPerEm = upem;
    // abs makes both values distances from the baseline, whichever sign the font gives its
    // descent.
    m_metrics.ascent = std::abs(metric(HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_ASCENT, extents.ascender));
    m_metrics.descent = std::abs(metric(HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_DESCENT, extents.descender));
    const int stroke = std::max(1, upem / 20);
    m_metrics.underlineThickness = std::max(1, metric(HB_OT_METRICS_TAG_UNDERLINE_SIZE, stroke));
    m_metrics.underlinePosition = metric(HB_OT_METRICS_TAG_UNDERLINE_OFFSET, -upem / 10);
    m_metrics.strikeoutThickness = std::max(1, metric(HB_OT_METRICS_TAG_STRIKEOUT_SIZE, stroke));
    m_metrics.strikeoutPosition = metric(HB_OT_METRICS_TAG_STRIKEOUT_OFFSET, upem * 3 / 10);
    // The average width is read from the table itself; a table too short
    // to hold it leaves the advance of "x".
    const QByteArray os2 = m_data->raw.fontTable("OS/2");
    // The width is a signed big-endian 16-bit number at offset 2: bytes 0x04 and 0x4C give 1100.
    m_metrics.averageCharWidth = os2.size() >= 4 ? int(qint16((quint8(os2[2]) << 8) | quint8(os2[3])))
                                                 : GetGlyphAdvance(GetGlyphIndex(U'x'));
    if (m_metrics.averageCharWidth <= 0)
        m_metrics.averageCharWidth = std::max(1, upem / 2);
}

VCFontFace::~VCFontFace() = default;

unsigned VCFontFace::GetDatabaseGeneration()
{
    return s_databaseGeneration.load();
}

bool VCFontFace::IsStale() const
{
    return m_nGeneration != GetDatabaseGeneration();
}

std::shared_ptr<const VCFontFace> VCFontFace::Find(const CString& faceName, int weight, bool italic)
{
    static std::mutex mutex;
    // Kept to the end of the process: faces hold raw fonts, which must not
    // outlive the font database torn down with the application.
    static auto& faces = *new std::map<std::tuple<QString, int, bool>, std::shared_ptr<const VCFontFace>>;

    WatchFontDatabase();
    const QString wanted = faceName.ToQString().trimmed();
    const int normalWeight = weight <= 0 ? 400 : std::clamp(weight, 1, 1000);
    // Held while a face is built, so two threads asking for the same one do not both build it.
    std::lock_guard lock(mutex);
    // The key is the name asked for, not the family found: " arial " at weight 0 and "Arial" at
    // 400 share one entry.
    const auto key = std::make_tuple(wanted.toCaseFolded(), normalWeight, italic);
    if (const auto found = faces.find(key); found != faces.end() && !found->second->IsStale())
        return found->second;

    // The wanted family is tried first, then its substitute, then the fixed fallback; m_bFallback
    // records that the result has another name.
    QString family = wanted;
    if (!VCFontMap::IsInstalled(CString(family)))
        family = VCFontMap::GetDefaultSubstitute(CString(family)).ToQString();
    if (!VCFontMap::IsInstalled(CString(family)))
        family = QString::fromUtf16(FallbackFace);
    std::shared_ptr<VCFontFace> face(new VCFontFace(family, normalWeight, italic));
    face->m_bFallback = family.compare(wanted, Qt::CaseInsensitive) != 0;
    // Replaces a stale entry; callers still holding the old face keep it alive through their
    // shared pointer.
    faces[key] = face;
    return face;
}

std::shared_ptr<const VCShapedGlyphs> VCFontFace::Shape(QStringView text, const VCShapeRequest& request) const
{
    return VCShapingCache::Instance().Shape(*this, text, request);
}

VCShapedGlyphs VCFontFace::ShapeUncached(QStringView text, const VCShapeRequest& request) const
{
    VCShapedGlyphs glyphs;
    if (text.isEmpty())
        return glyphs;
    hb_buffer_t* buffer = hb_buffer_create();
    // Clusters come back as indexes of UTF-16 units in the text, since it is added in that form
    // from offset 0.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()), int(text.size()), 0, int(text.size()));
    hb_buffer_set_direction(buffer, request.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    if (!request.script.isEmpty())
    {
        const QByteArray script = request.script.toLatin1();
        hb_buffer_set_script(buffer, hb_script_from_string(script.constData(), int(script.size())));
    }
    if (!request.language.isEmpty())
    {
        const QByteArray language = request.language.toLatin1();
        hb_buffer_set_language(buffer, hb_language_from_string(language.constData(), int(language.size())));
    }
    // Fills in only what is still unset, so the direction and any script or language given above
    // stay.
    hb_buffer_guess_segment_properties(buffer);
    std::vector<hb_feature_t> features;
    auto off = [&](const char* tag) {
        // A value of 0 over the whole run turns off a feature that HarfBuzz applies by default.
        features.push_back({hb_tag_from_string(tag, 4), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
    };
    if (!request.kerning)
        off("kern");
    if (!request.ligatures)
    {
        off("liga");
        off("clig");
    }
    hb_shape(m_data->font, buffer, features.data(), unsigned(features.size()));

    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
    glyphs.reserve(count);
    // After shaping, codepoint holds a glyph index, not a character. The arrays belong to the
    // buffer, so they are copied before it is destroyed.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({info[i].codepoint, int(info[i].cluster), position[i].x_advance, position[i].x_offset,
                          position[i].y_offset});
    hb_buffer_destroy(buffer);
    return glyphs;
}

QPainterPath VCFontFace::GetGlyphPath(std::uint32_t glyph) const
{
    // Guards both the raw font and the path cache; the path is returned by value, so it stays good
    // after the lock is released.
    std::lock_guard lock(m_data->mutex);
    auto found = m_data->paths.find(glyph);
    if (found == m_data->paths.end())
        found = m_data->paths.emplace(glyph, m_data->raw.pathForGlyph(glyph)).first;
    return found->second;
}

std::uint32_t VCFontFace::GetGlyphIndex(char32_t code) const
{
    hb_codepoint_t glyph = 0;
    // 0 is the font's missing glyph, returned when the character has none.
    return hb_font_get_nominal_glyph(m_data->font, code, &glyph) ? glyph : 0;
}

int VCFontFace::GetGlyphAdvance(std::uint32_t glyph) const
{
    return hb_font_get_glyph_h_advance(m_data->font, glyph);
}

void VCFontFace::GetGlyphInkExtent(std::uint32_t glyph, int& left, int& width) const
{
    hb_glyph_extents_t extents{};
    // A glyph without ink, such as a space, reports zero for both values.
    if (!hb_font_get_glyph_extents(m_data->font, glyph, &extents) || extents.width <= 0) {
        left = 0;
        width = 0;
        return;
    }
    left = extents.x_bearing;
    width = extents.width;
}

} // namespace VorelGDI

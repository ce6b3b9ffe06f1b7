#include "platform/gdi/fonts/VCFontFace.h"

#include <QFont>
#include <QGuiApplication>
#include <QRawFont>
#include <QTransform>

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/gdi/fonts/VCShapingCache.h"

namespace VorelGDI {

namespace {

constexpr const char16_t* FallbackFace = u"DejaVu Sans";

std::atomic<unsigned> s_databaseGeneration{0};
std::atomic<std::uint64_t> s_nextSerial{1};

// Fonts installed later (a document's embedded fonts) change which face a
// missing name falls back to.
void WatchFontDatabase()
{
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
    font.setWeight(QFont::Weight(std::clamp(weight <= 0 ? 400 : weight, 1, 1000)));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    return font;
}

// Every table the shaper and the outlines may read. A raw font reads its
// tables through the FreeType face of the thread that made it: that face is
// not to be used from other threads and goes when its thread ends, so a face
// made on an export worker would outlive it. The tables are copied once,
// while the face is made, and never change.
constexpr const char* TableTags[] = {
    "head", "hhea", "hmtx", "maxp", "cmap", "name", "OS/2", "post", "glyf", "loca", "CFF ", "CFF2",
    "VORG", "vhea", "vmtx", "GDEF", "GSUB", "GPOS", "BASE", "JSTF", "MATH", "kern", "morx", "mort",
    "kerx", "ankr", "trak", "feat", "ltag", "avar", "fvar", "gvar", "HVAR", "VVAR", "MVAR", "STAT",
    "COLR", "CPAL", "CBDT", "CBLC", "sbix", "SVG ", "meta"};

// The slant FreeType gives a face that has no italic of its own.
constexpr double SyntheticSlant = 13930.0 / 65536.0;

// Outlines in Qt's y downwards.
hb_draw_funcs_t* PathDrawFuncs()
{
    static hb_draw_funcs_t* const funcs = [] {
        hb_draw_funcs_t* f = hb_draw_funcs_create();
        hb_draw_funcs_set_move_to_func(
            f, [](hb_draw_funcs_t*, void* path, hb_draw_state_t*, float x, float y, void*) {
                static_cast<QPainterPath*>(path)->moveTo(x, -y);
            },
            nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(
            f, [](hb_draw_funcs_t*, void* path, hb_draw_state_t*, float x, float y, void*) {
                static_cast<QPainterPath*>(path)->lineTo(x, -y);
            },
            nullptr, nullptr);
        hb_draw_funcs_set_quadratic_to_func(
            f, [](hb_draw_funcs_t*, void* path, hb_draw_state_t*, float cx, float cy, float x, float y, void*) {
                static_cast<QPainterPath*>(path)->quadTo(cx, -cy, x, -y);
            },
            nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(
            f, [](hb_draw_funcs_t*, void* path, hb_draw_state_t*, float ax, float ay, float bx, float by, float x,
                  float y, void*) { static_cast<QPainterPath*>(path)->cubicTo(ax, -ay, bx, -by, x, -y); },
            nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(
            f, [](hb_draw_funcs_t*, void* path, hb_draw_state_t*, void*) {
                static_cast<QPainterPath*>(path)->closeSubpath();
            },
            nullptr, nullptr);
        hb_draw_funcs_make_immutable(f);
        return f;
    }();
    return funcs;
}

} // namespace

struct VCFontFace::Data
{
    // Read only once the face is made, from any thread.
    std::map<hb_tag_t, QByteArray> tables;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    bool slanted = false;
    std::mutex pathsMutex;
    std::unordered_map<std::uint32_t, QPainterPath> paths;

    static hb_blob_t* ReferenceTable(hb_face_t*, hb_tag_t tag, void* user)
    {
        const auto& tables = static_cast<const Data*>(user)->tables;
        const auto found = tables.find(tag);
        if (found == tables.end() || found->second.isEmpty())
            return nullptr;
        return hb_blob_create(found->second.constData(), static_cast<unsigned>(found->second.size()),
                              HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    }

    ~Data()
    {
        hb_font_destroy(font);
        hb_face_destroy(face);
    }
};

VCFontFace::VCFontFace(const QString& family, int weight, bool italic)
    : m_family(family), m_nWeight(weight), m_bItalic(italic), m_nGeneration(GetDatabaseGeneration()),
      m_nSerial(s_nextSerial++), m_data(std::make_unique<Data>())
{
    // The raw font at an em of its design units, so outlines and advances
    // come in design units; it serves only while the face is made.
    QRawFont probe = QRawFont::fromFont(QueryFont(family, weight, italic, 64));
    const int upem = probe.isValid() && probe.unitsPerEm() > 0 ? int(std::lround(probe.unitsPerEm())) : 2048;
    QRawFont raw = QRawFont::fromFont(QueryFont(family, weight, italic, upem));
    raw.setPixelSize(upem);
    for (const char* tag : TableTags) {
        QByteArray table = raw.fontTable(tag);
        if (!table.isEmpty())
            m_data->tables.emplace(hb_tag_from_string(tag, 4), std::move(table));
    }
    // Qt slants the outlines of an italic that the family lacks.
    m_data->slanted = italic && raw.isValid() && raw.style() == QFont::StyleNormal;
    m_data->face = hb_face_create_for_tables(&Data::ReferenceTable, m_data.get(), nullptr);
    hb_face_set_upem(m_data->face, static_cast<unsigned>(upem));
    hb_face_make_immutable(m_data->face);
    m_data->font = hb_font_create(m_data->face);
    hb_font_set_scale(m_data->font, upem, upem);
    hb_ot_font_set_funcs(m_data->font);
    hb_font_make_immutable(m_data->font);

    auto metric = [&](hb_ot_metrics_tag_t tag, int fallback) {
        hb_position_t value = 0;
        return hb_ot_metrics_get_position(m_data->font, tag, &value) ? int(value) : fallback;
    };
    hb_font_extents_t extents{};
    hb_font_get_h_extents(m_data->font, &extents);
    m_metrics.unitsPerEm = upem;
    m_metrics.ascent = std::abs(metric(HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_ASCENT, extents.ascender));
    m_metrics.descent = std::abs(metric(HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_DESCENT, extents.descender));
    const int stroke = std::max(1, upem / 20);
    m_metrics.underlineThickness = std::max(1, metric(HB_OT_METRICS_TAG_UNDERLINE_SIZE, stroke));
    m_metrics.underlinePosition = metric(HB_OT_METRICS_TAG_UNDERLINE_OFFSET, -upem / 10);
    m_metrics.strikeoutThickness = std::max(1, metric(HB_OT_METRICS_TAG_STRIKEOUT_SIZE, stroke));
    m_metrics.strikeoutPosition = metric(HB_OT_METRICS_TAG_STRIKEOUT_OFFSET, upem * 3 / 10);
    // The average width is read from the table itself; a table too short
    // to hold it leaves the advance of "x".
    const auto os2 = m_data->tables.find(HB_TAG('O', 'S', '/', '2'));
    m_metrics.averageCharWidth =
        os2 != m_data->tables.end() && os2->second.size() >= 4
            ? int(qint16((quint8(os2->second[2]) << 8) | quint8(os2->second[3])))
            : GetGlyphAdvance(GetGlyphIndex(U'x'));
    if (m_metrics.averageCharWidth <= 0)
        m_metrics.averageCharWidth = std::max(1, upem / 2);
}

VCFontFace::~VCFontFace() = default;

QRawFont VCFontFace::GetRawFont() const
{
    // A slant made here is not the font's: its glyphs would print upright.
    if (m_data->slanted)
        return QRawFont();
    const int upem = std::max(1, m_metrics.unitsPerEm);
    QRawFont raw = QRawFont::fromFont(QueryFont(m_family, m_nWeight, m_bItalic, upem));
    if (raw.isValid())
        raw.setPixelSize(upem);
    return raw;
}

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
    std::lock_guard lock(mutex);
    const auto key = std::make_tuple(wanted.toCaseFolded(), normalWeight, italic);
    if (const auto found = faces.find(key); found != faces.end() && !found->second->IsStale())
        return found->second;

    QString family = wanted;
    if (!VCFontMap::IsInstalled(CString(family)))
        family = VCFontMap::GetDefaultSubstitute(CString(family)).ToQString();
    if (!VCFontMap::IsInstalled(CString(family)))
        family = QString::fromUtf16(FallbackFace);
    std::shared_ptr<VCFontFace> face(new VCFontFace(family, normalWeight, italic));
    face->m_bFallback = family.compare(wanted, Qt::CaseInsensitive) != 0;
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
    hb_buffer_guess_segment_properties(buffer);
    std::vector<hb_feature_t> features;
    auto off = [&](const char* tag) {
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
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({info[i].codepoint, int(info[i].cluster), position[i].x_advance, position[i].x_offset,
                          position[i].y_offset});
    hb_buffer_destroy(buffer);
    return glyphs;
}

QPainterPath VCFontFace::GetGlyphPath(std::uint32_t glyph) const
{
    {
        std::lock_guard lock(m_data->pathsMutex);
        if (const auto found = m_data->paths.find(glyph); found != m_data->paths.end())
            return found->second;
    }
    QPainterPath path;
    hb_font_get_glyph_shape(m_data->font, glyph, PathDrawFuncs(), &path);
    if (m_data->slanted)
        path = QTransform(1, 0, -SyntheticSlant, 1, 0, 0).map(path);
    // A path works out its bounds on first asking and keeps them in the data
    // its copies share: worked out here, before other threads get copies,
    // no reader writes that shared data.
    path.boundingRect();
    path.controlPointRect();
    std::lock_guard lock(m_data->pathsMutex);
    return m_data->paths.emplace(glyph, std::move(path)).first->second;
}

std::uint32_t VCFontFace::GetGlyphIndex(char32_t code) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_data->font, code, &glyph) ? glyph : 0;
}

int VCFontFace::GetGlyphAdvance(std::uint32_t glyph) const
{
    return hb_font_get_glyph_h_advance(m_data->font, glyph);
}

void VCFontFace::GetGlyphInkExtent(std::uint32_t glyph, int& left, int& width) const
{
    hb_glyph_extents_t extents{};
    if (!hb_font_get_glyph_extents(m_data->font, glyph, &extents) || extents.width <= 0) {
        left = 0;
        width = 0;
        return;
    }
    left = extents.x_bearing;
    width = extents.width;
}

} // namespace VorelGDI

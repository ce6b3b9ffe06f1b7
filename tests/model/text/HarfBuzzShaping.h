#pragma once

#include <hb.h>

#include <QString>

#include <cstdint>
#include <vector>

// HarfBuzz's own shaping of text in DejaVu Sans, to check what our
// composition and drawing make of it against.
namespace HarfBuzzShaping {

struct Glyph
{
    std::uint32_t id;
    int cluster;
    int advance; // design units
};

// The glyphs of the text set right to left, in the order they show.
inline std::vector<Glyph> ShapeRightToLeft(const QString& text, int& unitsPerEm)
{
    hb_blob_t* blob = hb_blob_create_from_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    unitsPerEm = int(hb_face_get_upem(face));
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()), int(text.size()), 0,
                        int(text.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_RTL);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({info[i].codepoint, int(info[i].cluster), position[i].x_advance});
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return glyphs;
}

// The glyph ids of the text set right to left, in the order they show.
inline std::vector<std::uint32_t> IdsRightToLeft(const QString& text)
{
    int upem = 0;
    std::vector<std::uint32_t> ids;
    for (const Glyph& g : ShapeRightToLeft(text, upem))
        ids.push_back(g.id);
    return ids;
}

// Of the whole text shaped right to left, the ids that stand for its
// characters [first, end): what a piece of it shows when it keeps the
// forms the whole text gives it.
inline std::vector<std::uint32_t> IdsOfCharacters(const QString& text, int first, int end)
{
    int upem = 0;
    std::vector<std::uint32_t> ids;
    for (const Glyph& g : ShapeRightToLeft(text, upem))
        if (g.cluster >= first && g.cluster < end)
            ids.push_back(g.id);
    return ids;
}

} // namespace HarfBuzzShaping

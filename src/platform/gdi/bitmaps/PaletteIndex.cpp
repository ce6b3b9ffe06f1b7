/*
 * Matches colours to a fixed palette by squared RGB distance and caches each answer under the
 * opaque form of the colour, so colours that differ only in alpha share one.
 */
#include "platform/gdi/bitmaps/PaletteIndex.h"

namespace VorelGDI {

PaletteIndex::PaletteIndex(const QVector<QRgb>& palette)
{
    m_palette.reserve(palette.size());
    for (QRgb entry : palette)
        m_palette.append(entry | 0xFF000000u);
}

int PaletteIndex::IndexOf(QRgb colour)
{
    colour |= 0xFF000000u;
    if (const auto found = m_found.find(colour); found != m_found.end())
        return found->second;
    int best = 0;
    long long bestDistance = -1;
    for (int i = 0; i < m_palette.size(); ++i) {
        const long long dr = qRed(colour) - qRed(m_palette[i]);
        const long long dg = qGreen(colour) - qGreen(m_palette[i]);
        const long long db = qBlue(colour) - qBlue(m_palette[i]);
        const long long distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lower index on a tie; for grey 100 against black and
        // white the distances are 30000 and 72075, so black wins.
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0)
                break;
        }
    }
    m_found.emplace(colour, best);
    return best;
}

} // namespace VorelGDI

#pragma once

#include <QRgb>
#include <QVector>

#include <unordered_map>

namespace VorelGDI {

// Finds the palette entry nearest to a colour (the first of equally near
// ones), remembering the answers: pictures repeat their colours.
class PaletteIndex
{
public:
    // The palette's alpha is ignored; it must not be empty.
    explicit PaletteIndex(const QVector<QRgb>& palette);

    int IndexOf(QRgb colour);
    QRgb ColourAt(int index) const { return m_palette[index]; }

private:
    QVector<QRgb> m_palette;
    std::unordered_map<QRgb, int> m_found;
};

} // namespace VorelGDI

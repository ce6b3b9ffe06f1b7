#pragma once

#include <QByteArray>
#include <QImage>

namespace VorelGDI {

// Colour management on decode: embedded ICC profiles convert to sRGB, and
// CMYK samples convert to RGB through their profile (or a plain inversion
// when none is given). A profile is outside input: one that is larger than
// MaxProfileSize, shorter than its header says, or that Little CMS refuses
// leaves the pixels as they are and answers false.
class ColourProfile
{
public:
    static constexpr qsizetype MaxProfileSize = qsizetype(4) << 20;

    // The profile embedded in a JPEG (APP2 chunks) or PNG (iCCP) file, or
    // empty. Every length is checked against the bytes left.
    static QByteArray FindEmbedded(const QByteArray& file);
    // Converts an RGB or grey image (32-bit formats) to sRGB in place.
    static bool ToSRGB(QImage& image, const QByteArray& profile);
    // One 8-bit CMYK row (four samples a pixel, inverted as Adobe writes
    // them when set) to RGB through the profile; null profile: naive.
    class CmykConverter
    {
    public:
        explicit CmykConverter(const QByteArray& profile);
        ~CmykConverter();
        CmykConverter(const CmykConverter&) = delete;
        CmykConverter& operator=(const CmykConverter&) = delete;
        bool UsesProfile() const { return m_transform != nullptr; }
        void Convert(const uchar* cmyk, bool inverted, int width, QRgb* out) const;

    private:
        void* m_context = nullptr;
        void* m_transform = nullptr;
    };
};

} // namespace VorelGDI

#pragma once

#include <QImage>
#include <QString>

#include "platform/gdi/colour/CColourSpaceTransform.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"

namespace VorelGDI {

// How pictures and colours are converted when colour management is on:
// from the spaces they are given in (RGB and CMYK, for bitmaps and for
// colours) to a destination profile, optionally soft-proofing a target
// device, or through a device and back to the screen (a proof). Profiles
// are named by file name (ColourProfileFiles); a profile that cannot be
// opened leaves the pixels as they are.
class CGDIColourTransform : public Kernel::CRefCount
{
public:
    CGDIColourTransform();
    ~CGDIColourTransform() override;

    // 1 normal, 2 high (smoother, slower to build).
    void SetCT_Quality(int quality) { m_nQuality = quality; }
    int GetCT_Quality() const { return m_nQuality; }

    void SetLogColSpaceRgbBitmap(const QString& name) { m_rgbBitmap = name; }
    void SetLogColSpaceRgb(const QString& name) { m_rgb = name; }
    void SetLogColSpaceCmykBitmap(const QString& name) { m_cmykBitmap = name; }
    void SetLogColSpaceCmyk(const QString& name) { m_cmyk = name; }
    const QString& GetLogColSpaceRgbBitmap() const { return m_rgbBitmap; }
    const QString& GetLogColSpaceRgb() const { return m_rgb; }
    const QString& GetLogColSpaceCmykBitmap() const { return m_cmykBitmap; }
    const QString& GetLogColSpaceCmyk() const { return m_cmyk; }

    // The flag is the caller's: 1 marks a proof, or the CMYK form of a PDF.
    void SetDestinationProfile(const QString& name, int flag);
    const QString& GetDestinationProfile() const { return m_destination; }
    int GetDestinationFlag() const { return m_nDestinationFlag; }
    // The device a conversion to the destination shows (a soft proof).
    void SetTargetProfile(const QString& name) { m_target = name; }
    const QString& GetTargetProfile() const { return m_target; }
    // With it the destination is a device seen through that conversion:
    // the pixels go to the device and back to its destination.
    void SetProof2RGB(CColourSpaceTransform* back) { m_pProof2RGB = back; }
    CColourSpaceTransform* GetProof2RGB() const { return m_pProof2RGB.get(); }

    // Converts an RGB picture (from the RGB bitmap space) in place, keeping
    // its alpha. False, with the pixels untouched, when the conversion
    // cannot be made: a profile is missing or unreadable, or the output is
    // not an RGB or grey space.
    bool TransformImage(QImage& image) const;
    // One colour from the RGB colour space, the same way.
    bool TransformColour(QRgb& colour) const;

private:
    bool Transform(QImage& image, const QString& source) const;

    int m_nQuality = 1;
    QString m_rgbBitmap;
    QString m_rgb;
    QString m_cmykBitmap;
    QString m_cmyk;
    QString m_destination;
    int m_nDestinationFlag = 0;
    QString m_target;
    Kernel::CPtr<CColourSpaceTransform> m_pProof2RGB;
};

} // namespace VorelGDI

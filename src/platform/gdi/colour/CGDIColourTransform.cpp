/*
 * Converts pictures and single colours between ICC profiles with Little CMS. Both public
 * conversions end in Transform, which picks the output and device profiles, builds a Conversion
 * and runs it over a 32-bit working copy. The caller's picture is assigned only after the run.
 * Conversion holds the library handles for one call, so the profiles are read and the transform is
 * built anew each time, even for a single colour.
 */
#include "platform/gdi/colour/CGDIColourTransform.h"

#include <lcms2.h>

#include <vector>

#include "platform/gdi/colour/ColourProfileFiles.h"

namespace VorelGDI {

namespace {

// Swallows the library's error messages; failures show up as null handles, which Build tests.
void Quiet(cmsContext, cmsUInt32Number, const char*) {}

// The profiles and the transform of one conversion, freed together.
class Conversion
{
public:
    Conversion() : m_context(cmsCreateContext(nullptr, nullptr))
    {
        if (m_context)
            cmsSetLogErrorHandlerTHR(m_context, Quiet);
    }
    ~Conversion()
    {
        // The order matters: the transform and the profiles belong to the context, so the context
        // goes last. Each handle starts as null, which lets a Build that stopped halfway be
        // cleaned up here too.
        if (m_transform)
            cmsDeleteTransform(m_transform);
        for (cmsHPROFILE profile : {m_source, m_output, m_device})
            if (profile)
                cmsCloseProfile(profile);
        if (m_context)
            cmsDeleteContext(m_context);
    }
    // A copy would free the same handles a second time.
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    cmsHPROFILE Open(const QString& name)
    {
        const QByteArray bytes = ColourProfileFiles::Read(name);
        if (!m_context || bytes.isEmpty())
            return nullptr;
        // The library copies the block when opening from memory, so the local bytes may go out of
        // scope while the profile stays open.
        return cmsOpenProfileFromMemTHR(m_context, bytes.constData(), cmsUInt32Number(bytes.size()));
    }
    // The output must be a space a picture can hold.
    bool Build(const QString& source, const QString& output, const QString& device, int quality)
    {
        // Call Build once per object: the handles are assigned without closing earlier ones.
        m_source = Open(source);
        m_output = Open(output);
        if (!device.isEmpty())
            m_device = Open(device);
        // An empty device name means no proof, but a device that was named and cannot be opened
        // fails the whole conversion.
        if (!m_source || !m_output || (!device.isEmpty() && !m_device))
            return false;
        // The input pixels are described as BGRA, so a source profile of another colour space
        // cannot be used with them.
        if (cmsGetColorSpace(m_source) != cmsSigRgbData)
            return false;
        const cmsColorSpaceSignature out = cmsGetColorSpace(m_output);
        if (out != cmsSigRgbData && out != cmsSigGrayData)
            return false;
        m_bGreyOutput = out == cmsSigGrayData;
        const cmsUInt32Number flags = quality >= 2 ? cmsFLAGS_HIGHRESPRECALC : 0;
        const cmsUInt32Number outputFormat = m_bGreyOutput ? TYPE_GRAY_8 : TYPE_BGRA_8;
        // The proofing transform simulates the device on the way to the output. Without the soft
        // proofing flag the library would ignore the device profile.
        if (m_device)
            m_transform = cmsCreateProofingTransformTHR(m_context, m_source, TYPE_BGRA_8, m_output, outputFormat,
                                                        m_device, INTENT_PERCEPTUAL, INTENT_RELATIVE_COLORIMETRIC,
                                                        flags | cmsFLAGS_SOFTPROOFING);
        else
            m_transform = cmsCreateTransformTHR(m_context, m_source, TYPE_BGRA_8, m_output, outputFormat,
                                                INTENT_PERCEPTUAL, flags);
        return m_transform != nullptr;
    }
    // Needs a successful Build and a picture in a 32-bit format, since rows are handled as QRgb
    // words.
    void Run(QImage& image) const
    {
        // Grey output takes one byte a pixel, so it goes to a row buffer of its own, reused for
        // each row, and is spread over red, green and blue afterwards.
        QByteArray grey(m_bGreyOutput ? image.width() : 0, Qt::Uninitialized);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            if (!m_bGreyOutput) {
                // Alpha is not a colour: it goes through as it was.
                std::vector<uchar> alpha(size_t(image.width()));
                for (int x = 0; x < image.width(); ++x)
                    alpha[size_t(x)] = uchar(qAlpha(line[x]));
                cmsDoTransform(m_transform, line, line, cmsUInt32Number(image.width()));
                for (int x = 0; x < image.width(); ++x)
                    line[x] = (line[x] & 0x00FFFFFFu) | (QRgb(alpha[size_t(x)]) << 24);
                continue;
            }
            cmsDoTransform(m_transform, line, grey.data(), cmsUInt32Number(image.width()));
            for (int x = 0; x < image.width(); ++x) {
                // The cast to uchar matters where char is signed: a grey of 200 would otherwise
                // read as -56.
                const int g = uchar(grey[x]);
                line[x] = qRgba(g, g, g, qAlpha(line[x]));
            }
        }
    }

private:
    cmsContext m_context = nullptr;
    cmsHPROFILE m_source = nullptr;
    cmsHPROFILE m_output = nullptr;
    cmsHPROFILE m_device = nullptr;
    cmsHTRANSFORM m_transform = nullptr;
    bool m_bGreyOutput = false;
};

} // namespace

CGDIColourTransform::CGDIColourTransform() = default;

CGDIColourTransform::~CGDIColourTransform() = default;

void CGDIColourTransform::SetDestinationProfile(const QString& name, int flag)
{
    m_destination = name;
    m_nDestinationFlag = flag;
}

bool CGDIColourTransform::Transform(QImage& image, const QString& source) const
{
    if (image.isNull() || source.isEmpty() || m_destination.isEmpty())
        return false;
    // A proof shows the destination device on the screen space that the
    // way back names; otherwise the target, when there is one, is proofed
    // on the destination.
    const bool proof = m_pProof2RGB && !m_pProof2RGB->GetDestinationProfile().isEmpty();
    // For example, with destination P and a way back to S, the output is S and the device P.
    // Without a way back, the output is P and the device is the target, if one is set.
    const QString output = proof ? m_pProof2RGB->GetDestinationProfile() : m_destination;
    const QString device = proof ? m_destination : m_target;
    Conversion conversion;
    if (!conversion.Build(source, output, device, m_nQuality))
        return false;
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    // If the format already fits, this shares its pixels with the caller's picture; writing
    // through scanLine in Run detaches it first. On success the caller may therefore get back a
    // picture in another format than it passed.
    QImage working = image.convertToFormat(format);
    if (working.isNull())
        return false;
    conversion.Run(working);
    image = working;
    return true;
}

bool CGDIColourTransform::TransformImage(QImage& image) const
{
    return Transform(image, m_rgbBitmap);
}

bool CGDIColourTransform::TransformColour(QRgb& colour) const
{
    // A single ARGB pixel takes the same path as a picture, so the colour's alpha is kept as well.
    QImage one(1, 1, QImage::Format_ARGB32);
    one.setPixel(0, 0, colour);
    if (!Transform(one, m_rgb))
        return false;
    colour = one.pixel(0, 0);
    return true;
}

} // namespace VorelGDI

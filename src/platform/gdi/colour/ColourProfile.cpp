/*
 * Finds the ICC profile embedded in a JPEG or PNG file and uses Little CMS to bring pixels into
 * sRGB. FindEmbedded returns the profile's bytes, or none if they are damaged or too large; ToSRGB
 * applies them to a whole image, and CmykConverter to rows of four-ink samples. Each conversion
 * object or call has its own library context, which must outlive the profiles and transforms made
 * in it. A profile that cannot be used leaves the image unchanged, or makes CmykConverter fall
 * back to plain arithmetic.
 */
#include "platform/gdi/colour/ColourProfile.h"

#include "platform/imagemeta/JpegSegments.h"

#include <lcms2.h>
#include <zlib.h>

#include <QColorSpace>
#include <QtEndian>

#include <vector>

namespace VorelGDI {

namespace {

// The zlib stream inflated into at most `limit` bytes; empty when it is
// broken or would grow past the limit (the size in a stream is never
// trusted, so a small stream cannot make a large allocation).
QByteArray InflateBounded(const QByteArray& compressed, qsizetype limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    // The one spare byte tells a stream of exactly limit bytes, which is accepted, from a longer
    // one, which fills the buffer and is refused below.
    QByteArray out(limit + 1, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = inflate(&stream, Z_FINISH);
    const qsizetype produced = qsizetype(stream.total_out);
    inflateEnd(&stream);
    // With a single Z_FINISH call, Z_STREAM_END is reported only if the whole stream was read and
    // its output fitted. A cut-off stream ends with another status.
    if (status != Z_STREAM_END || produced > limit)
        return QByteArray();
    out.truncate(produced);
    return out;
}


void Quiet(cmsContext, cmsUInt32Number, const char*) {}

// A context of its own, so that decoding on a worker shares nothing and
// the library's messages are not printed.
cmsContext NewContext()
{
    cmsContext context = cmsCreateContext(nullptr, nullptr);
    if (context)
        cmsSetLogErrorHandlerTHR(context, Quiet);
    return context;
}

bool IsPlausible(const QByteArray& profile)
{
    // An ICC profile has a 128-byte header and a four-byte tag count, so less than 132 bytes
    // cannot be one. The header starts with the profile's size and has "acsp" at offset 36. Extra
    // bytes at the end are allowed: a declared 500 in 504 bytes passes, 505 does not.
    if (profile.size() < 132 || profile.size() > ColourProfile::MaxProfileSize)
        return false;
    const quint32 declared = qFromBigEndian<quint32>(profile.constData());
    return declared >= 132 && declared <= quint32(profile.size()) && profile.mid(36, 4) == "acsp";
}

cmsHPROFILE Open(cmsContext context, const QByteArray& profile)
{
    // A null context must stop here, since the library would take it to mean its global context,
    // shared by all threads.
    if (!context || !IsPlausible(profile))
        return nullptr;
    return cmsOpenProfileFromMemTHR(context, profile.constData(), cmsUInt32Number(profile.size()));
}

QByteArray JpegProfile(const QByteArray& file)
{
    // APP2 "ICC_PROFILE\0" chunks, numbered from 1, in any order.
    static const QByteArray tag("ICC_PROFILE", 12);
    // Chunk n goes into slot n - 1, which puts the parts in order however the file has them. A
    // slot left empty means a missing chunk.
    std::vector<QByteArray> chunks;
    bool damaged = false;
    const bool read = ImageMeta::JpegSegments::ForEach(file, [&](int marker, const QByteArray& payload) {
        // The 14 bytes are the tag with its closing zero, the chunk's number and the count of
        // chunks.
        if (marker != 0xE2 || payload.size() < 14 || !payload.startsWith(tag))
            return true;
        const int number = uchar(payload[12]);
        const int count = uchar(payload[13]);
        // The first chunk fixes the count and later ones must agree. A count of 0 leaves the list
        // empty but is caught by the next test, as no number fits 1 to 0.
        if (chunks.empty())
            chunks.resize(size_t(count));
        if (number < 1 || number > count || size_t(count) != chunks.size()) {
            damaged = true;
            return false;
        }
        chunks[size_t(number - 1)] = payload.mid(14);
        return true;
    });
    damaged = damaged || !read;
    QByteArray profile;
    for (const QByteArray& chunk : chunks) {
        // One gap spoils the whole profile: with chunks 1 and 3 of 3, the empty second slot gives
        // an empty result, not a shortened profile.
        if (damaged || chunk.isEmpty() || profile.size() + chunk.size() > ColourProfile::MaxProfileSize)
            return QByteArray();
        profile += chunk;
    }
    return damaged ? QByteArray() : profile;
}

QByteArray PngProfile(const QByteArray& file)
{
    // Chunks start after the 8-byte signature. Each has 12 bytes besides its data: length, type
    // and checksum. A first chunk with 13 data bytes therefore puts the next one at 8 + 12 + 13 =
    // 33.
    qsizetype at = 8;
    while (at + 12 <= file.size()) {
        const quint32 length = qFromBigEndian<quint32>(file.constData() + at);
        const QByteArray type = file.mid(at + 4, 4);
        if (length > quint32(file.size() - at - 12))
            return QByteArray();
        if (type == "iCCP") {
            const QByteArray data = file.mid(at + 8, qsizetype(length));
            // A missing zero gives -1, which the lower bound on the name's length also refuses.
            const qsizetype nul = data.indexOf('\0');
            // Name (1 to 79 bytes), a zero, the method (0: zlib), the data.
            if (nul < 1 || nul > 79 || nul + 2 > data.size() || data[nul + 1] != 0)
                return QByteArray();
            return InflateBounded(data.mid(nul + 2), ColourProfile::MaxProfileSize);
        }
        // PNG requires iCCP to come before the image data, so there is no need to walk further.
        if (type == "IDAT" || type == "IEND")
            break;
        at += 12 + qsizetype(length);
    }
    return QByteArray();
}

} // namespace

QByteArray ColourProfile::FindEmbedded(const QByteArray& file)
{
    if (ImageMeta::JpegSegments::IsJpeg(file))
        return JpegProfile(file);
    if (file.startsWith("\x89PNG\r\n\x1a\n"))
        return PngProfile(file);
    return QByteArray();
}

bool ColourProfile::ToSRGB(QImage& image, const QByteArray& profile)
{
    if (image.isNull())
        return false;
    cmsContext context = NewContext();
    cmsHPROFILE input = Open(context, profile);
    bool converted = false;
    if (input) {
        // Kept as a number: a profile may name a space the enumeration lacks.
        const cmsUInt32Number space = cmsUInt32Number(cmsGetColorSpace(input));
        cmsHPROFILE output = cmsCreate_sRGBProfileTHR(context);
        // Both formats hold channels that are not multiplied by alpha, which the profile needs in
        // order to see the pixel's real colour.
        QImage work = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        cmsHTRANSFORM transform = nullptr;
        if (output && space == cmsUInt32Number(cmsSigRgbData))
            transform = cmsCreateTransformTHR(context, input, TYPE_BGRA_8, output, TYPE_BGRA_8,
                                              INTENT_PERCEPTUAL, cmsFLAGS_COPY_ALPHA);
        if (transform && !work.isNull()) {
            for (int y = 0; y < work.height(); ++y)
                cmsDoTransform(transform, work.constScanLine(y), work.scanLine(y), cmsUInt32Number(work.width()));
            // The caller's image is replaced only once all rows are converted, so a failure leaves
            // it as it was.
            image = std::move(work);
            converted = true;
        } else if (output && space == cmsSigGrayData && !work.isNull()) {
            // Grey profiles take one channel in, three out.
            cmsHTRANSFORM grey =
                cmsCreateTransformTHR(context, input, TYPE_GRAY_8, output, TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
            if (grey) {
                // Grey pixels have three equal channels, so green alone serves as the sample.
                std::vector<uchar> row(size_t(work.width()));
                for (int y = 0; y < work.height(); ++y) {
                    auto* pixels = reinterpret_cast<QRgb*>(work.scanLine(y));
                    for (int x = 0; x < work.width(); ++x)
                        row[size_t(x)] = uchar(qGreen(pixels[x]));
                    // The transform writes its result over these pixels, so their alpha has to be
                    // saved first and put back afterwards.
                    std::vector<QRgb> alpha(pixels, pixels + work.width());
                    cmsDoTransform(grey, row.data(), pixels, cmsUInt32Number(work.width()));
                    for (int x = 0; x < work.width(); ++x)
                        pixels[x] = qRgba(qRed(pixels[x]), qGreen(pixels[x]), qBlue(pixels[x]), qAlpha(alpha[size_t(x)]));
                }
                cmsDeleteTransform(grey);
                image = std::move(work);
                converted = true;
            }
        }
        if (transform)
            cmsDeleteTransform(transform);
        if (output)
            cmsCloseProfile(output);
        cmsCloseProfile(input);
    }
    // The context goes last, because the transforms and profiles released above belong to it.
    if (context)
        cmsDeleteContext(context);
    // Marks the new pixels as sRGB, so that a later colour conversion does not apply the old space
    // to them again.
    if (converted)
        image.setColorSpace(QColorSpace(QColorSpace::SRgb));
    return converted;
}

ColourProfile::CmykConverter::CmykConverter(const QByteArray& profile)
{
    cmsContext context = NewContext();
    m_context = context;
    cmsHPROFILE input = Open(context, profile);
    if (!input)
        return;
    // Only a profile for four inks gets a transform. For others none is made here, and Convert
    // uses its own formula.
    if (cmsGetColorSpace(input) == cmsSigCmykData) {
        if (cmsHPROFILE output = cmsCreate_sRGBProfileTHR(context)) {
            m_transform = cmsCreateTransformTHR(context, input, TYPE_CMYK_8, output, TYPE_BGRA_8,
                                                INTENT_PERCEPTUAL, 0);
            // A finished transform no longer needs its profiles, so both are closed here and only
            // the transform and the context are kept.
            cmsCloseProfile(output);
        }
    }
    cmsCloseProfile(input);
}

ColourProfile::CmykConverter::~CmykConverter()
{
    // The transform was made in the context and must be deleted before it.
    if (m_transform)
        cmsDeleteTransform(static_cast<cmsHTRANSFORM>(m_transform));
    if (m_context)
        cmsDeleteContext(static_cast<cmsContext>(m_context));
}

void ColourProfile::CmykConverter::Convert(const uchar* cmyk, bool inverted, int width, QRgb* out) const
{
    // The caller's row is const, so the inversion works on a copy. From here on 0 means no ink and
    // 255 full ink. The row must hold width * 4 bytes, and out must have room for width pixels.
    std::vector<uchar> samples(cmyk, cmyk + size_t(width) * 4);
    if (inverted)
        for (uchar& s : samples)
            s = uchar(255 - s);
    if (m_transform) {
        cmsDoTransform(static_cast<cmsHTRANSFORM>(m_transform), samples.data(), out, cmsUInt32Number(width));
        // The ink samples carry no alpha and the transform does not fill it in, so each pixel is
        // made opaque here.
        for (int x = 0; x < width; ++x)
            out[x] |= 0xFF000000u;
        return;
    }
    for (int x = 0; x < width; ++x) {
        const uchar* p = samples.data() + size_t(x) * 4;
        // The share of light the black ink lets through, which scales each channel. Inks 0, 51,
        // 255 with black 51 give k = 204 and the colour 204, 163, 0.
        const int k = 255 - p[3];
        out[x] = qRgb((255 - p[0]) * k / 255, (255 - p[1]) * k / 255, (255 - p[2]) * k / 255);
    }
}

} // namespace VorelGDI

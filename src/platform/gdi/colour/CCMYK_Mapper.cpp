/*
 * Converts between packed ink words and colour words, through Little CMS when a usable profile is
 * held and by integer formulas otherwise. Opening a profile only checks and keeps its bytes; the
 * first conversion builds the transforms from them. The lock m_lock guards the profile, the
 * transforms and their context, and BuildTransforms and DropTransforms expect the caller to hold
 * it. Outside semi-permanent mode each conversion drops the transforms before it returns.
 */
#include "platform/gdi/colour/CCMYK_Mapper.h"

#include <QFile>

#include <lcms2.h>

#include <algorithm>

#include "platform/gdi/colour/CColour.h"

namespace VorelGDI {

namespace {

// The size limit is 4 x 1,048,576 = 4,194,304 bytes, tested before a file is read and again on the
// bytes.
constexpr qsizetype kMaxProfileSize = qsizetype(4) << 20;

// Swallows Little CMS messages; failures are noticed through null handles instead.
void Quiet(cmsContext, cmsUInt32Number, const char*) {}

BYTE Cyan(DWORD kymc)
{
    return BYTE(kymc >> 24);
}
BYTE Magenta(DWORD kymc)
{
    return BYTE(kymc >> 16);
}
BYTE Yellow(DWORD kymc)
{
    return BYTE(kymc >> 8);
}
BYTE Black(DWORD kymc)
{
    return BYTE(kymc);
}
DWORD PackKYMC(int c, int m, int y, int k)
{
    return (DWORD(c) << 24) | (DWORD(m) << 16) | (DWORD(y) << 8) | DWORD(k);
}

} // namespace

CCMYK_Mapper& CCMYK_Mapper::Instance()
{
    static CCMYK_Mapper mapper;
    return mapper;
}

CCMYK_Mapper& CCMYK_Mapper::Instance(const CString& profilePath)
{
    CCMYK_Mapper& mapper = Instance();
    // The path is compared as given, and Open records it even when the file is refused, so asking
    // again with the same bad path does not read the file again.
    if (profilePath != mapper.GetProfilePath())
        mapper.Open(profilePath);
    return mapper;
}

CCMYK_Mapper::CCMYK_Mapper() = default;

CCMYK_Mapper::~CCMYK_Mapper()
{
    std::lock_guard<std::mutex> hold(m_lock);
    DropTransforms();
}

bool CCMYK_Mapper::Open(const CString& profilePath)
{
    QFile file(profilePath.ToQString());
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxProfileSize)
        bytes = file.readAll();
    // A file that is missing or too large arrives here as empty bytes, which OpenProfile refuses,
    // dropping the former profile.
    const bool taken = OpenProfile(bytes);
    // Locked only now, because OpenProfile takes the same non-recursive mutex and also clears the
    // path, which is therefore set last.
    std::lock_guard<std::mutex> hold(m_lock);
    m_strPath = profilePath;
    return taken;
}

bool CCMYK_Mapper::OpenProfile(const QByteArray& profile)
{
    bool usable = false;
    if (profile.size() >= 132 && profile.size() <= kMaxProfileSize) {
        // The trial runs in a context of its own and without the lock, so other threads can go on
        // converting meanwhile.
        cmsContext context = cmsCreateContext(nullptr, nullptr);
        if (context) {
            cmsSetLogErrorHandlerTHR(context, Quiet);
            if (cmsHPROFILE opened = cmsOpenProfileFromMemTHR(context, profile.constData(),
                                                              cmsUInt32Number(profile.size()))) {
                // Both directions are needed: the profile is the output when making inks and the
                // input when making screen colours.
                usable = cmsGetColorSpace(opened) == cmsSigCmykData &&
                         cmsIsIntentSupported(opened, INTENT_PERCEPTUAL, LCMS_USED_AS_OUTPUT) &&
                         cmsIsIntentSupported(opened, INTENT_PERCEPTUAL, LCMS_USED_AS_INPUT);
                cmsCloseProfile(opened);
            }
            cmsDeleteContext(context);
        }
    }
    std::lock_guard<std::mutex> hold(m_lock);
    // The transforms were built from the former bytes, so they go before the profile is replaced,
    // even by an empty one.
    DropTransforms();
    m_profile = usable ? profile : QByteArray();
    m_strPath = CString();
    return usable;
}

void CCMYK_Mapper::Close()
{
    std::lock_guard<std::mutex> hold(m_lock);
    DropTransforms();
    m_profile.clear();
    m_strPath = CString();
}

bool CCMYK_Mapper::UsesProfile() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return !m_profile.isEmpty();
}

void CCMYK_Mapper::SetSemiPerm(bool keep)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_bSemiPerm = keep;
    // Leaving the mode frees at once what earlier conversions kept.
    if (!keep)
        DropTransforms();
}

bool CCMYK_Mapper::BuildTransforms() const
{
    // Both or neither: a pair still held from semi-permanent mode is used again.
    if (m_toRGB && m_toCMYK)
        return true;
    if (m_profile.isEmpty())
        return false;
    DropTransforms();
    cmsContext context = cmsCreateContext(nullptr, nullptr);
    m_context = context;
    if (!context)
        return false;
    cmsSetLogErrorHandlerTHR(context, Quiet);
    cmsHPROFILE cmyk = cmsOpenProfileFromMemTHR(context, m_profile.constData(), cmsUInt32Number(m_profile.size()));
    cmsHPROFILE srgb = cmsCreate_sRGBProfileTHR(context);
    if (cmyk && srgb) {
        m_toRGB = cmsCreateTransformTHR(context, cmyk, TYPE_CMYK_8, srgb, TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
        m_toCMYK = cmsCreateTransformTHR(context, srgb, TYPE_RGB_8, cmyk, TYPE_CMYK_8, INTENT_PERCEPTUAL, 0);
    }
    // A finished transform no longer needs its profiles, so they are closed whether or not the
    // transforms were made.
    if (cmyk)
        cmsCloseProfile(cmyk);
    if (srgb)
        cmsCloseProfile(srgb);
    // One direction alone is not kept; the caller then falls back to the plain formula.
    if (!m_toRGB || !m_toCMYK) {
        DropTransforms();
        return false;
    }
    return true;
}

void CCMYK_Mapper::DropTransforms() const
{
    // The context goes last, since the transforms were created in it. Clearing the pointers makes
    // a second call harmless.
    if (m_toRGB)
        cmsDeleteTransform(m_toRGB);
    if (m_toCMYK)
        cmsDeleteTransform(m_toCMYK);
    if (m_context)
        cmsDeleteContext(static_cast<cmsContext>(m_context));
    m_toRGB = m_toCMYK = m_context = nullptr;
}

DWORD CCMYK_Mapper::CMYKToRGB(DWORD kymc) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (!BuildTransforms())
        return PlainCMYKToRGB(kymc);
    const BYTE in[4] = {Cyan(kymc), Magenta(kymc), Yellow(kymc), Black(kymc)};
    BYTE out[3] = {0, 0, 0};
    cmsDoTransform(m_toRGB, in, out, 1);
    if (!m_bSemiPerm)
        DropTransforms();
    return MakeColourWord(out[0], out[1], out[2]);
}

DWORD CCMYK_Mapper::RGBToCMYK(DWORD rgb) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (!BuildTransforms())
        return PlainRGBToCMYK(rgb);
    const BYTE in[3] = {GetRedOf(rgb), GetGreenOf(rgb), GetBlueOf(rgb)};
    BYTE out[4] = {0, 0, 0, 0};
    cmsDoTransform(m_toCMYK, in, out, 1);
    if (!m_bSemiPerm)
        DropTransforms();
    return PackKYMC(out[0], out[1], out[2], out[3]);
}

void CCMYK_Mapper::RGBToCMYK(const BYTE* rgb, BYTE* cmyk, int count) const
{
    if (count <= 0)
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    // The whole run is one transform call under one lock, so all its pixels see the same profile.
    if (BuildTransforms()) {
        cmsDoTransform(m_toCMYK, rgb, cmyk, cmsUInt32Number(count));
        if (!m_bSemiPerm)
            DropTransforms();
        return;
    }
    for (int i = 0; i < count; ++i, rgb += 3, cmyk += 4) {
        const DWORD kymc = PlainRGBToCMYK(MakeColourWord(rgb[0], rgb[1], rgb[2]));
        cmyk[0] = Cyan(kymc);
        cmyk[1] = Magenta(kymc);
        cmyk[2] = Yellow(kymc);
        cmyk[3] = Black(kymc);
    }
}

DWORD CCMYK_Mapper::PlainCMYKToRGB(DWORD kymc)
{
    const int white = 255 - Black(kymc);
    // Adding 127 rounds the division by 255 to nearest. Ink 100 with black 55 gives (155 * 200 +
    // 127) / 255 = 122.
    const auto channel = [white](int ink) { return BYTE(((255 - ink) * white + 127) / 255); };
    return MakeColourWord(channel(Cyan(kymc)), channel(Magenta(kymc)), channel(Yellow(kymc)));
}

DWORD CCMYK_Mapper::PlainRGBToCMYK(DWORD rgb)
{
    const int c = 255 - GetRedOf(rgb);
    const int m = 255 - GetGreenOf(rgb);
    const int y = 255 - GetBlueOf(rgb);
    // The ink shared by all three complements becomes black. Red 200, green 100, blue 50 have
    // complements 55, 155, 205, so black is 55 and the inks are 0, 128 and 191.
    const int k = std::min({c, m, y});
    // Pure black would leave white at 0 and make the formula below divide by zero.
    if (k == 255)
        return PackKYMC(0, 0, 0, 255);
    const int white = 255 - k;
    const auto ink = [k, white](int complement) { return ((complement - k) * 255 + white / 2) / white; };
    return PackKYMC(ink(c), ink(m), ink(y), k);
}

} // namespace VorelGDI

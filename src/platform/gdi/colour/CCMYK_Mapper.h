#pragma once

#include <QByteArray>

#include <mutex>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

namespace VorelGDI {

// Converts ink values to screen colours and back for the whole program.
// Ink values are packed KYMC words: cyan in the top byte, then magenta,
// yellow and black in the low byte, each 0 (no ink) to 255 (full ink).
//
// With a CMYK output profile opened (an ICC file Little CMS accepts) the
// conversions run through it and sRGB, perceptual intent; without one
// they use the plain complement formulas with full black replacement, whose
// round trip from RGB is exact to the byte.
//
// Semi-permanent mode keeps the two transforms once built; otherwise they
// are built for each conversion and dropped at once, which costs time but
// holds no memory while nothing converts. Conversions may run on any thread.
class CCMYK_Mapper
{
public:
    // The program's one mapper.
    static CCMYK_Mapper& Instance();
    // The one mapper, opening the profile first when it names another file
    // than the one open (a file that is missing or no CMYK profile leaves
    // the plain formulas in force).
    static CCMYK_Mapper& Instance(const CString& profilePath);

    CCMYK_Mapper();
    ~CCMYK_Mapper();
    CCMYK_Mapper(const CCMYK_Mapper&) = delete;
    CCMYK_Mapper& operator=(const CCMYK_Mapper&) = delete;

    // True when the file was taken; false keeps the plain formulas.
    bool Open(const CString& profilePath);
    // Takes the profile's bytes; false (plain formulas) for anything that is
    // not an output profile of CMYK data.
    bool OpenProfile(const QByteArray& profile);
    void Close();
    bool UsesProfile() const;
    const CString& GetProfilePath() const { return m_strPath; }

    void SetSemiPerm(bool keep);
    bool IsSemiPerm() const { return m_bSemiPerm; }

    // A KYMC word to a colour word (red in the low byte).
    DWORD CMYKToRGB(DWORD kymc) const;
    // A colour word (the high byte ignored) to a KYMC word.
    DWORD RGBToCMYK(DWORD rgb) const;
    // Pixels of red, green and blue bytes to cyan, magenta, yellow and black
    // bytes, count of them, with one look at the profile for the lot.
    void RGBToCMYK(const BYTE* rgb, BYTE* cmyk, int count) const;

    // The plain formulas, whatever the mapper holds.
    static DWORD PlainCMYKToRGB(DWORD kymc);
    static DWORD PlainRGBToCMYK(DWORD rgb);

private:
    bool BuildTransforms() const;
    void DropTransforms() const;

    mutable std::mutex m_lock;
    CString m_strPath;
    QByteArray m_profile;
    bool m_bSemiPerm = false;
    mutable void* m_context = nullptr;
    mutable void* m_toRGB = nullptr;
    mutable void* m_toCMYK = nullptr;
};

} // namespace VorelGDI

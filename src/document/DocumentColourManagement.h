#pragma once

#include "platform/gdi/colour/CGDIColourTransform.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class VCRegistry;

// The colour-management settings the program keeps in its registry section
// "Color Management", by profile type (0 screen, 1 PDF RGB, 2 PDF CMYK,
// 3 bitmap RGB, 4 bitmap CMYK, 5 screen CMYK, 6 screen proofing, 7 printer
// proofing, 8 printer), and the colour transforms a document builds from
// them. A type is in use when it is switched on and its profile can be
// found (the default sRGB profile is built in).
class DocumentColourManagement
{
public:
    // The program's registry, or the one given (tests).
    explicit DocumentColourManagement(VCRegistry* registry = nullptr);

    // The type's on/off value; false for type 9 and above.
    bool IsColourCorrectionOn(int type) const;
    // False (nothing written) for type 9 and above.
    bool SetColourCorrectionOn(int type, bool on);
    // The name becomes the type's default profile, then its stored value;
    // answers whether the type is in use. Type 5 and types above 8 leave
    // the name as it was and answer false.
    bool GetColourProfile(int type, CString& name) const;
    // False for type 5 and types above 8.
    bool SetColourProfile(int type, const CString& name);
    int GetDcsMethod() const;

    // The RGB and CMYK spaces of the types in use, at quality 1.
    Kernel::CPtr<VorelGDI::CGDIColourTransform> MakeBaseTransform(int flag) const;
    // Screen, import and export (types 3 and 0 needed): with proof, through
    // the screen-proofing device (6) and back to the screen; without, to
    // the screen with 6 as the target when it is in use. Null when colour
    // management does not apply.
    Kernel::CPtr<VorelGDI::CGDIColourTransform> GetColourTransform(bool proof) const;
    // Printing (type 8 needed), quality 2, printer proofing (7) as target.
    Kernel::CPtr<VorelGDI::CGDIColourTransform> GetPrintColourTransform(int flag) const;
    // PDF publishing (type 2 for CMYK, else 1), quality 2.
    Kernel::CPtr<VorelGDI::CGDIColourTransform> GetPdfColourTransform(bool cmyk) const;

private:
    VCRegistry* Registry() const;
    // The profile of a type in use, empty otherwise.
    QString ProfileInUse(int type) const;

    VCRegistry* m_pRegistry;
};

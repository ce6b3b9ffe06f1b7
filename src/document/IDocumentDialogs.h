#pragma once

#include <vector>

#include "document/TypefaceVisitor.h"

class Spread;

// The dialogs the document's open and save steps ask, and the spread
// previews of the idle step, which live above the document. The
// application installs its adapter; with none installed the package
// options and the missing-fonts dialog answer Cancel (nothing is saved or
// changed unasked), and no preview is made.
class IDocumentDialogs
{
public:
    virtual ~IDocumentDialogs() = default;

    // The "Save as Package..." options (bit 0 "Linked Resources", bit 1
    // "Fonts"); the linked box is disabled unless linkedEnabled. False on
    // Cancel; OK sets saveMode.
    virtual bool AskPackageOptions(int& saveMode, bool linkedEnabled) = 0;
    // The missing typefaces: 1 asks for the font manager, 2 applied the
    // chosen substitutions (changed tells whether anything changed), any
    // other value closed the dialog.
    virtual int ShowMissingFonts(const std::vector<TypefaceVisitor::UsedTypeface>& missing, bool& changed) = 0;

    static IDocumentDialogs* Get();
    // Not owned; null removes it.
    static void Set(IDocumentDialogs* dialogs);
};

#pragma once

namespace VorelPdfImport {

// What the PDF library could not do, reported as it meets it. Each type is
// one bit of an error set.
class CErrorHandler
{
public:
    enum Type : int
    {
        // The file could not be read.
        IOError = 0,
        // The file ends before its end-of-file mark.
        Truncated = 1,
        // The file is not a PDF file the library can read: damaged beyond
        // repair, locked by a password, or without pages.
        BadFormat = 2,
        // A newer version of the format than the library reads.
        NewerVersion = 8,
        NewerFeature = 9,
        UndecodedText = 11,
        UndecodedImage = 12,
        JBig2Image = 13,
        Transparency = 14,
        FillsAndPatterns = 15,
        // Repaired without loss (a cross-reference table rebuilt).
        Repaired = 18,
    };

    virtual ~CErrorHandler() = default;
    virtual void OnError(int type) { (void)type; }
};

} // namespace VorelPdfImport

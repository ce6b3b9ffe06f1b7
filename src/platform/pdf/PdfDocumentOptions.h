#pragma once

#include <QByteArray>
#include <QString>

// What a whole file carries: its version, information, security, how it
// opens and the scripts it runs.
struct PdfDocumentOptions
{
    enum Version
    {
        Pdf13,
        Pdf14,
        Pdf15,
        PdfX1,  // PDF/X-1:2001
        PdfX1a, // PDF/X-1a:2001
    };
    Version version = Pdf14;

    QString title, subject, keywords, author, creator;

    // Encryption needs one of the two passwords; the permissions count only
    // with a master password.
    QString userPassword, masterPassword;
    bool noPrint = false, noModify = false, noCopy = false, noAnnotations = false;

    // "", "none", "bookmarks", "thumbnails", "fullscreen" or "attachments".
    QByteArray openMode;
    // "", "fitpage" or "fitwidth": how the first page is shown.
    QByteArray openAction;
    // Run as the file opens and before it closes.
    QString openScript, closeScript;

    bool IsPdfX() const { return version == PdfX1 || version == PdfX1a; }
    // Pages painted in CMYK inks (always for PDF/X).
    bool cmyk = false;
    bool IsCmyk() const { return cmyk || IsPdfX(); }
    // Whether pages may be see-through: never in PDF/X or PDF 1.3.
    bool AllowsTransparency() const { return !IsPdfX() && version != Pdf13; }
};

#pragma once

#include <QString>

#include <podofo/podofo.h>

// The PDF strings the layer writes document texts as.
namespace PdfStrings {

// A PDF text string: UTF-16 where it needs more than ASCII, so any
// character reads back as written.
PoDoFo::PdfString Text(const QString& text);
// An address as URI actions hold it: seven-bit bytes, percent-encoded.
PoDoFo::PdfString Address(const QString& address);

} // namespace PdfStrings

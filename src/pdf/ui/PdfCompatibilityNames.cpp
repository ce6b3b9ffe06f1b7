/*
 * Supplies the compatibility names by position; PdfGeneralPage stores the chosen index as the
 * setting.
 */
#include "pdf/ui/PdfCompatibilityNames.h"

QStringList PdfCompatibilityNames()
{
    return {QStringLiteral("PDF 1.3"), QStringLiteral("PDF 1.4"), QStringLiteral("PDF 1.5"),
            QStringLiteral("PDF/X-1 (print service)"), QStringLiteral("PDF/X-1a (print service)")};
}

#pragma once

#include <vector>

#include "platform/gdi/render/CPrinterRC.h"
#include "platform/mfc/CString.h"

class PdfFileWriter;

namespace VorelGDI {

// The render context of a PDF page: it draws through the painter of the
// file writer's page, in points (document units / 1000), and gathers the
// warnings of the output.
class CPdfRC : public CPrinterRC
{
public:
    enum ColourOrder
    {
        OrderRGB,
        OrderCMYK,
    };

    explicit CPdfRC(ColourOrder order);

    ColourOrder GetColourOrder() const { return m_Order; }
    // Attaches to the page the writer has begun; false without one.
    bool BeginPage(PdfFileWriter& writer, const QSizeF& points);
    void EndPage();

    // Warnings are kept once each, in the order given.
    void OutputWarning(const CString& text);
    const std::vector<CString>& GetWarnings() const { return m_Warnings; }
    void ClearWarnings() { m_Warnings.clear(); }

private:
    ColourOrder m_Order;
    std::vector<CString> m_Warnings;
};

} // namespace VorelGDI

#pragma once

#include <vector>

#include "platform/gdi/render/CPrinterRC.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/pdf/PdfFormCalls.h"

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

    // The form calls of the file, in points (document units / 1000).
    PdfFormCalls& GetFormCalls() { return m_FormCalls; }
    int GetCompatibilityLevel() const { return m_FormCalls.GetCompatibilityLevel(); }
    bool IsPdfX() const { return m_FormCalls.IsPdfX(); }
    int FormLoadFont(const CString& name) { return m_FormCalls.LoadFont(name.ToQString()); }
    int FormAction(const CString& type, const CString& options)
    {
        return m_FormCalls.Action(type.ToQString(), options.ToQString());
    }
    // A field of the kind ("button", "checkbox", "radiobutton", "listbox",
    // "combobox", "textfield", "signature"); the rectangle on the page in
    // document units.
    void FormField(const CString& kind, const CString& name, const CRect& pageRect, const CString& options);
    void FormGroupBox(const CString& name, const CString& options)
    {
        m_FormCalls.GroupBox(name.ToQString(), options.ToQString());
    }
    // The rectangle in document units.
    int FormImageTemplate(const CString& path, const CRect& rect);

protected:
    // A CMYK page keeps text as text of its own embedded fonts.
    void DrawGlyphRun(QPainter& painter, const QGlyphRun& run) override;

private:
    ColourOrder m_Order;
    std::vector<CString> m_Warnings;
    PdfFormCalls m_FormCalls;
};

} // namespace VorelGDI

#pragma once

#include "platform/common/printing/VCBasePrinter.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"

// A printer as printing sees it: its name, the paper it is set for and the
// margins it cannot print on (in points, 72 to the inch, so any resolution
// converts exactly enough), whether it prints in black and white; and what
// the program asks of the printer support about paper codes (VCPaperSize).
class VCPrinter : public VCBasePrinter
{
public:
    VCPrinter() = default;
    // Paper and margins in points; negative values count as 0.
    VCPrinter(const CString& name, double paperWidth, double paperHeight, double marginLeft, double marginTop,
              double marginRight, double marginBottom, bool monochrome);

    const CString& GetName() const { return m_strName; }
    CRect GetUnprintableMargins(int unitsPerInch) const override;
    CRect GetPrintableRect(int unitsPerInch) const override;
    CSize GetPaperSize(int unitsPerInch) const override;
    // The paper turns: width and height change places, and the margins go
    // round with the paper (left becomes top).
    void SwitchOrientation() override;
    bool GetIsMonochrome() const { return m_bMonochrome; }
    // Where the printer's jobs go, as the progress names it: its port (the
    // print system's name for it), else the printer's name.
    CString GetPortName() const { return m_strPort.IsEmpty() ? m_strName : m_strPort; }
    void SetPortName(const CString& port) { m_strPort = port; }
    // The printer's language is PostScript (print-to-file then offers .ps).
    bool IsPostscript() const { return m_bPostscript; }
    void SetPostscript(bool postscript) { m_bPostscript = postscript; }
    // A printer that only writes files (Qt's PDF printer): a job needs an
    // output file.
    bool IsFilePrinter() const { return m_bFilePrinter; }
    void SetFilePrinter(bool file) { m_bFilePrinter = file; }
    bool IsLandscape() const { return m_dPaperWidth > m_dPaperHeight; }

    // The paper's width and height at the given units per inch, rounded to
    // whole units; 0 x 0 for an unknown code and for the custom paper.
    static CSize GetPaperSizeFor(int code, double unitsPerInch);
    // The unit kind (VCUnit) the paper is measured in; inches for an
    // unknown code.
    static int GetUnitTypeFor(int code);

private:
    CString m_strName;
    double m_dPaperWidth = 612;
    double m_dPaperHeight = 792;
    double m_dMarginLeft = 0;
    double m_dMarginTop = 0;
    double m_dMarginRight = 0;
    double m_dMarginBottom = 0;
    bool m_bMonochrome = false;
    CString m_strPort;
    bool m_bPostscript = false;
    bool m_bFilePrinter = false;
};

#pragma once

#include <memory>

#include <QWidget>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class CTintComboCtrl;
class DornelDoc;
class FillPreview;
class FillSwatch;

namespace VorelGDI {
class CColour;
class CFill;
} // namespace VorelGDI

// The fill dialog's "Solid" page: no fill, the colour scheme's colours and
// the site's palette as swatches, and a shade or tint.
class PropertyFillSolid : public QWidget
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20390,
        IDC_TINT = 24970,
        IDC_PREVIEW = 24971,
        IDC_SWATCH = 31149,
    };

    PropertyFillSolid(DornelDoc* document, QWidget* parent);
    ~PropertyFillSolid() override;

    // A clone replaces the page's fill; keepShade gives it the old fill's
    // shade (a swatch pick). The first swatch equal to it without shade is
    // selected.
    void SetFill(const VorelGDI::CFill& fill, bool keepShade);
    const VorelGDI::CFill& GetFill() const { return *m_pFill; }
    const CRect& GetBox() const { return m_box; }
    // The colour of the solid fill, else black.
    const VorelGDI::CColour& GetColour() const;

    // Builds the swatches and shows the fill (when the page is first shown).
    void Open();
    void OnSwatchPicked(int index);
    void OnTintChanged(int tint);

    FillSwatch* GetSwatch() const { return m_pSwatch; }
    CTintComboCtrl* GetTintBox() const { return m_pTint; }
    FillPreview* GetPreview() const { return m_pPreview; }

private:
    void BuildSwatches();
    int FindCell(const VorelGDI::CFill& fill, bool last) const;
    void ShowTint();

    DornelDoc* m_pDocument;
    std::unique_ptr<VorelGDI::CFill> m_pFill;
    std::unique_ptr<VorelGDI::CColour> m_pDefaultColour;
    CRect m_box{0, 0, 1000, 1000};
    bool m_bOpen = false;
    CTintComboCtrl* m_pTint;
    FillPreview* m_pPreview;
    FillSwatch* m_pSwatch;
};

#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class CTintComboCtrl;
class DornelDoc;
class FillPreview;
class FillSwatch;
class QComboBox;
class QLabel;
class VUIColourButton;

namespace VorelGDI {
class CColour;
class CFill;
} // namespace VorelGDI

// The fill dialog's "Gradient" page: the gradient's kind, its first and
// last key colours, its shade, and the gallery's gradients of the kind.
class PropertyFillFountain : public QWidget
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20389,
        IDC_KIND = 24980,
        IDC_START = 24981,
        IDC_END = 24982,
        IDC_TINT = 24983,
        IDC_PREVIEW = 24984,
        IDC_SWATCH = 31149,
    };
    using Listener = std::function<void(const VorelGDI::CFill& gradient)>;

    PropertyFillFountain(DornelDoc* document, QWidget* parent);
    ~PropertyFillFountain() override;

    // Options, set before the page opens.
    void SetShowNone(bool show) { m_bShowNone = show; }
    void SetLinearOnly(bool linearOnly) { m_bLinearOnly = linearOnly; }
    void SetShowShade(bool show) { m_bShowShade = show; }
    void SetListener(Listener listener) { m_listener = std::move(listener); }

    // A clone is kept with the box (null: 0, 0, 1000, 1000).
    void SetGradient(const VorelGDI::CFill& gradient, const CRect* box);
    const VorelGDI::CFill& GetGradient() const { return *m_pGradient; }
    const CRect& GetBox() const { return m_box; }
    int GetKind() const { return m_nKind; }

    void Open();
    // "&Fill:" changed to the kind (0 linear, 1 elliptical, 2 conical).
    void OnKindChanged(int kind);
    // "Start" (first) or "End" picked the colour.
    void SetEndColour(bool first, const VorelGDI::CColour& colour);
    void OnSwatchPicked(int index);
    void OnTintChanged(int tint);

    QComboBox* GetKindBox() const { return m_pKind; }
    VUIColourButton* GetEndButton(bool first) const { return first ? m_pStart : m_pEnd; }
    FillSwatch* GetSwatch() const { return m_pSwatch; }
    CTintComboCtrl* GetTintBox() const { return m_pTint; }
    FillPreview* GetPreview() const { return m_pPreview; }

private:
    void BuildSwatches();
    void ShowAll();
    void PickEndColour(bool first);
    void Changed();

    DornelDoc* m_pDocument;
    std::unique_ptr<VorelGDI::CFill> m_pGradient;
    CRect m_box{0, 0, 1000, 1000};
    int m_nKind = 0;
    bool m_bShowNone = true;
    bool m_bLinearOnly = false;
    bool m_bShowShade = true;
    bool m_bOpen = false;
    Listener m_listener;
    QComboBox* m_pKind;
    VUIColourButton* m_pStart;
    VUIColourButton* m_pEnd;
    QLabel* m_pTintLabel;
    CTintComboCtrl* m_pTint;
    FillPreview* m_pPreview;
    FillSwatch* m_pSwatch;
};

#pragma once

#include <memory>

#include <QWidget>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class QLabel;
class QSlider;
class VUIUnitSpinningEdit;

namespace VorelGDI {
class CTransparencyFlat;
}

// The transparency dialog's "Solid" page: one percentage for the whole
// object, on a slider and in an edit with its spin.
class PropertyTransSolid : public QWidget
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20402,
        IDC_SLIDER = 27112,
        IDC_PERCENT = 27108,
    };

    PropertyTransSolid(DornelDoc* document, QWidget* parent);
    ~PropertyTransSolid() override;

    // A clone of the transparency is kept, with the box.
    void SetTransparency(const VorelGDI::CTransparencyFlat& transparency, const CRect& box);
    const VorelGDI::CTransparencyFlat& GetTransparency() const { return *m_pTransparency; }
    const CRect& GetBox() const { return m_box; }
    int GetPercent() const { return m_nPercent; }

    // The edit left or stepped: a value above 100 becomes 100.
    void OnPercentEdited();
    // The slider moved.
    void OnSliderMoved(int position);

    VUIUnitSpinningEdit* GetPercentEdit() const { return m_pEdit; }
    QSlider* GetSlider() const { return m_pSlider; }

private:
    void SetPercent(int percent);
    void ShowValues();

    DornelDoc* m_pDocument;
    std::unique_ptr<VorelGDI::CTransparencyFlat> m_pTransparency;
    CRect m_box{0, 0, 1000, 1000};
    int m_nPercent = 0;
    QSlider* m_pSlider;
    VUIUnitSpinningEdit* m_pEdit;
    QLabel* m_pPreview;
};

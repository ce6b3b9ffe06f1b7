#pragma once

#include <memory>

#include <QWidget>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class QComboBox;
class QLabel;
class QSlider;
class TransSwatch;
class VUIUnitSpinningEdit;

namespace VorelGDI {
class CFill;
}

// The transparency dialog's "Gradient" page: the gradient's kind, the
// transparency of its first and last key colours, and the gradient
// transparencies of the gallery to start from (a none cell first).
class PropertyTransFountain : public QWidget
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20401,
        IDC_TYPE = 27118,
        IDC_FROM = 27109,
        IDC_TO = 27110,
        IDC_FROM_SLIDER = 27113,
        IDC_TO_SLIDER = 27114,
        IDC_SWATCH = 31149,
    };
    // The kinds of "T&ype:", in the list's order.
    enum Type
    {
        Linear = 0,
        Ellipse = 1,
        Conical = 2,
    };

    PropertyTransFountain(DornelDoc* document, QWidget* parent);
    ~PropertyTransFountain() override;

    // A clone is kept with the box (a null box: 0, 0, 1000, 1000).
    void SetTransparency(const VorelGDI::CFill& transparency, const CRect* box);
    const VorelGDI::CFill& GetTransparency() const { return *m_pTransparency; }
    const CRect& GetBox() const { return m_box; }

    int GetFrom() const { return m_nFrom; }
    int GetTo() const { return m_nTo; }
    // -1 while the transparency is none.
    int GetType() const;
    // The swatch chosen, -1 none (0 is the none cell).
    int GetSwatchSelection() const;

    // The "&From:" or "&To:" edit left or stepped, or its slider moved.
    void OnEdgeEdited(bool first);
    void OnSliderMoved(bool first, int position);
    // Another "T&ype:".
    void OnTypeChanged(int type);
    // A swatch picked (0 the none cell, then the gallery's entries).
    void OnSwatchPicked(int index);

    VUIUnitSpinningEdit* GetEdgeEdit(bool first) const { return first ? m_pFromEdit : m_pToEdit; }
    QComboBox* GetTypeBox() const { return m_pType; }
    TransSwatch* GetSwatch() const { return m_pSwatch; }

private:
    void SetEdge(bool first, int percent);
    void ReadEdgesFromTransparency();
    void SelectStartingSwatch();
    void ShowValues();

    DornelDoc* m_pDocument;
    std::unique_ptr<VorelGDI::CFill> m_pTransparency;
    CRect m_box{0, 0, 1000, 1000};
    int m_nFrom = 0;
    int m_nTo = 0;
    QComboBox* m_pType;
    VUIUnitSpinningEdit* m_pFromEdit;
    VUIUnitSpinningEdit* m_pToEdit;
    QSlider* m_pFromSlider;
    QSlider* m_pToSlider;
    QLabel* m_pPreview;
    TransSwatch* m_pSwatch;
};

#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CRect.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace VorelGDI {
class CColour;
class CFill;
class CFillLinear;
}

// The gradient editor of a linear fill or linear transparency: its stops
// (positions 0 to 10000, each with a colour, or a level for a
// transparency) can be added, moved, removed and recoloured. On OK its
// fill is the edited linear fill; the original's control points stay.
class ObjectFill : public VCResourceDialog
{
    Q_OBJECT

public:
    ObjectFill(DornelDoc* document, QWidget* parent);
    ~ObjectFill() override;

    // The fill to edit (a copy is kept; null or another kind starts from
    // the default gradient), the rectangle the preview shows it in, and the
    // options: transparency (edit a transparency), gradientOnly (only
    // gradients are offered: the only kind this editor has), and a third
    // that changes nothing here.
    void SetFill(const VorelGDI::CFill* fill, const CRect& preview, int transparency, int gradientOnly, int third);

    // The edited fill, kept by the dialog (a CFillLinear, or a
    // CTransparencyLinear when editing a transparency).
    const VorelGDI::CFillLinear* GetFill() const { return m_pFill.get(); }
    bool IsTransparency() const { return m_bTransparency; }
    const CRect& GetPreviewRect() const { return m_preview; }

    // The stops, in position order; every change updates the fill.
    int GetStopCount() const { return static_cast<int>(m_stops.size()); }
    int GetStopPosition(int index) const;
    const VorelGDI::CColour& GetStopColour(int index) const;
    int GetSelectedStop() const { return m_nSelected; }
    void SelectStop(int index);
    // A new stop halfway between the selected one and the next (or the one
    // before it at the end), with the colour the gradient has there; it
    // becomes the selected one. Answers its index.
    int AddStop();
    // Removes the selected stop; a gradient keeps at least two.
    bool RemoveStop();
    // Moves the selected stop (0 .. 10000); it stays selected.
    void SetStopPosition(int position);
    void SetStopColour(const VorelGDI::CColour& colour);

    // The editor for the swatch flyouts' "more" action.
    static VorelGDI::CFillLinear* EditLinearFill(DornelDoc* document, QWidget* parent,
                                                 const VorelGDI::CFillLinear* fill, bool transparency);

protected:
    BOOL OnInitDialog() override;

private:
    struct Stop
    {
        int position;
        std::unique_ptr<VorelGDI::CColour> colour;
    };
    void Rebuild();
    void ShowStops();
    void PickColour();

    DornelDoc* m_pDocument;
    std::unique_ptr<VorelGDI::CFillLinear> m_pFill;
    std::vector<Stop> m_stops;
    CRect m_preview{0, 0, 1000, 1000};
    bool m_bTransparency = false;
    int m_nSelected = 0;
    bool m_bShowing = false;

    QListWidget* m_pStopList = nullptr;
    QSpinBox* m_pPosition = nullptr;
    QPushButton* m_pColour = nullptr;
    QSpinBox* m_pLevel = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pRemove = nullptr;
    QLabel* m_pPreview = nullptr;
};

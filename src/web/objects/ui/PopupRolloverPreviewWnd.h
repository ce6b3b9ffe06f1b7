#pragma once

#include "web/objects/ui/PopupPreviewWnd.h"

class PopupRolloverObject;

// The pop-up rollover's position preview: part 1 is the rollover's own
// (Normal) picture, 2 the Over picture, 3 the caption while one is shown.
class PopupRolloverPreviewWnd : public PopupPreviewWnd
{
    Q_OBJECT

public:
    enum Part
    {
        NoPart = 0,
        NormalPart = 1,
        OverPart = 2,
        CaptionPart = 3,
    };

    PopupRolloverPreviewWnd(DornelDoc* document, IDornelView* view, Spread* spread, PopupRolloverObject* rollover,
                            QWidget* parent = nullptr);

    // The document's own rollover being edited: hidden behind the working
    // copy once its position has been set.
    void SetOriginal(PopupRolloverObject* original) { m_pOriginal = original; }
    // Each part's place and size in pixels, as the owner shows them.
    void GetPartValues(int part, int& top, int& left, int& width, int& height) const;

protected:
    int GetPartCount() const override;
    DrawObject* GetPart(int part) const override;
    QRgb GetPartColour(int part) const override;
    bool CanResizePart(int part) const override;
    void UpdateOwner() override;
    void OnPartMoved(int part, const CSize& distance) override;
    void HideOriginal(bool hide) override;

private:
    PopupRolloverObject* m_pRollover;
    PopupRolloverObject* m_pOriginal = nullptr;
};

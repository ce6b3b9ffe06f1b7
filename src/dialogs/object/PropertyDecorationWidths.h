#pragma once

#include <array>

#include <QImage>

#include "platform/ui/services/VCResourceDialog.h"

class DecorationPreviewWidthSel;
class QSlider;
class QSpinBox;

// "Border width selection": where a border art picture is cut into its
// three by three pieces, as the widths in pixels of its left, right, top
// and bottom strips, typed or dragged on the preview.
class PropertyDecorationWidths : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20056,
        IDC_PREVIEW = 26170,
        IDC_ZOOM = 24615,
        IDC_LEFT = 25381,
        IDC_RIGHT = 26409,
        IDC_TOP = 27104,
        IDC_BOTTOM = 24186,
        IDC_DIMENSION = 26835,
        IDS_DIMENSION = 1348,
    };
    enum Side : int
    {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3,
    };

    // Widths left, right, top, bottom; all zero (or a zero left) for a
    // picture not cut yet.
    PropertyDecorationWidths(const QImage& picture, const std::array<int, 4>& widths, QWidget* parent = nullptr);
    ~PropertyDecorationWidths() override;

    int GetWidth(int side) const;
    QSpinBox* GetEdit(int side) const { return m_pEdits[size_t(side)]; }
    DecorationPreviewWidthSel* GetPreview() const { return m_pPreview; }

    // A width typed, or one the preview reports after a drag.
    void OnEdited(int side);
    void OnDragged(int side);

protected:
    BOOL OnInitDialog() override;

private:
    // The most a side's strip may be, leaving a pixel between it and the
    // opposite strip.
    int Limit(int side) const;
    void ShowOnPreview(int side, int width);

    QImage m_picture;
    std::array<int, 4> m_widths;
    std::array<QSpinBox*, 4> m_pEdits{};
    DecorationPreviewWidthSel* m_pPreview = nullptr;
    QSlider* m_pZoom = nullptr;
};

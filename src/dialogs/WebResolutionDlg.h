#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class VUIUnitEdit;
class VUIUnitSpin;

// A custom size, in pixels, for the in-program preview window.
class WebResolutionDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20681,
        IDC_WIDTH = 27592,
        IDC_WIDTH_SPIN = 27597,
        IDC_HEIGHT = 25113,
        IDC_HEIGHT_SPIN = 25116,
    };
    static constexpr int kMinimumPixels = 100;
    // Beyond what any screen shows, and what the browser can draw.
    static constexpr int kMaximumPixels = 16384;

    explicit WebResolutionDlg(QWidget* parent = nullptr);

    void SetSize(int width, int height);
    void GetSize(int& width, int& height) const;

    VUIUnitEdit* GetWidthEdit() const { return m_pWidth; }
    VUIUnitEdit* GetHeightEdit() const { return m_pHeight; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    VUIUnitEdit* m_pWidth;
    VUIUnitEdit* m_pHeight;
    VUIUnitSpin* m_pWidthSpin;
    VUIUnitSpin* m_pHeightSpin;
    // In document units, as the edits hold them.
    double m_dWidth;
    double m_dHeight;
};

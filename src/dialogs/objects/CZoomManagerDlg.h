#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;
class V2DScrollView32;

// "Custom Zoom": the view's zoom typed in as a whole percentage.
class CZoomManagerDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20752,
        IDC_ZOOM = 24845,
        // "Please enter an integer."
        IDS_NOT_A_WHOLE_NUMBER = 61712,
    };

    explicit CZoomManagerDlg(V2DScrollView32& view, QWidget* parent = nullptr);

    int GetZoom() const { return m_nZoom; }
    QLineEdit* GetZoomEdit() const { return m_pZoom; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    V2DScrollView32& m_view;
    int m_nZoom;
    QLineEdit* m_pZoom;
};

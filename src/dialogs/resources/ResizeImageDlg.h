#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;
class QTimer;

// "Resize Image": a new pixel size for a bitmap by width, height or
// percentage; a second after the last keystroke the other two follow in
// proportion.
class ResizeImageDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20412,
        IDC_WIDTH = 26701,
        IDC_HEIGHT = 26702,
        IDC_SCALE = 26573,
    };
    static constexpr int kUpdateDelay = 1000;

    ResizeImageDlg(int width, int height, QWidget* parent = nullptr);

    int GetWidth() const { return int(m_nWidth); }
    int GetHeight() const { return int(m_nHeight); }
    int GetScale() const { return m_nScale; }
    bool IsUpdatePending() const;

    // The proportional update that the timer runs.
    void OnTimer();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnEditChange(int field);
    // Reads all three; false when one is out of range (after its message).
    bool ReadControls();
    void WriteControls();

    int m_nInitialWidth;
    int m_nInitialHeight;
    long m_nWidth;
    long m_nHeight;
    int m_nScale = 100;
    int m_nLastEdited = -1;
    bool m_bWriting = false;
    QLineEdit* m_pWidth;
    QLineEdit* m_pHeight;
    QLineEdit* m_pScale;
    QTimer* m_pTimer;
};

#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class DrawObject;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace VorelGDI {
class BitmapResource;
}

// "Resample Picture": the new pixel size of one picture (or, for several, a
// rescale in percent) and the resampling method. With a placing object its
// placed size is offered too.
class WebImageResampleDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20583,
        IDC_PICTURE_WIDTH = 25934,
        IDC_PICTURE_HEIGHT = 25935,
        IDC_PLACED_WIDTH = 26104,
        IDC_PLACED_HEIGHT = 26105,
        IDC_WIDTH = 27641,
        IDC_HEIGHT = 27647,
        IDC_PERCENT_X = 27640,
        IDC_PERCENT_Y = 27646,
        IDC_LOCK = 25457,
        IDC_PLACED_SIZE = 26106,
        IDC_METHOD = 25611,
        IDC_HELP = 9,
    };
    // The method values the resampler is made with.
    enum Method : int
    {
        MethodNearest = 0,
        MethodBilinear = 2,
        MethodBicubic = 3,
        MethodLanczos3 = 4,
    };
    static constexpr int kMaximumPixels = 99999;
    static constexpr int kMaximumPercent = 2000;

    // Null resource: several pictures, rescaled by percent only.
    WebImageResampleDlg(VorelGDI::BitmapResource* resource, DrawObject* placed, QWidget* parent = nullptr);
    ~WebImageResampleDlg() override;

    // After OK.
    int GetNewWidth() const { return m_nNewWidth; }
    int GetNewHeight() const { return m_nNewHeight; }
    double GetScaleX() const { return m_dScaleX; }
    double GetScaleY() const { return m_dScaleY; }
    int GetMethod() const { return m_nMethod; }

    QSpinBox* GetWidthEdit() const { return m_pWidth; }
    QSpinBox* GetHeightEdit() const { return m_pHeight; }
    QDoubleSpinBox* GetPercentXEdit() const { return m_pPercentX; }
    QDoubleSpinBox* GetPercentYEdit() const { return m_pPercentY; }
    QPushButton* GetLockButton() const { return m_pLock; }
    QPushButton* GetPlacedSizeButton() const { return m_pPlacedSize; }
    QComboBox* GetMethodCombo() const { return m_pMethod; }

    // The method list both resample dialogs show, opened on the entry last
    // used ("Bilinear" the first time); OK stores the chosen index.
    static void AddMethods(QComboBox& list);
    static void StoreMethodIndex(const QComboBox& list);

    // The lock's state for the program run (on at start).
    static bool IsLockOn();
    static void ResetRemembered();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnWidthChanged();
    void OnHeightChanged();
    void OnPercentXChanged();
    void OnPercentYChanged();
    void OnLockToggled(bool on);
    void OnPlacedSize();
    void SetPercentages();
    void SetPixelsFromPercentages();

    VorelGDI::BitmapResource* m_pResource;
    DrawObject* m_pPlaced;
    int m_nPictureWidth = 0;
    int m_nPictureHeight = 0;
    int m_nPlacedWidth = 0;
    int m_nPlacedHeight = 0;
    int m_nNewWidth = 0;
    int m_nNewHeight = 0;
    double m_dScaleX = 1.0;
    double m_dScaleY = 1.0;
    int m_nMethod = MethodBilinear;
    // Set while one box writes the others, so that they do not answer.
    bool m_bWriting = false;

    QLabel* m_pPictureWidth;
    QLabel* m_pPictureHeight;
    QLabel* m_pPlacedWidthLabel;
    QLabel* m_pPlacedHeightLabel;
    QSpinBox* m_pWidth;
    QSpinBox* m_pHeight;
    QDoubleSpinBox* m_pPercentX;
    QDoubleSpinBox* m_pPercentY;
    QPushButton* m_pLock;
    QPushButton* m_pPlacedSize;
    QComboBox* m_pMethod;
};

#pragma once

#include <QSize>

#include "platform/ui/services/VCResourceDialog.h"

class CSpinButtonCtrlDouble;
class PictureObject;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

// "Resize Picture": one picture's size on the page in a chosen unit or in
// percent, and its resolution. With resampling the pixels follow the size
// and resolution (a new embedded bitmap is made); without, the pixels stay
// and the size and resolution follow each other. Metafile pictures have no
// pixels: only their size changes.
class ImageResampleDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20206,
        IDC_UNITS = 26801,
        IDC_WIDTH = 26802,
        IDC_HEIGHT = 26803,
        IDC_PERCENT_X = 26804,
        IDC_PERCENT_Y = 26805,
        IDC_RESOLUTION = 26806,
        IDC_LOCKED = 26807,
        IDC_UNLOCKED = 26808,
        IDC_WEB = 26809,
        IDC_PRINT = 26810,
        IDC_RESAMPLE = 26811,
        IDC_METHOD = 26812,
        IDC_PICTURE_WIDTH = 26813,
        IDC_PICTURE_HEIGHT = 26814,
        IDC_NEW_WIDTH = 26815,
        IDC_NEW_HEIGHT = 26816,
        IDC_HELP = 9,
    };
    static constexpr double kWebResolution = 96;
    static constexpr double kPrintResolution = 300;
    static constexpr double kMaximumResolution = 9999;
    static constexpr double kMaximumPercent = 2000;

    // documentMode 1 (a web site) opens the unit list on "Pixels" the first
    // time.
    ImageResampleDlg(PictureObject& picture, int documentMode, QWidget* parent = nullptr);
    ~ImageResampleDlg() override;

    // After OK.
    bool IsResampling() const { return m_bResample; }
    // The size on the page in document units.
    QSize GetNewSize() const;
    // The bitmap's pixels: new ones with resampling, else the picture's.
    QSize GetNewPixels() const;
    QSize GetPicturePixels() const { return QSize(m_nPixelWidth, m_nPixelHeight); }
    int GetMethod() const { return m_nMethod; }

    bool IsBitmap() const { return m_nPixelWidth > 0 && m_nPixelHeight > 0; }
    bool IsLocked() const { return m_bLock; }
    // The unit list's item data: a VCUnit kind.
    int GetUnit() const;

    QComboBox* GetUnitList() const { return m_pUnits; }
    CSpinButtonCtrlDouble* GetWidthEdit() const { return m_pWidth; }
    CSpinButtonCtrlDouble* GetHeightEdit() const { return m_pHeight; }
    CSpinButtonCtrlDouble* GetPercentXEdit() const { return m_pPercentX; }
    CSpinButtonCtrlDouble* GetPercentYEdit() const { return m_pPercentY; }
    CSpinButtonCtrlDouble* GetResolutionEdit() const { return m_pResolution; }
    QToolButton* GetLockedButton() const { return m_pLocked; }
    QToolButton* GetUnlockedButton() const { return m_pUnlocked; }
    QPushButton* GetWebButton() const { return m_pWeb; }
    QPushButton* GetPrintButton() const { return m_pPrint; }
    QCheckBox* GetResampleCheck() const { return m_pResample; }
    QComboBox* GetMethodList() const { return m_pMethod; }
    QLabel* GetNewWidthLabel() const { return m_pNewWidth; }
    QLabel* GetNewHeightLabel() const { return m_pNewHeight; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnUnitChanged();
    void OnWidthEdited();
    void OnHeightEdited();
    void OnPercentEdited(bool horizontal);
    void OnResolutionEdited();
    void OnResampleToggled();
    void ToggleLock();
    void SetResolution(double dotsPerInch);
    // Without resampling the resolution is what the fixed pixels make of
    // the size.
    void FollowSize();
    double Inches(double units) const;
    // Writes every box but the one being typed in.
    void Show(const QWidget* typing = nullptr);

    PictureObject& m_Picture;
    int m_nPixelWidth = 0;
    int m_nPixelHeight = 0;
    // The size at opening and now, in document units.
    double m_dStartWidth = 0;
    double m_dStartHeight = 0;
    double m_dWidth = 0;
    double m_dHeight = 0;
    double m_dResolution = 0;
    bool m_bLock = true;
    bool m_bResample = false;
    int m_nMethod = 0;
    int m_nStartUnitIndex;
    bool m_bWriting = false;

    QComboBox* m_pUnits;
    CSpinButtonCtrlDouble* m_pWidth;
    CSpinButtonCtrlDouble* m_pHeight;
    CSpinButtonCtrlDouble* m_pPercentX;
    CSpinButtonCtrlDouble* m_pPercentY;
    CSpinButtonCtrlDouble* m_pResolution;
    QToolButton* m_pLocked;
    QToolButton* m_pUnlocked;
    QPushButton* m_pWeb;
    QPushButton* m_pPrint;
    QCheckBox* m_pResample;
    QComboBox* m_pMethod;
    QLabel* m_pPictureWidth;
    QLabel* m_pPictureHeight;
    QLabel* m_pNewWidth;
    QLabel* m_pNewHeight;
};

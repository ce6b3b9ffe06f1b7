#pragma once

#include "platform/ui/services/VCResourceDialog.h"
#include "settings/PhotoCDLibrary.h"

class QComboBox;

// Before a Photo CD image is read: its colour format and the resolution,
// among those the image has.
class CPcdOptionsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20361,
        IDC_COLOUR = 24490,
        IDC_RESOLUTION = 26400,
        IDS_SIZE = 4574,
    };
    // 1 true colour, 2 256 colours, 3 16 colours, 4 greyscale.
    enum Colour : int
    {
        TrueColour = 1,
        Colours256 = 2,
        Colours16 = 3,
        Greyscale = 4,
    };

    CPcdOptionsDlg(PhotoCDLibrary& library, PhotoCDLibrary::Handle image, QWidget* parent = nullptr);

    // After OK; the resolution is -1 when the image offered none.
    int GetColour() const { return m_nColour; }
    int GetResolution() const { return m_nResolution; }

    QComboBox* GetColourCombo() const { return m_pColour; }
    QComboBox* GetResolutionCombo() const { return m_pResolution; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    PhotoCDLibrary& m_library;
    PhotoCDLibrary::Handle m_image;
    QComboBox* m_pColour;
    QComboBox* m_pResolution;
    int m_nColour = TrueColour;
    int m_nResolution = 0;
};

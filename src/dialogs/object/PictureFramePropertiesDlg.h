#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class QRadioButton;
class Selection;
class VUIBitmapRadioManager;

// "Picture Frame Properties": how the picture of a picture frame fits the
// frame and where it is aligned in it. A choice the picture did not have can
// be taken back by clicking it again; OK applies what is chosen as one step.
class PictureFramePropertiesDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20365,
        IDC_FIT_MAX = 31100,
        IDC_FIT_MIN = 31101,
        IDC_STRETCH = 31102,
        IDC_NO_SCALE = 31103,
        IDC_TOP = 27100,
        IDC_MIDDLE = 25612,
        IDC_BOTTOM = 24182,
        IDC_LEFT = 25377,
        IDC_CENTER = 24362,
        IDC_RIGHT = 26405,
    };
    // The three groups of choices.
    enum Group
    {
        Fit = 0,
        Vertical = 1,
        Horizontal = 2,
    };

    // The selection's first object is the picture.
    explicit PictureFramePropertiesDlg(Selection* selection, QWidget* parent = nullptr);
    ~PictureFramePropertiesDlg() override;

    // -1 none chosen; fit 0 maximum, 1 minimum, 2 stretch, 3 no scale;
    // alignments 0 top/left, 1 middle/centre, 2 bottom/right.
    int GetChoice(Group group) const { return m_nChoice[group]; }
    // A click on a choice of a group.
    void OnChoice(Group group, int index);

    // What OK passes on: the fit operation of the frame command (0 leaves
    // the fit) and the alignment flags (0 for none).
    int GetFitOperation() const;
    int GetAlignmentFlags() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ShowChoices();

    Selection* m_pSelection;
    int m_nChoice[3] = {-1, -1, -1};
    bool m_bOpen[3] = {false, false, false};
    VUIBitmapRadioManager* m_pFits = nullptr;
    QRadioButton* m_pRadios[2][3] = {};
};

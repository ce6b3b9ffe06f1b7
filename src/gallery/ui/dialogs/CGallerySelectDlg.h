#pragma once

#include <QImage>

#include <array>

#include "platform/ui/VUIPageDlg.h"

class CGalleryObject;
class DornelDoc;
class QGroupBox;
class QLabel;

namespace VorelUiGdi {
class CGridCtrl;
}

// The gallery editor's first page: the kind of gallery, Flash or
// JavaScript, picked from two pictures, with a picture describing the
// kind chosen.
class CGallerySelectDlg : public VUIPageDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20161,
        IDC_TYPE_FRAME = 25048,
        IDC_PICTURE_FRAME = 25043,
    };
    enum GalleryType : int
    {
        TypeNone = 0,
        TypeFlash = 1,
        TypeJavaScript = 2,
    };
    static constexpr int kCellSize = 100;

    CGallerySelectDlg(DornelDoc* document, CGalleryObject* imageSet, QWidget* parent = nullptr);
    ~CGallerySelectDlg() override;

    int GetGalleryType() const { return m_nGalleryType; }
    void SetGalleryType(int type);
    VorelUiGdi::CGridCtrl* GetGrid() const { return m_pGrid; }
    // The description picture that fits the frame: the large one when it
    // is at least 3 pixels narrower and lower than the frame.
    const QImage& GetDescriptionPicture() const;
    QWidget* GetPictureFrame() const { return m_pPictureFrame; }

protected:
    BOOL OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayoutGrid();

    QGroupBox* m_pTypeFrame;
    QWidget* m_pPictureFrame;
    DornelDoc* m_pDocument;
    CGalleryObject* m_pImageSet;
    VorelUiGdi::CGridCtrl* m_pGrid;
    bool m_bGridReady = false;
    int m_nGalleryType = TypeNone;
    // Small and large description picture of each type.
    std::array<QImage, 3> m_small;
    std::array<QImage, 3> m_large;
};

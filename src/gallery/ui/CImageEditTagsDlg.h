#pragma once

#include "platform/ui/CPropertyPage.h"

class CImageRatingWnd;
class CTagListWnd;
class IAlbumImage;
class QLabel;

// The tag editor's "XMP" page: the picture's rating and keywords, written
// into the picture on OK or Apply.
class CImageEditTagsDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20201,
    };
    explicit CImageEditTagsDlg(IAlbumImage* image);
    ~CImageEditTagsDlg() override;

    CImageRatingWnd* GetRatingWnd() const { return m_pRating; }
    CTagListWnd* GetTagList() const { return m_pTags; }
    // Writes the rows and the rating into the picture; false when the
    // picture could not be written (it is then as it was).
    bool SaveTags();

    BOOL OnApply() override;

protected:
    BOOL OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();

    IAlbumImage* m_pImage;
    QLabel* m_pLabel = nullptr;
    CImageRatingWnd* m_pRating = nullptr;
    CTagListWnd* m_pTags = nullptr;
};

#pragma once

#include "platform/ui/CPropertyPage.h"

class IAlbumImage;
class QTreeWidget;

// A read-only page of the tag editor: the picture's items whose keys begin
// with the prefix ("iptc", "exif"; letter case aside), key and value.
class CImageEditItemsPage : public CPropertyPage
{
    Q_OBJECT

public:
    CImageEditItemsPage(UINT templateId, const char16_t* caption, IAlbumImage* image, const char16_t* prefix,
                        UINT keyTitle);
    ~CImageEditItemsPage() override;
    QTreeWidget* GetList() const { return m_pList; }

protected:
    BOOL OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    IAlbumImage* m_pImage;
    QString m_strPrefix;
    UINT m_nKeyTitle;
    QTreeWidget* m_pList = nullptr;
};

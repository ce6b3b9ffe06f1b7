#pragma once

#include <array>

#include "gallery/objects/CGalleryAlbumData.h"
#include "platform/ui/services/VCResourceDialog.h"

class CAlbumListCtrl;
class CGalleryObject;
class QCheckBox;
class QLineEdit;

// A gallery's albums: on or off, how many (1 to 24), and each one's
// title, description and background music. OK leaves the result here;
// ApplyTo gives it to the image set.
class CGalleryAlbumDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20151,
        IDC_ENABLE = 24382,
        IDC_COUNT = 24809,
        IDC_LIST = 25427,
    };
    enum Column
    {
        ColTitle = 0,
        ColDescription = 1,
        ColMusic = 2,
    };
    static constexpr int kMaxAlbums = CGalleryAlbumData::kSlots;

    explicit CGalleryAlbumDlg(const CGalleryObject& imageSet, QWidget* parent = nullptr);
    ~CGalleryAlbumDlg() override;

    void ApplyTo(CGalleryObject& imageSet) const;
    void FillList(int count);
    void ReadList();
    void EnableAlbumControls();
    void OnCountEdited();
    void OnEnableClicked();
    // The row's music dialog; its choice goes into the slot.
    void ChooseMusic(int row);

    int GetCount() const { return m_nCount; }
    bool IsEnabled() const { return m_nEnabled != 0; }
    const CGalleryAlbumData& GetSlot(int slot) const { return m_slots[std::size_t(slot)]; }
    CAlbumListCtrl* GetList() const { return m_pList; }
    QLineEdit* GetCountEdit() const { return m_pCount; }
    QCheckBox* GetEnableBox() const { return m_pEnable; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::array<CGalleryAlbumData, kMaxAlbums> m_slots;
    int m_nCount;
    int m_nEnabled;
    QCheckBox* m_pEnable;
    QLineEdit* m_pCount;
    CAlbumListCtrl* m_pList;
};

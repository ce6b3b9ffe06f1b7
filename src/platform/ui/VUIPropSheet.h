#pragma once

#include <QRect>

#include "platform/ui/CPropertySheet.h"

// The resizable property sheet of the program's dialogs: a help topic of
// its own, standard buttons that a sheet can leave out, and an optional
// memory of the page and place it was last closed on.
class VUIPropSheet : public CPropertySheet
{
    Q_OBJECT

public:
    // What one kind of sheet remembers while the program runs; a static of
    // the sheet's owner, shared by every sheet of that kind.
    struct ActivePageMemory
    {
        int m_nActivePage = -1;
        QRect m_rcPlacement;
    };

    explicit VUIPropSheet(UINT captionId = 0, QWidget* parent = nullptr, int selectPage = 0);
    VUIPropSheet(const CString& caption, QWidget* parent = nullptr, int selectPage = 0);
    ~VUIPropSheet() override;

    // The help topic of the Help button; 0 leaves Help to the active page.
    void SetHelpId(UINT helpId) { m_nHelpId = helpId; }
    UINT GetHelpId() const { return m_nHelpId; }

    // Leaves out the OK, Apply and Help buttons that are set.
    void HideButtons(bool hideOK, bool hideApply, bool hideHelp);

    // The sheet opens on the remembered page and place (when there are
    // any) and records them again when it closes.
    void RememberActivePage(ActivePageMemory* memory) { m_pMemory = memory; }

    // Whether any page reports a change.
    bool IsModified() const;

protected:
    BOOL OnInitDialog() override;
    void OnHelp() override;
    bool IsButtonHidden(int commandId) const override;
    void OnSheetClosing(int result) override;

private:
    UINT m_nHelpId = 0;
    bool m_bHideOK = false;
    bool m_bHideApply = false;
    bool m_bHideHelp = false;
    ActivePageMemory* m_pMemory = nullptr;
};

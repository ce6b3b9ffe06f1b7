#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QKeyEvent;
class QTreeWidgetItem;

// A child page of a tree dialog: made from its template, embedded in the
// owner's page area by Create, and told when it is chosen and left. Its id
// is its template number; its title and description are the parts of the
// template's caption before and after the first line break (the whole
// caption for both when there is none). While embedded, Return and Escape
// belong to the owning dialog, and OK and Cancel leave the page in place.
class VUIPageDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    explicit VUIPageDlg(UINT templateId, QWidget* parent = nullptr);
    ~VUIPageDlg() override;

    // Embeds the page in parent (hidden; the owner shows the chosen page)
    // and sets up its controls once. False when OnInitDialog refuses.
    BOOL Create(QWidget* parent);
    bool IsEmbedded() const { return m_bEmbedded; }

    // The owner ends a page with these; an embedded page keeps its window.
    void OnOK() override;
    void OnCancel() override;

    virtual UINT GetID() const { return m_nID; }
    virtual void SetID(UINT id) { m_nID = id; }
    virtual void SetTreeItem(QTreeWidgetItem* item) { m_pTreeItem = item; }
    virtual QTreeWidgetItem* GetTreeItem() const { return m_pTreeItem; }
    virtual void SetParentTreePage(VUIPageDlg* page) { m_pParentTreePage = page; }
    virtual VUIPageDlg* GetParentTreePage() const { return m_pParentTreePage; }
    // The page is about to be shown, or left: false refuses the change.
    virtual BOOL OnSetActive() { return TRUE; }
    virtual BOOL OnKillActive() { return TRUE; }
    virtual CString GetTitle() const { return m_strTitle; }
    // A page caption's title and description: the parts before and after
    // its first line break, the whole caption for both without one.
    static void SplitCaption(const QString& caption, CString& title, CString& description);
    virtual CString GetDescription() const { return m_strDescription; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    UINT m_nID;
    QTreeWidgetItem* m_pTreeItem = nullptr;
    VUIPageDlg* m_pParentTreePage = nullptr;
    CString m_strTitle;
    CString m_strDescription;
    bool m_bEmbedded = false;
};

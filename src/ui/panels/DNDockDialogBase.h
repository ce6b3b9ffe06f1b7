#pragma once

#include <QColor>
#include <QPixmap>

#include "document/HintObjectNotify.h"
#include "platform/mfc/CObject.h"
#include "platform/ui/services/VCResourceDialog.h"

class DockTabManager;
class QMenu;
class Selection;

// The base of every studio panel: a modeless dialog shown inside its dock
// pane, following the document hints for its whole life, painted in the
// studio's colours. The tab manager makes panels by run-time class name,
// so each panel is dynamically creatable and reads what it is built for
// from the factory's context while it is constructed.
class DNDockDialogBase : public VCResourceDialog, public CObject, public HintObjectNotify
{
    Q_OBJECT
    DECLARE_DYNAMIC(DNDockDialogBase)

public:
    // What the factory hands to the panel it is constructing.
    struct Context
    {
        IHintFrame* frame = nullptr;
        HintManager* hints = nullptr;
        DockTabManager* manager = nullptr;
    };
    // Makes the panel of the class with the context in force; null for a
    // class not registered or not a panel.
    static DNDockDialogBase* Create(const char* className, const Context& context);

    // The swatch size a new panel starts with, in pixels.
    static constexpr int kSwatchSize = 16;
    // The two image strips: 16-pixel button images, then 18-pixel ones.
    static constexpr UINT kButtonStrip = 15226;
    static constexpr UINT kLargeButtonStrip = 15225;

    ~DNDockDialogBase() override;

    const QPixmap& GetButtonStrip() const { return m_buttonStrip; }
    const QPixmap& GetLargeButtonStrip() const { return m_largeButtonStrip; }
    // The button image of the 16-pixel strip at the index; empty when the
    // strip is shorter.
    QPixmap GetButtonImage(int index) const;
    DockTabManager* GetTabManager() const { return m_pManager; }

    // The panel's parts the pane and the tab manager talk to.
    virtual void RepositionControls() = 0;
    // Takes the access keys off the panel's buttons and labels, so that the
    // main window's menus keep theirs.
    void DropAccessKeys();
    virtual void OnPaneShown() {}
    virtual void OnPaneDragNotify(int /*code*/) {}
    virtual void UpdateFromSelection(Selection* /*selection*/) {}
    virtual UINT GetCommandId() const = 0;
    virtual UINT GetHelpId() const { return 0; }
    // The tab's own menu (the caller owns it); null for none.
    virtual QMenu* GetTabMenu() { return nullptr; }
    virtual void OnStudioNotify(int /*code*/) {}
    // The colours of the panel face and its texts, from the palette of the
    // theme in force; every child is told and repainted.
    virtual void RefreshColours();
    // What the tab manager's idle pass asks a shown panel to refresh.
    virtual void OnUpdateStatusBar() {}
    virtual void DoUpdateCmdUI(bool /*disableIfNoHandler*/) {}

    // Enables or disables every child whose state differs, repainting it.
    void EnableAllChildren(bool enable);

    // The swatch-size menu, without the tiny and full sizes when asked;
    // and the fill menu: Add, Edit, Delete, then the swatch menu without
    // those two. Null when the named menu is missing.
    static QMenu* BuildSwatchMenu(bool withoutTiny, bool withoutFullSize);
    static QMenu* BuildFillMenu();

    // The selection of the active page view, or null.
    Selection* GetSelection();

    QColor GetBackgroundColour() const { return m_background; }
    QColor GetTextColour() const { return m_text; }
    QColor GetDisabledTextColour() const { return m_disabledText; }

protected:
    explicit DNDockDialogBase(UINT templateId);

    void resizeEvent(QResizeEvent* event) override;

    int m_nSwatchSize = kSwatchSize;
    int m_nSpare = 0;

public:
    // A strip of square pictures, cell pixels high, by resource number.
    static QPixmap LoadStrip(UINT id, int cell, int count);

private:

    DockTabManager* m_pManager;
    QPixmap m_buttonStrip;
    QPixmap m_largeButtonStrip;
    QColor m_background;
    QColor m_text;
    QColor m_disabledText;
};

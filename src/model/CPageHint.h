#pragma once

#include "platform/common/VCObject.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class CArchive;
class CPageHint;
class PropertyExchange;
template <typename Owner> class AttributeTable;
class Spread;
class V2DLtGeneral;

namespace VorelGDI {
class CLtBitmap;
class CRenderContextStack;
}

// The icons a hint can show; any other number shows none.
enum PageHintIcon : int
{
    PageHintIconNone = -1,
    LayBuddy = 0,
    Lightning,
    PostIt,
    Comment,
    Help,
    InsertText,
    Key,
    NewParagraph,
    Paragraph
};

enum PageHintWindowState : int
{
    PageHintClosed = 0,
    PageHintInactive = 1,
    PageHintActive = 2
};

// The in-place text control of an active hint, made by the window layer
// above the model. The last release destroys it.
class CPageHintEditControl : public Kernel::CRefCount
{
public:
    // The control's whole text.
    virtual CString GetWindowText() const = 0;
    // Moves the control over the rectangle (device pixels) and repaints it.
    virtual void MoveWindow(const CRect& rect) = 0;
    virtual void Invalidate() = 0;
    // The hint whose text the control edits.
    virtual void SetHint(CPageHint* hint) = 0;
};

// What a hint asks of the view that shows it.
class IPageHintView
{
public:
    virtual ~IPageHintView() = default;
    // The page-arrangement mode; 2 is the multi-page layout.
    virtual int GetTileMode() const = 0;
    // Screen pixels as paper (document) units.
    virtual CSize ClientToPaper(const CSize& pixels) const = 0;
    // A control over the rectangle (device pixels) for the hint.
    virtual CPageHintEditControl* CreateEditControl(CPageHint* hint, const CRect& rect) = 0;
    // The map of the spread's coordinates into the view's (the identity
    // for a view that shows one spread at its origin).
    virtual V2DLtGeneral GetSpreadTransform(const Spread* spread) const;
    // A render context on the view's window, for drawing at once; null
    // when the view has none.
    virtual VorelGDI::CRenderContextStack* GetClientContext() { return nullptr; }
};

// A sticky note on a spread: an icon at a point and, beside it, a note
// window with a title bar (author, time of the last change) and a body.
class CPageHint : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CPageHint)

public:
    static constexpr int MinimumWindowSide = 75;
    static constexpr int DefaultWindowSide = 150;
    // The icon square, in pixels.
    static constexpr int IconSide = 24;

    CPageHint();
    // On the spread, by the author of the spread's document.
    explicit CPageHint(Spread* spread);
    CPageHint(const CPageHint&) = delete;
    CPageHint& operator=(const CPageHint&) = delete;
    ~CPageHint() override;

    // The string-table text "Page Hint".
    virtual CString GetTypeName() const;

    void SetSpread(Spread* spread) { m_pSpread = spread; }
    Spread* GetSpread() const { return m_pSpread; }
    void SetContents(const CString& contents) { m_strContents = contents; }
    const CString& GetContents() const { return m_strContents; }
    void SetLocation(const CPoint& location) { m_Location = location; }
    const CPoint& GetLocation() const { return m_Location; }
    const CPoint& GetDrawnLocation() const { return m_DrawnLocation; }
    void SetWindowLocation(const CPoint& location) { m_WindowLocation = location; }
    const CPoint& GetWindowLocation() const { return m_WindowLocation; }
    const CSize& GetWindowSize() const { return m_WindowSize; }
    // Each side at least MinimumWindowSide pixels.
    void SetWindowSize(const CSize& size);
    void SetAuthorName(const CString& name) { m_strAuthorName = name; }
    const CString& GetAuthorName() const { return m_strAuthorName; }
    const COleDateTime& GetModifiedTime() const { return m_ModifiedTime; }
    int GetIcon() const { return m_nIcon; }
    // -1 is ignored: an icon once set stays.
    void SetIcon(int icon);
    // The picture of Icon, or null for none; not owned.
    const VorelGDI::CLtBitmap* GetIconHandle() const { return m_pIconHandle; }
    int GetWindowState() const { return m_nWindowState; }
    const CRect& GetTitleRect() const { return m_TitleRect; }
    const CRect& GetBodyRect() const { return m_BodyRect; }
    int GetTitleHeight() const { return m_nTitleHeight; }
    CPageHintEditControl* GetEditWindow() const { return m_pEditWindow.get(); }

    // False when unchanged. Leaving the active state takes the control's
    // text back (renewing the modified time when it differs) and releases
    // the control.
    bool SetWindowState(int state);
    bool ToggleOpen();
    bool SetOpen(bool active);
    // Text typed into the control: taken at once, and the modified time
    // renewed when it changed.
    void TakeTypedText(const CString& text);

    // While a window edge is dragged: a side below the minimum becomes the
    // minimum and keeps the window's edge where it is.
    void ConstrainWindowRect(CPoint& location, CSize& size) const;
    // The date (user's locale), a space and the time of day.
    void GetModifiedTimeText(CString& text) const;

    // The stored values and the last layout; with takeEditWindow the control too.
    void CopyFrom(const CPageHint& source, bool takeEditWindow = false);
    // With moveEditWindow the clone takes over this hint's control.
    CPageHint* Clone(bool moveEditWindow);

    // The title bar and body in spread coordinates; with bounds (the pages
    // in the multi-page layout, else the context's clip) the window is cut
    // to them, keeping at least a pixel of body and width.
    void Layout(VorelGDI::CRenderContextStack* context, IPageHintView* view);
    // The window rectangle, its pixel size in logical units at the context.
    CRect GetWindowRect(const VorelGDI::CRenderContextStack& context) const;
    // 0 nothing, 1 icon, 2 title bar, 3 body; part gets the keypad number
    // of the edge or corner for an open window.
    int HitTest(const CPoint& point, IPageHintView* view, int* part) const;
    // The icon, and for an open window the title bar (author, date and
    // time of the last change) and the body with the text. Nothing without
    // a context that draws.
    void Draw(VorelGDI::CRenderContextStack* context, IPageHintView* view);
    // The area the icon covers now and covered when last drawn.
    CRect GetIconInvalidRect(const CSize& pixel) const;
    // Sends the icon's old and new area for redrawing; with redraw the hint
    // is drawn at once under the view's spread transform, on the context or
    // the view's own.
    void InvalidateIcon(IPageHintView* view, VorelGDI::CRenderContextStack* context = nullptr, bool redraw = false);
    // Sends the window's old and new area for redrawing; under the view's
    // spread transform makes the edit control of an active hint that has
    // none, lays the window out and, with redraw, draws the hint at once.
    void InvalidateWindow(IPageHintView* view, VorelGDI::CRenderContextStack* context, bool redraw = false);

    // Kind 0 the title's bold face, 1 its regular face, 2 the body's.
    static LOGFONT CreateHintFont(int kind);

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<CPageHint>& GetAttributeTable();

private:
    void ResetDefaults();
    // Positions and sizes read from a file brought within the limits that
    // keep the hint's rectangles from overflowing.
    void BoundStoredGeometry();
    // The title's author, date and time, fitted to its width.
    void DrawTitleText(VorelGDI::CRenderContextStack& context, COLORREF colour) const;
    void DrawBodyText(VorelGDI::CRenderContextStack& context) const;
    void TakeEditWindowText();
    void ReleaseEditWindow();

    CString m_strContents;
    CPoint m_Location;
    CPoint m_DrawnLocation;
    CPoint m_WindowLocation;
    CSize m_WindowSize{DefaultWindowSide, DefaultWindowSide};
    CRect m_TitleRect;
    CRect m_BodyRect;
    int m_nTitleHeight = 0;
    int m_nIcon = PageHintIconNone;
    const VorelGDI::CLtBitmap* m_pIconHandle = nullptr;
    Spread* m_pSpread = nullptr;
    int m_nWindowState = PageHintInactive;
    CString m_strAuthorName;
    COleDateTime m_ModifiedTime;
    Kernel::CPtr<CPageHintEditControl> m_pEditWindow;
};

// The icon's display name (string table); empty for a number that is no icon.
void GetIconDisplayName(CString& text, int icon);
// The icon's enumeration name as stored; empty for a number that is no icon.
CString GetIconEnumName(int icon);
// The resource of the icon's picture (":/pagehints/<number>.png"), empty
// for a number that is no icon.
CString GetPageHintIconResource(int icon);
// The icon's picture, loaded once and kept for the program's life; null for
// a number that is no icon or a picture that cannot be read.
const VorelGDI::CLtBitmap* LoadPageHintIcon(int icon);

#pragma once

#include <memory>

#include "platform/mfc/CString.h"

class CmdTransaction;
class DornelDoc;
class DrawObject;
class Spread;
class StoryNavigator;
class WebEditCommand;
class WebTree;
namespace Story {
class CParagraph;
} // namespace Story

// One problem a site check found. The kind (0 to 36) decides where it
// sits, how it reads and what fixes it offers; this base is a problem of
// the whole site. A problem points into the document as it was checked, so
// it lives no longer than the rows of that check.
class WebSiteError
{
public:
    WebSiteError(DornelDoc* document, bool active);
    virtual ~WebSiteError();
    WebSiteError(const WebSiteError&) = delete;
    WebSiteError& operator=(const WebSiteError&) = delete;

    virtual bool IsSameError(const WebSiteError& other) const;
    virtual void GetTitle(CString& out) const = 0;
    virtual void GetDescription(CString& out) const = 0;
    virtual int GetKind() const = 0;
    virtual Spread* GetSpread() const;
    virtual WebTree* GetSitePage() const;
    virtual DrawObject* GetObject() const;
    virtual Story::CParagraph* GetParagraph() const;
    // 1 site, pages and objects; 2 text; 3 forms and e-commerce.
    virtual int GetGroup() const;
    virtual bool HasPrimaryFix() const;
    // Records its changes in the transaction; true when the problem counts
    // as fixed.
    virtual bool PrimaryFix(CmdTransaction& transaction, bool batch);
    virtual bool HasSecondaryFix() const;
    virtual bool SecondaryFix(CmdTransaction& transaction, bool batch);
    virtual bool CanDisplay() const;
    virtual void Display(StoryNavigator& navigator);
    virtual bool CanEdit() const;
    // Runs the edit action, then the kind's test again where it has one.
    virtual void Edit(StoryNavigator& navigator);
    // A site-wide problem exists at most once: nothing is offered for all
    // problems of its kind.
    virtual bool IsSiteWide() const;
    void SetActive(bool active) { m_bActive = active; }
    bool IsActive() const { return m_bActive; }
    void SetFixed(bool fixed) { m_bFixed = fixed; }
    bool IsFixed() const { return m_bFixed; }
    virtual void CreateEditCommand();

    // Gives a problem that can be edited its edit action.
    void PrepareEditCommand();
    WebEditCommand* GetEditCommand() const { return m_pEditCommand.get(); }
    // What the checker's Edit buttons and menus offer: the problem can be
    // edited and the program has the editor its action opens, so that Edit
    // never stands enabled only to do nothing.
    bool CanOpenEditor() const;
    DornelDoc* GetDocument() const { return m_pDocument; }

protected:
    // After Edit: 1 the problem is still there, 0 it is gone, -1 the kind
    // cannot tell.
    virtual int Retest() { return -1; }
    void SetEditCommand(WebEditCommand* command);

    DornelDoc* m_pDocument;

private:
    std::unique_ptr<WebEditCommand> m_pEditCommand;
    bool m_bActive;
    bool m_bFixed = false;
};

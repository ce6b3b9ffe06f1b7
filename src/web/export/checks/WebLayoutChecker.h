#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"
#include "web/export/checks/LayoutCheckOptions.h"
#include "web/export/checks/LayoutWarning.h"

class ECommActionInfo;
class DornelDoc;
class Page;

// Finds, before publishing, which text of the chosen pages will become a
// picture and why, and the other publishing problems of those pages; fixes
// some of them, each fix one undo step, and tests each finding again after
// edits.
class WebLayoutChecker : public Visitor
{
public:
    // The kinds of finding.
    enum Kind
    {
        NoIndexPage = 0,
        UnreachablePage = 1,
        CreativeUnsafeFonts = 2,
        HtmlUnsafeFonts = 3,
        Kerning = 4,
        OutlineStyle = 5,
        CharacterWidth = 6,
        Overlapped = 7,
        Rotated = 9,
        Cropped = 10,
        LeftoverText = 11,
        ArtTextGraphic = 12,
        BadGroup = 13,
        MissingAnchor = 14,
        DuplicateHtmlId = 15,
        PayPalSandbox = 16,
        DuplicateFormName = 17,
        NoSubmitButton = 18,
        ButtonWithoutForm = 19,
        AllTextChecks = 21,
    };
    // Asks for a web-safe face for each font (font to face); false on Cancel.
    using FontChooser = std::function<bool(const std::vector<CString>& fonts, std::map<CString, CString>& faces)>;

    // The document is given again to Run; it is not kept.
    explicit WebLayoutChecker(DornelDoc* document);
    ~WebLayoutChecker() override;
    WebLayoutChecker(const WebLayoutChecker&) = delete;
    WebLayoutChecker& operator=(const WebLayoutChecker&) = delete;

    virtual void Run(const LayoutCheckOptions& options);

    int GetWarningCount() const { return int(m_Warnings.size()); }
    // Null outside the range.
    LayoutWarning* GetWarning(int index) const;
    void ClearWarnings();

    static bool IsPageWarning(int kind) { return kind == NoIndexPage || kind == UnreachablePage; }
    static bool IsObjectWarning(int kind) { return kind >= CreativeUnsafeFonts && kind <= ButtonWithoutForm; }
    static bool CanFix(int kind);
    // One undo step; false for a null warning, a kind without a fix, or a
    // fix that could not be made (a cancelled font choice).
    bool FixWarning(LayoutWarning* warning);
    bool IsWarningValid(LayoutWarning* warning);
    // The text checks of the kind (AllTextChecks: every one); true when one
    // finds a problem, each also added as a warning when report is set.
    bool CheckText(DrawObject* object, int kind, bool report);
    void CheckPaypalSandbox(const ECommActionInfo* action, DrawObject* object);

    // What the font fix asks with; without one the fix changes nothing.
    void SetFontChooser(FontChooser chooser) { m_FontChooser = std::move(chooser); }

    int VisitFrame(Frame* frame) override;
    int VisitTableObject(TableObject* table) override;
    int VisitArtTextObject(ArtTextObject* object) override;
    int VisitGroupObject(GroupObject* group) override;
    int VisitWebFormObject(WebFormObject* form) override;
    int VisitWebFormButtonObject(WebFormButtonObject* button) override;
    int VisitPage(Page* page) override;

private:
    enum Mask
    {
        MaskText = 0x01,
        MaskSiteStructure = 0x08,
        MaskForms = 0x10,
    };

    void CheckHomePage();
    void CheckSpreads();
    void CheckHtmlIds(const std::vector<Spread*>& pages, const std::vector<Spread*>& masters);
    void CheckHyperlinks(DornelDoc* document);
    void CheckGroup(GroupObject* group);
    void CheckForm(WebFormObject* form);
    bool IsPageReachable(Page* page);
    bool IsOnSitePage(DrawObject* object);
    void AddWarning(std::unique_ptr<LayoutWarning> warning);
    bool FixFonts(DrawObject* object);
    CString Message(unsigned int id, bool expandProduct = false) const;

    LayoutCheckOptions m_Options;
    std::vector<std::unique_ptr<LayoutWarning>> m_Warnings;
    int m_nMask = MaskText | MaskSiteStructure | MaskForms;
    bool m_bMasters = false;
    bool m_bPayPalReported = false;
    FontChooser m_FontChooser;
};

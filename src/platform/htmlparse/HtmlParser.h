#pragma once

#include <memory>
#include <vector>

#include "platform/htmlparse/ColInfo.h"
#include "platform/htmlparse/HtmlCellInfo.h"
#include "platform/htmlparse/HtmlRowInfo.h"
#include "platform/htmlparse/HtmlTextStyle.h"
#include "platform/htmlparse/TableInfo.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

// The table a walk is inside; the engine's own object behind it.
using HtmlTableHandle = void*;

// The callbacks of one walk over a page and the state they share. Every
// callback does nothing here; the import engine implements those it uses.
// Boxes are in page pixels. CreatePage comes first for each page, and
// Create and Close calls nest as the elements do.
class HtmlParser
{
public:
    // Bits of the option word.
    enum Option : unsigned
    {
        OptionVideo = 0x1,
        OptionSound = 0x2,
        OptionImages = 0x4,
        OptionText = 0x8,
        OptionApplets = 0x10,
        OptionMeta = 0x20,
        OptionHotSpots = 0x40,
        OptionForms = 0x80,
        OptionJavaScript = 0x100,
        OptionServerScript = 0x200,
        OptionPdf = 0x400,
    };
    // Bits of the scope word.
    enum Scope : unsigned
    {
        ScopeLabel = 0x1,
        ScopeHead = 0x2,
        ScopeOptionGroup = 0x4,
    };

    virtual ~HtmlParser() = default;

    const CString& GetLocation() const { return m_location; }
    void SetLocation(const CString& location) { m_location = location; }
    unsigned GetOptions() const { return m_options; }
    void SetOptions(unsigned options) { m_options = options; }
    bool HasOption(unsigned option) const { return (m_options & option) != 0; }
    unsigned GetScope() const { return m_scope; }
    bool InScope(unsigned scope) const { return (m_scope & scope) != 0; }
    // The layout engine's major version.
    int GetBrowserVersion() const { return m_browserVersion; }

    virtual bool IsFirstOccurrence(const CString& text);
    virtual void CreateInlineFrame(const CRect& box, const CString& address, const CString& scrolling);
    virtual void CreateEmbed(const CRect& box, const CString& address, const CString& code);
    virtual void SetProgress(int percent);
    virtual void SetProgressRange(int maximum);
    virtual void OnReadyState(int state);
    virtual void CreateMeta(const CString& name, const CString& content);
    virtual void CreateBreak(const CRect& box, bool soft);

    virtual void CreatePage(const CRect& box, const CString& title, COLORREF background, const CString& picture,
                            const CString& bodyCode);
    // Name 1 is the name attribute, name 2 the id. Horizontal alignment 0
    // none, 1 left, 2 right; vertical 0 bottom, 1 middle, 2 top.
    virtual void CreateImage(const CRect& box, const CString& address, const CString& alternative,
                             const CString& title, const CString& name1, const CString& name2,
                             int horizontalAlignment, int verticalAlignment, bool positioned,
                             const CString& mouseOver);
    virtual void CreateText(const CRect& box, const CString& text, const HtmlTextStyle& style);
    virtual void CreateScript(const CString& type, const CString& source, const CString& text, bool inHead,
                              const CRect& box);
    virtual void CreateObject(const CRect& box, const CString& kind, const CString& unused,
                              const std::vector<CString>& names, const std::vector<CString>& values);
    virtual void CreateTableImage(HtmlTableHandle table, const CRect& box, const CString& address,
                                  const CString& alternative, const CString& title, int horizontalAlignment,
                                  int verticalAlignment, bool positioned);
    virtual void CreateTableText(HtmlTableHandle table, const CRect& box, const CString& text,
                                 const HtmlTextStyle& style);
    // The area's outline on the page, a polygon.
    virtual void CreateHotSpot(const CString& address, const std::vector<CPoint>& points);

    virtual void CreateApplet(const CRect& box, const CString& code, const CString& codeBase);
    virtual void CreateAppletParam(const CString& name, const CString& value);
    virtual void CloseApplet();
    virtual void CreateListItem(const CRect& box, const CString& code, bool ordered);
    virtual void CloseListItem();
    virtual void CreateTextFrame();
    virtual void CloseTextFrame();
    // Text 2 is the anchor's name, text 3 its id.
    virtual void CreateAnchor(const CString& address, const CString& text2, const CString& text3,
                              const CString& mouseOver);
    virtual void CloseAnchor();
    virtual void CloseMap();
    virtual void CreateComment(const CString& text);
    virtual void CreateFrame(const CRect& box, const CString& address, const CString& scrolling);

    virtual void CreateForm(const CString& name, const CString& action, const CString& encoding);
    virtual void CloseForm();
    virtual void CreateFormLabel(const CRect& box);
    virtual void CloseFormLabel();
    virtual void CreateTextArea(const CRect& box, const CString& unused, const CString& identifier,
                                const CString& name);
    virtual void CloseTextArea();
    virtual void CreateSelect(const CRect& box, const CString& unused, const CString& identifier,
                              const CString& name, const CString& className, const CString& style);
    virtual void CloseSelect();
    virtual void CreateOption(const CString& text, const CString& value, bool selected);
    virtual void CloseOption();
    virtual void CreateOptionGroup(const CString& label);
    virtual void CloseOptionGroup();
    virtual void CreateInput(const CRect& box, const CString& identifier, const CString& type,
                             const CString& name, const CString& unused, const CString& value);

    // Takes the record over; the handle it returns comes back in the
    // table's later calls. Null skips the table's structure calls.
    virtual HtmlTableHandle CreateTable(std::unique_ptr<TableInfo> info);
    virtual void CreateColumn(HtmlTableHandle table, const ColInfo& column);
    virtual void CreateRow(HtmlTableHandle table, const HtmlRowInfo& row);
    virtual void CreateCell(HtmlTableHandle table, const HtmlCellInfo& cell);
    virtual void CloseTable(HtmlTableHandle table);
    virtual void CloseRow(HtmlTableHandle table);
    virtual void CloseCell(HtmlTableHandle table);

protected:
    void SetScope(unsigned scope, bool on) { m_scope = on ? (m_scope | scope) : (m_scope & ~scope); }
    void SetBrowserVersion(int version) { m_browserVersion = version; }

private:
    CString m_location;
    unsigned m_options = 0;
    unsigned m_scope = 0;
    int m_browserVersion = 0;
};

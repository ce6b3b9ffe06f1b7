#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

#include "import/html/HtmlSiteLinks.h"
#include "model/forms/WebFormComboItemArray.h"
#include "platform/htmlparse/ImportHtml.h"
#include "platform/kernel/CPtr.h"

class AnimatedMarqueeObject;
class BitmapObject;
class CmdTransaction;
class DornelDoc;
class DrawObject;
class FileResource;
class Frame;
class HTMLFragmentObject;
class Hyperlink;
class HyperLinkAttProxy;
class JavaAppletObject;
class WebFormComboboxObject;
class WebFormTextAreaObject;
class WebPageProperties;
class IWebImportHtmlOwner;
class Spread;
class TableObject;
class WebSiteDirectory;
namespace Story {
class CStory;
}
namespace VorelGDI {
class DocResource;
}

// One HTML import run: turns the walk's callbacks into the document's
// objects. In paste mode the objects go onto the current spread; in import
// mode each page becomes a new page of the site. Every change goes through
// one transaction, so one Undo takes the whole run back.
class WebImportHtml : public ImportHtml
{
public:
    // Owner may be null (no reports). Paste mode puts objects on the spread.
    WebImportHtml(DornelDoc* document, IWebImportHtmlOwner* owner, bool pasteMode, Spread* spread = nullptr);
    // Ends the run: see Finish.
    ~WebImportHtml() override;

    // Deletes the blank start page of a document that was blank, closes
    // what is open and commits the transaction. Called once; the destructor
    // calls it when nobody did.
    void Finish();

    // The list the followed links of the next level go into (not owned;
    // null follows nothing).
    void SetNextLevelList(QStringList* list) { m_nextLevel = list; }
    void SetSitemapUsed(bool used) { m_sitemapUsed = used; }
    void AddSiteRoot(const QString& address) { m_siteLinks.AddRoot(address); }
    // The spread index of the page made last, -1 before the first.
    int GetCurrentPageIndex() const { return m_pageIndex; }
    double GetGeneratorVersion() const { return m_generatorVersion; }
    // Points every text and object link to a visited address at the page
    // imported from it.
    void RelinkPages(const QStringList& visited, const std::map<QString, int>& pageOfAddress);

    // The resolution rules for addresses of the page at the base location.
    CString ResolveAddress(const CString& text) const;

    bool IsFirstOccurrence(const CString& text) override;
    void SetProgress(int percent) override;
    void SetProgressRange(int maximum) override;
    void OnReadyState(int state) override;
    void CreatePage(const CRect& box, const CString& title, COLORREF background, const CString& picture,
                    const CString& bodyCode) override;
    void CreateComment(const CString& text) override;
    // Frames and hot spots lead on to the pages they name.
    void CreateFrame(const CRect& box, const CString& address, const CString& scrolling) override;
    void CreateHotSpot(const CString& address, const std::vector<CPoint>& points) override;

    void CreateTextFrame() override;
    void CloseTextFrame() override;
    void CreateText(const CRect& box, const CString& text, const HtmlTextStyle& style) override;
    void CreateBreak(const CRect& box, bool soft) override;
    void CreateListItem(const CRect& box, const CString& code, bool ordered) override;
    void CloseListItem() override;
    void CreateAnchor(const CString& address, const CString& text2, const CString& text3,
                      const CString& mouseOver) override;
    void CloseAnchor() override;

    void CreateImage(const CRect& box, const CString& address, const CString& alternative, const CString& title,
                     const CString& name1, const CString& name2, int horizontalAlignment, int verticalAlignment,
                     bool positioned, const CString& mouseOver) override;
    void CreateTableImage(HtmlTableHandle table, const CRect& box, const CString& address,
                          const CString& alternative, const CString& title, int horizontalAlignment,
                          int verticalAlignment, bool positioned) override;
    void CreateTableText(HtmlTableHandle table, const CRect& box, const CString& text,
                         const HtmlTextStyle& style) override;
    // A new picture object of the address, or null.
    DrawObject* CreatePictureObject(const CString& address);

    // Forms and their controls.
    void CreateForm(const CString& name, const CString& action, const CString& encoding) override;
    void CloseForm() override;
    void CreateFormLabel(const CRect& box) override;
    void CloseFormLabel() override;
    void CreateInput(const CRect& box, const CString& identifier, const CString& type, const CString& name,
                     const CString& unused, const CString& value) override;
    void CreateTextArea(const CRect& box, const CString& unused, const CString& identifier,
                        const CString& name) override;
    void CloseTextArea() override;
    void CreateSelect(const CRect& box, const CString& unused, const CString& identifier, const CString& name,
                      const CString& className, const CString& style) override;
    void CloseSelect() override;
    void CreateOption(const CString& text, const CString& value, bool selected) override;
    void CreateOptionGroup(const CString& label) override;

    // Media, applets, scripts, inline frames and meta settings.
    void CreateEmbed(const CRect& box, const CString& address, const CString& code) override;
    void CreateObject(const CRect& box, const CString& kind, const CString& unused, const std::vector<CString>& names,
                      const std::vector<CString>& values) override;
    void CreateApplet(const CRect& box, const CString& code, const CString& codeBase) override;
    void CreateAppletParam(const CString& name, const CString& value) override;
    void CloseApplet() override;
    void CreateScript(const CString& type, const CString& source, const CString& text, bool inHead,
                      const CRect& box) override;
    void CreateInlineFrame(const CRect& box, const CString& address, const CString& scrolling) override;
    void CreateMeta(const CString& name, const CString& content) override;

    HtmlTableHandle CreateTable(std::unique_ptr<TableInfo> info) override;
    void CreateRow(HtmlTableHandle table, const HtmlRowInfo& row) override;
    void CreateCell(HtmlTableHandle table, const HtmlCellInfo& cell) override;
    void CloseCell(HtmlTableHandle table) override;
    void CloseRow(HtmlTableHandle table) override;
    void CloseTable(HtmlTableHandle table) override;

    // Pixels to document units.
    static constexpr int kUnitsPerPixel = 750;

private:
    void Report(UINT actionId, const CString& status);
    void Problem(UINT typeId, UINT descriptionId, const CString& first, const CString& second);
    // Places the object on the current spread (a command in paste mode).
    void Insert(DrawObject* object);
    Kernel::CPtr<VorelGDI::DocResource> ImportPictureResource(const CString& address);
    // A picture of the page: inside the text or cell that holds it, or at
    // its place on the page when positioned or outside any text.
    void PlaceImage(HtmlTableHandle table, const CRect& box, const CString& address, const CString& alternative,
                    const CString& title, const CString& name1, const CString& name2, int horizontalAlignment,
                    int verticalAlignment, bool positioned, const CString& mouseOver);
    void FollowLink(const CString& address);
    void AppendText(Story::CStory* story, const CString& text, const HtmlTextStyle& style, bool link);
    // The text link of the enclosing anchor (an empty link outside one, or
    // when link is false).
    Kernel::CPtr<HyperLinkAttProxy> AnchorLinkAtt(bool link) const;
    // A web link's run from start to the story's end, for the link repair.
    void KeepLinkRun(Story::CStory* story, int start, const HyperLinkAttProxy& link);
    // Where text and inline objects go now: the open table's current cell,
    // a form's label, or the current text frame (made when missing).
    Story::CStory* CurrentLayout(HtmlTableHandle table);
    // The object inside the text at the layout's end, with the page's
    // alignments; the layout owns it then.
    void InsertInlineObject(Story::CStory* layout, DrawObject* object, int horizontalAlignment,
                            int verticalAlignment);
    void AddToBounds(const CRect& box);
    Spread* TargetSpread() const;
    WebPageProperties* CurrentPageProperties() const;
    // A text frame on the document's text root, not yet placed.
    Frame* NewTextFrame();
    // Sets the frame's box (pixels) and lays its text out.
    static void PlaceFrame(Frame* frame, const CRect& box);

    // Label text in a form goes to the form's label frame.
    bool InFormLabel() const;
    Frame* LabelFrame();
    Frame* LabelFrameIfOpen() const;
    void AddToLabelBounds(const CRect& box);
    // Text inside a text area becomes its initial text.
    void AppendTextAreaText(const CString& text);
    // The text with every line ending in a carriage return and line feed.
    static QString WithCrLf(const QString& text);
    // Closes the label frame text flowed into: placed by the text's bounds,
    // or deleted when it holds nothing.
    void CloseLabelFrameFromFlow();
    void AddControl(DrawObject* control, const CRect& box, bool label);
    // The items of the list being read, in a form or alone; null outside one.
    WebFormComboItemArray* OpenListItems();
    void DiscardForm();

    // A file the page names, downloaded when it is on the web, as an
    // embedded resource named by the name; null (and the problem row) when
    // it cannot be had.
    Kernel::CPtr<FileResource> ImportFileResource(const CString& address, const CString& name, UINT typeId,
                                                  UINT descriptionId);
    void AddDocumentResource(const Kernel::CPtr<VorelGDI::DocResource>& resource);
    void ImportSound(const CRect& box, const CString& address);
    void ImportVideo(const CRect& box, const CString& address, const QString& query, const CString& code);
    void ImportFlashObject(const CRect& box, const CString& movie);
    // The script file's output name in the site's scripts, or empty.
    CString ImportScriptFile(const CString& address);
    // Inserts the fragment with the code, at the box or placed below the
    // last.
    void InsertFragment(HTMLFragmentObject* fragment, const CString& code, bool inHead, const CRect& box);
    // The script of our own published pictures with their published names;
    // the pictures it loads become the fragment's files.
    QString RewritePictureReferences(const QString& text, HTMLFragmentObject* fragment);

    // Where our own pages' generated files go: the site's generated folder
    // (made when missing) for our pages, else the default folder.
    WebSiteDirectory* GeneratedFolder();
    // "tz%.0f_" with the generator version.
    QString PublishedNamePrefix() const;
    static QString WithoutBracketedParts(QString name);
    // The enclosing anchor as an object's link, or null outside links.
    Hyperlink* NewAnchorHyperlink() const;
    // A picture named "tz..." keeps its published name in the generated
    // folder.
    void KeepPublishedName(BitmapObject* picture, const CString& address);
    // A picture our pages published as a pop-up rollover, with its mouse-over
    // code: true when the rollover was made.
    bool ImportPopupRollover(const CString& code, const CRect& box, const CString& address);

    DornelDoc* m_document;
    IWebImportHtmlOwner* m_owner;
    std::unique_ptr<CmdTransaction> m_transaction;
    bool m_pasteMode;
    bool m_documentWasBlank = false;
    bool m_finished = false;
    Spread* m_spread;
    int m_pageIndex = -1;
    int m_pagesMade = 0;

    Frame* m_frame = nullptr;  // the frame text goes into, placed at close
    CRect m_textBounds;
    bool m_inLink = false;
    CString m_linkAddress;
    CString m_mouseOver;
    int m_fragmentTop = 5;

    // The tables open in the walk, by the handle the walk passes back.
    struct OpenTable
    {
        TableObject* table = nullptr;
        std::unique_ptr<TableInfo> info;
        int row = -1;
        int column = 0;
        Story::CStory* cell = nullptr;
    };
    std::map<HtmlTableHandle, OpenTable> m_tables;

    // The linked runs of text this run made, for the link repair.
    struct LinkRun
    {
        Kernel::CPtr<Story::CStory> story;
        int start = 0;
        int end = 0;
        CString address;
    };
    std::vector<LinkRun> m_linkRuns;

    // The form open in the walk, and the list and text area open outside
    // any form.
    struct FormRecord;
    struct FormRecordDeleter
    {
        void operator()(FormRecord* record) const;
    };
    std::unique_ptr<FormRecord, FormRecordDeleter> m_form;
    WebFormComboboxObject* m_standaloneSelect = nullptr;
    WebFormComboItemArray m_standaloneItems;
    WebFormTextAreaObject* m_standaloneTextArea = nullptr;
    bool m_inTextArea = false;

    // The applet or marquee waiting for its parameters.
    JavaAppletObject* m_pendingApplet = nullptr;
    AnimatedMarqueeObject* m_pendingMarquee = nullptr;

    QSet<quint32> m_checksums;
    QSet<QString> m_pictureNames;
    QStringList* m_nextLevel = nullptr;
    HtmlSiteLinks m_siteLinks;
    bool m_sitemapUsed = false;
    double m_generatorVersion = 0;
};

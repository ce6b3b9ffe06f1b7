#pragma once

#include "model/webinfo/IWebEditHost.h"

class StoryNavigator;
class WebFileVisitor;

// The small action that leads from a row the user sees (a warning, an
// output file, a resource, a site-checker error) back to its source in the
// document, and opens the source's editor. A plain action has no source:
// every test answers false and every operation does nothing. Actions are
// never stored in a document; whoever keeps one beyond the call that made
// it keeps a Clone.
class WebEditCommand
{
public:
    using Editor = IWebEditHost::Editor;

    WebEditCommand() = default;
    virtual ~WebEditCommand() = default;

    virtual WebEditCommand* Clone() const;
    virtual bool CanDisplay() const;
    // Shows and selects the source in the page view.
    virtual void Display(StoryNavigator* navigator);
    // Whether the kind has an editor at all.
    virtual bool CanEdit() const;
    // Opens the source's editor; the result is applied as undoable steps.
    virtual void Edit(StoryNavigator* navigator);
    virtual bool CanEditFromWarnings() const;
    virtual bool CanEditFromFileTree() const;
    virtual void EditFromFileTree(StoryNavigator* navigator);
    // The file-tree rows of the output files that the source produces.
    virtual void AddOutputFiles(WebFileVisitor& visitor);
    virtual bool CanEditResource() const;
    // Edit, then the source's resource rows again.
    virtual void EditResource(StoryNavigator* navigator, WebFileVisitor& visitor);
    // The resource rows of the source: the resource list's visitor takes
    // the same reports of the source as the file tree's, so the kinds'
    // AddOutputFiles serves both.
    virtual void AddResources(WebFileVisitor& visitor);

protected:
    // The tests a kind answers yes, before asking whether the program can
    // show or edit at all.
    enum Test : unsigned
    {
        Shows = 1,
        Edits = 2,
        EditsFromWarnings = 4,
        EditsFromFileTree = 8,
        EditsResource = 16,
        EditsEverywhere = Edits | EditsFromWarnings | EditsFromFileTree | EditsResource,
    };
    // A kind's tests and the editor its edits open.
    WebEditCommand(unsigned tests, Editor editor) : m_nTests(tests), m_editor(editor), m_bUsesEditor(true) {}
    // A kind whose edit opens no dialog of its own.
    explicit WebEditCommand(unsigned tests) : m_nTests(tests) {}
    WebEditCommand(const WebEditCommand&) = default;
    WebEditCommand& operator=(const WebEditCommand&) = delete;

    bool Answers(Test test) const { return (m_nTests & test) != 0; }
    // The editor of the kind's edit; false when it opens none.
    virtual bool GetEditor(Editor& editor) const;
    // Whether the kind's edit can run: its editor is there, or it needs
    // none and the program is.
    bool CanRunEdit() const;

    static IWebEditHost* GetHost() { return IWebEditHost::Get(); }
    // An editor only counts once the program has it.
    static bool HasEditor(Editor editor);
    // Runs the request through the host; false without one.
    static bool Open(StoryNavigator* navigator, IWebEditHost::Request& request);
    static bool Open(StoryNavigator* navigator, Editor editor);
    static bool ShowObject(StoryNavigator* navigator, DrawObject* object);

private:
    unsigned m_nTests = 0;
    Editor m_editor = Editor::SchemeDesigner;
    bool m_bUsesEditor = false;
};

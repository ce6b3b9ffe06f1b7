#pragma once

#include <vector>

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CDocument;
// A frame window of the application; only its identity is used here.
class CFrameWnd;

// Makes documents of one class and keeps the open ones in the order they
// were added. Its document string has seven fields separated by '\n'
// (window title, document name, new-file name, filter name, filter
// extension, file-type id, file-type name). Frames and views belong to the
// application, which installs IFrames; with none installed documents live
// without windows.
class CDocTemplate : public CObject
{
public:
    enum DocStringIndex
    {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    enum Confidence
    {
        noAttempt,
        maybeAttemptForeign,
        maybeAttemptNative,
        yesAttemptForeign,
        yesAttemptNative,
        yesAlreadyOpen,
    };

    // The application's windows for a document.
    class IFrames
    {
    public:
        virtual ~IFrames() = default;
        // A new frame with its view for the document; false when it
        // cannot be made.
        virtual bool CreateNewFrame(CDocTemplate& docTemplate, CDocument& document) = 0;
        // Every frame of the document gets its first update.
        virtual void InitialUpdateFrames(CDocument& document, bool makeVisible) = 0;
        // Brings the document's first frame (and the main window) forward.
        virtual void ActivateFrame(CDocument& document) = 0;
        // Whether the document has any view.
        virtual bool HasViews(const CDocument& document) const = 0;
        // The frame of each of the document's views, in view order.
        virtual std::vector<CFrameWnd*> GetViewFrames(const CDocument& document) const = 0;
        // A story editor's frame (as opposed to a page window's).
        virtual bool IsStoryFrame(const CFrameWnd* frame) const = 0;
        virtual void CloseFrame(CFrameWnd* frame) = 0;
        // The page windows of the first document show the second and those
        // of the second the first (a design-template sub-document and its
        // owner); with oneWay only the first's move. Story windows stay.
        virtual void SwapViews(CDocument& /*first*/, CDocument& /*second*/, bool /*oneWay*/) {}
    };
    // Not owned; null removes them.
    static void SetFrames(IFrames* frames);
    static IFrames* GetFrames();

    CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CString& docString);
    ~CDocTemplate() override;
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;

    UINT GetResourceId() const { return m_nResourceId; }
    const CRuntimeClass* GetDocumentClass() const { return m_pDocClass; }
    // False, with an empty text, for a field the string does not have.
    bool GetDocString(CString& text, DocStringIndex index) const;
    const CString& GetFullDocString() const { return m_strDocString; }
    void SetDocString(const CString& docString) { m_strDocString = docString; }

    virtual void AddDocument(CDocument* document);
    virtual void RemoveDocument(CDocument* document);
    const std::vector<CDocument*>& GetDocuments() const { return m_documents; }

    // A document of the template's class, not yet added; null when the
    // class cannot be made.
    virtual CDocument* CreateNewDocument();
    // Through the installed frames; true without them.
    virtual bool CreateNewFrame(CDocument* document);
    virtual void InitialUpdateFrame(CDocument* document, bool makeVisible);

    // yesAlreadyOpen with the document when one of ours has that path
    // (ignoring case); yesAttemptNative when the file ends with the
    // template's extension, else yesAttemptForeign.
    virtual Confidence MatchDocType(const CString& path, CDocument*& match);

    // Null path: a new untitled document.
    virtual CDocument* OpenDocumentFile(const CString* path, bool makeVisible = true) = 0;
    virtual void SetDefaultTitle(CDocument* document) = 0;

private:
    UINT m_nResourceId;
    const CRuntimeClass* m_pDocClass;
    CString m_strDocString;
    std::vector<CDocument*> m_documents;
};

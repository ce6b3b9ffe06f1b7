#pragma once

#include <vector>

#include "platform/common/VCObject.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class CmdTransaction;
class DornelDoc;
class DrawObject;
class Frame;
class Layer;
class Spread;

// Lays out forms that the program builds: label frames beside controls,
// objects put into rectangles, replaced or deleted wherever they lie, the
// form sized around them. With a transaction every change is an undoable
// command in it; without one the objects are changed directly (a form that
// is not in a document yet).
class WebFormLayoutMgrBase : public VCObject
{
    DECLARE_DYNCREATE(WebFormLayoutMgrBase)

public:
    // Spacing and form margin, and the narrowest control, in units.
    static constexpr int kSpacing = 6000;
    static constexpr int kMinControlWidth = 37500;
    // Delay of the bounds invalidation after a direct change.
    static constexpr int kInvalidateDelay = 250;

    WebFormLayoutMgrBase() = default;
    ~WebFormLayoutMgrBase() override = default;

    // Takes the form's last layer and forgets the objects made before.
    virtual void Setup(DornelDoc* document, CmdTransaction* transaction, DrawObject* form);
    virtual void Clear();
    virtual bool IsReady() const;
    // With reset size the form first takes its default size at the origin.
    virtual void Layout(bool resetSize, bool full);
    virtual void LayoutAll() {}
    virtual void PlaceNew() {}
    virtual void OrderObjects() {}

    // Schema 1 and nothing else.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty*) override { return true; }
    bool SetProperties(IClassProperty*) override { return true; }

    DornelDoc* GetDocument() const { return m_pDocument; }
    DrawObject* GetForm() const { return m_pForm; }
    Layer* GetLayer() const { return m_pLayer; }
    CmdTransaction* GetTransaction() const { return m_pTransaction; }
    const std::vector<DrawObject*>& GetCreatedObjects() const { return m_Created; }

    void AddObject(DrawObject* object, bool remember);
    bool IsCreated(const DrawObject* object) const;
    void PlaceObject(DrawObject* object, const CRect& rect);
    void BringToFront(DrawObject* object);
    // Sizes the form keeping its top-left corner.
    void ResizeForm(DrawObject* form, const CSize& size);
    // The form takes the size; with a transaction it only grows, each way.
    void SizeForm(CSize size);
    // A new HTML text frame holding the text; null for an empty text.
    Frame* CreateTextFrame(const CString& text, bool remember);
    // Creates, rewrites or (for an empty text) deletes a label frame; the
    // frame that remains, or null.
    Frame* SetLabelText(Frame* frame, const CString& text);
    // The size of the frame's text laid out without breaks, or in a width.
    CSize MeasureText(Frame* frame);
    CSize MeasureTextInWidth(Frame* frame, int width);
    // The alignment of the frame's whole story.
    void SetParagraphAttribute(Frame* frame, int value);

    // Each of these takes the transaction (or null) and the document first.
    static void DeleteObject(CmdTransaction* transaction, DornelDoc* document, DrawObject* object);
    static void InsertObjectInLayer(CmdTransaction* transaction, DornelDoc* document, Layer* layer,
                                    DrawObject* object);
    static void SetObjectRect(CmdTransaction* transaction, DornelDoc* document, DrawObject* object,
                              const CRect& rect);
    // The whole text of a frame's story, without its closing break.
    static CString GetFrameText(Frame* frame);
    // A picture object for the file (the document's resource of it, else
    // the file imported), scaled down to half the spread's first page (at
    // least 75 pixels each way), or to 250 by 250 pixels without a spread;
    // the program's own metafile keeps its natural size. Null when the file
    // gives no picture.
    static DrawObject* CreatePictureObject(DornelDoc* document, const CString& fileName, bool embed, Spread* spread);

private:
    CSize Measure(Frame* frame, const CSize& area, bool keepWidth);

    DornelDoc* m_pDocument = nullptr;
    DrawObject* m_pForm = nullptr;
    Layer* m_pLayer = nullptr;
    CmdTransaction* m_pTransaction = nullptr;
    std::vector<DrawObject*> m_Created;
};

#pragma once

class DornelDoc;
class DrawObject;
class IDornelView;
class QWidget;
class WebTreeExternalLink;
namespace Story {
class CSelection;
}

// Opens the hyperlink dialog for what the user chose a link for, and turns
// the dialog's answer into one undoable step named after what it does:
// "Insert Hyperlink", "Modify Hyperlink" or "Remove Hyperlink".
class HyperlinkEditor
{
public:
    enum : unsigned
    {
        IDS_INSERT_HYPERLINK = 1622,
        IDS_MODIFY_HYPERLINK = 1654,
        IDS_REMOVE_HYPERLINK = 1698,
    };

    explicit HyperlinkEditor(DornelDoc* document) : m_pDocument(document) {}

    // The link of the view's single selected object; false when there is
    // none or it takes no link. Pictures offer their full-size picture as a
    // link unless textOnly is set.
    bool EditHyperlink(IDornelView* view, bool textOnly, QWidget* parent = nullptr);
    bool RemoveHyperlink(IDornelView* view);
    // False for no node, or when the user cancelled.
    bool EditExternalLink(WebTreeExternalLink* node, QWidget* parent = nullptr);
    // The link of a text range of the frame: set, changed or taken away as
    // one step; no step for no link on text that had none. False without a
    // range; true otherwise, Cancel included.
    bool EditTextHyperlink(DrawObject* frame, Story::CSelection* selection, QWidget* parent = nullptr);
    // A range inside one linked run grows to the whole run, so that the
    // run's link is edited as one.
    static void ExtendSelectionToHyperlink(Story::CSelection& selection);

private:
    DornelDoc* m_pDocument;
};

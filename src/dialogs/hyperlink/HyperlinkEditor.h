#pragma once

class DornelDoc;
class IDornelView;
class QWidget;
class WebTreeExternalLink;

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

private:
    DornelDoc* m_pDocument;
};

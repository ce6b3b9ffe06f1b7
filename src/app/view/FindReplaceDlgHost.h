#pragma once

#include <QPointer>

#include "text/find/FindReplaceView.h"
#include "text/ui/FindReplaceToolDlg.h"

class QWidget;

// A view's own find dialog, for each view that searches text (the page
// view and the story editor's): made when first needed, shown by the
// command, attached to the engine while the view is the active one, and
// gone with the view. What the engine asks of the view is the subclass's.
class FindReplaceDlgHost : public FindReplaceView
{
public:
    explicit FindReplaceDlgHost(QWidget& view);
    ~FindReplaceDlgHost() override;
    FindReplaceDlgHost(const FindReplaceDlgHost&) = delete;
    FindReplaceDlgHost& operator=(const FindReplaceDlgHost&) = delete;

    // The command: the dialog shows, made when first needed.
    void ShowFindDialog();
    // There is an engine and the document has text.
    bool CanShowFindDialog();
    void AttachFindDialog(bool attach);
    void ShowFindDialogWithView(bool show);
    // Document hints 0, 3 and 16 may change what can be searched.
    void OnDocumentUpdate(long hint);
    // Null until first shown or attached.
    FindReplaceToolDlg* GetFindDialog() const { return m_pDialog.data(); }

    void Beep() override;

private:
    FindReplaceToolDlg* Dialog();

    QWidget& m_view;
    // A child of the view's window, which may go first at exit: watched,
    // and deleted with the view otherwise.
    QPointer<FindReplaceToolDlg> m_pDialog;
    bool m_bAttached = false;
};

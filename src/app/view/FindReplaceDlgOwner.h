#pragma once

#include <QPointer>

#include <functional>
#include <memory>

#include "text/find/FindReplaceView.h"
#include "text/ui/FindReplaceToolDlg.h"

class DornelView;

// The page view's side of Find and Replace: it answers the engine for the
// view and owns the view's find dialog, shown by the command and attached
// while the view is the active one.
class FindReplaceDlgOwner : public FindReplaceView
{
public:
    // The page navigator is made by the text tools, above this library.
    using NavigatorMaker = std::function<std::unique_ptr<StoryNavigator>(DornelDoc*, DornelView*)>;
    static void SetNavigatorMaker(NavigatorMaker maker);
    // A navigator of the view through the installed maker; null without.
    static std::unique_ptr<StoryNavigator> MakePageNavigator(DornelDoc* document, DornelView* view);

    explicit FindReplaceDlgOwner(DornelView& view);
    ~FindReplaceDlgOwner() override;
    FindReplaceDlgOwner(const FindReplaceDlgOwner&) = delete;
    FindReplaceDlgOwner& operator=(const FindReplaceDlgOwner&) = delete;

    // The command: the dialog shows, made when first needed.
    void ShowFindDialog();
    bool CanShowFindDialog() const;
    void AttachFindDialog(bool attach);
    void ShowFindDialogWithView(bool show);
    // Document hints 0, 3 and 16 may change what can be searched.
    void OnDocumentUpdate(long hint);
    // Null until first shown or attached.
    FindReplaceToolDlg* GetFindDialog() const { return m_pDialog.data(); }

    // FindReplaceView
    DornelDoc* GetFindDocument() override;
    Story::CSelection* GetFindTextSelection() override;
    std::unique_ptr<StoryNavigator> MakeFindNavigator() override;
    Spread* GetFindCurrentSpread() override;
    bool IsEditingText() override;
    void FocusFindView() override;
    void Beep() override;

private:
    FindReplaceToolDlg* Dialog();

    DornelView& m_view;
    // A child of the main window, which may go first at exit: watched, and
    // deleted with the view otherwise.
    QPointer<FindReplaceToolDlg> m_pDialog;
    bool m_bAttached = false;
};

#pragma once

#include <QMainWindow>

#include <memory>
#include <vector>

#include "platform/ui/CFrameWnd.h"

class Book;
class BookView;
class VUICommandBars;

// The book window: a top-level frame with the menu bar of menu 1002, the
// Standard toolbar, a status bar and its one BookView. It keeps its
// placement and toolbar layout between runs and shows the book's modified
// mark in its caption; closing the last window of a book closes the book.
class BookFrame : public QMainWindow, public CFrameWnd
{
public:
    static constexpr UINT kResourceId = 1002;
    static constexpr const char16_t* kProfileName = u"Tomira";
    static constexpr UINT kStrTitle = 1344;
    static constexpr UINT kStrPlacement = 4853;
    static constexpr UINT kStandardBar = 59415;
    static constexpr UINT kStatusBarId = 59393;
    static constexpr int kShortcutContext = 7;

    explicit BookFrame(QWidget* parent = nullptr);
    ~BookFrame() override;

    // A new window with its view on the book; null when its bars cannot be
    // made.
    static BookFrame* Create(Book& book, QWidget* owner);
    // The open windows of the document, oldest first.
    static std::vector<BookFrame*> FramesOf(const CDocument& document);

    QWidget* GetWidget() override { return this; }
    BookView* GetBookView() const { return m_pView.get(); }
    Book* GetBook() const;
    VUICommandBars* GetCommandBars() const { return m_pCommandBars; }

    // The stored placement when it is a window placement, else an eighth
    // in from the screen's corner and three quarters of it in size.
    void PlaceWindow();
    void SaveWindowState();
    // Menus, bars and status bar; -1 when a step failed.
    int OnCreate();

    bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr) override;
    void OnUpdateFrameTitle(bool addToTitle) override;
    // The caption follows the book's title, set once the book is read.
    void InitialUpdateFrame(CDocument* document, bool makeVisible) override;
    void OnIdleUpdateCmdUI();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool BuildCommandBars();
    // The book lets go of this window; the last window closes it.
    void LeaveDocument();

    std::unique_ptr<BookView> m_pView;
    VUICommandBars* m_pCommandBars = nullptr;
    bool m_bClosed = false;
};

#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "document/IDornelDocListener.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/MessageClock.h"
#include "support/document/DocumentFixture.h"

class CCmdTarget;
class DornelDoc;
class DornelView;
class DrawObject;
class Tool;
struct CRuntimeClass;

// Every update hint the document sends, in order.
class HintRecorder : public IDornelDocListener
{
public:
    struct Hint
    {
        LONG hint = 0;
        CObject* object = nullptr;
    };
    explicit HintRecorder(DornelDoc& document);
    ~HintRecorder() override;
    void OnDocumentUpdate(CView* sender, LONG hint, CObject* hintObject) override;

    const std::vector<Hint>& GetHints() const { return m_hints; }
    int Count(LONG hint) const;
    void Clear() { m_hints.clear(); }

private:
    DornelDoc& m_document;
    std::vector<Hint> m_hints;
};

// Every change of the document's command stack, in order.
class CommandRecorder : public VCCmdNotifyTarget
{
public:
    explicit CommandRecorder(DornelDoc& document);
    ~CommandRecorder() override;
    void OnCmdStackNotify(VCCmdStack* stack, Event event) override;

    const std::vector<Event>& GetEvents() const { return m_events; }
    void Clear() { m_events.clear(); }

private:
    VCCmdStack* m_pStack;
    std::vector<Event> m_events;
};

// The commands a window receives (the main frame, where tools post the
// commands they ask for), in order. The handlers stay with the window and
// keep what they share with the recorder alive.
class FrameCommandRecorder
{
public:
    FrameCommandRecorder(CCmdTarget& frame, std::initializer_list<UINT> ids);

    const std::vector<UINT>& GetCommands() const { return *m_pCommands; }
    void Clear() { m_pCommands->clear(); }

private:
    std::shared_ptr<std::vector<UINT>> m_pCommands;
};

// A page view on a small site built in code (DocumentFixture), shown,
// updated and active, driven like a user drives it: presses, drags and
// releases at paper points through Qt's own input, on a scripted clock so
// that holds and time-outs need no real waiting. Records the document's
// hints and command stack, and grabs the frame the view composes.
class ViewHarness
{
public:
    explicit ViewHarness(int width = 480, int height = 360);
    ~ViewHarness();
    ViewHarness(const ViewHarness&) = delete;
    ViewHarness& operator=(const ViewHarness&) = delete;

    DocumentFixture& Site() { return m_site; }
    DornelDoc& Document() { return m_site.GetDocument(); }
    DornelView& View() { return *m_pView; }
    ScriptedClock& Clock() { return m_clock; }
    HintRecorder& Hints() { return *m_pHints; }
    CommandRecorder& Commands() { return *m_pCommands; }

    // Makes a tool of the class current (deactivating the old one).
    Tool* UseTool(const CRuntimeClass* toolClass);
    Tool* CurrentTool() const;

    // Paper and client points.
    QPoint ToClient(const CPoint& paper) const;
    CPoint ToPaper(const QPoint& client) const;
    // The centre of the labelled object's box, in paper units.
    CPoint PaperCentreOf(const char16_t* label);

    // Input at paper points; modifiers as Qt gives them.
    void Press(const CPoint& paper, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void MoveTo(const CPoint& paper, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Release(const CPoint& paper, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Click(const CPoint& paper, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void DoubleClick(const CPoint& paper, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Press, moves in steps to the end, release.
    void Drag(const CPoint& from, const CPoint& to, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier, int steps = 4);
    void Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types the text key by key, as the keyboard sends it.
    void KeyClicks(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Quick clicks in one place: 2 a double click, 3 a triple click, 4 a
    // fourth click, each as the desktop reports it.
    void MultiClick(const CPoint& paper, int count, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // An input method at work in the view: a composition shown at the
    // caret, then a commit, replacing `replaceLength` characters from
    // `replaceFrom` (relative to the caret) first.
    void Preedit(const QString& text);
    void Commit(const QString& text, int replaceFrom = 0, int replaceLength = 0);
    // What the view tells an input method.
    QVariant InputMethodQuery(Qt::InputMethodQuery query) const;
    // Input queued for later, as the window system queues it while a
    // handler runs (a press that waits to tell a click from a drag sees
    // it). The pointer is taken as at the press point for a wait.
    void QueueMove(const CPoint& paper, Qt::MouseButtons held = Qt::LeftButton);
    void QueueRelease(const CPoint& paper, Qt::MouseButton button = Qt::LeftButton);
    // Puts the pointer over the paper point (where a wait for a drag
    // measures from).
    void PointerAt(const CPoint& paper);
    // Moves the scripted clock on (timers fall due on the way).
    void Hold(unsigned milliseconds) { m_clock.Advance(milliseconds); }
    // Lets queued events run.
    void Settle();

    // The frame the view shows now (page image, tool drawing, XOR
    // feedback), and one drawn afresh from the document alone.
    QImage Grab();
    QImage FreshRender();
    // What the window shows after the pending updates, nothing repainted
    // beyond what the view invalidated: stale pixels left on the screen
    // show here, where Grab paints the whole view again.
    QImage OnScreen();

private:
    ScriptedClock m_clock;
    DocumentFixture m_site;
    std::unique_ptr<DornelView> m_pView;
    std::unique_ptr<HintRecorder> m_pHints;
    std::unique_ptr<CommandRecorder> m_pCommands;
};

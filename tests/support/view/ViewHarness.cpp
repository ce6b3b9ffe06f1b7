/*
 * Puts a real view on a test document and drives it with mouse, key and input method events, while
 * recorders note the hints and command events that result. Callers give places in paper
 * coordinates, which are turned into viewport pixels at the moment of each call. Mouse events go
 * to the viewport, keys and input method events to the view itself. Most input is delivered before
 * the call returns; the Queue methods only post theirs, to arrive when events are next processed,
 * as in Settle. Pictures can be taken from the widget, from the screen or from a direct drawing.
 */
#include "support/view/ViewHarness.h"

#include "document/text/StoryRoot.h"

#include <QInputMethodEvent>

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>

#include "app/Tool.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "ui/RulerMan.h"
#include "model/DrawObject.h"
#include "model/Spread.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CCmdTarget.h"

// Listens from construction to destruction, so the document must outlive the recorder.
HintRecorder::HintRecorder(DornelDoc& document) : m_document(document)
{
    m_document.AddListener(this);
}

HintRecorder::~HintRecorder()
{
    m_document.RemoveListener(this);
}

void HintRecorder::OnDocumentUpdate(CView*, LONG hint, CObject* hintObject)
{
    m_hints.push_back(Hint{hint, hintObject});
}

int HintRecorder::Count(LONG hint) const
{
    return int(
        std::count_if(m_hints.begin(), m_hints.end(), [hint](const Hint& h) { return h.hint == hint; }));
}

// The stack is looked up once; without one the recorder simply stays empty. The destructor uses
// the same pointer, so the stack must outlive the recorder.
CommandRecorder::CommandRecorder(DornelDoc& document) : m_pStack(document.GetCmdStack())
{
    if (m_pStack)
        m_pStack->AddNotifyTarget(this);
}

CommandRecorder::~CommandRecorder()
{
    if (m_pStack)
        m_pStack->RemoveNotifyTarget(this);
}

void CommandRecorder::OnCmdStackNotify(VCCmdStack*, Event event)
{
    m_events.push_back(event);
}

// The handlers share ownership of the list, so one that runs after the recorder has gone still
// writes to live memory.
FrameCommandRecorder::FrameCommandRecorder(CCmdTarget& frame, std::initializer_list<UINT> ids)
    : m_pCommands(std::make_shared<std::vector<UINT>>())
{
    for (const UINT id : ids)
        frame.GetMessageMap().OnCommand(id, [commands = m_pCommands, id] { commands->push_back(id); });
}

ViewHarness::ViewHarness(int width, int height)
{
    // The clock goes in before the view exists, so nothing the view does in set-up runs without
    // it.
    MessageClock::Install(&m_clock);
    Document().OnDocumentOpened(CString(u"site.tsy"));
    // Spelling marks depend on the dictionaries installed and on where the
    // caret stood; a test that wants them turns checking on.
    Document().GetTextRoot().SetSpellCheckEnabled(false);
    m_pView = std::make_unique<DornelView>();
    // The page area alone: tests that need the rulers show them.
    if (RulerMan* rulers = m_pView->GetRulerManager())
        rulers->Show(false);
    m_pView->SetDocument(&Document());
    m_pView->resize(width, height);
    m_pView->show();
    m_pView->OnInitialUpdate();
    m_pView->OnActivateView(true, m_pView.get(), nullptr);
    // The recorders come after the set-up, so its hints and commands are not counted; what the
    // queued events in Settle cause still is.
    m_pHints = std::make_unique<HintRecorder>(Document());
    m_pCommands = std::make_unique<CommandRecorder>(Document());
    Settle();
}

ViewHarness::~ViewHarness()
{
    // Taken down in reverse: the recorders first, while the document they are registered with
    // still exists, and the clock only after the view.
    m_pCommands.reset();
    m_pHints.reset();
    m_pView.reset();
    MessageClock::Install(nullptr);
}

Tool* ViewHarness::UseTool(const CRuntimeClass* toolClass)
{
    m_pView->SetCurrentToolByClass(toolClass, true, true);
    // Returns the tool the view now holds, which a test can check against the class it asked for.
    return m_pView->GetCurrentTool();
}

Tool* ViewHarness::CurrentTool() const
{
    return m_pView->GetCurrentTool();
}

QPoint ViewHarness::ToClient(const CPoint& paper) const
{
    const CPoint client = m_pView->PaperToClient(paper);
    return QPoint(client.x, client.y);
}

CPoint ViewHarness::ToPaper(const QPoint& client) const
{
    return m_pView->ClientToPaper(CPoint(client.x(), client.y()));
}

CPoint ViewHarness::PaperCentreOf(const char16_t* label)
{
    DrawObject* object = m_site.Find(label);
    // An unknown label gives a default point, not an error.
    if (!object)
        return CPoint();
    const CRect box = object->GetBBox(true);
    POINT centre{box.left + box.Width() / 2, box.top + box.Height() / 2};
    // The centre passes through the object's own transform first and the spread's second; the
    // order matters as soon as either one scales or turns. Without a tile engine the first stands
    // alone.
    V2DLtGeneral toPaper = object->GetWorldTransform();
    if (TileEngine* engine = m_pView->GetTileEngine())
        toPaper += engine->GetSpreadTransform(dynamic_cast<Spread*>(object->GetSpread()));
    toPaper.ApplyTo(centre);
    return CPoint(centre.x, centre.y);
}

// QTest keeps the button as held until Release, and MoveTo reads that record, so the two calls
// belong together.
void ViewHarness::Press(const CPoint& paper, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(m_pView->viewport(), button, modifiers, ToClient(paper));
}

void ViewHarness::MoveTo(const CPoint& paper, Qt::KeyboardModifiers)
{
    // Straight to the view, with the buttons QTest holds, as presses and
    // releases go. QTest moves an unpressed mouse through the cursor, which
    // reaches whichever window is on top there: the main window of a started
    // application covers the view.
    QWidget* area = m_pView->viewport();
    const QPoint at = ToClient(paper);
    // Time must move on with each event sent by hand, as it does for those QTest sends.
    QTest::lastMouseTimestamp += 1;
    // No button is named as the cause, since a move changes none; the held ones come from QTest's
    // record.
    QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, QTestPrivate::qtestMouseButtons,
                     Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    move.setTimestamp(QTest::lastMouseTimestamp);
    // Marks the event as coming from the window system, for code that asks whether it is
    // spontaneous.
    QSpontaneKeyEvent::setSpontaneous(&move);
    QCoreApplication::sendEvent(area, &move);
}

void ViewHarness::Release(const CPoint& paper, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseRelease(m_pView->viewport(), button, modifiers, ToClient(paper));
}

void ViewHarness::Click(const CPoint& paper, Qt::KeyboardModifiers modifiers)
{
    // Far enough apart in time that two clicks are never a double click.
    QTest::mouseClick(m_pView->viewport(), Qt::LeftButton, modifiers, ToClient(paper), 1000);
}

void ViewHarness::DoubleClick(const CPoint& paper, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseDClick(m_pView->viewport(), Qt::LeftButton, modifiers, ToClient(paper));
    // The button goes up again, or QTest takes it as held from here on.
    QTest::mouseRelease(m_pView->viewport(), Qt::LeftButton, modifiers, ToClient(paper));
}

void ViewHarness::Drag(const CPoint& from, const CPoint& to, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers, int steps)
{
    Press(from, button, modifiers);
    // With no steps there would be no move between press and release.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the integer steps even and makes the last one land
        // exactly on the end: 0 to 10 in three steps gives 3, 6, 10.
        const CPoint at(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        MoveTo(at, modifiers);
    }
    Release(to, button, modifiers);
}

void ViewHarness::Key(int qtKey, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_pView.get(), Qt::Key(qtKey), modifiers);
}

void ViewHarness::KeyClicks(const QString& text, Qt::KeyboardModifiers modifiers)
{
    // QTest names only ASCII keys; other characters come as a keyboard
    // layout sends them, with no key code of their own.
    for (const QChar character : text) {
        // So a goes out as a key click, while é, at 0xE9, goes out as text with an unknown key.
        if (character.unicode() < 0x80)
            QTest::keyClick(m_pView.get(), char(character.unicode()), modifiers);
        else
            QTest::sendKeyEvent(QTest::Click, m_pView.get(), Qt::Key_unknown, QString(character), modifiers);
    }
}

void ViewHarness::MultiClick(const CPoint& paper, int count, Qt::KeyboardModifiers modifiers)
{
    QWidget* area = m_pView->viewport();
    const QPoint at = ToClient(paper);
    // QTest spaces its clicks beyond the double-click time; these come as
    // fast as a hand clicks, the second press reported as a double click.
    QTest::lastMouseTimestamp += 1000;
    auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QTest::lastMouseTimestamp += 20;
        QMouseEvent event(type, at, area->mapToGlobal(at), Qt::LeftButton, held, modifiers,
                          QPointingDevice::primaryPointingDevice());
        event.setTimestamp(QTest::lastMouseTimestamp);
        QCoreApplication::sendEvent(area, &event);
    };
    // A count of 3 sends seven events 20 ms apart: press, release, press, double click, release,
    // press, release. Only the second click is marked, so the view has to recognise a third by
    // itself.
    for (int i = 0; i < count; ++i) {
        // The held buttons are those after the event: the left one on a press, none on a release.
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        if (i == 1)
            send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
    // Keeps the next click from being taken as part of this burst.
    QTest::lastMouseTimestamp += 1000;
}

void ViewHarness::Preedit(const QString& text)
{
    QList<QInputMethodEvent::Attribute> attributes;
    // Puts a visible cursor behind the last character of the text being composed.
    attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(text.size()), 1, QVariant());
    QInputMethodEvent event(text, attributes);
    QCoreApplication::sendEvent(m_pView.get(), &event);
}

void ViewHarness::Commit(const QString& text, int replaceFrom, int replaceLength)
{
    // The event carries no preedit text, so it also ends a composition that Preedit began.
    QInputMethodEvent event;
    event.setCommitString(text, replaceFrom, replaceLength);
    QCoreApplication::sendEvent(m_pView.get(), &event);
}

QVariant ViewHarness::InputMethodQuery(Qt::InputMethodQuery query) const
{
    // Called through the base class, where the method is public; it is virtual, so the view's own
    // version still answers.
    return static_cast<const QWidget*>(m_pView.get())->inputMethodQuery(query);
}

void ViewHarness::QueueMove(const CPoint& paper, Qt::MouseButtons held)
{
    QWidget* area = m_pView->viewport();
    const QPoint at = ToClient(paper);
    // Qt deletes a posted event after delivery, so it must come from new. Its position is fixed
    // now: if the view scrolls before delivery, the event keeps the old pixel.
    QCoreApplication::postEvent(area, new QMouseEvent(QEvent::MouseMove, at, area->mapToGlobal(at),
                                                      Qt::NoButton, held, Qt::NoModifier));
}

void ViewHarness::QueueRelease(const CPoint& paper, Qt::MouseButton button)
{
    QWidget* area = m_pView->viewport();
    const QPoint at = ToClient(paper);
    QCoreApplication::postEvent(area, new QMouseEvent(QEvent::MouseButtonRelease, at, area->mapToGlobal(at),
                                                      button, Qt::NoButton, Qt::NoModifier));
}

void ViewHarness::PointerAt(const CPoint& paper)
{
    // Moves the cursor itself, for code that asks where the pointer is instead of reading an
    // event.
    QCursor::setPos(m_pView->viewport()->mapToGlobal(ToClient(paper)));
}

void ViewHarness::Settle()
{
    // Handles what is pending and returns; it does not wait for timers that are not yet due.
    QCoreApplication::processEvents();
}

QImage ViewHarness::Grab()
{
    Settle();
    // Has the viewport paint itself anew into a picture, so what the screen shows plays no part.
    // The three picture methods end in the same format, so their results can be compared.
    return m_pView->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage ViewHarness::OnScreen()
{
    Settle();
    QWidget* port = m_pView->viewport();
    QWidget* window = port->window();
    const QPoint at = port->mapTo(window, QPoint(0, 0));
    // Reads the pixels the window really shows, so an area that was not repainted appears here
    // with its old content.
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), port->width(), port->height())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

QImage ViewHarness::FreshRender()
{
    // Asks for a full redraw first, then draws the whole viewport straight into an image, past the
    // widget's own painting.
    m_pView->RedrawAll(true);
    QImage image(m_pView->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    // A new image holds arbitrary memory until it is filled.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is converted.
        QPainter painter(&image);
        m_pView->OnDraw(painter, QRegion(m_pView->viewport()->rect()));
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

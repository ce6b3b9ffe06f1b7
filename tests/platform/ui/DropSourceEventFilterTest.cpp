/*
 * Sends made-up key and mouse events through a DropSourceEventFilter and checks three outcomes:
 * what the drop source is asked, whether the event travels on, and whether the drag is cancelled.
 * RecordingSource stands at the asking end and Behind at the far end, where the desktop's own drag
 * handling would read what the filter lets through. The order in which the two filters are
 * installed decides who sees an event first, so the table test depends on it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/services/COleDropSource.h"
#include "platform/ui/services/DropSourceEventFilter.h"

namespace {

// The base rules, or an answer of its own; records what it was asked.
class RecordingSource : public COleDropSource
{
public:
    struct Question
    {
        bool escape;
        DWORD keys;
    };
    // The question is recorded before it is answered, so it counts whichever way the answer goes.
    // With alwaysContinue set, the base rules are not consulted at all.
    Answer QueryContinueDrag(bool escapePressed, DWORD keyState) override
    {
        asked.push_back({escapePressed, keyState});
        return alwaysContinue ? Continue : COleDropSource::QueryContinueDrag(escapePressed, keyState);
    }
    std::vector<Question> asked;
    bool alwaysContinue = false;
};

std::unique_ptr<QEvent> Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return std::make_unique<QKeyEvent>(type, key, modifiers);
}

// As in Qt, button is the one that changed and buttons are those held after the change: a left
// release with nothing else held is LeftButton with NoButton.
std::unique_ptr<QEvent> Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return std::make_unique<QMouseEvent>(type, QPointF(5, 5), QPointF(5, 5), button, buttons, modifiers);
}

// Stands for the desktop's drag, which reads the events after the filter.
class Behind : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Counts events of the awaited type and returns false, so it watches without stopping
        // anything.
        seen += event->type() == type ? 1 : 0;
        return false;
    }
    QEvent::Type type = QEvent::None;
    int seen = 0;
};

} // namespace

// During a desktop drag each key or button change asks the drop source:
// its cancel ends the drag, its Continue keeps the drag past the Escape or
// release that would end it, its Drop leaves the release to the desktop.
TEST(DropSourceEventFilterTest, KeysAndButtonsAskTheDropSource)
{
    struct Row
    {
        const char* name;
        std::function<std::unique_ptr<QEvent>()> event;
        bool alwaysContinue;
        // What the source is asked; none when not asked.
        std::vector<RecordingSource::Question> asked;
        // An eaten event does not reach Behind; cancelled means that the callback ran once and
        // IsCancelled holds.
        bool eaten;
        bool cancelled;
    };
    // The released key must be taken out of the reported state: the Shift release still carries
    // Shift and Control as modifiers, but the source is asked with MK_CONTROL alone. The right
    // release with the left button held is eaten because the answer is to go on, while the left
    // release passes so that the desktop can drop.
    const Row rows[] = {
        {"Escape cancels", [] { return Key(QEvent::KeyPress, Qt::Key_Escape); }, false, {{true, 0}}, true, true},
        {"a source may keep going past Escape", [] { return Key(QEvent::KeyPress, Qt::Key_Escape); }, true,
         {{true, 0}}, true, false},
        {"Ctrl down is reported with the key", [] { return Key(QEvent::KeyPress, Qt::Key_Control); }, false,
         {{false, MK_CONTROL}}, false, false},
        {"Shift up is reported without it",
         [] { return Key(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier | Qt::ControlModifier); }, false,
         {{false, MK_CONTROL}}, false, false},
        {"the left button's release drops where the desktop drops",
         [] { return Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); }, false, {{false, 0}},
         false, false},
        {"a right press with the left held goes on",
         [] { return Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton); }, false,
         {{false, MK_LBUTTON | MK_RBUTTON}}, false, false},
        {"a right release with the left held does not drop",
         [] { return Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, Qt::ShiftModifier); },
         false, {{false, MK_LBUTTON | MK_SHIFT}}, true, false},
        {"a move is not a change of keys",
         [] { return Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton); }, false, {}, false, false},
        {"a repeated key is not asked about",
         [] {
             // The last argument marks the key as auto-repeated; without it this would be the
             // cancelling Escape of the first row.
             return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
         },
         false, {}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A cancelled filter stays cancelled, so each row gets a source and a filter of its own.
        RecordingSource source;
        source.alwaysContinue = row.alwaysContinue;
        int cancels = 0;
        DropSourceEventFilter filter(&source, [&cancels] { ++cancels; });
        QWindow window;
        Behind drag;
        window.installEventFilter(&drag);
        // Qt runs the filter installed last first. Installed the other way round, Behind would
        // count events that the filter then eats.
        window.installEventFilter(&filter);
        std::unique_ptr<QEvent> event = row.event();
        drag.type = event->type();
        QCoreApplication::sendEvent(&window, event.get());
        // The loop below indexes both lists by the row's size, so a mismatch must end the test
        // here.
        ASSERT_EQ(source.asked.size(), row.asked.size());
        for (size_t i = 0; i < row.asked.size(); ++i) {
            EXPECT_EQ(source.asked[i].escape, row.asked[i].escape);
            EXPECT_EQ(source.asked[i].keys, row.asked[i].keys);
        }
        EXPECT_EQ(drag.seen, row.eaten ? 0 : 1);
        EXPECT_EQ(cancels, row.cancelled ? 1 : 0);
        EXPECT_EQ(filter.IsCancelled(), row.cancelled);
        // Once cancelled, nothing more is asked.
        const size_t before = source.asked.size();
        auto again = Key(QEvent::KeyPress, Qt::Key_Escape);
        QCoreApplication::sendEvent(&window, again.get());
        // After a cancel the second Escape adds no question; in the other rows it adds one, which
        // shows that the filter is still listening.
        EXPECT_EQ(source.asked.size(), before + (row.cancelled ? 0 : 1));
        // The window is destroyed before the filter, so this keeps events from its teardown away
        // from the filter.
        window.removeEventFilter(&filter);
    }
}

// Widgets get the drag's events after their window: only the window's are
// asked about, once.
TEST(DropSourceEventFilterTest, OnlyWindowsEventsAreAskedAbout)
{
    RecordingSource source;
    DropSourceEventFilter filter(&source, [] {});
    QObject plain;
    // A plain QObject is no window, so even an Escape, which would cancel at a window, raises no
    // question.
    plain.installEventFilter(&filter);
    auto event = Key(QEvent::KeyPress, Qt::Key_Escape);
    QCoreApplication::sendEvent(&plain, event.get());
    EXPECT_TRUE(source.asked.empty());
}

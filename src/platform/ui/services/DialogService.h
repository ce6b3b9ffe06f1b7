#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <vector>

class IModalWindow;
class QWidget;

// The one road by which every modal dialog and flyout opens. In the program
// it runs the window's modal loop; while a ScriptedDialogs object lives (in
// tests) each window instead takes the next scripted answer: its action runs
// on the initialised window (setting controls, picking a swatch), then the
// answer's result is pressed. Nothing waits.
class DialogService
{
public:
    // Initialises and runs the window; answers its result (IDCANCEL when it
    // refuses to initialise). Throws std::logic_error when scripted and no
    // answer is left, or when a scripted press did not close the window.
    static int RunModal(IModalWindow& window);
};

class ScriptedDialogs
{
public:
    using Action = std::function<void(QWidget& window)>;

    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Queues the answer for the next window.
    void Answer(int result, Action action = {});
    void AnswerOK(Action action = {});
    void AnswerCancel(Action action = {});

    // Answers not yet used.
    int GetRemaining() const { return static_cast<int>(m_answers.size()); }
    // The class names of the windows run so far, in order.
    const std::vector<QString>& GetShown() const { return m_shown; }

private:
    friend class DialogService;
    struct Scripted
    {
        int result;
        Action action;
    };
    std::deque<Scripted> m_answers;
    std::vector<QString> m_shown;
    ScriptedDialogs* m_pPrevious;
};

#pragma once

#include <QString>

#include <deque>
#include <utility>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/Types.h"

class QWidget;

// The Close button of a task-style box.
constexpr int IDCLOSE = 8;

// The one road for every message the user must see. Each message is known
// by its string number; the type is MB_OK, MB_YESNO, ... with an icon flag.
// Answers IDOK, IDCANCEL, IDYES, IDNO, ... While a ScriptedMessageBoxes
// object lives (in tests) no box is shown: messages are recorded and the
// queued answers given.
class MessageBoxService
{
public:
    // Shows the text of the string, its version placeholders replaced.
    static int Show(UINT stringId, UINT type = MB_OK, QWidget* parent = nullptr);
    // Shows a text made from the string (formatted with arguments).
    static int ShowText(UINT stringId, const CString& text, UINT type = MB_OK, QWidget* parent = nullptr);
    // The same with a check box under the text, labelled with the other
    // string; checked tells whether it was ticked when the box closed.
    static int ShowWithCheckBox(UINT stringId, const CString& text, UINT type, UINT checkStringId, bool& checked,
                                QWidget* parent = nullptr);
    // A box with exactly these buttons (IDOK, IDRETRY, IDCLOSE, ...) under
    // the title; the icon is the type's own (none when it has none). A
    // scripted answer must be one of the buttons.
    static int ShowButtons(UINT stringId, const CString& text, UINT type, const std::vector<int>& buttons,
                           const QString& title, QWidget* parent = nullptr);
};

class ScriptedMessageBoxes
{
public:
    struct Message
    {
        UINT stringId;
        CString text;
        UINT type;
        // The check box's text; empty for a box without one.
        CString checkText;
    };

    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // Queues the answer to the next message. A message of type MB_OK with
    // no queued answer is answered IDOK; any other unanswered message throws
    // std::logic_error.
    void Answer(int result);
    // The same for a box with a check box, ticked or not.
    void Answer(int result, bool checked);

    const std::vector<Message>& GetShown() const { return m_shown; }
    // The string numbers shown, in order.
    std::vector<UINT> GetShownIds() const;
    int GetRemaining() const { return static_cast<int>(m_answers.size()); }

private:
    friend class MessageBoxService;
    // The answer and the check box's state.
    int TakeAnswer(UINT stringId, UINT type, bool& checked);

    std::deque<std::pair<int, bool>> m_answers;
    std::vector<Message> m_shown;
    ScriptedMessageBoxes* m_pPrevious;
};

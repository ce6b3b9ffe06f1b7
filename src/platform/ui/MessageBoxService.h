#pragma once

#include <QString>

#include <deque>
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
    };

    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // Queues the answer to the next message. A message of type MB_OK with
    // no queued answer is answered IDOK; any other unanswered message throws
    // std::logic_error.
    void Answer(int result);

    const std::vector<Message>& GetShown() const { return m_shown; }
    // The string numbers shown, in order.
    std::vector<UINT> GetShownIds() const;
    int GetRemaining() const { return static_cast<int>(m_answers.size()); }

private:
    friend class MessageBoxService;
    std::deque<int> m_answers;
    std::vector<Message> m_shown;
    ScriptedMessageBoxes* m_pPrevious;
};

/*
 * Shows message boxes through QMessageBox, translating MB_ flags into Qt buttons and icons and the
 * pressed button back into an ID result. While a script is installed, no window opens: the message
 * is recorded first and the answer comes from the script's queue, so a message that lacks an
 * answer is still on record when the call throws. Scripts form a chain through a global pointer to
 * the newest one.
 */
#include "platform/ui/services/MessageBoxService.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QMessageBox>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/common/ResourceStrings.h"

namespace {

ScriptedMessageBoxes* g_pScript = nullptr;

QMessageBox::StandardButtons ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_ABORTRETRYIGNORE:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    case MB_RETRYCANCEL:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case MB_YESNOTOALL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll | QMessageBox::NoToAll;
    // MB_OK and any type not listed get a single OK button.
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    // With no icon bits set, MB_YESNO gives Question and MB_OKCANCEL gives Warning.
    default:
        // As the application's message box does: questions get the question
        // icon, the rest the warning icon.
        const UINT buttons = type & MB_TYPEMASK;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL || buttons == MB_YESNOTOALL ? QMessageBox::Question
                                                                                         : QMessageBox::Warning;
    }
}

int ResultOf(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Abort:
        return IDABORT;
    case QMessageBox::Retry:
        return IDRETRY;
    case QMessageBox::Ignore:
        return IDIGNORE;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::YesToAll:
        return IDYESTOALL;
    case QMessageBox::NoToAll:
        return IDNOTOALL;
    // Anything else, the Cancel button included, counts as a cancel.
    default:
        return IDCANCEL;
    }
}

} // namespace

int MessageBoxService::Show(UINT stringId, UINT type, QWidget* parent)
{
    return ShowText(stringId, LoadResStringWithPlaceholders(stringId), type, parent);
}

int MessageBoxService::ShowText(UINT stringId, const CString& text, UINT type, QWidget* parent)
{
    if (ScriptedMessageBoxes* script = g_pScript) {
        script->m_shown.push_back({stringId, text, type, CString()});
        // This box has no check box, so the tick of a scripted answer is dropped.
        bool checked = false;
        return script->TakeAnswer(stringId, type, checked);
    }
    QMessageBox box(IconOf(type), QGuiApplication::applicationDisplayName(), text.ToQString(), ButtonsOf(type),
                    parent);
    // The second button becomes the default for Yes/No boxes only; with other types the flag has
    // no effect here and Qt picks the default.
    if ((type & MB_DEFBUTTON2) && (type & MB_TYPEMASK) == MB_YESNO)
        box.setDefaultButton(QMessageBox::No);
    return ResultOf(box.exec());
}

int MessageBoxService::ShowWithCheckBox(UINT stringId, const CString& text, UINT type, UINT checkStringId,
                                        bool& checked, QWidget* parent)
{
    const CString checkText = LoadResStringWithPlaceholders(checkStringId);
    // Cleared before the script is asked, since an implied OK leaves the value untouched.
    checked = false;
    if (ScriptedMessageBoxes* script = g_pScript) {
        script->m_shown.push_back({stringId, text, type, checkText});
        return script->TakeAnswer(stringId, type, checked);
    }
    QMessageBox box(IconOf(type), QGuiApplication::applicationDisplayName(), text.ToQString(), ButtonsOf(type),
                    parent);
    if ((type & MB_DEFBUTTON2) && (type & MB_TYPEMASK) == MB_YESNO)
        box.setDefaultButton(QMessageBox::No);
    auto* check = new QCheckBox(checkText.ToQString());
    // The box takes ownership of the check box, so its state has to be read before the box goes
    // out of scope. It is read whichever button closed the box, cancel included.
    box.setCheckBox(check);
    const int result = ResultOf(box.exec());
    checked = check->isChecked();
    return result;
}

int MessageBoxService::ShowButtons(UINT stringId, const CString& text, UINT type, const std::vector<int>& buttons,
                                   const QString& title, QWidget* parent)
{
    if (ScriptedMessageBoxes* script = g_pScript) {
        script->m_shown.push_back({stringId, text, type, CString()});
        // Reads the queue itself instead of calling TakeAnswer, because here the button list, not
        // the type, decides which answers are possible. A lone button needs no queued answer:
        // {IDCLOSE} with an empty queue returns IDCLOSE.
        if (script->m_answers.empty()) {
            if (buttons.size() == 1)
                return buttons.front();
            throw std::logic_error("no scripted answer for message " + std::to_string(stringId));
        }
        const int answer = script->m_answers.front().first;
        // Removed before it is checked, so an answer that matches no button is used up even though
        // the call throws.
        script->m_answers.pop_front();
        if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end())
            throw std::logic_error("scripted answer is not a button of message " + std::to_string(stringId));
        return answer;
    }
    static const std::pair<int, QMessageBox::StandardButton> kButtons[] = {
        {IDOK, QMessageBox::Ok},         {IDCANCEL, QMessageBox::Cancel},       {IDABORT, QMessageBox::Abort},
        {IDRETRY, QMessageBox::Retry},   {IDIGNORE, QMessageBox::Ignore},       {IDYES, QMessageBox::Yes},
        {IDNO, QMessageBox::No},         {IDCLOSE, QMessageBox::Close},         {IDYESTOALL, QMessageBox::YesToAll},
        {IDNOTOALL, QMessageBox::NoToAll},
    };
    // The buttons become a set of flags: the order of the list is lost, Qt arranges them, and an
    // ID that is not in the table adds no button.
    QMessageBox::StandardButtons standard;
    for (int result : buttons) {
        for (const auto& [id, button] : kButtons) {
            if (id == result)
                standard |= button;
        }
    }
    // Without icon bits this box shows no icon, whereas IconOf alone would choose a question or
    // warning icon.
    const QMessageBox::Icon icon = (type & MB_ICONMASK) == 0 ? QMessageBox::NoIcon : IconOf(type);
    QMessageBox box(icon, title, text.ToQString(), standard, parent);
    const int pressed = box.exec();
    // The same table serves for the way back: a press on Close gives IDCLOSE, which ResultOf would
    // turn into IDCANCEL.
    for (const auto& [id, button] : kButtons) {
        if (button == pressed)
            return id;
    }
    return IDCANCEL;
}

ScriptedMessageBoxes::ScriptedMessageBoxes() : m_pPrevious(g_pScript)
{
    g_pScript = this;
}

// Puts back the script that was active at construction, so nested scripts must end in reverse
// order of their creation.
ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    g_pScript = m_pPrevious;
}

void ScriptedMessageBoxes::Answer(int result)
{
    m_answers.emplace_back(result, false);
}

void ScriptedMessageBoxes::Answer(int result, bool checked)
{
    m_answers.emplace_back(result, checked);
}

// Answers are used in the order queued and are not checked against the buttons of the type.
int ScriptedMessageBoxes::TakeAnswer(UINT stringId, UINT type, bool& checked)
{
    if (m_answers.empty()) {
        // Only the button bits count, so MB_OK | MB_ICONERROR also answers IDOK without a script
        // entry. A queued answer still goes first, even for such a box.
        if ((type & MB_TYPEMASK) == MB_OK)
            return IDOK;
        throw std::logic_error("no scripted answer for message " + std::to_string(stringId));
    }
    // Copies the pair, not a reference to it, because the next line destroys the queue's front
    // element.
    const auto [answer, ticked] = m_answers.front();
    m_answers.pop_front();
    checked = ticked;
    return answer;
}

// Gives the IDs in the order shown, with repeats kept.
std::vector<UINT> ScriptedMessageBoxes::GetShownIds() const
{
    std::vector<UINT> ids;
    for (const Message& message : m_shown)
        ids.push_back(message.stringId);
    return ids;
}

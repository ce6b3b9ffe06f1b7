// Edits on a bar, typed into as a user does: what their bar's target is
// told, and when.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QKeyEvent>
#include <QToolBar>

#include <memory>
#include <vector>

#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControlEdit.h"
#include "platform/ui/commandbars/CXTPNumericEdit.h"
#include "platform/ui/commandbars/CXTPUnitEdit.h"

namespace {

struct Heard
{
    int code;
    QString text;
};

// A bar whose target notes each notification with the edit's text at the
// time, and each run of the command; it takes the commits or leaves them.
class BarEditNotifyTest : public ::testing::Test
{
protected:
    template <class Edit>
    QLineEdit* Place(UINT id)
    {
        auto edit = std::make_unique<Edit>(id, &m_bar);
        auto* window = qobject_cast<QLineEdit*>(edit->CreateWidget(&m_widget));
        m_bar.Add(std::move(edit), nullptr);
        m_bar.SetNotifyHandler([this](CXTPControl& control, int code) {
            const auto* edit = dynamic_cast<CXTPControlEdit*>(&control);
            m_heard.push_back({code, edit ? edit->GetEditText() : QString()});
            return m_bTakes;
        });
        m_bar.SetExecuteHandler([this](CXTPControl&) { ++m_nRuns; });
        return window;
    }
    // Keys as the keyboard sends them.
    static void Press(QLineEdit& edit, int key, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&edit, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&edit, &release);
    }
    static void Type(QLineEdit& edit, const QString& text)
    {
        for (const QChar c : text)
            Press(edit, c.unicode(), QString(c));
    }
    static void Enter(QLineEdit& edit) { Press(edit, Qt::Key_Return); }
    static void Leave(QLineEdit& edit)
    {
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&edit, &leave);
    }
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const Heard& h : m_heard)
            codes.push_back(h.code);
        return codes;
    }

    QToolBar m_widget;
    CXTPCommandBar m_bar{CXTPCommandBar::Type::Toolbar, &m_widget};
    std::vector<Heard> m_heard;
    bool m_bTakes = true;
    int m_nRuns = 0;
};

} // namespace

// Typing into a unit or numeric edit tells each change; Enter commits the
// text typed. A plain edit tells only the commit.
TEST_F(BarEditNotifyTest, TypingTellsChangesAndEnterCommits)
{
    struct Case
    {
        const char* kind;
        QLineEdit* (BarEditNotifyTest::*place)(UINT);
        std::vector<int> codes;
    };
    const std::vector<Case> cases = {
        {"unit", &BarEditNotifyTest::Place<CXTPUnitEdit>, {256, 256, 100}},
        {"numeric", &BarEditNotifyTest::Place<CXTPNumericEdit>, {256, 256, 100}},
        {"plain", &BarEditNotifyTest::Place<CXTPControlEdit>, {100}},
    };
    UINT id = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        m_heard.clear();
        QLineEdit* edit = (this->*c.place)(++id);
        ASSERT_NE(edit, nullptr);
        Type(*edit, QStringLiteral("42"));
        Enter(*edit);
        EXPECT_EQ(Codes(), c.codes);
        ASSERT_FALSE(m_heard.empty());
        EXPECT_EQ(m_heard.back().text, QStringLiteral("42")) << "the commit carries the control with its text";
        EXPECT_EQ(m_nRuns, 0) << "a commit the target took runs no command";
    }
}

// Leaving after typing commits once; leaving again, or leaving untouched,
// tells nothing; Enter commits even what was not retyped.
TEST_F(BarEditNotifyTest, LeavingCommitsOnlyWhatWasTyped)
{
    QLineEdit* edit = Place<CXTPControlEdit>(600);
    Leave(*edit);
    EXPECT_TRUE(m_heard.empty());
    Type(*edit, QStringLiteral("7"));
    Leave(*edit);
    Leave(*edit);
    EXPECT_EQ(Codes(), std::vector<int>{100});
    Enter(*edit);
    EXPECT_EQ(Codes(), (std::vector<int>{100, 100}));
}

// A commit no target takes runs the edit's command, as a click does.
TEST_F(BarEditNotifyTest, AnUntakenCommitRunsTheCommand)
{
    m_bTakes = false;
    QLineEdit* edit = Place<CXTPControlEdit>(700);
    Type(*edit, QStringLiteral("x"));
    Enter(*edit);
    EXPECT_EQ(Codes(), std::vector<int>{100});
    EXPECT_EQ(m_nRuns, 1);
}

// Focus comes and goes as notifications only for an edit that asks for
// them; a field left behind by its control (the bar went first) tells
// nothing more.
TEST_F(BarEditNotifyTest, FocusIsToldWhenAskedAndNotAfterTheControl)
{
    QLineEdit* plain = Place<CXTPControlEdit>(800);
    QFocusEvent enter(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(plain, &enter);
    Leave(*plain);
    EXPECT_TRUE(m_heard.empty());

    auto watched = std::make_unique<CXTPControlEdit>(801, &m_bar);
    watched->SetNotifiesFocus(true);
    auto* field = qobject_cast<QLineEdit*>(watched->CreateWidget(&m_widget));
    ASSERT_NE(field, nullptr);
    m_bar.Add(std::move(watched), nullptr);
    QCoreApplication::sendEvent(field, &enter);
    Type(*field, QStringLiteral("5"));
    Leave(*field);
    EXPECT_EQ(Codes(), (std::vector<int>{CXTPControlEdit::kNotifyFocusIn, CXTPControlEdit::kNotifyFocusOut, 100}));

    m_heard.clear();
    auto orphan = std::make_unique<CXTPControlEdit>(802);
    orphan->SetNotifiesFocus(true);
    std::unique_ptr<QLineEdit> kept(qobject_cast<QLineEdit*>(orphan->CreateWidget(nullptr)));
    Type(*kept, QStringLiteral("9"));
    orphan.reset();
    Leave(*kept);
    Enter(*kept);
    EXPECT_TRUE(m_heard.empty());
}

// Enter hands the focus back to the window that had it before the field,
// so the next key (Ctrl+Z) reaches the page and not the field's own undo;
// leaving by Tab moves it where Tab goes.
TEST_F(BarEditNotifyTest, EnterGivesTheFocusBackToThePage)
{
    QWidget window;
    auto* page = new QWidget(&window);
    page->setFocusPolicy(Qt::StrongFocus);
    m_widget.setParent(&window);
    QLineEdit* edit = Place<CXTPUnitEdit>(900);
    window.show();
    QApplication::setActiveWindow(&window);
    page->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->hasFocus());

    edit->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(edit->hasFocus());
    Type(*edit, QStringLiteral("3"));
    Enter(*edit);
    EXPECT_EQ(Codes().back(), 100);
    EXPECT_TRUE(page->hasFocus()) << "the page has the keys again";

    // A page gone since: the focus stays in the field.
    edit->setFocus();
    QCoreApplication::processEvents();
    delete page;
    Type(*edit, QStringLiteral("4"));
    Enter(*edit);
    EXPECT_TRUE(edit->hasFocus());
    m_widget.setParent(nullptr);
}

// A whole-number edit shows a year or a count as it would be typed, with
// no digit grouping where the user's language groups digits; a unit edit
// keeps the language's form.
TEST_F(BarEditNotifyTest, ANumericEditShowsAYearWithoutGrouping)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QLineEdit* numeric = Place<CXTPNumericEdit>(800);
    QLineEdit* unit = Place<CXTPUnitEdit>(801);
    ASSERT_TRUE(numeric && unit);
    auto* numericControl = dynamic_cast<CXTPNumericEdit*>(m_bar.FindControl(800));
    auto* unitControl = dynamic_cast<CXTPUnitEdit*>(m_bar.FindControl(801));
    ASSERT_TRUE(numericControl && unitControl);
    numericControl->SetValue(2027);
    unitControl->SetValue(2027.5);
    const QString numericText = numeric->text();
    const QString unitText = unit->text();
    double read = 0;
    const bool readBack = numericControl->GetValue(read);
    QLocale::setDefault(before);
    EXPECT_EQ(numericText, QStringLiteral("2027"));
    EXPECT_TRUE(readBack);
    EXPECT_EQ(read, 2027.0);
    EXPECT_EQ(unitText, QStringLiteral("2,027.5"));
}

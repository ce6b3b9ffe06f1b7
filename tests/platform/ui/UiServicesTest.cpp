#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <memory>
#include <stdexcept>

#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/VUIFlyout.h"

namespace {

// A dialog that refuses OK while its field is empty, as validating dialogs do.
class NameDialog : public VCResourceDialog
{
public:
    NameDialog() { m_pEdit = new QLineEdit(this); }
    QLineEdit* m_pEdit;
    int inits = 0;
    QString accepted;

protected:
    BOOL OnInitDialog() override
    {
        ++inits;
        m_pEdit->setText(QStringLiteral("start"));
        return TRUE;
    }
    void OnOK() override
    {
        if (m_pEdit->text().isEmpty())
            return;
        accepted = m_pEdit->text();
        VCResourceDialog::OnOK();
    }
};

class RefusingDialog : public VCResourceDialog
{
protected:
    BOOL OnInitDialog() override { return FALSE; }
};

class PickFlyout : public VUIFlyout
{
public:
    int choice = -1;
    int built = 0;
    void Pick(int value)
    {
        choice = value;
        EndFlyout(true);
    }

protected:
    bool OnInitFlyout() override
    {
        ++built;
        return true;
    }
    void OnEndFlyout(bool picked) override
    {
        if (!picked)
            choice = -1;
    }
};

} // namespace

TEST(DialogService, ScriptedAnswersRunAfterInitialisation)
{
    ScriptedDialogs script;
    NameDialog dlg;
    script.AnswerOK([](QWidget& window) {
        auto& d = static_cast<NameDialog&>(window);
        EXPECT_EQ(d.inits, 1);
        EXPECT_EQ(d.m_pEdit->text(), QStringLiteral("start"));
        d.m_pEdit->setText(QStringLiteral("Home"));
    });
    script.AnswerCancel();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.accepted, QStringLiteral("Home"));
    // A second run initialises nothing again and takes the next answer.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.inits, 1);
    EXPECT_EQ(script.GetRemaining(), 0);
    EXPECT_EQ(script.GetShown(), (std::vector<QString>{QStringLiteral("VCResourceDialog"), QStringLiteral("VCResourceDialog")}));
}

TEST(DialogService, ScriptingFaultsAreErrorsNotHangs)
{
    ScriptedDialogs script;
    NameDialog dlg;
    // No answer left.
    EXPECT_THROW(dlg.DoModal(), std::logic_error);
    // OK pressed on a dialog that refuses it: it did not close.
    script.AnswerOK([](QWidget& window) { static_cast<NameDialog&>(window).m_pEdit->clear(); });
    EXPECT_THROW(dlg.DoModal(), std::logic_error);
    // A dialog that refuses to open answers Cancel without taking an answer.
    RefusingDialog refusing;
    script.AnswerOK();
    EXPECT_EQ(refusing.DoModal(), IDCANCEL);
    EXPECT_EQ(script.GetRemaining(), 1);
    // Other results end the dialog with them.
    script.GetRemaining();
    NameDialog other;
    ScriptedDialogs inner;
    inner.Answer(IDRETRY);
    EXPECT_EQ(other.DoModal(), IDRETRY);
}

TEST(DialogService, FlyoutsGiveTheirPickOrNone)
{
    ScriptedDialogs script;
    PickFlyout flyout;
    script.AnswerOK([](QWidget& window) { static_cast<PickFlyout&>(window).Pick(7); });
    EXPECT_TRUE(flyout.TrackFlyout(10, 20, nullptr));
    EXPECT_EQ(flyout.choice, 7);
    EXPECT_EQ(flyout.pos(), QPoint(10, 20));

    script.AnswerCancel();
    EXPECT_FALSE(flyout.TrackFlyout(0, 0, nullptr));
    EXPECT_EQ(flyout.choice, -1);
    EXPECT_FALSE(flyout.WasPicked());
    EXPECT_EQ(flyout.built, 2);

    // Tracked over a window, the flyout does not stay that window's child.
    auto owner = std::make_unique<QWidget>();
    script.AnswerCancel([&owner](QWidget& window) { EXPECT_EQ(window.parentWidget(), owner.get()); });
    flyout.TrackFlyout(0, 0, owner.get());
    EXPECT_EQ(flyout.parentWidget(), nullptr);
    owner.reset();
}

TEST(MessageBoxService, MessagesAreKnownByNumberAndAnswered)
{
    ScriptedMessageBoxes script;
    // A message with only OK needs no scripted answer.
    EXPECT_EQ(MessageBoxService::Show(1904), IDOK);
    script.Answer(IDNO);
    EXPECT_EQ(MessageBoxService::ShowText(5545, CString(u"Delete the page?"), MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(script.GetShownIds(), (std::vector<UINT>{1904, 5545}));
    ASSERT_EQ(script.GetShown().size(), 2u);
    EXPECT_EQ(script.GetShown()[0].text.ToQString(), QStringLiteral("Unnamed"));
    EXPECT_EQ(script.GetShown()[1].text.ToQString(), QStringLiteral("Delete the page?"));
    EXPECT_EQ(script.GetShown()[1].type, UINT(MB_YESNO | MB_ICONQUESTION));
    // A question nobody answers is a fault of the test, not a silent yes.
    EXPECT_THROW(MessageBoxService::Show(5545, MB_YESNO), std::logic_error);
}

// Without a script the real modal loops run; the user's action arrives as
// an event from the loop itself.
TEST(DialogService, RealModalLoopsEndWithTheUsersAction)
{
    NameDialog dlg;
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.accept(); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.accepted, QStringLiteral("start"));
    EXPECT_FALSE(dlg.isVisible());

    PickFlyout flyout;
    QTimer::singleShot(0, &flyout, [&flyout] { flyout.Pick(3); });
    EXPECT_TRUE(flyout.TrackFlyout(5, 5, nullptr));
    EXPECT_EQ(flyout.choice, 3);
    // Hiding the popup (a click outside it) is a dismissal.
    QTimer::singleShot(0, &flyout, [&flyout] { flyout.hide(); });
    EXPECT_FALSE(flyout.TrackFlyout(5, 5, nullptr));
    EXPECT_EQ(flyout.choice, -1);

    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Unnamed"));
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(MessageBoxService::Show(1904, MB_YESNO), IDNO);
}

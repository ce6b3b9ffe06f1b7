/*
 * Checks two helpers that dialogs lean on: tooltips whose text the owner supplies at the moment of
 * showing, and a group of picture buttons of which one at most is chosen. The tooltip tests put a
 * control's number in its object name, and the helper passes that number to the owner's
 * OnGetTooltipText. The button test drives one manager through data exchange, clicks and arrow
 * keys, and its steps build on each other, since the callback's record is compared for the whole
 * sequence.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QToolButton>
#include <QToolTip>
#include <QWidget>

#include <vector>

#include "platform/ui/VUIBitmapRadioManager.h"
#include "platform/ui/VUITooltipHelper.h"

namespace {

void PressKey(QWidget* widget, int key)
{
    // sendEvent delivers at once, past the event queue and the focus, so the event can live on the
    // stack and the widget need not be shown.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// A window whose tips say what its path box holds now.
class TippedWindow : public QWidget, public VUITooltipHelper
{
public:
    TippedWindow()
    {
        m_pPath = new QLineEdit(this);
        // The number is read from the object name: without it OnGetTooltipText would not be asked
        // about 27520.
        m_pPath->setObjectName(QStringLiteral("27520"));
    }

    QLineEdit* m_pPath;

protected:
    CString OnGetTooltipText(UINT controlId, QWidget* control) override
    {
        if (controlId == 27520)
            return CString(QStringLiteral("Published as ") + m_pPath->text());
        // Other controls fall back to the base class, which gives the widget's own tool tip, as
        // the button added later shows.
        return VUITooltipHelper::OnGetTooltipText(controlId, control);
    }
};

} // namespace

TEST(VUITooltipHelper, TipsComeFromTheOwnerWhenSwitchedOn)
{
    TippedWindow window;
    window.m_pPath->setText(QStringLiteral("scripts/send.php"));
    EXPECT_TRUE(window.GetTooltipFor(window.m_pPath).isEmpty());
    window.EnableTooltips(&window);
    EXPECT_EQ(window.GetTooltipFor(window.m_pPath), QStringLiteral("Published as scripts/send.php"));
    // The text changes with no further call to the helper, so a tip kept from the first question
    // would fail here.
    window.m_pPath->setText(QStringLiteral("cgi/mail.pl"));
    EXPECT_EQ(window.GetTooltipFor(window.m_pPath), QStringLiteral("Published as cgi/mail.pl"));

    // A control added later shows the tip its own tool tip gives.
    auto* later = new QPushButton(&window);
    later->setToolTip(QStringLiteral("Pick a file"));
    window.show();
    QApplication::processEvents();
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), later->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(later, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Pick a file"));

    window.EnableTooltips(&window, false);
    EXPECT_TRUE(window.GetTooltipFor(window.m_pPath).isEmpty());
    // The tip on screen belongs to the whole application; hiding it leaves none behind for the
    // tests that follow.
    QToolTip::hideText();
}

TEST(VUITooltipHelper, LongTipsWrapAtTheWidth)
{
    const QFontMetrics metrics(QToolTip::font());
    const QString text = QStringLiteral("The web path the script file will be published to when the site is exported");
    // Measuring with the tip's own font keeps the test independent of the machine's fonts. The
    // first line is exactly this wide, so a line equal to the limit must still fit.
    const int width = metrics.horizontalAdvance(QStringLiteral("The web path the script"));
    const QString wrapped = VUITooltipHelper::WrapToWidth(text, width);
    const QStringList lines = wrapped.split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines.front(), QStringLiteral("The web path the script"));
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
    // Each break stands in place of one space, so joining the lines with spaces gives the text
    // back with nothing lost or doubled.
    EXPECT_EQ(lines.join(QLatin1Char(' ')), text);
    // One word wider than the tip keeps its own line.
    EXPECT_EQ(VUITooltipHelper::WrapToWidth(QStringLiteral("a verylongwordindeed b"), metrics.horizontalAdvance(QStringLiteral("a b"))),
              QStringLiteral("a\nverylongwordindeed\nb"));
}

TEST(VUIBitmapRadioManager, ChoosingByClickKeysAndExchange)
{
    QWidget page;
    VUIBitmapRadioManager manager;
    std::vector<int> told;
    manager.SetOnSelect([&told](int index) { told.push_back(index); });
    QToolButton* none = manager.CreateButton(&page, QRect(0, 0, 60, 50), 27441, 15118, QStringLiteral("No action"));
    manager.CreateButton(&page, QRect(60, 0, 60, 50), 27439, 15116, QStringLiteral("An &email address"));
    QToolButton* script = manager.CreateButton(&page, QRect(120, 0, 60, 50), 27440, 15117, QString());
    EXPECT_EQ(none->objectName(), QStringLiteral("27441"));
    EXPECT_EQ(none->geometry(), QRect(0, 0, 60, 50));
    EXPECT_EQ(manager.GetCurrentIndex(), -1);

    int index = 2;
    // False copies the variable into the buttons: 2 checks the third one, and the callback stays
    // silent, since this is not the user's choice. True, further down, copies the chosen index
    // back.
    DDX_BitmapRadio(manager, false, index);
    EXPECT_TRUE(script->isChecked());
    EXPECT_TRUE(told.empty());

    none->click();
    EXPECT_EQ(manager.GetCurrentIndex(), 0);
    EXPECT_FALSE(script->isChecked());
    DDX_BitmapRadio(manager, true, index);
    EXPECT_EQ(index, 0);

    // The arrows move the choice, past a disabled button and round the end.
    manager.GetButton(1)->setEnabled(false);
    // From 0 the next button, 1, is disabled, so the choice lands on 2; from 2 the next step wraps
    // to 0. With the click before them the callback has heard 0, 2, 0.
    PressKey(none, Qt::Key_Right);
    EXPECT_EQ(manager.GetCurrentIndex(), 2);
    PressKey(script, Qt::Key_Right);
    EXPECT_EQ(manager.GetCurrentIndex(), 0);
    EXPECT_EQ(told, (std::vector<int>{0, 2, 0}));

    // -1 is also a value to set: it takes the choice away, back to the state before the first
    // exchange.
    manager.SetCurrentIndex(-1);
    EXPECT_EQ(manager.GetCurrentIndex(), -1);
}

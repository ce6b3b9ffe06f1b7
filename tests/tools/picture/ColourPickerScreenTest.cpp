/*
 * Checks the colour picker against the real pixels and pointer of an X display by having the test
 * program start itself a second time. The parent test starts Xvfb, points a child process at it
 * through environment variables and filters the child down to the display fixture. That fixture
 * sets up its base only in such a child and skips elsewhere. The parent then judges the child by
 * its exit code and its printed gtest summary.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QWidget>

#include "support/XvfbServer.h"
#include "tools/picture/PictureToolFixture.h"

#include "platform/gdi/colour/CColour.h"
#include "platform/ui/swatches/ColourPickerZoomWnd.h"
#include "tools/SelectTool.h"
#include "tools/picture/ColourPicker.h"
#include "tools/picture/ColourPickerTool.h"

// The picker on a real X display. The test starts Xvfb and runs this
// program again on it (xcb), where the screen's pixels and the pointer are
// real; the child's tests are skipped everywhere else.
namespace {

constexpr char kChildVariable[] = "TESSARY_PICKER_ON_DISPLAY";

bool IsDisplayChild()
{
    // Both conditions count: the variable alone could be inherited by a process on another Qt
    // platform, where there is no X screen or pointer to test.
    return qEnvironmentVariableIsSet(kChildVariable) && QGuiApplication::platformName() == QStringLiteral("xcb");
}

class ColourPickerOnDisplay : public PictureToolTest
{
public:
    void SetUp() override
    {
        // The skip returns before the base SetUp runs, and gtest then leaves out the test body.
        if (!IsDisplayChild())
            GTEST_SKIP() << "runs on the display ColourPickerScreen starts";
        PictureToolTest::SetUp();
    }
};

} // namespace

TEST_F(ColourPickerOnDisplay, AWindowOfKnownColourIsPickedFromTheScreen)
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(30, 160, 90));
    window.setPalette(palette);
    window.setGeometry(600, 500, 160, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200);
    ColourPicker picker;
    picker.Begin(&window);
    picker.SampleAt(window.mapToGlobal(QPoint(80, 60)));
    ASSERT_NE(picker.GetPicked(), nullptr);
    EXPECT_EQ(picker.GetPicked()->GetTintedRGB(), VorelGDI::MakeColourWord(30, 160, 90));
    // The magnifier stands beside the point.
    ASSERT_NE(picker.GetMagnifier(), nullptr);
    EXPECT_TRUE(picker.GetMagnifier()->isVisible());
    EXPECT_EQ(picker.GetMagnifier()->pos(), window.mapToGlobal(QPoint(80 + 30, 60)));
    picker.End();
}

TEST_F(ColourPickerOnDisplay, HeldArrowKeysMoveThePointerOnePixelPerRepeat)
{
    AddBox(-60, -20, 60, 20, VorelGDI::MakeColourWord(220, 20, 30));
    Tool* previous = harness.UseTool(RUNTIME_CLASS(SelectTool));
    harness.View().SetCurrentToolByClass(RUNTIME_CLASS(ColourPickerTool), false, true);
    auto* picker = dynamic_cast<ColourPickerTool*>(harness.CurrentTool());
    ASSERT_NE(picker, nullptr);
    picker->SetReturnTool(previous);
    // The button stays down until the Release at the end, because the arrow keys act only while a
    // pick runs.
    Drag(At(0, 0), At(0, 0), Qt::NoModifier, false, 1);
    ASSERT_TRUE(picker->GetPicker().IsRunning());
    const QPoint start = picker->GetPicker().GetLastScreenPoint();
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    QCoreApplication::processEvents();
    // Three presses right and one down: the system pointer itself must have moved by (3, 1), not
    // just the picker's own point.
    EXPECT_EQ(QCursor::pos(), start + QPoint(3, 1));
    EXPECT_EQ(log->Last(52), VorelGDI::MakeColourWord(220, 20, 30));
    Release(At(0, 0));
}

TEST(ColourPickerScreen, PicksAndMovesThePointerOnAnXDisplay)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        GTEST_SKIP() << "the child runs the display tests only";
    XvfbServer server;
    ASSERT_NO_FATAL_FAILURE(server.Start());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.Display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    // The display libraries keep allocations to the end.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ColourPickerOnDisplay.*")});
    // False covers a child that failed to start as well as one still running after two minutes.
    // The output is read and the server stopped before the first ASSERT on the result can leave
    // the function.
    const bool finished = child.waitForFinished(120000);
    if (!finished)
        child.kill();
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    server.Stop();
    ASSERT_TRUE(finished) << output.toStdString() << errors.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString() << errors.toStdString();
    // Skipped tests also end with exit code 0, so the summary must show both display tests as
    // passed. Adding a test to that fixture changes this number.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 2 tests"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("SKIPPED"))) << output.toStdString();
}

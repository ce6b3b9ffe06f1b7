#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>

// An X server of the test's own: Xvfb on a display number it picks, stopped
// by its pid when the object goes.
class RoadDisplay
{
public:
    RoadDisplay();
    ~RoadDisplay();
    RoadDisplay(const RoadDisplay&) = delete;
    RoadDisplay& operator=(const RoadDisplay&) = delete;

    bool IsRunning() const { return !m_name.isEmpty(); }
    // ":<n>"
    const QString& GetName() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

// The program binary on that display, with a home of its own, driven
// through xdotool as a user's keyboard would drive it.
class RoadProgram
{
public:
    RoadProgram(const RoadDisplay& display, const QString& home);
    ~RoadProgram();
    RoadProgram(const RoadProgram&) = delete;
    RoadProgram& operator=(const RoadProgram&) = delete;

    bool Start(const QStringList& arguments);
    // Before Start: the program binary to run (the built one unless set),
    // for a test that gives the program an installation of its own.
    void SetProgram(const QString& path) { m_program = path; }
    // Before Start: the program runs as the user finds it, the browser
    // engine's sandbox on; as root the engine then cannot start.
    void WithoutBrowserEngine();
    // Before Start: the program sees the variable set so.
    void SetEnvironment(const QString& name, const QString& value);
    // Waits for the program to end by itself; false when it did not. Every
    // wait's time is stretched by TimeScale().
    bool WaitForExit(int milliseconds);
    // How much longer than on an idle machine a wait may take: the load per
    // processor when the test started, from 1 to 4, or
    // TESSARY_ROAD_TIME_SCALE when set.
    static double TimeScale();
    // The visible windows and the end of what the program wrote, for a
    // failure's message; a failed check while a program runs prints it
    // by itself.
    QString Describe();
    int GetExitCode() const { return m_process.exitCode(); }
    // Everything the program wrote to its error output so far.
    QString GetErrors();

    // The id of the first visible window whose title matches the pattern,
    // waiting for it; empty when none came.
    QString WaitForWindow(const QString& pattern, int milliseconds = 30000);
    // The program's main window after Start: a sanitized program opening a
    // site takes far longer when a whole test run starts beside it.
    static constexpr int kStartMilliseconds = 120000;
    // The titles of the visible windows, for a failure's message.
    QString VisibleWindows();
    // Waits until no visible window's title matches; false when one stays.
    bool WaitForWindowGone(const QString& pattern, int milliseconds = 10000);
    // Focuses the window and presses the keys ("ctrl+o", "alt+f", "Return").
    bool Keys(const QString& window, const QStringList& keys);
    // The same with the keyboard's locks left as they are: Caps Lock on
    // stays on while the keys are pressed.
    bool KeysKeepingLocks(const QString& window, const QStringList& keys);
    // Types the text into the focused window.
    bool Type(const QString& window, const QString& text);
    // Types the text, then presses the keys, where the keyboard focus is
    // now, without focusing a window first: an in-place editor that ends
    // when its window loses the focus keeps it.
    bool TypeAtFocus(const QString& text, const QStringList& keys);
    // What the X server shows of the active page view, taken by the
    // program itself.
    QImage GrabView();
    // Where the page view and a toolbar button (by command) stand on the
    // screen, as the last grab found them; empty when not shown or not
    // enabled.
    QRect ViewRect() const { return m_viewRect; }
    QRect ButtonRect(unsigned commandId) const;
    // Whether that button showed pressed (checked or held down) at the
    // last grab.
    bool IsButtonPressed(unsigned commandId) const;
    // The entries of a bar's box (by command) at the last grab.
    QStringList ComboItems(unsigned commandId) const;
    // A panel's or open dialog's control named by its id (its object name)
    // and the class of the panel or dialog it belongs to (any when empty),
    // as the last grab found it; empty when not shown or not enabled.
    QRect ControlRect(unsigned controlId, const QString& owner = {}) const;
    // Clicks the middle of that control.
    bool ClickControl(unsigned controlId, const QString& owner = {});
    // What the program found, each time it settled, that a user would read
    // wrong on its shown windows and bars (a "&" shown as itself, a
    // placeholder left in, a string's name, a text cut by its control),
    // each finding once.
    const QStringList& LabelFindings();
    // The class of the view's current tool at the last grab.
    const QString& CurrentTool() const { return m_tool; }
    // The status bar's message at the last grab.
    const QString& StatusText() const { return m_status; }
    // A click at a screen point (button 3: the right one), and a drag with
    // the left button.
    bool Click(const QPoint& screen, int button = 1);
    bool Drag(const QPoint& from, const QPoint& to);
    // Clicks the left button at a pixel of the last grab of the view.
    bool ClickInView(const QPoint& pixel);
    // A double click of the left button there, and a left click with Ctrl
    // held.
    bool DoubleClickInView(const QPoint& pixel);
    bool CtrlClickInView(const QPoint& pixel);
    // Clicks at a point of the window's own area (the start-up wizard's
    // picture buttons have no keys).
    bool ClickInWindow(const QString& window, const QPoint& pixel);
    // The whole screen into a PNG file, for a failure's record.
    bool SaveScreen(const QString& path);
    // Lets the program settle after input: returns once the time has passed
    // and the program itself says it has gone that long without input,
    // window or posted events (in its own time, so a starved program is
    // waited for), or after a deadline that holds on a busy machine.
    void Settle(int milliseconds = 400);
    // Gives the window the input focus, as the window manager does when the
    // user switches to it.
    bool Focus(const QString& window);
    // A drag with the left button that Escape ends before the button is
    // let go at the end.
    bool DragAndEscape(const QPoint& from, const QPoint& to);
    // A drag with the left button between screen points with a key held
    // from before the pointer reaches the start ("ctrl", "alt").
    bool DragHolding(const QString& key, const QPoint& from, const QPoint& to);
    // Quick clicks of the left button at a pixel of the last grab of the
    // view, counted as one click and its repeats.
    bool MultiClickInView(const QPoint& pixel, int count);
    // The left button pressed at a screen point and the pointer moved on to
    // another, the button still held; ReleaseButton lets it go there.
    bool PressAndMoveTo(const QPoint& from, const QPoint& to);
    bool ReleaseButton();
    // The window's place and size on the screen; empty when it is unknown.
    QRect WindowRect(const QString& window);

private:
    // Reads what the program wrote since the last look.
    void ReadOutput();
    QString Xdotool(const QStringList& arguments, int milliseconds = 10000);
    // xdotool with the arguments, the program left to settle after it.
    bool RunAndSettle(const QStringList& arguments);
    // The pointer moved to a pixel of the view, then the click's arguments.
    bool ClickInViewWith(const QPoint& pixel, const QStringList& click);

    const RoadDisplay& m_display;
    QString m_home;
    QString m_program;
    QProcess m_process;
    QString m_output;
    QString m_errors;
    QRect m_viewRect;
    QString m_tool;
    QString m_status;
    std::map<unsigned, QRect> m_buttons;
    std::set<unsigned> m_pressed;
    std::map<unsigned, QStringList> m_items;
    std::multimap<unsigned, std::pair<QString, QRect>> m_controls;
    // The number of "idle:" answers read so far; none before the program
    // has said it answers.
    QStringList m_labelFindings;
    int m_idleAnswers = 0;
    // Where the next line of the output to look at starts.
    qsizetype m_scanned = 0;
};

class TempDir;

// What the road's steps share: looks at the view's grabs and the few
// moves every road takes. In a namespace of their own, so that a file's
// private helper of the same name stays its own.
namespace road {

// The view less the rulers along its top and left edges.
constexpr int kRulers = 26;
// Document units to a pixel at 96 dpi.
constexpr int kPx = 750;

// Saves the grab beside the test's output (TESSARY_ROAD_KEEP names the
// folder), so that what the program showed can be looked at.
void Keep(const QImage& image, const QString& name);
// The view once it has stopped changing: pictures are drawn sharper as
// their finer levels arrive from the background.
QImage SettledView(RoadProgram& program);
// Pixels dark enough to be text (or darker than the given grey).
int DarkPixels(const QImage& image, int below = 80);
// How many pixels of two grabs of the same size differ.
int ChangedPixels(const QImage& a, const QImage& b);
// The grab of the view less its rulers.
QImage PageArea(const QImage& view);
// The box round the pixels dark enough to be text.
QRect DarkBox(const QImage& image);
// The box round the pixels of about that colour.
QRect ColourBox(const QImage& image, QRgb colour);
// The file's bytes; empty when it does not open.
QByteArray Bytes(const QString& path);

// The program started on the site, its main window (whose title matches)
// found and the view settled; the window's id, empty when none came.
QString OpenSite(RoadProgram& program, const QString& site, const QString& title);
// The road's site written into the folder ("given/road.tsy"); its path,
// empty when it could not be written.
QString WriteRoadSiteIn(TempDir& dir);
// The program started on the road's site, written into the folder.
QString OpenRoadSite(RoadProgram& program, TempDir& dir);
// Opens the form flyout of the Standard Objects bar and clicks one of its
// rows by command.
void FormFlyoutRow(RoadProgram& program, unsigned command, const char* what);
// File > Publish to Disk Folder into a folder not made yet: the folder
// typed, "Publish All Pages" clicked when asked, Yes to making the folder;
// the summary's window is given, still open.
void PublishUpToTheSummary(RoadProgram& program, const QString& window, const QString& folder, bool tickPublishAll,
                           QString& summary);
// The same, the summary closed.
void PublishInto(RoadProgram& program, const QString& window, const QString& folder);
// File > Exit, and No should it ask about saving: the program ends well.
void ExitDiscardingChanges(RoadProgram& program, const QString& window);
// The picture dialog ("Import Picture") takes the file typed and closes;
// the picture is read without a message.
void ChoosePictureFile(RoadProgram& program, const QString& picture, const char* asked);
// Insert > Picture > From File, the file typed, and a click on the page
// (200 by 150 pixels in from the rulers) places it.
void PlacePictureFromFile(RoadProgram& program, const QString& window, const QString& picture);
// The pointer tool chosen and the first page's photo (its dark disc) clicked;
// where it was clicked, in pixels of the view's grab, when asked. False,
// with a failure, when the photo is not shown.
bool SelectThePagePhoto(RoadProgram& program, const QString& window, QPoint* onPhoto = nullptr);
// The program started on the road's site as it opens, the step run, and
// File > Exit unless the step failed fatally.
using SiteStep = std::function<void(RoadProgram& program, const QString& window, TempDir& dir)>;
void OnTheRoadSite(const SiteStep& step);

} // namespace road

#pragma once

// Steps of the road walk shared by several of its test files.

#include <functional>
#include <string>
#include <vector>

#include <QImage>
#include <QRect>
#include <QString>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "support/TempDir.h"

// The box round the pixels of the light blue that highlights selected text.
QRect HighlightBox(const QImage& image);

// File > Publish to Disk Folder into a folder not made yet: the folder
// typed into the dialog, Yes to making it, the summary closed. Every page
// written is complete and valid HTML 4.01. The dialog keeps "Publish All
// Pages" from one publish to the next; tickPublishAll clicks it.
void PublishToFolder(RoadProgram& program, const QString& window, const QString& folder, bool tickPublishAll);

// A hosted object just placed has its page rendered once for its picture:
// the small window shows while the page renders, goes when the picture is
// made, and does not come back (the program takes no input meanwhile).
void PreviewMadeOnce(RoadProgram& program);

// After an insert dialog's OK: the object waits in the placing tool, a
// click at the corner places it (the area, an offset from the corner, shows
// more than shown changed pixels), Ctrl+Z takes it away and Escape leaves
// the tool. The pictures are kept as name and name-undone.
void PlaceThenUndo(RoadProgram& program, const QString& window, const QImage& before, const QPoint& corner,
                   const QRect& offsetArea, int shown, const QString& name, const std::string& what,
                   bool hostedPreview = false);

// The logo catalogue made a gallery with the program's own command
// (Convert Logos To Gallery), kept among the user's own designs ("My
// Designs", the category the Gallery tab shows first) in the home the
// road's program starts in.
void WriteLogoGallery(const TempDir& dir, const QString& home);

// The Text Styles tab, behind How To in the left field, brought to the
// front (a click on its tab) unless it is there already.
void ShowTextStylesTab(RoadProgram& program);

// Format > Bullets and Numbering: the Text Style dialog it shows.
QString OpenBulletsAndNumbering(RoadProgram& program, const QString& window);

// Tools > the Site Manager entry of the command: the Site Manager's window,
// once it shows (empty when it does not).
QString OpenSiteManagerFromTools(RoadProgram& program, const QString& window, unsigned command, const char* entry);

// The links a published folder's pages carry.
int PublishedLinks(const QString& folder);

// Insert > Hyperlink (Ctrl+K) on what is chosen, and the kind picked by
// typing the start of its name into the kinds (the root row clicked first:
// the list finds it); the dialog's window.
void OpenHyperlinkKind(RoadProgram& program, const QString& window, const QString& kind, QString& dialog);

// The caret in a word of the page's text, Insert > Hyperlink (Ctrl+K): the
// dialog's Site Page kind, picked by typing its name into the kinds, and OK
// link the word to a page of the site, and Ctrl+Z takes the link off again.
// Given back (Ctrl+Y), the published site carries one link more than
// before.
void HyperlinkStep(RoadProgram& program, const QString& window, const QString& earlier, const QString& folder);

// The colours of page 2's upper and lower boxes.
constexpr QRgb kPageTwoLower = qRgb(0xA0, 0xD0, 0xF0);

constexpr QRgb kPageTwoUpper = qRgb(0xD0, 0xF0, 0xA0);

// Page 2 shown with the pointer tool and nothing selected; what the view
// shows then.
QImage ShowPageTwo(RoadProgram& program, const QString& window);

// Where the view stands once the road's site is open: its first page as it
// opens, its third page, whose line of text stands alone, or its first page
// zoomed in by a click of the zoom tool.
enum class RoadSiteView
{
    FirstPage,
    ThirdPage,
    FirstPageZoomedIn,
};

// The program started on the road's site, written into the folder (with the
// user's logo gallery when asked), the view as asked; shown is what it
// shows then.
void OpenTheRoadSite(RoadProgram& program, TempDir& dir, QString& window, QImage& shown, RoadSiteView view,
                     bool withLogoGallery = false);

// A step on the road's site, as the program shows it.
using RoadSiteStep = std::function<void(RoadProgram& program, const QString& window, TempDir& dir)>;

// The program started on the road's site as the view asks, the steps run in
// turn up to the first that fails fatally, and File > Exit.
void RunOnTheRoadSite(RoadSiteView view, const std::vector<RoadSiteStep>& steps, bool withLogoGallery = false);

// The picture of the colour shows on the page; Escape and one Ctrl+Z take
// it away again.
void PictureShownThenUndone(RoadProgram& program, const QString& window, QRgb colour, const QString& keep);

// The pixels of a screen grab inside a rectangle of the screen.
QImage ScreenPart(RoadProgram& program, const QRect& part);

// The road site opened in a program on the home, the steps, then File >
// Exit: the program ends by itself, as the user ends it. Steps that changed
// the site answer No when asked to save it.
void RunOnTheHomeAndExit(const RoadDisplay& display, const QString& home, const QString& fixture,
                         const std::function<void(RoadProgram&)>& whileOpen, bool discardChanges = false);

// The rows of the File page's tree the chosen row's highlight covers, found
// on a picture of the whole screen: a band of rows whose colour is far
// from the tree's empty background, sampled right of the labels. Empty
// when no row is chosen.
QRect ChosenFileRow(RoadProgram& program, const QRect& tree, TempDir& dir);

// Pixels of the area that differ between the two pictures.
int ChangedPixels(const QImage& before, const QImage& after, const QRect& area);

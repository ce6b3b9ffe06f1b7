#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// What headless Chromium printed when run with the arguments and a profile
// of its own, or nothing when it did not finish, crashed, or (when asked)
// exited with another code than 0.
std::optional<QByteArray> RunHeadlessChromium(const QStringList& arguments, bool needsExitZero);

// The document a headless Chromium builds from a written page, serialised
// after its scripts ran (chromium --dump-dom, with a profile of its own),
// in a window of the size given (Chromium's own when empty); empty when
// Chromium is missing or fails.
QString DumpDomWithChromium(const QString& pagePath, QSize window = QSize());

// The page as headless Chromium shows it in a window of that size, at one
// pixel a CSS pixel; null when Chromium is missing or fails.
QImage ScreenshotWithChromium(const QString& pagePath, QSize window);

// The text of the element <pre id="preId"> that the script, put at the end
// of the page's body in a copy beside it, wrote into the document as
// Chromium laid it out in a window of that size; empty when Chromium is
// missing or fails, or no such element was written. The copy is removed.
QString PreTextAfterScriptInChromium(const QString& pagePath, const QString& script, const QString& preId,
                                    QSize window);

// A line of text as Chromium lays it out: the y of its baseline in page
// pixels and its first and last characters that are not white space.
struct BrowserTextLine
{
    double baseline = 0;
    QChar first;
    QChar last;
};

// The lines of text whose characters' centres lie in the area, in
// document order, as Chromium lays out the page in a window of that size:
// a copy of the page beside it gets a script that reads each character's
// box (Range.getClientRects) and writes the lines into the document.
// Empty when Chromium is missing or fails; the copy is removed.
QList<BrowserTextLine> TextLinesInChromium(const QString& pagePath, const QRect& area, QSize window);

// The shape of a serialised document: each element as its name, and each
// attribute as "element@attribute", in document order. Attribute values and
// the text of script and style elements are skipped, so texts that look
// like markup do not count.
QStringList DomStructure(const QString& dom);
// The text of the document's title element.
QString DomTitle(const QString& dom);

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class DornelView;
class DrawObject;
class SelectionCmd;

// Plays a tutorial's "Do it for me" script on a page view as the user
// would: statements separated by ";", each a keyword and its arguments
// separated by blanks, a token in double quotes keeping its blanks. Every
// change to the document is an undoable command; a statement that cannot
// be carried out says why in a message box and changes nothing, and the
// run goes on.
class DoItScriptPlayer
{
public:
    static constexpr UINT IdsCannotDoIt = 2012;
    static constexpr UINT IdsSelectionNeeded = 2013;
    static constexpr UINT IdsSampleText = 6891;
    // How long a control the script points at stays marked.
    static constexpr int kHighlightMs = 400;

    struct Statement
    {
        QString keyword;
        QStringList arguments;
    };

    DoItScriptPlayer(const QString& script, DornelView* view);

    // The statements, empty ones left out.
    static std::vector<Statement> Parse(const QString& script);
    const std::vector<Statement>& GetStatements() const { return m_Statements; }

    // Every statement in order; the answer is empty.
    QString Run();
    // Empty on success, else the text of the message shown.
    QString Execute(const QString& keyword, QStringList arguments);

    // What "SETCOLOUR" colours, for every run: 0 fill, 1 text, 2 line.
    static int GetColourTarget();
    static void SetColourTarget(int target);

private:
    QString Report(UINT id) const;
    bool HasSelection() const;
    // Artistic text saying "Your Text Here" in the middle of the margins,
    // unless artistic text alone is selected already.
    QString InsertText();
    // The text size at which the sample text fills half of the margin
    // area's smaller side.
    int SampleTextHeight() const;
    QString InsertQuickShape(const QStringList& arguments);
    void InsertCentred(DrawObject* object);
    QString SelectTool(const QStringList& arguments);
    QString SetColour(const QStringList& arguments);
    QString Show(const QStringList& arguments);
    QString Transform(const QStringList& arguments);
    QString SendTo(const QStringList& arguments);
    // Runs the command on the selection, as one undo step.
    void RunOnSelection(SelectionCmd* command);
    // The document's nudge distance: the step of the arrow keys.
    int NudgeStep() const;
    // The union of the current spread's pages' margin rectangles.
    CRect MarginArea() const;

    std::vector<Statement> m_Statements;
    DornelView* m_pView;
};

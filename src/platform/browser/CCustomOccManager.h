#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class IHostedPageCalls;
class ILearningCentrePanel;

// The browser host's one target of hosted pages' external calls. The
// window that shows a page of its own makes itself the target while it
// needs the calls; the calls of a page arrive on the user-interface thread
// and reach whichever target is set then (none: they are dropped).
class CCustomOccManager
{
public:
    static CCustomOccManager& Get();

    // Not owned; null clears it.
    void SetExternalTarget(IHostedPageCalls* target) { m_pTarget = target; }
    IHostedPageCalls* GetExternalTarget() const { return m_pTarget; }

    // The learning-centre panel while it exists (not owned; null clears
    // it): the pages' calls for its feed and tutorials reach it.
    void SetLearningCentre(ILearningCentrePanel* panel) { m_pLearningCentre = panel; }
    ILearningCentrePanel* GetLearningCentre() const { return m_pLearningCentre; }

    // A new object for a browser to offer as "window.external" (the
    // parent owns it); it passes each call to the target of the moment.
    QObject* CreateExternalObject(QObject* parent);

private:
    IHostedPageCalls* m_pTarget = nullptr;
    ILearningCentrePanel* m_pLearningCentre = nullptr;
};

// The object hosted pages call; its methods are those of IHostedPageCalls.
class HostedPageExternal : public QObject
{
    Q_OBJECT

public:
    explicit HostedPageExternal(QObject* parent) : QObject(parent) {}

    Q_INVOKABLE void NavPreviewComplete(bool second);
    Q_INVOKABLE void NavNoScriptWrite(const QString& text);
    Q_INVOKABLE void NavNoScriptComplete();
    Q_INVOKABLE void NavNoScriptError();
    // Scripts pass numbers as doubles; only whole non-negative indexes count.
    Q_INVOKABLE void SelectNavBar(double index);
    // The learning centre's feed file; empty without the panel.
    Q_INVOKABLE QString GetLearningCenterFile();
    // Opens a tutorial: "%LocalTutorials%" stands for the learning-centre
    // folder. Only a text naming a file inside that folder is opened (a
    // page may not have the desktop open anything else); a number, or any
    // other text, does nothing. Message 1436 when the desktop cannot.
    Q_INVOKABLE void AppOpenFile(const QVariant& file);
};

/*
 * Runs a script in the loaded page that cancels dragstart, listening in the document's capture
 * phase so it acts before handlers on the dragged element itself.
 */
#include "app/preview/OnDragDispatch.h"

#include "platform/browser/CWebBrowser.h"

const char* OnDragDispatch::Script()
{
    return "(function () {"
           "  var refuse = function (event) { event.preventDefault(); return false; };"
           "  if (document.body) document.body.ondragstart = refuse;"
           "  document.addEventListener('dragstart', refuse, true);"
           "  return true;"
           "})()";
}

void OnDragDispatch::Install(CWebBrowser& browser) const
{
    browser.RunScript(QString::fromLatin1(Script()));
}

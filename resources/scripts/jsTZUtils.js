// Small helpers that published pages share.

// Opens a picture in a window of its own: the window is named by target,
// shows title and is shaped by the window.open features. Where windows
// cannot be opened the link is followed as an ordinary one.
function TZImagePopup(target, title, url, features)
{
    var popup = window.open('', target, features);
    if (!popup)
    {
        window.location.href = url;
        return;
    }
    var doc = popup.document;
    doc.open();
    doc.write('<!DOCTYPE html><html><head><title></title></head><body style="margin:0"></body></html>');
    doc.close();
    doc.title = title;
    var image = doc.createElement('img');
    image.src = url;
    image.alt = title;
    doc.body.appendChild(image);
    popup.focus();
}

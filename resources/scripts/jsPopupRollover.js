// Pop-up rollovers: while the pointer is over a trigger picture, its pop-up
// picture and text box show at their places on the page. The text is set
// as text, never as markup.

var PopupRolloverTimer = null;

function PopupRolloverLayer(id)
{
    var layer = document.getElementById(id);
    if (!layer) {
        layer = document.createElement(id == 'PopupRolloverImage' ? 'img' : 'div');
        layer.id = id;
        layer.style.position = 'absolute';
        layer.style.zIndex = 10000;
        layer.style.display = 'none';
        document.body.appendChild(layer);
    }
    return layer;
}

function PopupRolloverShow(src, left, top, text, textLeft, textTop, colour, font, size, italic, bold,
                           useBackground, background, width, pageWidth)
{
    if (PopupRolloverTimer) {
        clearTimeout(PopupRolloverTimer);
        PopupRolloverTimer = null;
    }
    // A page centred in the window moves its objects with it.
    var shift = 0;
    if (pageWidth > 0) {
        var view = window.innerWidth || document.documentElement.clientWidth || 0;
        shift = Math.max(0, Math.floor((view - pageWidth) / 2));
    }
    var image = PopupRolloverLayer('PopupRolloverImage');
    if (src) {
        image.src = src;
        image.style.left = (left + shift) + 'px';
        image.style.top = top + 'px';
        image.style.display = 'block';
    } else {
        image.style.display = 'none';
    }
    var box = PopupRolloverLayer('PopupRolloverText');
    if (text) {
        box.textContent = text;
        box.style.left = (textLeft + shift) + 'px';
        box.style.top = textTop + 'px';
        box.style.width = width + 'px';
        box.style.color = colour;
        box.style.fontFamily = font;
        box.style.fontSize = size + 'pt';
        box.style.fontStyle = italic ? 'italic' : 'normal';
        box.style.fontWeight = bold ? 'bold' : 'normal';
        box.style.backgroundColor = useBackground ? background : 'transparent';
        box.style.display = 'block';
    } else {
        box.style.display = 'none';
    }
}

function PopupRolloverHide()
{
    PopupRolloverTimer = null;
    PopupRolloverLayer('PopupRolloverImage').style.display = 'none';
    PopupRolloverLayer('PopupRolloverText').style.display = 'none';
}

function PopupRolloverTimedHide(delay)
{
    if (PopupRolloverTimer)
        clearTimeout(PopupRolloverTimer);
    PopupRolloverTimer = setTimeout(PopupRolloverHide, delay);
}

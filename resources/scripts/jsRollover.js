// Rollover pictures: each registers its four state images (normal, over,
// down, down and over; empty for a state it has not), whether it starts
// pressed and whether it stays pressed when clicked (a radio button, of
// which one of the page stays down at a time).

var DNImgList = {};

function DNImgLoad(src)
{
    if (!src)
        return null;
    var image = new Image();
    image.src = src;
    return image;
}

function DNImgFind(name)
{
    if (document.images && document.images[name])
        return document.images[name];
    var named = document.getElementsByName ? document.getElementsByName(name) : null;
    for (var i = 0; named && i < named.length; i++)
        if (named[i].tagName && named[i].tagName.toLowerCase() == 'img')
            return named[i];
    return null;
}

function DNImgShow(entry, state)
{
    var image = DNImgFind(entry.name);
    var src = entry.src[state] || entry.src[0];
    if (image && src)
        image.src = src;
}

function DNImgInit(name, normal, over, down, downOver, startsDown, radio)
{
    var entry = {name: name, src: [normal, over, down, downOver], down: startsDown == 1,
                 radio: radio == 1, inside: false, pressed: false, images: []};
    for (var i = 0; i < 4; i++)
        entry.images[i] = DNImgLoad(entry.src[i]);
    DNImgList[name] = entry;
    if (entry.down)
        DNImgShow(entry, 2);
}

// The state image for the pointer's place and the button's own state.
function DNImgRefresh(entry)
{
    if (entry.down || entry.pressed)
        DNImgShow(entry, entry.inside ? 3 : 2);
    else
        DNImgShow(entry, entry.inside ? 1 : 0);
}

function DNImgAction(action, name)
{
    var entry = DNImgList[name];
    if (!entry)
        return;
    if (action == 'over') {
        entry.inside = true;
    } else if (action == 'out') {
        entry.inside = false;
        entry.pressed = false;
    } else if (action == 'down') {
        entry.inside = true;
        if (entry.radio) {
            for (var other in DNImgList) {
                var sibling = DNImgList[other];
                if (sibling != entry && sibling.radio && sibling.down) {
                    sibling.down = false;
                    DNImgRefresh(sibling);
                }
            }
            entry.down = true;
        } else {
            entry.pressed = true;
        }
    } else if (action == 'up') {
        entry.pressed = false;
    }
    DNImgRefresh(entry);
}

// Active inline frames: the page's own address may name the document an
// active frame shows, as "?<frame id>=<page>". Only a page of the site (a
// relative address without a scheme) is taken, so a crafted link cannot
// make the frame load another site or run script.

function IsSitePageAddress(address)
{
    if (address.length == 0 || address.charAt(0) == '/' || address.indexOf('//') >= 0 ||
        address.indexOf('\\') >= 0)
        return false;
    return /^[A-Za-z0-9_\-.\/%]+(#[A-Za-z0-9_\-]*)?$/.test(address);
}

function GetFrameUrl(id)
{
    var frame = document.getElementById(id);
    if (!frame)
        return;
    var query = window.location.search.substring(1).split('&');
    for (var i = 0; i < query.length; i++) {
        var pair = query[i].split('=');
        if (pair.length != 2)
            continue;
        var name, address;
        try {
            name = decodeURIComponent(pair[0].replace(/\+/g, ' '));
            address = decodeURIComponent(pair[1].replace(/\+/g, ' '));
        } catch (e) {
            continue;
        }
        if (name == id && IsSitePageAddress(address)) {
            frame.src = address;
            return;
        }
    }
}

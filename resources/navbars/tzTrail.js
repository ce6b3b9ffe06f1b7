// Trail: the entries in one line of text with a separator between them,
// the last one shown as plain text (a breadcrumb).
function TzTrailBar(id, tree, options, style) {
    var opts = options || {};
    var container = document.getElementById(id) || document.body.appendChild(document.createElement("div"));
    var line = document.createElement("div");
    line.style.fontFamily = "sans-serif";
    line.style.color = opts.sTextColour || "#333333";
    var entries = tree ? tree.childArray : [];
    for (var i = 0; i < entries.length; i++) {
        var entry = entries[i];
        if (i > 0)
            line.appendChild(document.createTextNode(" " + (opts.sSeparator || ">") + " "));
        var last = i === entries.length - 1 && opts.bLastIsText;
        var item = document.createElement(last ? "span" : "a");
        item.appendChild(document.createTextNode(entry.sTitle || ""));
        if (!last && entry.sUrl)
            item.setAttribute("href", entry.sUrl);
        var target = entry.bOverrideNavBarTarget ? entry.sTarget : opts.m_sNavBarTarget || entry.sTarget;
        if (!last && target)
            item.setAttribute("target", target);
        item.style.color = last ? "inherit" : opts.sLinkColour || "#1f4e79";
        line.appendChild(item);
    }
    container.appendChild(line);
    this.container = container;
}

// Dots: each entry with a round marker before it; the marker of the
// current page is filled.
function TzDotsBar(id, tree, options, style) {
    var opts = options || {};
    var container = document.getElementById(id) || document.body.appendChild(document.createElement("div"));
    var colour = opts.sDotColour || "#6a994e";
    var size = opts.nDotSize || 10;
    var entries = tree ? tree.childArray : [];
    for (var i = 0; i < entries.length; i++) {
        var entry = entries[i];
        var item = document.createElement("div");
        item.style.display = opts.bAcross ? "inline-block" : "block";
        item.style.margin = "3px 10px 3px 0";
        var dot = document.createElement("span");
        var current = !!entry.bIsCurrent;
        dot.style.display = "inline-block";
        dot.style.width = dot.style.height = size + "px";
        dot.style.borderRadius = size + "px";
        dot.style.border = "2px solid " + colour;
        dot.style.background = current ? colour : "transparent";
        dot.style.marginRight = "6px";
        item.appendChild(dot);
        var link = document.createElement("a");
        link.appendChild(document.createTextNode(entry.sTitle || ""));
        if (entry.sUrl)
            link.setAttribute("href", entry.sUrl);
        var target = entry.bOverrideNavBarTarget ? entry.sTarget : opts.m_sNavBarTarget || entry.sTarget;
        if (target)
            link.setAttribute("target", target);
        link.style.color = opts.sTextColour || "#283618";
        link.style.fontFamily = "sans-serif";
        item.appendChild(link);
        container.appendChild(item);
    }
    this.container = container;
}

// Pills: rounded entries that fill with colour under the pointer.
function TzPillsBar(id, tree, options, style) {
    var opts = options || {};
    var container = document.getElementById(id) || document.body.appendChild(document.createElement("div"));
    var fill = opts.sFillColour || "#b23a48";
    var text = opts.sTextColour || "#4a1c2b";
    var entries = tree ? tree.childArray : [];
    for (var i = 0; i < entries.length; i++) {
        var entry = entries[i];
        var pill = document.createElement("a");
        pill.appendChild(document.createTextNode(entry.sTitle || ""));
        if (entry.sUrl)
            pill.setAttribute("href", entry.sUrl);
        var target = entry.bOverrideNavBarTarget ? entry.sTarget : opts.m_sNavBarTarget || entry.sTarget;
        if (target)
            pill.setAttribute("target", target);
        pill.style.display = opts.bVertical ? "block" : "inline-block";
        pill.style.margin = "3px";
        pill.style.padding = "4px 14px";
        pill.style.borderRadius = (opts.nRounding || 14) + "px";
        pill.style.border = "2px solid " + fill;
        pill.style.color = text;
        pill.style.fontFamily = "serif";
        pill.style.textDecoration = "none";
        pill.onmouseover = function () { this.style.background = fill; this.style.color = "#ffffff"; };
        pill.onmouseout = function () { this.style.background = ""; this.style.color = text; };
        container.appendChild(pill);
    }
    this.container = container;
}

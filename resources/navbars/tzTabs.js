// Tabs: the picked entries as a row of tabs on a base line; the current
// page's tab is raised in the highlight colour.
function TzTabsBar(id, tree, options, style) {
    var opts = options || {};
    var container = document.getElementById(id) || document.body.appendChild(document.createElement("div"));
    var row = document.createElement("div");
    row.style.borderBottom = "2px solid " + (opts.sTabColour || "#1f4e79");
    row.style.fontFamily = opts.sFont || "sans-serif";
    var entries = tree ? tree.childArray : [];
    for (var i = 0; i < entries.length; i++) {
        var entry = entries[i];
        var tab = document.createElement("a");
        tab.appendChild(document.createTextNode(entry.sTitle || ""));
        if (entry.sUrl)
            tab.setAttribute("href", entry.sUrl);
        var target = entry.bOverrideNavBarTarget ? entry.sTarget : opts.m_sNavBarTarget || entry.sTarget;
        if (target)
            tab.setAttribute("target", target);
        var current = !!entry.bIsCurrent;
        tab.style.display = "inline-block";
        tab.style.padding = (opts.nPadding || 6) + "px " + 2 * (opts.nPadding || 6) + "px";
        tab.style.marginRight = "3px";
        tab.style.textDecoration = "none";
        tab.style.borderRadius = "6px 6px 0 0";
        tab.style.background = current ? opts.sHighlightColour || "#f2a900" : opts.sTabColour || "#1f4e79";
        tab.style.color = opts.sTextColour || "#ffffff";
        row.appendChild(tab);
    }
    container.appendChild(row);
    this.container = container;
}

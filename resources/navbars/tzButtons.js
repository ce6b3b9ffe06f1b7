// Buttons: one block button per entry, down the page or across it, with
// the child pages indented below their parent when asked for.
function TzButtonsBar(id, tree, options, style) {
    var opts = options || {};
    var container = document.getElementById(id) || document.body.appendChild(document.createElement("div"));
    function add(entries, depth) {
        for (var i = 0; i < entries.length; i++) {
            var entry = entries[i];
            var button = document.createElement("a");
            button.appendChild(document.createTextNode(entry.sTitle || ""));
            if (entry.sUrl)
                button.setAttribute("href", entry.sUrl);
            var target = entry.bOverrideNavBarTarget ? entry.sTarget : opts.m_sNavBarTarget || entry.sTarget;
            if (target)
                button.setAttribute("target", target);
            button.style.display = opts.bAcross ? "inline-block" : "block";
            button.style.margin = "2px";
            button.style.marginLeft = 2 + 12 * depth + "px";
            button.style.padding = "4px 10px";
            button.style.minWidth = (opts.nWidth || 100) + "px";
            button.style.textAlign = "center";
            button.style.textDecoration = "none";
            button.style.fontFamily = "sans-serif";
            button.style.background = opts.sButtonColour || "#3a7ca5";
            button.style.color = opts.sTextColour || "#ffffff";
            button.style.border = "1px solid " + (opts.sEdgeColour || "#1b2a41");
            container.appendChild(button);
            if (opts.m_bIncludeChildren && entry.childArray && entry.childArray.length)
                add(entry.childArray, depth + 1);
        }
    }
    add(tree ? tree.childArray : [], 0);
    this.container = container;
}

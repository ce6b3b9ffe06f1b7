// Underline: plain words with a bar under the current page's entry and
// a thinner one under the entry the pointer is on.
function TzUnderlineBar(id, tree, options, style) {
    var opts = options || {};
    var container = document.getElementById(id) || document.body.appendChild(document.createElement("div"));
    var colour = opts.sLineColour || "#2f6690";
    var entries = tree ? tree.childArray : [];
    for (var i = 0; i < entries.length; i++) {
        var entry = entries[i];
        var word = document.createElement("a");
        word.appendChild(document.createTextNode(entry.sTitle || ""));
        if (entry.sUrl)
            word.setAttribute("href", entry.sUrl);
        var target = entry.bOverrideNavBarTarget ? entry.sTarget : opts.m_sNavBarTarget || entry.sTarget;
        if (target)
            word.setAttribute("target", target);
        var current = !!entry.bIsCurrent;
        var line = (current ? opts.nLineWidth || 3 : 0) + "px solid " + colour;
        word.style.display = "inline-block";
        word.style.margin = "0 " + (opts.nGap || 12) + "px 0 0";
        word.style.paddingBottom = "2px";
        word.style.borderBottom = current ? line : "0";
        word.style.color = opts.sTextColour || "#1b2a41";
        word.style.fontFamily = "sans-serif";
        word.style.textDecoration = "none";
        word.onmouseover = function () { this.style.borderBottom = "1px solid " + colour; };
        word.onmouseout = (function (kept) { return function () { this.style.borderBottom = kept; }; })(
            word.style.borderBottom);
        container.appendChild(word);
    }
    this.container = container;
}

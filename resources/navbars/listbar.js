// A navigation bar template: the picked entries as a list of links inside
// the bar's container, laid out across or down by the "vertical" option,
// with the style's class on the container.
function TzListBar(id, tree, options, style) {
    var container = document.getElementById(id);
    var opts = options || {};
    var vertical = !!opts.vertical;
    function add(parent, entries) {
        var list = document.createElement("ul");
        list.className = "tzlistbar" + (vertical ? " tzvertical" : " tzhorizontal");
        for (var i = 0; i < entries.length; i++) {
            var entry = entries[i];
            var item = document.createElement("li");
            var anchor = document.createElement("a");
            anchor.appendChild(document.createTextNode(entry.sTitle || ""));
            if (entry.sUrl)
                anchor.setAttribute("href", entry.sUrl);
            var target = entry.bOverrideNavBarTarget ? entry.sTarget : opts.m_sNavBarTarget || entry.sTarget;
            if (target)
                anchor.setAttribute("target", target);
            item.appendChild(anchor);
            if (opts.m_bIncludeChildren && entry.childArray && entry.childArray.length)
                add(item, entry.childArray);
            list.appendChild(item);
        }
        parent.appendChild(list);
    }
    if (!container) {
        container = document.createElement("div");
        document.body.appendChild(container);
    }
    add(container, tree ? tree.childArray : []);
    this.container = container;
}

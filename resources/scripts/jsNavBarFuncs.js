// The navigation-bar library of published pages: reads the trees the
// program writes and picks, for one page, the entries a bar of each kind
// lists. Every entry is an object with sTitle, sUrl, sTarget and the flags
// the program wrote, and its children in childArray; a picked list is an
// object of the same form, so templates walk both alike. One tree file
// serves the whole site, so its addresses are the site root's (kept in
// sSiteUrl); sUrl is made relative to the page that reads them.
var TzNavBar = (function () {
    "use strict";

    function list(entries) {
        return { childArray: entries || [] };
    }

    // Links each node to its parent, so that levels can be walked upwards.
    function link(node, parent) {
        node.parentNode = parent;
        if (node.sUrl !== undefined)
            node.sSiteUrl = node.sUrl;
        var children = node.childArray || [];
        node.childArray = children;
        for (var i = 0; i < children.length; i++)
            link(children[i], node);
        return node;
    }

    // A site address as the page reads it: the folders the two share are
    // left out and "../" climbs out of the page's others. Addresses with a
    // scheme, from the server's root, or of a place on the page stay.
    function fromPage(url, page) {
        if (typeof url !== "string" || typeof page !== "string" || url === "" ||
            /^[a-z][a-z0-9+.\-]*:/i.test(url) || /^[\/#?]/.test(url) || /^[a-z][a-z0-9+.\-]*:/i.test(page))
            return url;
        var folders = [];
        var pageParts = page.split("/");
        for (var f = 0; f + 1 < pageParts.length; f++)
            if (pageParts[f] !== "")
                folders.push(pageParts[f]);
        var parts = url.split("/");
        var shared = 0;
        while (shared < folders.length && shared + 1 < parts.length && folders[shared] === parts[shared])
            shared++;
        var out = "";
        for (var up = shared; up < folders.length; up++)
            out += "../";
        return out + parts.slice(shared).join("/");
    }

    // Every entry's address for the page the params name; done again only
    // for another page.
    function localise(tree, params) {
        var page = params ? params.m_sThisPageUrl : undefined;
        if (!tree || tree.sLocalisedFor === page)
            return;
        tree.sLocalisedFor = page;
        (function walk(nodes) {
            for (var i = 0; i < nodes.length; i++) {
                if (nodes[i].sSiteUrl !== undefined)
                    nodes[i].sUrl = fromPage(nodes[i].sSiteUrl, page);
                walk(nodes[i].childArray || []);
            }
        })(tree.childArray || []);
    }

    function shown(node) {
        return node && !node.bIsAnchor;
    }

    function pages(nodes) {
        var out = [];
        for (var i = 0; i < nodes.length; i++)
            if (shown(nodes[i]))
                out.push(nodes[i]);
        return out;
    }

    function anchors(node) {
        var out = [];
        var children = node ? node.childArray : [];
        for (var i = 0; i < children.length; i++)
            if (children[i].bIsAnchor)
                out.push(children[i]);
        return out;
    }

    // The node of the page being shown, found by its address.
    function current(tree, params) {
        var url = params && params.m_sThisPageUrl;
        var found = null;
        (function walk(nodes) {
            for (var i = 0; i < nodes.length && !found; i++) {
                if (shown(nodes[i]) && nodes[i].sSiteUrl === url)
                    found = nodes[i];
                else
                    walk(nodes[i].childArray);
            }
        })(tree ? tree.childArray : []);
        return found;
    }

    function siblings(node, tree) {
        return pages(node && node.parentNode ? node.parentNode.childArray : tree.childArray);
    }

    function withoutCurrent(entries, node, params) {
        if (!params || !params.m_bHideCurrent)
            return entries;
        var out = [];
        for (var i = 0; i < entries.length; i++)
            if (entries[i] !== node)
                out.push(entries[i]);
        return out;
    }

    function home(tree) {
        var top = pages(tree.childArray);
        return top.length ? top[0] : null;
    }

    function withHome(entries, tree, params) {
        var first = home(tree);
        if (params && params.m_bIncludeHome && first && entries.indexOf(first) < 0)
            return [first].concat(entries);
        return entries;
    }

    function withParent(entries, node, params) {
        var parent = node && node.parentNode;
        if (params && params.m_bIncludeParent && parent && parent.sUrl !== undefined)
            return [parent].concat(entries);
        return entries;
    }

    function withAnchors(entries, node, params) {
        if (params && params.m_bIncludeAnchors && node)
            return entries.concat(anchors(node));
        return entries;
    }

    function named(entry, text, params) {
        if (!entry)
            return null;
        if (params && params.m_bNamed === false && text !== undefined) {
            var copy = {};
            for (var key in entry)
                copy[key] = entry[key];
            copy.sTitle = text;
            return copy;
        }
        return entry;
    }

    function levelOf(entries, tree, node, params) {
        var picked = withAnchors(withParent(withHome(entries, tree, params), node, params), node, params);
        return list(withoutCurrent(picked, node, params));
    }

    function neighbour(node, tree, step) {
        var row = siblings(node, tree);
        var at = row.indexOf(node);
        return at < 0 ? null : row[at + step] || null;
    }

    return {
        // The tree as written; null for none.
        readTree: function (tree) {
            return tree ? link(tree, null) : null;
        },
        getNavTreeTopLevel: function (tree, params) {
            if (!tree)
                return null;
            localise(tree, params);
            return levelOf(pages(tree.childArray), tree, current(tree, params), params);
        },
        getNavTreeParentLevel: function (tree, params) {
            if (!tree)
                return null;
            localise(tree, params);
            var node = current(tree, params);
            var parent = node ? node.parentNode : null;
            return levelOf(siblings(parent && parent.sUrl !== undefined ? parent : node, tree), tree, node, params);
        },
        getNavTreeSameLevel: function (tree, params) {
            if (!tree)
                return null;
            localise(tree, params);
            var node = current(tree, params);
            return levelOf(siblings(node, tree), tree, node, params);
        },
        getNavTreeChildLevel: function (tree, params) {
            if (!tree)
                return null;
            localise(tree, params);
            var node = current(tree, params);
            return levelOf(node ? pages(node.childArray) : [], tree, node, params);
        },
        getNavTreePrevNext: function (tree, params, previous, next) {
            if (!tree)
                return null;
            localise(tree, params);
            var node = current(tree, params);
            var entries = [];
            var before = previous ? named(neighbour(node, tree, -1), params && params.m_sPrevName, params) : null;
            var after = next ? named(neighbour(node, tree, 1), params && params.m_sNextName, params) : null;
            if (before)
                entries.push(before);
            if (after)
                entries.push(after);
            return list(withHome(entries, tree, params));
        },
        getNavTreeHome: function (tree, params) {
            if (!tree)
                return null;
            localise(tree, params);
            var first = named(home(tree), params && params.m_sHomeName, params);
            return list(first ? [first] : []);
        },
        getNavTreeUp: function (tree, params) {
            if (!tree)
                return null;
            localise(tree, params);
            var node = current(tree, params);
            var parent = node && node.parentNode && node.parentNode.sUrl !== undefined ? node.parentNode : null;
            var up = named(parent, params && params.m_sUpName, params);
            return list(withHome(up ? [up] : [], tree, params));
        },
        getNavTreeBack: function (text) {
            return list([{ sTitle: text, sUrl: "javascript:history.back()", childArray: [] }]);
        },
        getNavTreeCustom: function (tree, params) {
            if (!tree)
                return null;
            localise(tree, params);
            return list(pages(tree.childArray));
        },
        getNavTreeBreadcrumb: function (tree, params) {
            if (!tree)
                return null;
            localise(tree, params);
            var path = [];
            for (var node = current(tree, params); node && node.sUrl !== undefined; node = node.parentNode)
                path.unshift(node);
            return list(withHome(path, tree, params));
        },
        getNavTreeAnchor: function (tree, params) {
            if (!tree)
                return null;
            localise(tree, params);
            return list(anchors(current(tree, params)));
        },
        getNavTreeMultiLevel: function (tree, params) {
            if (!tree)
                return null;
            localise(tree, params);
            return list(pages(tree.childArray));
        },
        // What a template throws when it cannot build its bar.
        getErrorObj: function (message) {
            var error = new Error(message);
            error.message = message;
            return error;
        }
    };
})();

// The navigation-bar library of published pages: reads the trees the
// program writes and picks, for one page, the entries a bar of each kind
// lists, as the program's own navigation kinds list them. Every entry is an
// object with sTitle, sUrl, sTarget and the flags the program wrote, and its
// children in childArray; a picked list is an object of the same form, so
// templates walk both alike. An entry that links nowhere (a previous page
// of the first page) has a title and no sUrl.
//
// One tree file serves the whole site, so its addresses are the site
// root's (kept in sSiteUrl); sUrl is made relative to the page that reads
// them, as the program writes its other links. bIsCurrent marks the
// entries of the page itself, so that templates can show where the reader
// is.
//
// A custom tree's navigation elements (iNavElement: 0 up, 1 down, 2 left,
// 3 right) lead to the page's own neighbours, which the bar's params carry
// for the page it is on.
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
                nodes[i].bIsCurrent = !nodes[i].bIsAnchor && typeof page === "string" &&
                    nodes[i].sSiteUrl === page;
                walk(nodes[i].childArray || []);
            }
        })(tree.childArray || []);
    }

    // The navigation elements' addresses for the page the params name; an
    // element without a neighbour links nowhere.
    var neighbourMembers = ["m_sUpUrl", "m_sDownUrl", "m_sLeftUrl", "m_sRightUrl"];
    function placeNavElements(nodes, params) {
        for (var i = 0; i < nodes.length; i++) {
            var member = neighbourMembers[nodes[i].iNavElement];
            if (member !== undefined) {
                var url = params && params.m_bHasNavElements ? params[member] : undefined;
                if (typeof url === "string" && url !== "")
                    nodes[i].sUrl = url;
                else
                    delete nodes[i].sUrl;
                nodes[i].bIsCurrent = false;
            }
            placeNavElements(nodes[i].childArray || [], params);
        }
    }

    // One bar's walk over the tree: the settings it was given, its page's
    // entry and the site's home entry.
    function Walk(tree, params) {
        var p = params || {};
        this.tree = tree;
        this.withAnchors = !!p.m_bIncludeAnchors;
        this.includeHome = !!p.m_bIncludeHome;
        this.includeParent = !!p.m_bIncludeParent;
        this.hideCurrent = !!p.m_bHideCurrent;
        this.named = p.m_bNamed === true;
        this.params = p;
        this.home = this.kids(tree)[0] || null;
        this.current = null;
        var self = this;
        // The tree has been made the page's (localise) first.
        (function find(nodes) {
            for (var i = 0; i < nodes.length && !self.current; i++) {
                if (nodes[i].bIsCurrent)
                    self.current = nodes[i];
                else
                    find(nodes[i].childArray || []);
            }
        })(tree.childArray || []);
    }

    // A node's children as the bar sees them: anchors only when it lists
    // anchors.
    Walk.prototype.kids = function (node) {
        var out = [];
        var children = node ? node.childArray || [] : [];
        for (var i = 0; i < children.length; i++)
            if (!children[i].bIsAnchor || this.withAnchors)
                out.push(children[i]);
        return out;
    };
    Walk.prototype.parentOf = function (node) {
        return node && node.parentNode && node.parentNode !== this.tree ? node.parentNode : null;
    };
    Walk.prototype.level = function (node) {
        var parent = this.parentOf(node);
        return this.kids(parent || this.tree);
    };
    Walk.prototype.sibling = function (node, step) {
        if (!node)
            return null;
        var row = this.level(node);
        var at = row.indexOf(node);
        return at < 0 ? null : row[at + step] || null;
    };
    Walk.prototype.firstOfLevel = function (node) {
        return node ? this.level(node)[0] || null : null;
    };
    Walk.prototype.skipped = function (node) {
        return this.hideCurrent && node === this.current;
    };
    // An entry under another label, or one that links nowhere.
    function labelled(entry, title) {
        var copy = {};
        if (entry)
            for (var key in entry)
                copy[key] = entry[key];
        copy.sTitle = title;
        if (!entry)
            copy.childArray = [];
        return copy;
    }
    Walk.prototype.word = function (member, fallback) {
        var text = this.params[member];
        return typeof text === "string" ? text : fallback;
    };
    // One link to the entry, named by its title or by the bar's word; the
    // word alone when there is no entry.
    Walk.prototype.single = function (entry, member, fallback) {
        if (entry && this.named)
            return entry;
        return labelled(entry, this.word(member, fallback));
    };

    // The levels: the parent's level (kind 1) and the page's children (kind
    // 4) never list the home page within the level; when they start with
    // it, or find nothing, it comes first.
    Walk.prototype.levelEntries = function (start, homeFirst) {
        var pos = start;
        if (pos && pos === this.home)
            pos = this.sibling(pos, 1);
        var out = [];
        for (; pos; pos = this.sibling(pos, 1))
            if (pos !== this.home && !this.skipped(pos))
                out.push(pos);
        return homeFirst && this.home ? [this.home].concat(out) : out;
    };

    function pick(tree, params, how) {
        if (!tree)
            return null;
        localise(tree, params);
        return list(how(new Walk(tree, params)));
    }

    return {
        // The tree as written; null for none.
        readTree: function (tree) {
            return tree ? link(tree, null) : null;
        },
        getNavTreeTopLevel: function (tree, params) {
            return pick(tree, params, function (w) {
                var out = [];
                var top = w.kids(w.tree);
                for (var i = 0; i < top.length; i++)
                    if (!w.skipped(top[i]))
                        out.push(top[i]);
                return out;
            });
        },
        getNavTreeParentLevel: function (tree, params) {
            return pick(tree, params, function (w) {
                var parent = w.parentOf(w.current);
                var start = parent ? w.firstOfLevel(parent) : w.kids(w.tree)[0] || null;
                var homeFirst = w.includeHome || (!!parent && start === w.home);
                return w.levelEntries(start, homeFirst);
            });
        },
        getNavTreeSameLevel: function (tree, params) {
            return pick(tree, params, function (w) {
                var out = [];
                if (w.includeHome && w.home)
                    out.push(w.home);
                var parent = w.parentOf(w.current);
                if (w.includeParent && parent && !(w.includeHome && parent === w.home))
                    out.push(parent);
                for (var pos = w.firstOfLevel(w.current); pos; pos = w.sibling(pos, 1))
                    if (!w.skipped(pos) && !(w.includeHome && pos === w.home))
                        out.push(pos);
                return out;
            });
        },
        getNavTreeChildLevel: function (tree, params) {
            return pick(tree, params, function (w) {
                // A page without children shows the way home.
                var children = w.levelEntries(w.kids(w.current)[0] || null, false);
                return (w.includeHome || !children.length) && w.home ? [w.home].concat(children) : children;
            });
        },
        getNavTreePrevNext: function (tree, params, previous, next) {
            return pick(tree, params, function (w) {
                var before = w.sibling(w.current, -1);
                var after = w.sibling(w.current, 1);
                if (previous && !next)
                    return [w.single(before, "m_sPrevName", "Previous")];
                if (next && !previous)
                    return [w.single(after, "m_sNextName", "Next")];
                var parent = w.parentOf(w.current);
                var up = w.includeParent && parent && !(w.includeHome && parent === w.home) ? parent : null;
                // Home, previous, up, next: those without a page are left
                // out when named, except home for a page alone on its level.
                var out = [];
                if (w.includeHome || (w.named && !before && !up && !after))
                    out.push(w.single(w.home, "m_sHomeName", "Home"));
                if (before || !w.named)
                    out.push(w.single(before, "m_sPrevName", "Previous"));
                if (w.includeParent)
                    out.push(w.single(up, "m_sUpName", "Up"));
                if (after || !w.named)
                    out.push(w.single(after, "m_sNextName", "Next"));
                return out;
            });
        },
        getNavTreeHome: function (tree, params) {
            return pick(tree, params, function (w) {
                return w.home ? [w.single(w.home, "m_sHomeName", "Home")] : [];
            });
        },
        getNavTreeUp: function (tree, params) {
            return pick(tree, params, function (w) {
                return [w.single(w.parentOf(w.current), "m_sUpName", "Up")];
            });
        },
        getNavTreeBack: function (text) {
            return list([{ sTitle: text, sUrl: "javascript:history.back()", childArray: [] }]);
        },
        getNavTreeCustom: function (tree, params) {
            if (!tree)
                return null;
            localise(tree, params);
            placeNavElements(tree.childArray, params);
            return list(tree.childArray.slice());
        },
        getNavTreeBreadcrumb: function (tree, params) {
            return pick(tree, params, function (w) {
                // From the page's top ancestor down to the page.
                var path = [];
                for (var node = w.current; node; node = w.parentOf(node))
                    path.unshift(node);
                var out = [];
                for (var i = 0; i < path.length; i++)
                    if (!w.skipped(path[i]))
                        out.push(path[i]);
                // Home is the first crumb, once; a trail with nothing left
                // shows the way home.
                if (w.includeHome && w.home)
                    return [w.home].concat(out.filter(function (entry) { return entry !== w.home; }));
                return out.length ? out : w.home ? [w.home] : [];
            });
        },
        getNavTreeAnchor: function (tree, params) {
            return pick(tree, params, function (w) {
                var out = [];
                var children = w.current ? w.current.childArray : [];
                for (var i = 0; i < children.length; i++)
                    if (children[i].bIsAnchor)
                        out.push(children[i]);
                // A page without anchors shows the site's first page.
                return out.length ? out : w.home ? [w.home] : [];
            });
        },
        getNavTreeMultiLevel: function (tree, params) {
            return pick(tree, params, function (w) {
                var out = [];
                (function walk(nodes) {
                    for (var i = 0; i < nodes.length; i++) {
                        if (!w.skipped(nodes[i]))
                            out.push(nodes[i]);
                        walk(w.kids(nodes[i]));
                    }
                })(w.kids(w.tree));
                return out;
            });
        },
        // What a template throws when it cannot build its bar.
        getErrorObj: function (message) {
            var error = new Error(message);
            error.message = message;
            return error;
        }
    };
})();

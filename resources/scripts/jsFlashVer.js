// Flash movies on published pages: the page asks whether the visitor's
// browser has a player of at least the movie's version (DetectFlashVer) and,
// when it has, writes the movie's markup from name and value pairs
// (AC_FL_RunContent). The markup is an object element for the ActiveX
// player with an embed element inside it for the plug-in, so either kind
// of browser finds its player.

// The installed player's version as [major, minor, revision], or null.
function TZFlashPlayerVersion()
{
    var plugins = navigator.plugins;
    if (plugins) {
        for (var i = 0; i < plugins.length; i++) {
            var plugin = plugins[i];
            if (!plugin || !/Shockwave Flash/.test(plugin.name || ''))
                continue;
            // "Shockwave Flash 10.1 r53"; a beta says "b" or "d" for "r".
            var found = /(\d+)\.(\d+)(?:\s*[a-z]+(\d+))?/.exec(plugin.description || '');
            if (found)
                return [parseInt(found[1], 10), parseInt(found[2], 10), found[3] ? parseInt(found[3], 10) : 0];
        }
    }
    if (typeof ActiveXObject != 'undefined') {
        try {
            // "WIN 10,1,53,64"
            var player = new ActiveXObject('ShockwaveFlash.ShockwaveFlash');
            var parts = /(\d+)[,.](\d+)[,.](\d+)/.exec(player.GetVariable('$version'));
            if (parts)
                return [parseInt(parts[1], 10), parseInt(parts[2], 10), parseInt(parts[3], 10)];
        } catch (e) {
        }
    }
    return null;
}

// True when the installed player is at least major.minor.revision.
function DetectFlashVer(major, minor, revision)
{
    var version = TZFlashPlayerVersion();
    if (!version)
        return false;
    var wanted = [major || 0, minor || 0, revision || 0];
    for (var i = 0; i < 3; i++) {
        if (version[i] != wanted[i])
            return version[i] > wanted[i];
    }
    return true;
}

// A value made safe for a double-quoted attribute.
function TZFlashAttribute(value)
{
    return String(value).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
        .replace(/"/g, '&quot;').replace(/'/g, '&#39;');
}

// The movie's address with the player's extension before any query.
function TZFlashMovieAddress(source)
{
    var query = source.indexOf('?');
    if (query < 0)
        return source + '.swf';
    return source.substring(0, query) + '.swf' + source.substring(query);
}

// The pairs sorted into the object's attributes, its parameters and the
// embed's attributes.
function TZFlashMarkupParts(pairs)
{
    var parts = {object: {}, params: {}, embed: {}};
    parts.object.classid = 'clsid:d27cdb6e-ae6d-11cf-96b8-444553540000';
    parts.embed.type = 'application/x-shockwave-flash';
    for (var i = 0; i + 1 < pairs.length; i += 2) {
        var key = String(pairs[i]);
        var value = String(pairs[i + 1]);
        var lower = key.toLowerCase();
        // Only plain names, and never an event handler: no pair can add
        // script to the markup.
        if (!/^[a-z][a-z0-9_\-]*$/.test(lower) || lower.substring(0, 2) == 'on')
            continue;
        switch (lower) {
        case 'src':
        case 'movie':
            var movie = TZFlashMovieAddress(value);
            parts.params.movie = movie;
            parts.embed.src = movie;
            break;
        case 'width':
        case 'height':
        case 'align':
        case 'vspace':
        case 'hspace':
        case 'class':
        case 'title':
        case 'accesskey':
        case 'tabindex':
            parts.object[lower] = value;
            parts.embed[lower] = value;
            break;
        case 'id':
        case 'classid':
        case 'codebase':
            parts.object[lower] = value;
            break;
        // The object takes no name: the page finds its movie by one
        // element only.
        case 'name':
        case 'type':
        case 'pluginspage':
            parts.embed[lower] = value;
            break;
        default:
            parts.params[key] = value;
            parts.embed[key] = value;
            break;
        }
    }
    return parts;
}

function TZFlashAttributes(attributes)
{
    var text = '';
    for (var name in attributes) {
        if (Object.prototype.hasOwnProperty.call(attributes, name))
            text += ' ' + name + '="' + TZFlashAttribute(attributes[name]) + '"';
    }
    return text;
}

// The movie's markup from the pairs ("src", the address without its
// extension, "width", "100", ...).
function TZFlashMarkup(pairs)
{
    var parts = TZFlashMarkupParts(pairs);
    var markup = '<object' + TZFlashAttributes(parts.object) + '>';
    for (var name in parts.params) {
        if (Object.prototype.hasOwnProperty.call(parts.params, name))
            markup += '<param name="' + TZFlashAttribute(name) + '" value="' + TZFlashAttribute(parts.params[name]) + '">';
    }
    markup += '<embed' + TZFlashAttributes(parts.embed) + '></embed></object>';
    return markup;
}

// Writes the movie where the page's script stands.
function AC_FL_RunContent()
{
    document.write(TZFlashMarkup(arguments));
}

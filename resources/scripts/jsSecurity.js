// Shows a protected page: its body is published enciphered (bodyCode, in
// hexadecimal) and is deciphered here with the page's key, which the
// protection service hands the visitor after logging in.

// The corrected block TEA deciphering of the words in place.
function tzDecipherWords(v, k)
{
    var n = v.length;
    if (n < 2)
        return;
    var delta = 0x9E3779B9;
    var rounds = 6 + Math.floor(52 / n);
    var sum = (rounds * delta) >>> 0;
    var y = v[0], z, p, e, mx;
    while (rounds-- > 0) {
        e = (sum >>> 2) & 3;
        for (p = n - 1; p >= 0; p--) {
            z = v[p > 0 ? p - 1 : n - 1];
            mx = ((((z >>> 5) ^ (y << 2)) + ((y >>> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z))) >>> 0;
            y = v[p] = (v[p] - mx) >>> 0;
        }
        sum = (sum - delta) >>> 0;
    }
}

// The four key words: the key's bytes padded with blanks to a multiple of
// four and to sixteen at least, the first sixteen read little-endian.
function tzKeyWords(key)
{
    var bytes = [], i;
    key = String(key);
    for (i = 0; i < key.length; i++)
        bytes.push(key.charCodeAt(i) & 0xFF);
    while (bytes.length % 4 != 0 || bytes.length < 16)
        bytes.push(32);
    var words = [];
    for (i = 0; i < 4; i++)
        words.push((bytes[4 * i] | (bytes[4 * i + 1] << 8) | (bytes[4 * i + 2] << 16) | (bytes[4 * i + 3] << 24)) >>> 0);
    return words;
}

// The text enciphered as hexadecimal bytes of little-endian words, each
// word two UTF-16 code units; null when the code is not such a text.
function tzDecipherText(code, key)
{
    code = String(code);
    if (code.length == 0)
        return "";
    if (code.length % 16 != 0 || /[^0-9a-f]/.test(code))
        return null;
    var words = [], i;
    for (i = 0; i < code.length; i += 8) {
        var word = 0;
        for (var b = 3; b >= 0; b--)
            word = (word * 256) + parseInt(code.substr(i + 2 * b, 2), 16);
        words.push(word >>> 0);
    }
    tzDecipherWords(words, tzKeyWords(key));
    var text = "";
    for (i = 0; i < words.length; i++)
        text += String.fromCharCode(words[i] & 0xFFFF, words[i] >>> 16);
    return text;
}

// The page's key: given back by the service in the address's fragment
// (#key=...), then kept for the visit; null when there is none.
function tzPageKey(hash)
{
    var name = "tzsec:" + hash;
    var found = /(?:^#|&)key=([^&]*)/.exec(window.location.hash);
    if (found) {
        var key = decodeURIComponent(found[1]);
        try {
            window.sessionStorage.setItem(name, key);
        } catch (e) {
        }
        if (window.history && window.history.replaceState)
            window.history.replaceState(null, "", window.location.pathname + window.location.search);
        return key;
    }
    try {
        return window.sessionStorage.getItem(name);
    } catch (e) {
        return null;
    }
}

// Writes the page's body when the visitor holds the right key; otherwise
// sends the visitor to the service's login, which returns here.
function processSecurity(hash, host)
{
    var key = tzPageKey(hash);
    if (key != null) {
        var body = tzDecipherText(bodyCode, key);
        // A wrong key gives no body: it is forgotten and asked again.
        if (body != null && /^\s*<body[\s>]/i.test(body)) {
            document.write(body);
            return;
        }
        try {
            window.sessionStorage.removeItem("tzsec:" + hash);
        } catch (e) {
        }
    }
    if (host)
        window.location.replace("//" + host + "/login?page=" + encodeURIComponent(hash) + "&return=" +
                                encodeURIComponent(window.location.href));
}

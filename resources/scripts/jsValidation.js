// The helpers a published form's validation function calls.

// The text without the given character at its left end.
function ltrim(text, ch)
{
    text = String(text);
    var i = 0;
    while (i < text.length && text.charAt(i) == ch)
        i++;
    return text.substring(i);
}

// The text without the given character at its right end.
function rtrim(text, ch)
{
    text = String(text);
    var i = text.length;
    while (i > 0 && text.charAt(i - 1) == ch)
        i--;
    return text.substring(0, i);
}

// True for an address of the form name@domain.tld: no blanks, one at
// sign with something before it, and a full stop in the domain that is
// neither its first nor its last character.
function ValidateEmail(text)
{
    text = ltrim(rtrim(String(text), ' '), ' ');
    if (text.length == 0 || /[\s,;:<>()\[\]\\"]/.test(text))
        return false;
    var at = text.indexOf('@');
    if (at < 1 || at != text.lastIndexOf('@'))
        return false;
    var domain = text.substring(at + 1);
    var dot = domain.lastIndexOf('.');
    return dot > 0 && dot < domain.length - 1 && domain.indexOf('..') < 0;
}

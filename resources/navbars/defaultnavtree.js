// The site the property sheet's live preview shows a bar with.
var global_navtree = TzNavBar.readTree({
"childArray" : [
{"sTitle":"Home","sUrl":"index.html"},
{"sTitle":"About","sUrl":"about.html","childArray":[{"sTitle":"Team","sUrl":"team.html"}]},
{"sTitle":"Services","sUrl":"services.html"},
{"sTitle":"Contact","sUrl":"contact.html"}
]
});

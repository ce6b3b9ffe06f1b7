// Pop-up menus of navigation bars: a bar's menu object (new tz_menus())
// takes its look from the members the page sets, its menus from BeginMenu,
// AddLink and EndMenu, and its buttons' two pictures from InitElement. A
// button's handlers show its over picture and open its menu; menus close a
// little after the pointer leaves them.

function tz_menus()
{
    this.m_bkgndcolor = 'transparent';
    this.m_bkgndcolorhl = 'transparent';
    this.m_textcolor = '#000000';
    this.m_textcolorhl = '#ffffff';
    this.m_bordercolor = '#000000';
    this.m_bordersize = 1;
    this.m_fontsize = 11;
    this.m_fontbold = false;
    this.m_fontitalic = false;
    this.m_fontunderline = false;
    this.m_imagearrow = '';
    this.m_imagearrowhl = '';
    this.m_txtalign = 'left';
    this.m_fontfamily = 'sans-serif';
    this.m_filterOpacity = 100;
    this.m_mozOpacity = 1.0;
    this.m_delay = 500;
    this.m_itemlines = false;
    this.m_width = 0;
    this.m_txtnbclr = 'transparent';
    this.m_txtnbclrinv = 'transparent';
    this.m_txtnbbkgndclr = 'transparent';
    this.m_txtnbbkgndclrinv = 'transparent';
    this.m_acStack = {type: 0, m_showbelow: true, m_showright: true, gap: 1, bordergap: 1, m_firstpopup: 1};
    this.m_menus = {};
    this.m_building = null;
    this.m_elements = {};
    this.m_shown = [];
    this.m_timer = null;
}

tz_menus.prototype.BeginMenu = function(id)
{
    this.m_building = {id: id, items: [], div: null};
    this.m_menus[id] = this.m_building;
};

tz_menus.prototype.AddLink = function(itemId, label, href, subMenu, target)
{
    if (this.m_building)
        this.m_building.items.push({id: itemId, label: label, href: href, sub: subMenu, target: target});
};

tz_menus.prototype.EndMenu = function()
{
    this.m_building = null;
};

tz_menus.prototype.InitElement = function(id, normal, over)
{
    var entry = {normal: normal, over: over, preload: new Image()};
    if (over)
        entry.preload.src = over;
    this.m_elements[id] = entry;
};

tz_menus.prototype.Keep = function()
{
    if (this.m_timer)
        clearTimeout(this.m_timer);
    this.m_timer = null;
};

tz_menus.prototype.Leave = function()
{
    var self = this;
    this.Keep();
    this.m_timer = setTimeout(function() { self.CloseFrom(0); }, this.m_delay);
};

// Closes the shown menus from that depth on.
tz_menus.prototype.CloseFrom = function(depth)
{
    while (this.m_shown.length > depth) {
        var menu = this.m_shown.pop();
        if (menu.div)
            menu.div.style.visibility = 'hidden';
    }
};

tz_menus.prototype.Build = function(menu, depth)
{
    var self = this;
    var div = document.createElement('div');
    var style = div.style;
    style.position = 'absolute';
    style.visibility = 'hidden';
    style.zIndex = 1000 + depth;
    style.backgroundColor = this.m_bkgndcolor;
    style.border = this.m_bordersize + 'px solid ' + this.m_bordercolor;
    style.opacity = this.m_mozOpacity;
    if (this.m_width > 0)
        style.minWidth = this.m_width + 'px';
    for (var i = 0; i < menu.items.length; i++) {
        var item = menu.items[i];
        var link = document.createElement(item.href ? 'a' : 'span');
        link.id = item.id;
        if (item.href) {
            link.href = item.href;
            if (item.target)
                link.target = item.target;
        }
        link.innerHTML = item.label;
        var s = link.style;
        s.display = 'block';
        s.padding = '2px 6px';
        s.whiteSpace = 'nowrap';
        s.textAlign = this.m_txtalign;
        s.fontFamily = this.m_fontfamily;
        s.fontSize = this.m_fontsize + 'px';
        s.fontWeight = this.m_fontbold ? 'bold' : 'normal';
        s.fontStyle = this.m_fontitalic ? 'italic' : 'normal';
        s.textDecoration = this.m_fontunderline ? 'underline' : 'none';
        s.color = this.m_textcolor;
        if (this.m_itemlines && i > 0)
            s.borderTop = '1px solid ' + this.m_bordercolor;
        if (item.sub && this.m_imagearrow) {
            var arrow = document.createElement('img');
            arrow.src = this.m_imagearrow;
            arrow.alt = '';
            arrow.style.marginLeft = '6px';
            link.appendChild(arrow);
        }
        link.onmouseover = (function(entry, element) {
            return function() {
                self.Keep();
                element.style.backgroundColor = self.m_bkgndcolorhl;
                element.style.color = self.m_textcolorhl;
                self.CloseFrom(depth + 1);
                if (entry.sub)
                    self.Open(entry.sub, element, depth + 1, true);
            };
        })(item, link);
        link.onmouseout = (function(element) {
            return function() {
                element.style.backgroundColor = '';
                element.style.color = self.m_textcolor;
                self.Leave();
            };
        })(link);
        div.appendChild(link);
    }
    document.body.appendChild(div);
    menu.div = div;
};

// Shows the menu beside the element: below or beside a button of the bar
// as the bar says, to the right (or left) of an item of another menu.
tz_menus.prototype.Open = function(id, element, depth, beside)
{
    var menu = this.m_menus[id];
    if (!menu)
        return;
    if (!menu.div)
        this.Build(menu, depth);
    var box = element.getBoundingClientRect();
    var left = box.left + window.pageXOffset;
    var top = box.top + window.pageYOffset;
    var stack = this.m_acStack;
    if (!beside && stack.type == 0 && stack.m_showbelow) {
        top += box.height + stack.gap;
    } else if (stack.m_showright) {
        left += box.width + stack.gap;
    } else {
        left -= menu.div.offsetWidth + stack.gap;
    }
    menu.div.style.left = left + 'px';
    menu.div.style.top = top + 'px';
    menu.div.style.visibility = 'visible';
    this.m_shown.push(menu);
};

// A picture item swaps its picture; a text item takes its colours.
function tz_ShowItem(item, entry, menus, over)
{
    if (item.tagName == 'IMG') {
        item.src = over ? entry.over : entry.normal;
        return;
    }
    item.style.background = over ? menus.m_txtnbbkgndclrinv : menus.m_txtnbbkgndclr;
    item.style.color = over ? menus.m_txtnbclrinv : menus.m_txtnbclr;
}

function tz_MenuItemOver(id, menus, subMenu)
{
    var image = document.getElementById(id);
    var entry = menus.m_elements[id];
    if (image && entry)
        tz_ShowItem(image, entry, menus, true);
    menus.Keep();
    menus.CloseFrom(0);
    if (subMenu && image)
        menus.Open(subMenu, image, 0, false);
}

function tz_MenuItemOut(id, menus)
{
    var image = document.getElementById(id);
    var entry = menus.m_elements[id];
    if (image && entry)
        tz_ShowItem(image, entry, menus, false);
    menus.Leave();
}

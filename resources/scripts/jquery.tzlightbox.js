// The lightbox: links with rel="tzlightbox[set]" open their picture in a
// frame over a darkened page, with the set's other pictures a click away.
// strImageDir is the address of the folder holding its buttons.
(function($) {
    var overlay, frame, picture, title, current = [], index = 0, dir = '';

    function build() {
        if (overlay)
            return;
        overlay = $('<div id="tzlightbox_overlay"></div>').css({
            position: 'fixed', left: 0, top: 0, width: '100%', height: '100%', background: '#000', opacity: 0.8,
            zIndex: 10000, display: 'none'
        }).on('click', close).appendTo('body');
        frame = $('<div id="tzlightbox_frame"></div>').css({
            position: 'fixed', left: '50%', top: '10%', background: '#fff', padding: '10px', zIndex: 10001,
            display: 'none', textAlign: 'center'
        }).appendTo('body');
        picture = $('<img id="tzlightbox_image" alt="">').appendTo(frame);
        title = $('<div id="tzlightbox_title"></div>').css({ padding: '4px', font: '12px sans-serif' }).appendTo(frame);
        var bar = $('<div></div>').appendTo(frame);
        $.each([['prev', -1], ['close', 0], ['next', 1]], function(i, button) {
            $('<img alt="">').attr({ id: 'tzlightbox_' + button[0], src: dir + 'lightbox_' + button[0] + '.gif' })
                .css({ cursor: 'pointer', margin: '0 4px' })
                .on('mouseenter', function() { $(this).attr('src', dir + 'lightbox_' + button[0] + '_over.gif'); })
                .on('mouseleave', function() { $(this).attr('src', dir + 'lightbox_' + button[0] + '.gif'); })
                .on('click', function() { button[1] ? show(index + button[1]) : close(); })
                .appendTo(bar);
        });
    }

    function show(at) {
        if (!current.length)
            return;
        index = (at % current.length + current.length) % current.length;
        var link = $(current[index]);
        picture.attr('src', link.attr('href'));
        title.text(link.attr('title') || '');
        picture.one('load', function() { frame.css('marginLeft', -Math.round(frame.outerWidth() / 2) + 'px'); });
        overlay.show();
        frame.show();
    }

    function close() {
        if (overlay) {
            overlay.hide();
            frame.hide();
        }
    }

    $.fn.tzlightbox = function(options) {
        dir = (options && options.strImageDir) || '';
        var links = this;
        return links.on('click', function(event) {
            event.preventDefault();
            build();
            var rel = $(this).attr('rel');
            current = links.filter(function() { return $(this).attr('rel') === rel; }).get();
            show($.inArray(this, current));
        });
    };
})(jQuery);

// The photo gallery slideshow: fills an empty positioned div with the main
// image, its caption, a navigation bar and a thumbnail strip, as the
// options say. Captions arrive as escaped HTML and are inserted as such.
// Needs jQuery and jquery.timers.js.

function tz_galleryimage(src, width, height, thumbSrc, caption)
{
    this.src = src;
    this.width = width;
    this.height = height;
    this.thumbSrc = thumbSrc;
    this.caption = caption;
}

(function($) {
    var defaults = {
        imageArray: [], nTotalImages: 0,
        nGalleryWidth: 390, nGalleryHeight: 310,
        nImageDivLeft: 0, nImageDivTop: 0, nImageDivWidth: 390, nImageDivHeight: 310,
        nControlBarStyle: 0, nControlBarExternalTop: 10,
        bNavBarOnTop: true, bShowNavBar: true, nNavBarAlignment: 0,
        strNavBarColour: 'none', nNavBarOpacity: 1.0, nNavBarIconWidth: 24, nNavBarIconHeight: 24,
        bShowCaption: true, bCaptionCount: true, strCaptionColour: 'none', nCaptionOpacity: 1.0,
        strCaptionTextColour: '#000000', nCaptionFontSize: 12, strCaptionFontType: 'Arial,_sans',
        strCaptionAlign: 'center', strCaptionFontWeight: 'normal',
        bShowThumbnails: true, nThumbStyle: 1, nThumbPosition: 0, nThumbLeft: 30, nThumbTop: 200,
        nThumbOpacity: 0.5, nTotalThumbs: 5, nThumbSize: 40, nThumbSpacing: 10, bThumbBorder: true,
        strThumbBorderColour: '#000000', strThumbBorderHoverColour: '#ffffff', strThumbBorderActiveColour: '#ffffff',
        bShowThumbnailArrows: true, nThumbButtonSize: 24, nThumbButtonIndent: 50, nColBorderWidth: 2,
        nTransitionStyle: 1, nStaticTime: 2000, nTransitTime: 500, bAutoplay: false,
        loadingButtonSize: 38, nZIndex: 100, blankSrc: '', loadingButtonSrc: ''
    };

    function opacity(value) {
        var number = parseFloat(value);
        return isNaN(number) ? 1 : Math.max(0, Math.min(1, number));
    }

    function Gallery(element, options) {
        this.o = options;
        this.root = $(element);
        this.images = $.grep(options.imageArray || [], function(image) { return image instanceof tz_galleryimage; })
                          .slice(0, Math.max(0, options.nTotalImages));
        this.current = -1;
        this.firstThumb = 0;
        this.playing = false;
        this.build();
        if (this.images.length)
            this.show(0, true);
        if (options.bAutoplay && this.images.length > 1)
            this.play();
    }

    Gallery.prototype.build = function() {
        var o = this.o, self = this;
        this.root.empty().css({ overflow: 'hidden', zIndex: o.nZIndex });
        this.frame = $('<div class="tz_image"></div>').css({
            position: 'absolute', left: o.nImageDivLeft + 'px', top: o.nImageDivTop + 'px',
            width: o.nImageDivWidth + 'px', height: o.nImageDivHeight + 'px', overflow: 'hidden'
        }).appendTo(this.root);
        this.picture = $('<img class="tz_picture" alt="">').css({ position: 'absolute', border: '0' })
                           .appendTo(this.frame);
        if (o.loadingButtonSrc)
            this.loading = $('<img class="tz_loading" alt="">').attr('src', o.loadingButtonSrc).css({
                position: 'absolute', display: 'none',
                left: Math.round((o.nImageDivWidth - o.loadingButtonSize) / 2) + 'px',
                top: Math.round((o.nImageDivHeight - o.loadingButtonSize) / 2) + 'px'
            }).appendTo(this.frame);
        var panelTop = o.nControlBarStyle === 4 ? o.nControlBarExternalTop
                     : (o.nControlBarStyle >= 2 ? o.nImageDivTop + o.nImageDivHeight - 60 : o.nImageDivTop);
        this.panel = $('<div class="tz_panel"></div>').css({
            position: 'absolute', left: o.nImageDivLeft + 'px', top: panelTop + 'px',
            width: o.nImageDivWidth + 'px'
        }).appendTo(this.root);
        this.nav = $('<div class="tz_navbar"></div>').css({
            textAlign: ['center', 'left', 'right'][o.nNavBarAlignment] || 'center', height: o.nNavBarIconHeight + 'px'
        });
        if (o.strNavBarColour !== 'none')
            this.nav.css({ backgroundColor: o.strNavBarColour, opacity: opacity(o.nNavBarOpacity) });
        var buttons = [['rewind', o.rewindButtonSrc, o.strRewindToolTip, function() { self.show(0); }],
                       ['previous', o.prevButtonSrc, o.strPreviousToolTip, function() { self.step(-1); }],
                       ['play', o.playButtonSrc, o.strPlayToolTip, function() { self.play(); }],
                       ['pause', o.pauseButtonSrc, o.strPauseToolTip, function() { self.pause(); }],
                       ['next', o.nextButtonSrc, o.strNextToolTip, function() { self.step(1); }],
                       ['forward', o.forwardButtonSrc, o.strForwardToolTip,
                        function() { self.show(self.images.length - 1); }]];
        $.each(buttons, function(i, button) {
            $('<img alt="">').addClass('tz_' + button[0]).attr({ src: button[1] || o.blankSrc, title: button[2] || '' })
                .css({ cursor: 'pointer', width: o.nNavBarIconWidth + 'px', height: o.nNavBarIconHeight + 'px' })
                .on('click', function(event) { event.preventDefault(); button[3](); })
                .appendTo(self.nav);
        });
        this.caption = $('<div class="tz_caption"></div>').css({
            color: o.strCaptionTextColour, fontFamily: String(o.strCaptionFontType).replace(/_sans/, 'sans-serif'),
            fontSize: o.nCaptionFontSize + 'px', fontWeight: o.strCaptionFontWeight, textAlign: o.strCaptionAlign,
            padding: '2px 4px'
        });
        if (o.strCaptionColour !== 'none')
            this.caption.css({ backgroundColor: o.strCaptionColour, opacity: opacity(o.nCaptionOpacity) });
        var parts = o.bNavBarOnTop ? [this.nav, this.caption] : [this.caption, this.nav];
        $.each(parts, function(i, part) {
            if ((part === self.nav && o.bShowNavBar) || (part === self.caption && o.bShowCaption))
                part.appendTo(self.panel);
        });
        this.buildThumbs();
    };

    Gallery.prototype.buildThumbs = function() {
        var o = this.o, self = this;
        if (!o.bShowThumbnails || !this.images.length)
            return;
        var vertical = o.nThumbPosition !== 0;
        var shown = Math.max(1, Math.min(o.nTotalThumbs, this.images.length));
        var pitch = o.nThumbSize + o.nThumbSpacing;
        this.strip = $('<div class="tz_thumbs"></div>').css({
            position: 'absolute', left: o.nThumbLeft + 'px', top: o.nThumbTop + 'px', overflow: 'hidden',
            width: (vertical ? o.nThumbSize : shown * pitch - o.nThumbSpacing) + 4 * o.nColBorderWidth + 'px',
            height: (vertical ? shown * pitch - o.nThumbSpacing : o.nThumbSize) + 4 * o.nColBorderWidth + 'px'
        }).appendTo(this.root);
        this.thumbs = [];
        $.each(this.images, function(i, image) {
            var thumb = $('<img alt="">').addClass('tz_thumb').attr({ src: image.thumbSrc })
                .css({ position: 'absolute', cursor: 'pointer', width: o.nThumbSize + 'px', height: o.nThumbSize + 'px',
                       objectFit: 'contain', left: (vertical ? 0 : i * pitch) + 'px', top: (vertical ? i * pitch : 0) + 'px',
                       border: o.bThumbBorder ? o.nColBorderWidth + 'px solid ' + o.strThumbBorderColour : '0' })
                .on('click', function() { self.show(i); })
                .on('mouseenter', function() {
                    if (o.bThumbBorder) $(this).css('borderColor', o.strThumbBorderHoverColour);
                    if (o.nThumbStyle >= 4) $(this).css('opacity', 1);
                })
                .on('mouseleave', function() { self.markThumbs(); })
                .appendTo(self.strip);
            self.thumbs.push(thumb);
        });
        if (o.bShowThumbnailArrows && this.images.length > shown) {
            var arrows = [[o.thumbRewindButtonSrc, o.strThumbRewindToolTip, -1],
                          [o.thumbForwardButtonSrc, o.strThumbForwardToolTip, 1]];
            $.each(arrows, function(i, arrow) {
                $('<img alt="">').addClass(i ? 'tz_thumbforward' : 'tz_thumbrewind')
                    .attr({ src: arrow[0] || o.blankSrc, title: arrow[1] || '' })
                    .css({ position: 'absolute', cursor: 'pointer', width: o.nThumbButtonSize + 'px',
                           height: o.nThumbButtonSize + 'px',
                           left: (vertical ? o.nThumbLeft : (i ? o.nThumbLeft + shown * pitch + o.nThumbButtonIndent / 5
                                                               : o.nThumbLeft - o.nThumbButtonSize)) + 'px',
                           top: (vertical ? (i ? o.nThumbTop + shown * pitch : o.nThumbTop - o.nThumbButtonSize)
                                          : o.nThumbTop) + 'px' })
                    .on('click', function() { self.scrollThumbs(arrow[2] * shown); })
                    .appendTo(self.root);
            });
        }
        this.shown = shown;
    };

    Gallery.prototype.scrollThumbs = function(by) {
        if (!this.strip)
            return;
        var o = this.o, vertical = o.nThumbPosition !== 0, pitch = o.nThumbSize + o.nThumbSpacing;
        this.firstThumb = Math.max(0, Math.min(this.images.length - this.shown, this.firstThumb + by));
        var first = this.firstThumb;
        $.each(this.thumbs, function(i, thumb) {
            thumb.css(vertical ? 'top' : 'left', (i - first) * pitch + 'px');
        });
    };

    Gallery.prototype.markThumbs = function() {
        var o = this.o, current = this.current;
        $.each(this.thumbs || [], function(i, thumb) {
            var active = i === current;
            if (o.bThumbBorder)
                thumb.css('borderColor', active ? o.strThumbBorderActiveColour : o.strThumbBorderColour);
            if (o.nThumbStyle >= 4)
                thumb.css('opacity', active ? 1 : opacity(o.nThumbOpacity));
        });
    };

    Gallery.prototype.show = function(index, immediate) {
        var o = this.o, image = this.images[index];
        if (!image || index === this.current)
            return;
        this.current = index;
        this.root.attr('data-tz-current', index);
        var scale = Math.min(1, o.nImageDivWidth / Math.max(1, image.width), o.nImageDivHeight / Math.max(1, image.height));
        var width = Math.round(image.width * scale), height = Math.round(image.height * scale);
        this.picture.stop(true, true).attr('src', image.src).css({
            width: width + 'px', height: height + 'px',
            left: Math.round((o.nImageDivWidth - width) / 2) + 'px', top: Math.round((o.nImageDivHeight - height) / 2) + 'px'
        });
        if (!immediate && o.nTransitionStyle !== 0)
            this.picture.css('opacity', 0).animate({ opacity: 1 }, Math.max(0, o.nTransitTime));
        var text = image.caption || '';
        if (o.bCaptionCount)
            text += (text ? ' ' : '') + '(' + (index + 1) + '/' + this.images.length + ')';
        this.caption.html(text);
        if (this.strip && (index < this.firstThumb || index >= this.firstThumb + this.shown))
            this.scrollThumbs(index - this.firstThumb);
        this.markThumbs();
    };

    Gallery.prototype.step = function(by) {
        var count = this.images.length;
        if (count)
            this.show(((this.current + by) % count + count) % count);
    };

    Gallery.prototype.play = function() {
        var self = this;
        if (this.playing)
            return;
        this.playing = true;
        this.root.everyTime(Math.max(1, this.o.nStaticTime + this.o.nTransitTime), 'tzgallery', function() { self.step(1); });
    };

    Gallery.prototype.pause = function() {
        this.playing = false;
        this.root.stopTime('tzgallery');
    };

    $.fn.tzgallery = function(options) {
        var settings = $.extend({}, defaults, options);
        return this.each(function() { new Gallery(this, settings); });
    };
})(jQuery);

// Named timers on jQuery elements: everyTime runs a function every interval
// milliseconds (a given number of times, or until stopped), oneTime runs it
// once, stopTime stops the element's timers of a label (all without one).
(function($) {
    var key = 'tzTimers';

    function timersOf(element) {
        var timers = $.data(element, key);
        if (!timers) {
            timers = {};
            $.data(element, key, timers);
        }
        return timers;
    }

    function add(element, interval, label, fn, times) {
        if (typeof label === 'function') {
            times = fn;
            fn = label;
            label = interval;
        }
        interval = parseInt(interval, 10);
        if (!(interval >= 0) || typeof fn !== 'function')
            return;
        var timers = timersOf(element);
        var list = timers[label] || (timers[label] = []);
        var count = 0;
        var id = window.setInterval(function() {
            count += 1;
            if (times && count >= times)
                remove(element, label, id);
            if (fn.call(element, count) === false)
                remove(element, label, id);
        }, interval);
        list.push(id);
    }

    function remove(element, label, only) {
        var timers = timersOf(element);
        var labels = label === undefined ? Object.keys(timers) : [label];
        $.each(labels, function(i, name) {
            var list = timers[name] || [];
            timers[name] = $.grep(list, function(id) {
                if (only !== undefined && id !== only)
                    return true;
                window.clearInterval(id);
                return false;
            });
        });
    }

    $.fn.everyTime = function(interval, label, fn, times) {
        return this.each(function() { add(this, interval, label, fn, times); });
    };
    $.fn.oneTime = function(interval, label, fn) {
        return this.each(function() { add(this, interval, label, fn, 1); });
    };
    $.fn.stopTime = function(label) {
        return this.each(function() { remove(this, label); });
    };
})(jQuery);

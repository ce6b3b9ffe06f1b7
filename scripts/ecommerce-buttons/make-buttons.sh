#!/bin/sh
# Draws the carts' standard button pictures into resources/ecommerce/ with
# ImageMagick: rounded buttons in a colour per number, the "_o" picture of a
# rollover a lighter shade of its "_n" picture. Run from the repository root.
set -e
out=resources/ecommerce
mkdir -p "$out"
colours="#2b6cb0 #2f855a #c05621 #6b46c1 #b83280 #2c7a7b #975a16 #4a5568"

colour() { # number -> colour
    set -- $(( ($1 - 1) % 8 + 1 )) $colours
    shift "$1"
    echo "$1"
}

draw() { # file text colour width height
    convert -size "$4x$5" xc:none -fill "$3" -draw "roundrectangle 0,0 $(($4 - 1)),$(($5 - 1)) 8,8" \
        -fill white -pointsize 13 -gravity center -annotate 0 "$2" -depth 8 "$out/$1"
}

rollovers() { # prefix text count
    i=1
    while [ "$i" -le "$3" ]; do
        n=$(printf %02d "$i")
        c=$(colour "$i")
        draw "$1-${n}_n.png" "$2" "$c" 120 32
        convert "$out/$1-${n}_n.png" -modulate 125,80 -depth 8 "$out/$1-${n}_o.png"
        i=$((i + 1))
    done
}

rollovers EComm-AddToCart "Add To Cart" 32
rollovers EComm-ViewCart "View Cart" 15
rollovers EComm-Search "Search" 1
rollovers EComm-Subscribe "Subscribe" 9
rollovers EComm-Unsubscribe "Unsubscribe" 6

n=0
picture() { # name text width height
    n=$((n + 1))
    draw "$1.gif" "$2" "$(colour "$n")" "$3" "$4"
}
for name in btn_buynow_LG btn_paynow_LG; do picture "$name" "Buy Now" 110 30; done
for name in btn_buynow_SM btn_paynow_SM; do picture "$name" "Buy" 70 24; done
for name in btn_buynowCC_LG btn_paynowCC_LG; do picture "$name" "Buy Now - Cards" 150 44; done
for name in x-click-but01 x-click-but02 x-click-but5 x-click-but06 x-click-but6 x-click-but9 x-click-but23 \
    x-click-but10 x-click-but22; do picture "$name" "Buy Now" 96 28; done
picture x-click-butcc "Pay by Card" 120 40
picture btn_cart_LG "Add to Cart" 120 30
picture btn_cart_SM "Add" 70 24
for name in sc-but-01 sc-but-02 sc-but-03; do picture "$name" "Add to Cart" 110 26; done
picture btn_viewcart_SM "View" 70 24
picture btn_viewcart_LG "View Cart" 110 30
picture btn_xpressCheckout "Checkout" 120 32
for name in view_cart view_cart_02 view_cart_03 view_cart_04 x-click-but03; do picture "$name" "View Cart" 96 28; done
picture btn_donate_LG "Donate" 100 30
picture btn_donate_SM "Donate" 70 24
picture btn_donateCC_LG "Donate - Cards" 140 44
for name in x-click-but04 x-click-but11 x-click-but21 x-click-butcc-donate; do picture "$name" "Donate" 96 28; done
picture btn_subscribe_LG "Subscribe" 110 30
picture btn_subscribe_SM "Join" 70 24
picture btn_subscribeCC_LG "Subscribe - Cards" 150 44
for name in x-click-but20 x-click-but24 x-click-but28 x-click-but29 x-click-but30 x-click-but31; do
    picture "$name" "Subscribe" 96 28
done

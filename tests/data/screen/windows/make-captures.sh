#!/bin/sh
# Makes the saved captures of windows whose text is only pixels: a line shown
# the way an image window, a GTK label without accessibility, a Qt label and
# xterm show it, on a private X server. Run from anywhere; writes the PNGs
# beside this script. Needs xvfb, xterm, xdotool, python3-gi, fonts-noto-cjk
# and Qt 6.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
g++ -std=c++17 -fPIC -o "$work/qtwindow" "$here/qtwindow.cpp" $(pkg-config --cflags --libs Qt6Widgets)
Xvfb :87 -screen 0 1024x300x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=:87 NO_AT_BRIDGE=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 LC_ALL=C.UTF-8
sleep 1
simplified='我在图书馆看书。'

shot() { # name, then the program showing the window at 0,0; takes $size (w h) or 420 80
    name=$1; shift
    "$@" >/dev/null 2>&1 &
    pid=$!
    /usr/bin/python3 "$here/capture.py" 0 0 ${size:-420 80} "$here/$name.png"
    kill $pid; wait $pid 2>/dev/null || true
}

QT_QPA_PLATFORM=offscreen "$work/qtwindow" "$simplified" 28 --image "$work/line.png"
shot image28 /usr/bin/python3 "$here/gtkwindow.py" --image "$work/line.png"
shot gtk28 /usr/bin/python3 "$here/gtkwindow.py" "$simplified" 28
size='300 84'
shot gtk28-wrapped /usr/bin/python3 "$here/gtkwindow.py" '我在图书馆看书，回家的路上很安静。' 28 0 0 300
size=
shot gtk16 /usr/bin/python3 "$here/gtkwindow.py" "$simplified" 16
shot qt28 "$work/qtwindow" "$simplified" 28
shot qt16 "$work/qtwindow" "$simplified" 16
shot library28 "$work/qtwindow" '图书馆' 28
shot university28 "$work/qtwindow" '我们今天去北京大学。' 28
shot university28-traditional "$work/qtwindow" '我們今天去北京大學。' 28
shot xterm-traditional xterm -bw 0 -geometry 30x2+0+0 -fa 'Noto Sans Mono CJK SC' -fs 14 -e sh -c "printf '我們學習筆畫'; sleep 3600"
shot xterm-japanese xterm -bw 0 -geometry 30x2+0+0 -fa 'Noto Sans Mono CJK SC' -fs 14 -e sh -c "printf '私は大学に行きます'; sleep 3600"
# Read with every language on: the Japanese model's look-alikes and kana
# beside the Chinese models' words, and Latin words after Chinese ones.
shot xterm-library xterm -bw 0 -geometry 60x2+0+0 -fa 'Noto Sans Mono CJK SC' -fs 11 -e sh -c "printf '$simplified'; sleep 3600"
size='620 80'
shot xterm-university-library xterm -bw 0 -geometry 40x2+0+0 -fa 'Noto Sans Mono CJK SC' -fs 14 -e sh -c "printf '我们今天去北京大学图书馆看书。'; sleep 3600"
shot qt28-university-library "$work/qtwindow" '北京大学图书馆看书。' 28
shot gtk28-latin /usr/bin/python3 "$here/gtkwindow.py" '我在图书馆看书。 Reading in the library' 28
shot gtk28-pleut /usr/bin/python3 "$here/gtkwindow.py" '我们今天去北京大学图书馆看书。 Il pleut.' 28
size='1000 80'
shot gtk28-mixed /usr/bin/python3 "$here/gtkwindow.py" 'Il pleut. Children went home. 我们去图书馆。本を読みます。' 28
size=
# Terminals with the focus, whose block cursor stands after the line (its
# outline without the focus), their Chinese in the wide font beside a Latin
# one; the desktop beside them.
focused() { # name, font size, line; "outline" after them: without the focus
    xterm -u8 -fa 'DejaVu Sans Mono' -fd 'Noto Sans Mono CJK SC' -fs $2 -b 2 +sb -bg white -fg black \
        -geometry 40x3+0+0 -e sh -c "printf '$3'; sleep 3600" >/dev/null 2>&1 &
    pid=$!
    sleep 0.5; [ "${4:-}" = outline ] || xdotool mousemove 300 45; sleep 0.3
    /usr/bin/python3 "$here/capture.py" 0 0 620 60 "$here/$1.png"
    kill $pid; wait $pid 2>/dev/null || true
}
focused xterm-train-cursor 12 '我们坐火车去上海。'
focused xterm-phone-cursor 13 '他的手机没有电了。'
focused xterm-bike-cursor 11 '她买了一辆新自行车。'
focused xterm-bike-outline 10 '她买了一辆新自行车。' outline
focused xterm-train-outline 13 '我们坐火车去上海。' outline
# A terminal with the focus, the pointer on it, and the screen around it.
termshot() { # name, the pointer's x, the capture's width, then xterm's arguments
    name=$1; px=$2; cw=$3; shift 3
    xterm "$@" >/dev/null 2>&1 &
    pid=$!
    sleep 0.5; xdotool mousemove $px 50; sleep 0.3
    /usr/bin/python3 "$here/capture.py" 0 0 $cw 110 "$here/$name.png"
    kill $pid; wait $pid 2>/dev/null || true
}
# Terminals one line high with the focus, the dark desktop around them:
# above and below the line it fills more of the pointer's surroundings than
# the terminal's own ground.
oneline() { # name, font size, columns, line
    termshot $1 70 520 -u8 -fa 'DejaVu Sans Mono' -fd 'Noto Sans Mono CJK SC' -fs $2 -b 2 +sb -bg white -fg black \
        -geometry ${3}x1+60+40 -e sh -c "printf '$4'; sleep 3600"
}
oneline term13-subway 13 24 '我们明天坐地铁去机场'
oneline term15-kitchen 15 20 '妈妈在厨房里做饭'
oneline term17-milk 17 20 '他每天早上喝牛奶'
# Terminals one line high whose Latin font is the wide one too: a cell is
# half a character wide, so the characters stand a character apart.
monoline() { # name, font size, columns, line
    termshot $1 50 720 -u8 -bw 0 -fa 'Noto Sans Mono CJK SC' -fd 'Noto Sans Mono CJK SC' -fs $2 +sb -bg white \
        -fg black -geometry ${3}x1+40+40 -e sh -c "printf '$4'; sleep 3600"
}
monoline mono12-park 12 20 '我们下午在公园散步'
monoline mono12-film 12 20 '昨天晚上我们看电影'
monoline mono14-weather 14 18 '今天早上天气很好'
monoline mono11-study 11 22 '她明年要去美国留学'
# The screen's top with a terminal at its edge and the desktop beside it: a
# capture at the line's first letter is cut by the screen's edges.
size='1024 160'
shot screen-top-xterm xterm -u8 -fa 'DejaVu Sans Mono' -fs 21 -b 2 +sb -bg white -fg black -geometry 40x5+100+0 -e sh -c "printf 'hello school is shut\\nshe has the hat'; sleep 3600"
size=

#!/usr/bin/env bash
# Installs the Debian packages Orlyn needs: "run" for building and running the
# program, "test" for building and running the tests. The parts can also be
# installed one by one: "compile" for compiling alone, "data" for what the data
# steps read, "tests" for what only the tests use, so that the data's and the
# tests' packages come while the program compiles. "sources" is the packages
# the data files are made from, alone. With "--list" after the part, its
# packages are printed, one a line, and nothing is installed.
set -euo pipefail
what=${1:-run}
list=${2:-}

build_pkgs=(cmake g++ ninja-build pkg-config qt6-base-dev libicu-dev libbenchmark-dev libmecab-dev libcld2-dev qt6-speech-dev qt6-declarative-dev python3 zlib1g-dev)
# What the data steps read into the data files the program ships:
# dictionaries, word lists, Unicode's tables. Each has its row in
# foundation/credits.tsv naming the files it feeds, whose licence its
# copyright file gives (the credits test checks both).
data_pkgs=(unicode-data dict-freedict-jpn-eng dict-freedict-fra-eng dict-freedict-pol-eng dict-wn dict-freedict-eng-rus wordnet-base verbiste)
# Installed with them, as the data's side starts first, though no data file
# is made from them: npm's certificates, MeCab's dictionary (read by the
# program and its tests).
beside_data_pkgs=(ca-certificates mecab-ipadic-utf8)
run_pkgs=(qt6-qpa-plugins dbus qt6-speech-speechd-plugin speech-dispatcher)
test_pkgs=(dbus-daemon xvfb xauth trayer qt6-qpa-plugins)
# The tray program talks to the X server for its windows.
build_pkgs+=(libxcb1-dev)
# Global input, capture and the click shield (X11 through libxcb only; the
# benchmarks see when a window is painted through its damage extension),
# reading text through Accessibility (AT-SPI), text recognition, lemmas and
# the secret store.
build_pkgs+=(libxkbcommon-dev libxkbcommon-x11-dev libxcb-shm0-dev libxcb-xfixes0-dev libxcb-xtest0-dev libxcb-damage0-dev
             libxcb-xinput-dev libxcb-shape0-dev libatspi2.0-dev libglib2.0-dev libtesseract-dev libleptonica-dev
             libhunspell-dev libsecret-1-dev)
# The three-finger tap reads the touchpads.
build_pkgs+=(libevdev-dev)
run_pkgs+=(libevdev2)
# Languages the program reads from pixels, lemmas and fonts that show them;
# espeak-ng speaks the sound cards' recordings when the data is built, and
# the French, Polish and Russian Hunspell dictionaries feed the word lists.
data_pkgs+=(espeak-ng hunspell-fr hunspell-pl hunspell-ru)
beside_data_pkgs+=(tesseract-ocr-eng tesseract-ocr-chi-sim tesseract-ocr-chi-tra tesseract-ocr-jpn tesseract-ocr-tha
                   tesseract-ocr-rus tesseract-ocr-fra tesseract-ocr-pol hunspell-en-us
                   fonts-noto-cjk fonts-noto-core fonts-thai-tlwg fonts-noto-color-emoji)
# The French word list's nouns are checked against hunspell-fr's grammar
# lexicon (above), and the nouns it leaves out come from English-French.
data_pkgs+=(dict-freedict-eng-fra)
# A word's translations in the reader's language where no translation server
# answers: the bilingual pairs between the languages read and the interfaces.
data_pkgs+=(dict-freedict-eng-pol dict-freedict-jpn-fra dict-freedict-jpn-rus dict-freedict-pol-fra
            dict-freedict-pol-rus dict-freedict-fra-rus dict-freedict-fra-pol)
# The Russian words the English-Russian pair lacks are glossed through the
# other pairs into Russian whose source language has a list into English.
data_pkgs+=(dict-freedict-deu-rus dict-freedict-deu-eng dict-freedict-ita-rus dict-freedict-ita-eng
            dict-freedict-nld-rus dict-freedict-nld-eng dict-freedict-swe-rus dict-freedict-swe-eng
            dict-freedict-ell-rus dict-freedict-ell-eng)
# The Chinese word classes are read from jieba's tagged dictionary.
data_pkgs+=(python3-jieba)
run_pkgs+=(at-spi2-core libsecret-1-0 gnome-keyring speech-dispatcher-espeak-ng)
# English irregular forms for dictionary forms (WordNet's exception lists).
run_pkgs+=(wordnet-base)
# The menu's and the toasts' emoji ("🫧 Orlyn activée") need a colour emoji
# font, whatever the data packages hold; fontconfig lists what is installed.
run_pkgs+=(fonts-noto-color-emoji fontconfig)
test_pkgs+=(fonts-noto-color-emoji fontconfig)
# A private desktop for the tests: accessibility bus, keyring, audio sink,
# pointer and keyboard driving, GTK windows to read from.
test_pkgs+=(at-spi2-core libsecret-1-0 gnome-keyring pulseaudio pulseaudio-utils speech-dispatcher
            speech-dispatcher-espeak-ng qt6-speech-speechd-plugin xdotool xclip x11-utils openbox python3-gi
            gir1.2-gtk-3.0 espeak-ng)
# The sanitizers name a report's functions through llvm-symbolizer, and the
# suppressions that name functions match only then.
test_pkgs+=(llvm)
# The settings window's keys, read back from the keyring as another program would.
test_pkgs+=(libsecret-tools)
# A terminal whose Chinese text is only pixels.
test_pkgs+=(xterm)
# The screen magnifier's settings (GSettings schemas, read through GIO).
run_pkgs+=(gsettings-desktop-schemas)
test_pkgs+=(gsettings-desktop-schemas)
# The pronunciation lexicons are built from CMUdict (npm) and Debian's French
# word list, each French word read alone by libespeak-ng.
data_pkgs+=(wfrench libespeak-ng1 espeak-ng-data)
# The word log's day keys are tested in a named time zone.
test_pkgs+=(tzdata)
# The program is found by its process name in the start-up test.
test_pkgs+=(procps)
# The sound cards' recordings play through PulseAudio.
build_pkgs+=(libpulse-dev)
run_pkgs+=(libpulse0)
# The bubble's bundled icons are SVG drawings.
build_pkgs+=(qt6-svg-dev)
run_pkgs+=(libqt6svg6)
# The program's hover test reads the bubble's text back through Accessibility.
test_pkgs+=(gir1.2-atspi-2.0)
# Qt's own texts (dialogs, standard buttons) in the interface language.
run_pkgs+=(qt6-translations-l10n)
test_pkgs+=(qt6-translations-l10n)
# Keyboards of other models and layouts (the hot keys' fallback keys).
test_pkgs+=(x11-xkb-utils)
# Real browsers' pages read through their accessibility (the browser test).
test_pkgs+=(chromium firefox-esr)
# Opened by the program at their first use rather than linked, so that its
# start maps neither: named here, as linking no longer implies them.
run_pkgs+=(libtesseract5 libpulse0)
test_pkgs+=(libtesseract5 libpulse0)

# Hundreds of test programs link the same static libraries: lld links fast.
build_pkgs+=(lld)
# The whole build compiles with clang, in half GCC's time; its sanitizers'
# run-time libraries and its omp.h (Tesseract's pool limit) come separately.
build_pkgs+=(clang-14 libclang-rt-14-dev libomp-14-dev)

case "$what" in
  run) pkgs=("${build_pkgs[@]}" "${data_pkgs[@]}" "${beside_data_pkgs[@]}" "${run_pkgs[@]}") ;;
  test) pkgs=("${build_pkgs[@]}" "${data_pkgs[@]}" "${beside_data_pkgs[@]}" "${test_pkgs[@]}") ;;
  compile) pkgs=("${build_pkgs[@]}") ;;
  data) pkgs=("${data_pkgs[@]}" "${beside_data_pkgs[@]}") ;;
  sources) pkgs=("${data_pkgs[@]}") ;;
  tests) pkgs=("${test_pkgs[@]}") ;;
  *) echo "usage: $0 run|test|compile|data|sources|tests [--list]" >&2; exit 2 ;;
esac
case "$list" in
  "") ;;
  --list) printf '%s\n' "${pkgs[@]}"; exit 0 ;;
  *) echo "usage: $0 run|test|compile|data|sources|tests [--list]" >&2; exit 2 ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# Another apt (an upgrade in the background, another part's install) holds the
# package manager's lock for a while: wait for it rather than fail at once.
apt_get=(apt-get -o DPkg::Lock::Timeout=600)
[ -z "$sudo" ] || apt_get=("$sudo" "${apt_get[@]}")
# The package lists fetched within the hour serve: the lists' own folder says
# when an update last wrote there, whoever ran it (a stamp of our own in the
# shared /tmp could be another user's, or outlive lists since removed). An
# update that found nothing new leaves the folder's time, and the next install
# asks again: a few seconds.
lists=/var/lib/apt/lists
if [ -z "$(find "$lists" "$lists/partial" -maxdepth 0 -mmin -60 2>/dev/null)" ]; then
  "${apt_get[@]}" update
fi
# dpkg syncs each file it unpacks to the disk. The tests' own packages (a
# private desktop, browsers) are unpacked without: a machine that stops
# halfway through installs them again. Not the other parts: on a user's
# machine they may bring libc or Qt up to date, whose files a stop halfway
# must not leave empty.
unsafe=()
[ "$what" != tests ] || unsafe=(-o Dpkg::Options::=--force-unsafe-io)
DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" install -y --no-install-recommends "${unsafe[@]}" "${missing[@]}"

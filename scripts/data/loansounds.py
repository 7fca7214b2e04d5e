"""Where a loanword's source ends in a JMdict gloss line it runs into.

A loan source is the foreign word (or phrase) the katakana headword spells
out: "Kasein" for カゼイン, "image up" for イメージアップ, "Sack" for ザック.
The English pair writes it straight before the translation, so the line
"Kaseincasein" must be cut where the source's sound ends. A cut is taken
where

- the text before it is Latin letters that run, with no space, into an
  English word (or a note in brackets): the translation's first word;
- the text before it sounds like the headword: most of the headword's
  consonants are heard in it, in order, and most of its own consonants are
  heard in the headword (a source made of two, "coffeekoffie", is heard
  twice);
- the word it cuts off adds nothing to that sound: "Trinitron" is one word
  that spells トリニトロン whole, so "Trini" + "tron" is no source and a
  gloss; "lanoline" is no "lano" + "line".

Consonants are compared by the sounds katakana writes them with, a set of
classes for each letter (c: k or s; th: s, t, z or d; l and r alike), vowels
left out. An r after a vowel and a final s after a vowel may be silent
(シャッター, croquis: クロッキー): heard when the headword has them, never
counted against a source when it has not.
"""

import re
import unicodedata

VOWELS = "aeiou"
LATIN_PAIRS = (("sch", "SH"), ("tch", "CH"), ("ch", "CH K SH"), ("sh", "SH"), ("ph", "F H"), ("th", "S T Z D"),
               ("ck", "K"), ("qu", "K"), ("gh", ""), ("x", "K"), ("ng", "N"))
LATIN_LETTERS = {"k": "K", "q": "K", "j": "J Y", "s": "S Z SH", "z": "Z TS S", "t": "T TS CH", "d": "D J", "p": "P",
                 "b": "B", "v": "B", "f": "F H", "w": "W B", "h": "H", "l": "R", "r": "R", "m": "M N", "n": "N",
                 "y": "Y"}
# Hepburn consonants, longest first.
KANA_CONSONANTS = (("sh", "SH S"), ("ch", "CH T"), ("ts", "TS T"), ("j", "J Z"), ("k", "K"), ("g", "G"), ("s", "S"),
                   ("z", "Z"), ("t", "T"), ("d", "D"), ("n", "N M"), ("m", "M"), ("h", "H"), ("f", "F H"), ("b", "B"),
                   ("p", "P"), ("v", "B"), ("y", "Y"), ("r", "R"), ("w", "W"))
# A sound that may be silent: it is counted only where it is heard.
MAYBE = "?"
# Letters that spell one sound together: no source ends between them.
ONE_SOUND = ("sh", "ch", "th", "ph", "ck", "gh")
# Prefixes a hyphenated translation may begin with (pre-war, non-stop).
PREFIXES = frozenset(("pre", "post", "non", "anti", "co", "ex", "re", "un", "sub", "semi", "multi", "self", "mid",
                      "over", "under", "pro", "counter", "inter", "super", "ultra", "mini", "micro"))
GEMINATE = re.compile(r"([bcdfghjkmprstvwz])(?=\1)|t(?=ch)")
CAMEL = re.compile(r"[a-z\u00df-\u00ff][A-Z\u00c0-\u00de]")
# Short words a hyphenated translation begins with.
SHORT_HEADS = frozenset(("e", "x", "t", "no", "on", "up", "in", "by", "as", "do", "go", "to"))
LETTER = re.compile(r"[A-Za-z\u00c0-\u024f]")
WORD = re.compile(r"[A-Za-z\u00c0-\u024f](?:[A-Za-z\u00c0-\u024f'-]*[A-Za-z\u00c0-\u024f])?")
# How much of the headword a source must sound, and how much of the source
# the headword must: stricter for a headword written in kanji, whose
# katakana spelling is mostly a native word's reading.
COVERED = 0.6
HEARD = 0.4
HEARD_ENDING_IN_A_WORD = 0.4  # a clipped phrase: location hunting, ロケハン
KANJI_COVERED = 0.8
KANJI_HEARD = 0.75
# The shortest translation word a cut leaves (shorter ones are mostly a
# longer word's end: otaku is no "ot" + "aku").
MIN_WORD = 4


def _classes(names):
    return frozenset(names.split())


def _word_sounds(word, out):
    gap = True  # a vowel since the last sound: a repeated sound is heard again

    def add(names):
        nonlocal gap
        cls = _classes(names)
        if cls and (gap or not out or out[-1] != cls):
            out.append(cls)
        gap = False

    i = 0
    while i < len(word):
        c = word[i]
        nxt = word[i + 1:i + 2]
        if c in VOWELS:
            gap = True
            i += 1
            continue
        if word.startswith("tsh", i) or (c == "y" and (not nxt or nxt not in VOWELS)) or (c == "h" and i > 0):
            i += 1
            continue
        for spelled, names in LATIN_PAIRS:
            if word.startswith(spelled, i):
                if names:
                    add(names)
                i += len(spelled)
                break
        else:
            after_vowel = i > 0 and word[i - 1] in VOWELS
            if c == "c":
                add("S CH" if nxt in ("e", "i", "y") else "K")
            elif c == "g":
                add("G J" if nxt in ("e", "i", "y") else "G")
            elif c == "r" and after_vowel and (not nxt or nxt not in VOWELS + "y"):
                add("R " + MAYBE)
            elif c == "d" and not nxt:
                add("D T")  # Lied: リート
            elif c == "s" and after_vowel and not nxt:
                add("S Z SH " + MAYBE)
            elif c in LATIN_LETTERS:
                add(LATIN_LETTERS[c])
            i += 1


def latin_sounds(text):
    """The consonant sounds of Latin text, word by word."""
    out = []
    for word in re.split(r"[\W_]+", unicodedata.normalize("NFKD", text.lower())):
        _word_sounds("".join(c for c in word if c.isalpha() and ord(c) < 128), out)
    return out


def kana_sounds(romaji):
    """The consonant sounds of a kana word's Hepburn romanisation; a doubled
    consonant (ッ: datchi, sakku) is one."""
    romaji = GEMINATE.sub("", romaji)
    out = []
    gap = True
    i = 0
    while i < len(romaji):
        for spelled, names in KANA_CONSONANTS:
            if romaji.startswith(spelled, i):
                cls = _classes(names)
                if gap or not out or out[-1] != cls:
                    out.append(cls)
                gap = False
                i += len(spelled)
                break
        else:
            gap = True
            i += 1
    return out


def _common(a, b):
    """How many sounds of `a` are heard, in order, in `b`."""
    prev = [0] * (len(b) + 1)
    for x in a:
        cur = [0]
        for j, y in enumerate(b):
            cur.append(prev[j] + 1 if x & y else max(prev[j + 1], cur[j]))
        prev = cur
    return prev[-1]


def _heard(text, head):
    sounds = latin_sounds(text)
    return (_common(sounds, head) if sounds and head else 0), sum(1 for s in sounds if MAYBE not in s)


def fit(text, head):
    """(share of the headword's sounds `text` makes, share of `text`'s sure
    sounds the headword makes)."""
    n, sure = _heard(text, head)
    return (n / len(head) if head else 0.0, min(1.0, n / sure) if sure else 0.0)


def _goes_on(source, word, head):
    """Whether `word`, the word after `source`, spells more of the headword
    with it, well enough that the word is the headword's own: two sounds
    more (Trini + tron: トリニトロン), or one that the word alone does not
    spell as well as the source (rain + wear: レインウエア). A gloss that is
    the source's cognate spells the headword again by itself (Kümmel +
    kummel: キュンメル; Pfennig + pfennig: ペニヒ)."""
    n, _ = _heard(source, head)
    m, _ = _heard(source + word, head)
    if m <= n or m < COVERED * len(head):
        return False
    return m - n >= 2 or _heard(word, head)[0] < n


def _compound(word, words):
    """Two English words of four letters or more (rearview): shorter ones
    make a compound of anything (the + roma)."""
    return any(words.has(word[:i]) and words.has(word[i:]) for i in range(MIN_WORD, len(word) - MIN_WORD + 1))


# The endings of an English word's forms whose stem stands alone.
FORM_ENDINGS = ("ing", "ed", "es", "s", "d")


def _word_or_form(word, words):
    """An English word, or a form of one whose stem of four letters or more
    is one as it stands (abseiling, belaying, splitting)."""
    if "-" in word:
        parts = [p for p in word.split("-") if p]
        return bool(parts) and all(p.lower() in PREFIXES or _word_or_form(p, words) for p in parts[:-1]) \
            and _word_or_form(parts[-1], words)
    if words.has(word):
        return True
    low = word.lower()
    for ending in FORM_ENDINGS:
        stem = low[:-len(ending)]
        if not low.endswith(ending) or len(stem) < MIN_WORD:
            continue
        # splitting: split; a stem of three letters makes a form of anything (esl + ing).
        if words.has(stem) or words.has(stem + "e") or (stem[-1] == stem[-2] and words.has(stem[:-1])):
            return True
    return False


def _translation_word(word, words):
    if "-" in word:
        # A first part of three letters or more, a prefix or a short word
        # that begins such phrases (e-mail, no-bake, on-deck): "ht-loss" is
        # the end of weight-loss.
        parts = [p for p in word.split("-") if p]
        first = parts[0].lower() if parts else ""
        return (len(parts) > 1 and (len(first) >= 3 or first in PREFIXES or first in SHORT_HEADS)
                and all(p.lower() in PREFIXES or _translation_word(p, words) for p in parts[:-1])
                and _translation_word(parts[-1], words))
    return words.has(word) or (len(word) > MIN_WORD and words.knows(word)) or _compound(word, words)


def _known_token(token, words):
    """Whether `token`, one word of the line, is an English word as it stands
    (remastering: re + mastering)."""
    if words.knows(token):
        return True
    low = token.lower()
    return any(low.startswith(p) and len(low) > len(p) + 3 and words.knows(low[len(p):]) for p in PREFIXES)


def _cuts(line, words):
    """(place, translation word) of each place the first gloss of `line`
    could begin after a source run into it."""
    end = len(line)
    for stop in (", ", " ("):
        p = line.find(stop)
        if p >= 0:
            end = min(end, p)
    for i in range(2, end):
        if not (LETTER.match(line[i - 1]) and (LETTER.match(line[i]) or line[i] == "(")):
            continue
        word = ""
        if line[i] != "(":
            word = WORD.match(line, i).group(0)
            # One sound spelled across the cut (cats + hark), unless a long
            # word follows a long source (Hornfels + hornfels).
            if line[i - 1:i + 1].lower() in ONE_SOUND and (len(word) <= MIN_WORD or i < MIN_WORD):
                continue
            # A capital after a small letter begins a word of its own (PruisenPrussia:
            # two), known or not (Bing cherry).
            camel = line[i].isupper() and line[i - 1].islower() and not CAMEL.search(word)
            if not camel and not (len(word) >= MIN_WORD and _translation_word(word, words)):
                continue
            # After a source of a few letters, two words run together are
            # mostly the loanword's own spelling (car + taka + ruta: carta
            # karuta), no translation.
            if not camel and i < MIN_WORD and not _word_or_form(word, words):
                continue
        start = line.rfind(" ", 0, i) + 1
        if _known_token(line[start:i + len(word)], words):
            continue
        yield i, word


def sources(line, heads, words, kanji=False):
    """The places a loan source may end in `line` (a sense's first gloss
    line in the English pair), best first. `heads`: the sounds of the
    headword's kana spellings (kana_sounds); `kanji`: the article is headed
    by a kanji spelling."""
    covered, heard = (KANJI_COVERED, KANJI_HEARD) if kanji else (COVERED, HEARD)
    found = []
    for i, word in _cuts(line, words):
        # The word cut off goes on spelling the headword: no source ends here.
        if any(_goes_on(line[:i], word, h) for h in heads):
            continue
        # A phrase of English words (wasei) is often clipped in katakana:
        # its sounds are heard less, and it ends with a whole word.
        pieces = re.split(r"[ -]", line[:i])
        ends_in_word = len(pieces) > 1 and words.knows(pieces[-1])
        need = min(heard, HEARD_ENDING_IN_A_WORD) if ends_in_word and not kanji else heard
        fits = [f for f in (fit(line[:i], h) for h in heads) if f[0] >= covered and f[1] >= need]
        if not fits:
            continue
        cov, share = max(fits)
        rank = 2 if (not word or _word_or_form(word, words)) else 1 if _compound(word, words) else 0
        found.append(((cov, ends_in_word, rank, share, -i), i))
    return [i for _key, i in sorted(found, reverse=True)]


def adds_to_headword(line, cut, heads):
    """Whether the word after `cut` goes on spelling the headword (its sound
    grows with it): the cut takes part of the translation."""
    m = WORD.match(line, cut)
    return bool(m) and any(_goes_on(line[:cut], m.group(0), h) for h in heads)


def spells_closely(text, heads):
    """Whether `text` spells one of the headword's spellings as closely as
    a source before a kanji headword must."""
    return any(cov >= KANJI_COVERED and share >= KANJI_HEARD for cov, share in (fit(text, h) for h in heads))

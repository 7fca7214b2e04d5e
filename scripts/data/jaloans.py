"""The loan sources of JMdict's senses, as the FreeDict jpn-* pairs give them.

A JMdict sense may name the foreign word a loanword comes from (its loan
source: "coffee", "koffie" for コーヒー; "pão" for パン). The pairs' dictd
text writes that field straight before the sense's translations, with no
separator ("coffeekoffiecoffee", "coffeekoffiecafé", "coffeekoffieкофе"),
so it must be found again from what the three pairs share:

- the Russian pair: the source is the Latin text that runs, with no space,
  into the Cyrillic translation;
- the English pair: where the text that sounds like the katakana headword
  ends and an English word begins (Kaseincasein, upincreasing, image
  upcreating a better image: loansounds), one the French line of the
  article is cut at too where it has one;
- where the headword's sound finds no source: the text the English and
  French lines of one article both begin with, up to where an English word
  begins in the English line; else a first word that is no English word,
  made of a source and an English word whose consonants begin as the
  source's do (Pfennigpfennig, myrrhamyrrh), the way a loanword keeps the
  sounds of its source. Never where that word goes on spelling the
  headword (Trinitron, lanoline: one word each).
"""

import re
import unicodedata

import loansounds

LATIN = "A-Za-z\u00c0-\u024f"
CYRILLIC = "\u0400-\u04ff"
# A source runs into a Russian translation: Latin, then Cyrillic with no space.
BEFORE_CYRILLIC = re.compile(r"^([%s][^%s]*?[%s])(?=[%s])" % (LATIN, CYRILLIC, LATIN, CYRILLIC))
# The first word of a line, as letters with inner apostrophes and hyphens.
FIRST_RUN = re.compile(r"[%s](?:[%s'-]*[%s])?" % (LATIN, LATIN, LATIN))
KATAKANA = re.compile(r"[\u30a1-\u30fa]")
# Shorter sources and glosses match by chance (pro + polis, Who + Where).
MIN_LETTERS = 4
# The endings an English gloss word takes on its dictionary form.
ENDINGS = ("s", "es", "ed", "d", "ing", "er", "ers", "ly", "ies", "ied", "ness", "al", "ic", "ism",
           "ist", "ists", "ity", "y")


class EnglishWords:
    """English words and their everyday inflected forms."""

    def __init__(self, stems):
        self.stems = stems

    def has(self, word):
        w = word.lower()
        if "-" in w:
            return all(p in self.stems for p in w.split("-") if p)
        return w in self.stems

    def knows(self, word):
        w = word.lower()
        if w in self.stems:
            return True
        if "-" in w:
            return all(self.knows(p) for p in w.split("-") if p)
        for ending in ENDINGS:
            if w.endswith(ending) and len(w) > len(ending) + 2:
                base = w[:-len(ending)]
                if (base in self.stems or base + "e" in self.stems
                        or (ending in ("ies", "ied") and base + "y" in self.stems)
                        or (ending in ("ed", "ing", "er", "ers") and len(base) > 2 and base[-1] == base[-2]
                            and base[-1] not in "aeiou" and base[:-1] in self.stems)):
                    return True
        return False


def consonants(text):
    """The consonants of a word as it sounds, near enough to compare a loan
    source with its English gloss (Kasein, casein: ksn)."""
    text = unicodedata.normalize("NFKD", text.lower())
    text = "".join(c for c in text if c.isalpha() and ord(c) < 128)
    for spelled, sound in (("ph", "f"), ("ch", "k"), ("th", "t"), ("c", "k"), ("q", "k"), ("w", "v"),
                           ("l", "r")):
        text = text.replace(spelled, sound)
    return re.sub(r"[aeiouy]", "", text)


def glued(line, cut):
    """True when `line` goes on after its first `cut` characters with no
    space: a translation run into the source before it."""
    rest = line[cut:cut + 1]
    return bool(rest) and (rest.isalpha() or rest == "(")


def english_cut(line, words, limit=None, sounds_alike=False):
    """Where the English translation begins in `line`, an English pair's
    first gloss line, after a source run into it: 0 when its first word is
    English. Within the first `limit` characters when given; where the
    source and the gloss after it sound alike when `sounds_alike`."""
    m = FIRST_RUN.match(line)
    if not m or words.knows(m.group(0)):
        return 0
    run = m.group(0)
    end = len(run) - 3 if limit is None else min(limit, len(run) - 3)
    for cut in range(2, end + 1):
        gloss = run[cut:]
        if not (run[cut - 1].isalpha() and gloss[0].isalpha() and words.has(gloss)):
            continue
        if sounds_alike and not sounds_like_source(line[:cut], gloss, words):
            continue
        return cut
    return 0


def first_sound(text):
    """The sound a word begins with, near enough to compare a source and its
    gloss: any vowel alike, c and k alike, w and v alike."""
    text = unicodedata.normalize("NFKD", text.lower())
    text = "".join(c for c in text if c.isalpha() and ord(c) < 128)
    if not text:
        return ""
    if text[0] in "aeiouy":
        return "a"
    return {"c": "k", "q": "k", "w": "v"}.get(text[0], "f" if text.startswith("ph") else text[0])


def sounds_like_source(source, gloss, words):
    """Whether `source` and the English `gloss` after it begin with the same
    sound and consonants, as a loanword's gloss and its source do (Kasein,
    casein; Europa, Europe): not two words of a compound (blackbelly) nor a
    source's end and a word (Europ + rope)."""
    if len(source) < MIN_LETTERS or len(gloss) < MIN_LETTERS or first_sound(source) != first_sound(gloss):
        return False
    a, b = consonants(source), consonants(gloss)
    n = min(len(a), len(b))
    return n >= 2 and a[:n] == b[:n] and (n >= 3 or a == b)


def common_prefix(a, b):
    n = 0
    while n < min(len(a), len(b)) and a[n] == b[n]:
        n += 1
    return n


def russian_sources(rus):
    """Article header -> the loan sources the Russian pair shows, where they
    run into the Cyrillic translation."""
    sure = {}
    for header, lines in rus.items():
        for line in lines:
            m = BEFORE_CYRILLIC.match(line)
            if m:
                sure.setdefault(header, set()).add(m.group(1))
    return sure


def french_cut(line, french, words):
    """Where the source ends that `line` and one of the article's `french`
    lines both begin with, before an English word in `line`."""
    for other in french:
        shared = common_prefix(line, other)
        if shared:
            cut = english_cut(line, words, shared)
            if cut and glued(other, cut):
                return cut
    return 0


def source_cut(line, heads, kanji, french, sure, words):
    """Where the loan source ends in `line`, an English pair's first gloss
    line of a sense; 0 when it has none or the Russian pair's `sure`
    sources show it."""
    if any(line.startswith(s) and glued(line, len(s)) for s in sure):
        return 0
    cuts = loansounds.sources(line, heads, words, kanji)
    for cut in cuts:
        if any(common_prefix(line, other) >= cut and glued(other, cut) for other in french):
            return cut
    # The French line runs the same source into its translation: the source
    # ends within the text both lines begin with.
    if cuts and not any(common_prefix(line, other) >= MIN_LETTERS for other in french):
        return cuts[0]
    cut = french_cut(line, french, words) or shared_source(line, heads, french) \
        or english_cut(line, words, sounds_alike=True)
    return 0 if cut and loansounds.adds_to_headword(line, cut, heads) else cut


def shared_source(line, heads, french):
    """The text `line` and a French line of the article both begin with and
    both run into their translations, where it spells the headword closely
    (lamian: ラーメン, "lamianramen", "lamiannouilles"), though no English
    word follows it: the source. A gloss both lines begin with (coffee,
    café) makes that text spell the headword loosely."""
    for other in french:
        shared = common_prefix(line, other)
        if shared >= MIN_LETTERS and line[shared - 1].isalpha() and "," not in line[:shared] \
                and glued(line, shared) and glued(other, shared) \
                and loansounds.spells_closely(line[:shared], heads):
            return shared
    return 0


def loan_sources(eng, fra, rus, words, heads):
    """Article header -> the loan source texts of its senses: those the
    Russian pair shows first, as they are sure, then the others, longest
    first. `eng`, `fra`, `rus`: article header -> first gloss line of each
    sense, in each pair. `heads`: article header -> (the sounds of its kana
    spellings, whether a kanji spelling heads it); an article without is
    no loanword's."""
    sure = russian_sources(rus)
    found = {}
    for header, lines in eng.items():
        spelled, kanji = heads.get(header, ((), False))
        if not spelled:
            continue
        french = fra.get(header, [])
        for line in lines:
            cut = source_cut(line, spelled, kanji, french, sure.get(header, ()), words)
            if cut:
                found.setdefault(header, set()).add(line[:cut])
    return {header: tuple(sorted(sure.get(header, ()), key=len, reverse=True))
            + tuple(sorted(found.get(header, set()) - sure.get(header, set()), key=len, reverse=True))
            for header in set(sure) | set(found)}


def drop_loan(line, loans, words):
    """`line` without the loan source it begins with, run into it. A source
    found in another sense is no part of an English word that begins the
    line ("roman" in "romance")."""
    m = FIRST_RUN.match(line)
    word = m.group(0) if m and not line[m.end():m.end() + 1].isalpha() and words.knows(m.group(0)) else ""
    for source in loans:
        if line.startswith(source) and glued(line, len(source)) and len(source) >= len(word):
            return line[len(source):]
    return line

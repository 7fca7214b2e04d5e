"""The signs the program's IPA cards explain, read from wordinfo/ipainfo.cpp
so a lexicon step and the cards never disagree: the letters of every symbol,
the modifier marks, the tone letters and the signs the line shows as plain
characters (slashes, stress marks, spaces). A data step refuses a lexicon
holding any other sign: its line would show a sound no card can tell."""

import os
import re
import unicodedata

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "wordinfo", "ipainfo.cpp")


def _read():
    with open(SOURCE, encoding="utf-8") as f:
        text = f.read()
    rows = text[text.index("kRows[]"):text.index("struct Tables")]
    symbols = re.findall(r'^\s*\{u"([^"]+)",', rows, re.M)
    if len(symbols) < 60:
        raise RuntimeError("cannot read the IPA symbols from " + SOURCE)
    notes = text[text.index("IPAInfo::modifierNotes()"):text.index("IPAInfo::zhModifierNotes()")]
    mods = [chr(int(h, 16)) for h in re.findall(r'n\.insert\(QStringLiteral\("\\u([0-9A-Fa-f]{4})"\)', notes)]
    punct = re.search(r'punctuation\(\)\s*\{\s*static const QString p = QStringLiteral\("([^"]*)"\)', text)
    if not mods or not punct:
        raise RuntimeError("cannot read the IPA modifiers from " + SOURCE)
    plain = re.sub(r"\\u([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), punct.group(1))
    tones = "".join(chr(c) for c in range(0x02E5, 0x02EA))
    letters = set("".join(unicodedata.normalize("NFC", s) for s in symbols))
    return letters, set(mods), set(plain) | set(tones) | set("0123456789")


_KNOWN = None


def known_signs():
    global _KNOWN
    if _KNOWN is None:
        _KNOWN = _read()
    return _KNOWN


def unexplained(ipa):
    """The signs of `ipa` that no card explains, in order: a letter without a
    card, or a mark the cards have no note for or that follows no letter."""
    letters, mods, plain = known_signs()
    out = []

    def bad(c):
        if c not in out:
            out.append(c)

    after_letter = False
    for ch in unicodedata.normalize("NFC", ipa):
        if ch in "\u0361\u035c":  # tie bars: the reader drops them
            continue
        if ch in plain:
            after_letter = False
            continue
        parts = [ch] if ch in letters or ch in mods else list(unicodedata.normalize("NFD", ch))
        for c in parts:
            if c in mods or unicodedata.combining(c):
                if c not in mods or not after_letter:
                    bad(c)
            elif c in letters:
                after_letter = True
            else:
                bad(c)
                after_letter = True
    return out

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
    signs = set("".join(unicodedata.normalize("NFD", s) for s in symbols))
    return signs | set(mods) | set(plain) | set(tones) | set("0123456789")


_KNOWN = None


def known_signs():
    global _KNOWN
    if _KNOWN is None:
        _KNOWN = _read()
    return _KNOWN


def unexplained(ipa):
    """The signs of `ipa` (decomposed) that no card explains, in order."""
    known = known_signs()
    out = []
    for c in unicodedata.normalize("NFD", ipa):
        if c not in known and c not in out and c not in "\u0361\u035c":  # tie bars are dropped by the reader
            out.append(c)
    return out

/*
 * Works out which parts of a review card are visible. The display options and the colour tips give
 * the starting flags, the reveal step then uncovers hidden parts in order, and the two sentence
 * modes are settled last from what is still hidden.
 */
#include "cardreveal.h"

CardReveal::Tips CardReveal::tips(const SavedWord &w, bool autoTips, bool revealed)
{
    Tips t;
    if (!autoTips || revealed)
        return t;
    const Mastery m = w.mastery();
    t.hide = m >= Mastery::Learning;
    if (m >= Mastery::Solid) {
        const bool word = w.kindLabel() == QLatin1String("mot");
        t.cloze = word;
        t.listenFirst = !word;
    }
    return t;
}

CardReveal::Flags CardReveal::flags(const SavedWord &w, const ReviewSettings &s, int revealStep, bool revealed)
{
    const Tips t = tips(w, s.autoTips, revealed);
    Flags f;
    f.word = s.showWord && !t.cloze;
    f.pinyin = s.showPinyin && !t.hide;
    f.context = s.showContext && !t.listenFirst;
    f.meaning = s.showMeaning && !t.hide;
    f.sentence = s.showSentence && !t.hide;
    int k = revealStep;
    // Parts already visible cost no step: with the word and context shown, step 2 uncovers the
    // pinyin and the meaning.
    for (bool *part : {&f.word, &f.pinyin, &f.context, &f.meaning, &f.sentence}) {
        if (k <= 0)
            break;
        if (!*part) {
            *part = true;
            --k;
        }
    }
    if (revealed)
        f.word = f.pinyin = f.context = f.meaning = f.sentence = true;
    // Read after the steps, so uncovering the word or context ends its mode.
    f.cloze = t.cloze && !f.word;
    f.listenFirst = t.listenFirst && !f.context;
    return f;
}

bool CardReveal::offersShowAll(const SavedWord &w, const ReviewSettings &s, bool revealed)
{
    if (revealed)
        return false;
    const Tips t = tips(w, s.autoTips, false);
    return s.anyOptionOff() || t.hide || t.cloze || t.listenFirst;
}

// The settings derived from the per-language fields: which languages are read
// now, translation targets, example languages and interface-language defaults.
#include "langrule.h"
#include "loc.h"
#include "platform.h"
#include "settings.h"

namespace {

// Mode 2 is off; mode 1 reads only while the hold key is down; anything else
// reads on simple hover.
bool readNow(const Settings &s, const Setting<qint64> &mode, bool holdKeyDown)
{
    // Mode 2 and a cleared `enabled` win over the hold key. With mode 1 the answer is then the
    // key's state, so the same settings give true or false from one call to the next.
    const qint64 m = mode.get();
    if (m == 2 || !s.enabled.get())
        return false;
    return m != 1 || holdKeyDown;
}

// Puts a Thai, Russian or Polish interface language first although no switch names it, unless it
// is the source itself or already listed. With a Polish interface and source "en", [fr, th]
// becomes [pl, fr, th]; with source "pl" the list stays as it was.
void putInterfaceExtraFirst(QStringList &list, const QString &source)
{
    const QString ui = Loc::lang();
    if (Loc::extraLangs().contains(ui) && ui != source && !list.contains(ui))
        list.prepend(ui);
}

} // namespace

// Copies the current settings into plain values for one state of the hold key, so a caller needs a
// new snapshot when that state changes. With `enabled` off the seven language flags are false,
// while the dictionary choices and display preferences are still filled in.
Snapshot Settings::snapshot(bool holdKeyDown) const
{
    Snapshot s;
    s.zh = readNow(*this, zhMode, holdKeyDown);
    s.fr = readNow(*this, frMode, holdKeyDown);
    s.en = readNow(*this, enMode, holdKeyDown);
    s.th = readNow(*this, thMode, holdKeyDown);
    s.ja = readNow(*this, jaMode, holdKeyDown);
    s.ru = readNow(*this, ruMode, holdKeyDown);
    s.pl = readNow(*this, plMode, holdKeyDown);
    s.dicts.reserve(5);
    s.dicts.insert(QStringLiteral("fr"), dictFR.get());
    s.dicts.insert(QStringLiteral("en"), dictEN.get());
    s.dicts.insert(QStringLiteral("th"), dictTH.get());
    s.dicts.insert(QStringLiteral("ja"), dictJA.get());
    s.dicts.insert(QStringLiteral("ru"), dictRU.get());
    s.conj = showConj.get();
    s.prefLatin = prefLatin.get();
    s.prefHan = prefHan.get();
    return s;
}

// On X11 the hold keys are Alt (for Option), Control, Shift and Super (for Command).
Qt::KeyboardModifier Settings::modifierFlags() const
{
    // The stored number picks the key: 1, 2 and 3 as listed, 0 by way of the default.
    switch (modifier.get()) {
    case 1: return Qt::ControlModifier;
    case 2: return Qt::ShiftModifier;
    case 3: return Qt::MetaModifier;
    default: return Qt::AltModifier;
    }
}

// The position of each name must match the case numbers in modifierFlags(), with Alt at 0 and
// Super, which Qt calls Meta, at 3.
QString Settings::modifierSymbol() const
{
    // The names printed on this desktop's keys, as its shortcuts spell them.
    static const QStringList names{QStringLiteral("Alt"), QStringLiteral("Ctrl"), QStringLiteral("Shift"),
                                   QStringLiteral("Super")};
    return names.at(std::clamp<qint64>(modifier.get(), 0, 3));
}

// The setting stores a position in this list, not the letter, so reordering the list would change
// the letter of users who have already chosen.
const QStringList &Settings::toggleLetters()
{
    static const QStringList letters{QStringLiteral("X"), QStringLiteral("E"), QStringLiteral("R"), QStringLiteral("T"),
                                     QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("H")};
    return letters;
}

QString Settings::toggleLetter() const
{
    // The upper bound is the last index of toggleLetters() and must follow its length, since at()
    // requires a valid index. A stored 9 gives "H".
    return toggleLetters().at(std::clamp<qint64>(toggleKey.get(), 0, 6));
}

// The first rule that applies decides: a Chinese interface, then an explicit zhScript of 1 or 2,
// then the chosen voice. With a French interface, zhScript 0 and the voice "zh-TW", the answer is
// "zh-Hant".
QString Settings::chineseScript() const
{
    if (Loc::lang() == u"zh")
        return Loc::isTraditional() ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
    if (zhScript.get() == 1)
        return QStringLiteral("zh-Hans");
    if (zhScript.get() == 2)
        return QStringLiteral("zh-Hant");
    return zhVoice.get() == u"zh-TW" ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
}

// True exactly when chineseScript() gets its answer before falling back on the voice; the two
// conditions must change together.
bool Settings::chineseScriptChosen() const
{
    return Loc::lang() == u"zh" || zhScript.get() == 1 || zhScript.get() == 2;
}

// Collects the targets switched on for this source in the order of the add() calls, puts an extra
// interface language first, then filters the result. With frToEN and frToZH on, Simplified script
// and a Polish interface, "fr" gives [pl, en, zh-Hans] before the filter.
QStringList Settings::translationTargets(const QString &source) const
{
    QStringList list;
    auto add = [&list](bool on, const QString &code) {
        if (on)
            list << code;
    };
    if (source == u"fr") {
        add(frToEN, QStringLiteral("en"));
        add(frToTH, QStringLiteral("th"));
        add(frToZH, chineseScript());
    } else if (source == u"en") {
        add(enToFR, QStringLiteral("fr"));
        add(enToTH, QStringLiteral("th"));
        add(enToZH, chineseScript());
    } else if (source == u"th") {
        add(thToEN, QStringLiteral("en"));
        add(thToFR, QStringLiteral("fr"));
        add(thToZH, chineseScript());
    } else if (source == u"ja") {
        add(jaToFR, QStringLiteral("fr"));
        add(jaToEN, QStringLiteral("en"));
    } else if (source == u"ru") {
        add(ruToFR, QStringLiteral("fr"));
        add(ruToEN, QStringLiteral("en"));
    } else if (source == u"pl") {
        add(plToFR, QStringLiteral("fr"));
        add(plToEN, QStringLiteral("en"));
    } else {
        // A source without switches, Chinese included, leaves here, so not even the interface
        // language is added for it.
        return {};
    }
    putInterfaceExtraFirst(list, source);
    return LangRule::filterMineOrLearned(list);
}

QStringList Settings::exampleLanguages() const
{
    QStringList list;
    // The order of this table is the order of the resulting list, apart from an interface language
    // put in front.
    const std::pair<const Setting<bool> *, const char *> switches[] = {
        {&exFR, "fr"}, {&exEN, "en"}, {&exZHs, "zh-Hans"}, {&exZHt, "zh-Hant"},
        {&exTH, "th"}, {&exJA, "ja"}, {&exRU, "ru"},       {&exPL, "pl"}};
    for (const auto &[on, code] : switches)
        if (on->get())
            list << QString::fromLatin1(code);
    // Examples have no source language to exclude, hence the empty string.
    putInterfaceExtraFirst(list, QString());
    list = LangRule::filterMineOrLearned(list);

    // One Chinese entry, in the script the user reads, where the first stood.
    qsizetype firstChinese = -1;
    // The position is taken before the removal so that Chinese keeps its rank. With both scripts
    // on, [fr, zh-Hans, zh-Hant, th] gives position 1, shrinks to [fr, th] and ends as [fr,
    // zh-Hant, th] for a reader of Traditional.
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i).startsWith(u"zh")) {
            firstChinese = i;
            break;
        }
    if (firstChinese >= 0) {
        list.removeIf([](const QString &c) { return c.startsWith(u"zh"); });
        // Nothing before firstChinese was removed, so the position is still valid, at most the end
        // of the list.
        list.insert(std::min(firstChinese, list.size()), chineseScript());
    }
    return list;
}

// Asks the final list, not the switch. "zh-Hans" is therefore false for a reader of Traditional
// even with exZHs on, and a language just switched on by setExamples() can still be filtered out.
bool Settings::wantsExamples(const QString &code) const
{
    return exampleLanguages().contains(code);
}

// A code without a switch is ignored.
void Settings::setExamples(const QString &code, bool on)
{
    Setting<bool> *field = code == u"fr"        ? &exFR
                           : code == u"en"      ? &exEN
                           : code == u"zh-Hans" ? &exZHs
                           : code == u"zh-Hant" ? &exZHt
                           : code == u"th"      ? &exTH
                           : code == u"ja"      ? &exJA
                           : code == u"ru"      ? &exRU
                           : code == u"pl"      ? &exPL
                                                : nullptr;
    if (field)
        field->set(on);
}

// Tests the mode alone, so a language read only with the hold key counts, and `enabled` plays no
// part.
QStringList Settings::activeLanguages() const
{
    QStringList list{Loc::contentLang(Loc::lang())};
    if (zhMode.get() != 2)
        list << chineseScript();
    const std::pair<const Setting<qint64> *, const char *> modes[] = {
        {&frMode, "fr"}, {&enMode, "en"}, {&thMode, "th"}, {&jaMode, "ja"}, {&ruMode, "ru"}, {&plMode, "pl"}};
    for (const auto &[mode, code] : modes)
        if (mode->get() != 2)
            list << QString::fromLatin1(code);
    // Keeps the first of equal entries, so the interface language stays in front: [fr, fr, en]
    // becomes [fr, en].
    list.removeDuplicates();
    return list;
}

void Settings::applyLanguageDefaults(const QString &uiLang)
{
    QString code = uiLang;
    if (uiLang == u"auto") {
        const QStringList prefs = Platform::get().languages->languages();
        const QString first = prefs.isEmpty() ? QStringLiteral("fr") : prefs.first();
        // The Traditional prefixes must be tested before plain "zh", which "zh-Hant-TW" also
        // starts with.
        if (first.startsWith(u"zh-Hant") || first.startsWith(u"zh-TW") || first.startsWith(u"zh-HK"))
            code = QStringLiteral("zh-Hant");
        else if (first.startsWith(u"zh"))
            code = QStringLiteral("zh");
        else if (first.startsWith(u"en"))
            code = QStringLiteral("en");
        else if (first.startsWith(u"th") || first.startsWith(u"ru") || first.startsWith(u"pl"))
            code = first.left(2);
        else
            code = QStringLiteral("fr");
    }
    // "auto" makes Loc::definitionLang() follow the interface language, so any definition language
    // chosen earlier is lost here.
    for (const QString &c : LangRule::codes())
        d->setString(QStringLiteral("defLang.") + c, QStringLiteral("auto"));

    // Switches are only ever turned on here; those already on for another language stay on.
    auto on = [](std::initializer_list<Setting<bool> *> fields) {
        for (Setting<bool> *f : fields)
            f->set(true);
    };
    // "ru" and "pl" match no branch and switch nothing on; putInterfaceExtraFirst() lists them
    // while they are the interface language.
    if (code == u"fr") {
        on({&exFR, &enToFR, &thToFR, &jaToFR, &ruToFR, &plToFR});
    } else if (code == u"en") {
        on({&exEN, &frToEN, &thToEN, &jaToEN, &ruToEN, &plToEN});
    } else if (code == u"zh") {
        on({&exZHs, &frToZH, &enToZH, &thToZH});
        zhScript.set(1);
    } else if (code == u"zh-Hant") {
        on({&exZHt, &frToZH, &enToZH, &thToZH});
        zhScript.set(2);
    } else if (code == u"th") {
        on({&exTH, &frToTH, &enToTH});
    }
}

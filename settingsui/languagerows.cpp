#include "languagerows.h"

#include "langrule.h"
#include "loc.h"

namespace LanguageRows {

namespace {

Row mode(const QString &code)
{
    return {Kind::Mode, QStringLiteral("Quand afficher la orlyn"), code + QStringLiteral("Mode")};
}

Row dictionary(const QString &field)
{
    return {Kind::Dictionary, QStringLiteral("Dictionnaire de définition"), field};
}

Row defLang(const QString &code)
{
    return {Kind::DefLang, QStringLiteral("Langue des définitions"), QStringLiteral("defLang.") + code};
}

Row toggle(const QString &label, const QString &field)
{
    return {Kind::Toggle, label, field};
}

Row caption(const QString &text)
{
    return {Kind::Caption, text, QString()};
}

// A translation toggle, kept only while its target is the user's own or a learned language.
void addTranslation(QList<Row> &rows, const QString &target, const QString &label, const QString &field)
{
    if (LangRule::isMineOrLearned(target))
        rows << toggle(label, field);
}

// The desktop has no dictionary application: the hint says which package
// brings a language's definitions and where its translations come from.
Section dictionaryHint()
{
    return {QString(),
            {caption(QStringLiteral("Définitions : installe un dictionnaire dictd de cette langue (paquets "
                                    "dict-freedict-…) ; Orlyn le trouve tout seul. Traductions : installe la langue "
                                    "sur le serveur de traduction local."))}};
}

QList<Row> frenchOrEnglish(const QString &code)
{
    const bool french = code == u"fr";
    QList<Row> rows{mode(code), dictionary(french ? QStringLiteral("dictFR") : QStringLiteral("dictEN")),
                    defLang(code)};
    if (french)
        addTranslation(rows, QStringLiteral("en"), QStringLiteral("Traduction en anglais"), QStringLiteral("frToEN"));
    else
        addTranslation(rows, QStringLiteral("fr"), QStringLiteral("Traduction en français"), QStringLiteral("enToFR"));
    addTranslation(rows, QStringLiteral("zh"), QStringLiteral("Traduction en chinois"), code + QStringLiteral("ToZH"));
    addTranslation(rows, QStringLiteral("th"), QStringLiteral("Traduction en thaï"), code + QStringLiteral("ToTH"));
    rows << toggle(QStringLiteral("Conjugaison des verbes"), QStringLiteral("showConj"));
    return rows;
}

QString header(const char *french, const char *native = nullptr)
{
    const QString title = Loc::t(QString::fromUtf8(french));
    return native ? title + QStringLiteral(" ") + QString::fromUtf8(native) : title;
}

} // namespace

QList<Section> sections(const QString &code)
{
    if (code == u"zh") {
        QList<Row> rows{defLang(code), mode(code),
                        {Kind::Choice, QStringLiteral("Caractères"), QStringLiteral("zhScript")},
                        {Kind::Choice, QStringLiteral("Voix"), QStringLiteral("zhVoice")},
                        caption(QStringLiteral("Voix plus naturelle : installe une voix de speech-dispatcher pour "
                                               "le chinois (par exemple RHVoice ou espeak-ng avec mbrola). Orlyn la "
                                               "prend toute seule.")),
                        toggle(QStringLiteral("Montrer chaque caractère séparément sous le mot"),
                               QStringLiteral("showParts"))};
        addTranslation(rows, QStringLiteral("fr"), QStringLiteral("Traduction française du mot"),
                       QStringLiteral("zhToFR"));
        addTranslation(rows, QStringLiteral("th"), QStringLiteral("Traduction thaïe du mot"), QStringLiteral("zhToTH"));
        return {{header("Chinois"), rows}};
    }
    if (code == u"fr")
        return {{header("Français"), frenchOrEnglish(code)}};
    if (code == u"en")
        return {{header("Anglais"), frenchOrEnglish(code)}};
    if (code == u"th") {
        QList<Row> targets;
        addTranslation(targets, QStringLiteral("fr"), QStringLiteral("Mots français → thaï"), QStringLiteral("frToTH"));
        addTranslation(targets, QStringLiteral("en"), QStringLiteral("Mots anglais → thaï"), QStringLiteral("enToTH"));
        addTranslation(targets, QStringLiteral("zh"), QStringLiteral("Mots chinois → thaï"), QStringLiteral("zhToTH"));
        targets << caption(QStringLiteral("Pense à installer le thaï sur le serveur de traduction local."));
        QList<Row> words{mode(code), dictionary(QStringLiteral("dictTH")), defLang(code)};
        addTranslation(words, QStringLiteral("en"), QStringLiteral("Traduction en anglais"), QStringLiteral("thToEN"));
        addTranslation(words, QStringLiteral("fr"), QStringLiteral("Traduction en français"), QStringLiteral("thToFR"));
        addTranslation(words, QStringLiteral("zh"), QStringLiteral("Traduction en chinois"), QStringLiteral("thToZH"));
        return {{header("Traduire vers le thaï"), targets},
                {header("Mots thaïs"), words},
                {QString(),
                 {caption(QStringLiteral("Le chinois de la traduction suit ton choix simplifié / traditionnel "
                                         "(onglet Chinois)."))}}};
    }
    if (code == u"ja" || code == u"ru") {
        const bool ja = code == u"ja";
        QList<Row> rows{mode(code), dictionary(ja ? QStringLiteral("dictJA") : QStringLiteral("dictRU")),
                        defLang(code)};
        addTranslation(rows, QStringLiteral("fr"), QStringLiteral("Traduction en français"), code + QStringLiteral("ToFR"));
        addTranslation(rows, QStringLiteral("en"), QStringLiteral("Traduction en anglais"), code + QStringLiteral("ToEN"));
        if (ja) {
            rows << Row{Kind::Choice, QStringLiteral("Caractères chinois seuls (sans kana) : lire comme"),
                        QStringLiteral("prefHan")}
                 << caption(QStringLiteral("Un texte avec des kana (ひらがな / カタカナ) est toujours lu en japonais. "
                                           "Le bouton ⇄ en haut de la orlyn change aussi ce choix."));
        }
        return {{ja ? header("Japonais", "日本語") : header("Russe", "Русский"), rows}, dictionaryHint()};
    }
    if (code == u"pl") {
        QList<Row> rows{mode(code), defLang(code)};
        addTranslation(rows, QStringLiteral("fr"), QStringLiteral("Traduction en français"), QStringLiteral("plToFR"));
        addTranslation(rows, QStringLiteral("en"), QStringLiteral("Traduction en anglais"), QStringLiteral("plToEN"));
        rows << caption(QStringLiteral("Dictionnaire intégré : Wiktionnaire (polonais → anglais), hors ligne. Les "
                                       "lettres ą ć ę ł ń ó ś ź ż disent tout de suite que c'est du polonais."));
        return {{header("Polonais", "Polski"), rows}};
    }
    return {};
}

QList<QPair<QString, QVariant>> options(const QString &key)
{
    if (key == u"zhScript")
        return {{Loc::t(QStringLiteral("Simplifié + traditionnel")), qint64(0)},
                {Loc::t(QStringLiteral("Simplifié seulement")), qint64(1)},
                {Loc::t(QStringLiteral("Traditionnel seulement")), qint64(2)}};
    if (key == u"zhVoice")
        return {{Loc::t(QStringLiteral("Taïwan")), QStringLiteral("zh-TW")},
                {Loc::t(QStringLiteral("Chine continentale")), QStringLiteral("zh-CN")}};
    if (key == u"prefHan")
        return {{Loc::t(QStringLiteral("Chinois")), QStringLiteral("zh")},
                {Loc::t(QStringLiteral("Japonais")), QStringLiteral("ja")}};
    return {};
}

bool changesPresence(const QString &key)
{
    return key.endsWith(QLatin1String("Mode")) || key == u"uiLang";
}

} // namespace LanguageRows

#include "goingfurther.h"

#include "appledict.h"
#include "credits.h"
#include "loc.h"

#include <QStringList>

namespace GoingFurther {

QList<Row> rows(const QStringList &dictionaries, bool cloudAI)
{
    const auto t = [](const char *text) { return Loc::t(QString::fromUtf8(text)); };
    const bool bothDictionaries =
        dictionaries.contains(QStringLiteral("fr")) && dictionaries.contains(QStringLiteral("en"));
    return {
        {Kind::Hint, t("Orlyn marche déjà sans rien installer. Ces étapes rendent les fiches plus riches.")},
        {Kind::Step, (bothDictionaries ? kDone : kNotDone) + t("Dictionnaires du bureau (français, anglais)")},
        // Debian's French dictd databases are all pairs ("French-English"), which the automatic choice leaves
        // to the reader: they translate rather than define.
        {Kind::Hint, t("Anglais : installe dict-wn ou dict-gcide, Orlyn le trouve tout seul. Français : Debian n'a "
                       "pas de dictionnaire dictd du français seul ; installe dict-freedict-fra-eng et choisis-le "
                       "dans la page Français.")},
        // Whether the local server holds a language is told on each language's page.
        {Kind::Step, kNotDone + t("Langues de traduction hors ligne")},
        {Kind::Hint, t("Pour traduire les phrases et les définitions des autres langues : le serveur de traduction "
                       "local, à l'adresse choisie dans les réglages.")},
        {Kind::Step, (cloudAI ? kDone : kNotDone) + t("IA (C'est quoi, Grammaire, Synonymes, Corriger)")},
        {Kind::Hint, t("Ajoute une clé dans l'onglet IA. Facultatif.")},
        {Kind::Credits, Credits::line()},
    };
}

QStringList desktopDictionaries(const QHash<QString, QString> &choices)
{
    QStringList found;
    for (const QString &code : {QStringLiteral("fr"), QStringLiteral("en")})
        if (AppleDict::dictionaryFor(choices.value(code), code))
            found << code;
    return found;
}

} // namespace GoingFurther

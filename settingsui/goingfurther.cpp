#include "goingfurther.h"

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
        {Kind::Hint, t("Installe les dictionnaires dictd des langues que tu étudies (paquets dict-freedict-…) : "
                       "Orlyn les trouve tout seul.")},
        // Whether the local server holds a language is told on each language's page.
        {Kind::Step, kNotDone + t("Langues de traduction hors ligne")},
        {Kind::Hint, t("Pour traduire les phrases et les définitions des autres langues : le serveur de traduction "
                       "local, à l'adresse choisie dans les réglages.")},
        {Kind::Step, (cloudAI ? kDone : kNotDone) + t("IA (C'est quoi, Grammaire, Synonymes, Corriger)")},
        {Kind::Hint, t("Ajoute une clé dans l'onglet IA. Facultatif.")},
        {Kind::Credits, QStringLiteral("📖 ECDICT (MIT) · CC-CEDICT · "
                                       "Wiktionary (CC BY-SA)")},
    };
}

} // namespace GoingFurther

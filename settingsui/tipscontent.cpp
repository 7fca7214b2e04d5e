/*
 * Builds the guide's tips by sending French source texts through Loc::t and then writing the
 * caller's key labels over the factory keys in the result. Nothing is kept between calls, so a
 * caller shows a changed key or interface language by calling tips() again and replacing its list.
 */
#include "tipscontent.h"

#include "loc.h"

namespace TipsContent {

namespace {

// The written texts show the factory keys; a translation that keeps them
// gets the user's current keys too.
const QString kOnOffSample = QStringLiteral("⌥X");
// Matched character for character against the translated text: a translation or a rewording that
// writes the key another way is left as it is, with no error, since QString::replace just finds
// nothing.
const QString kZoneSample = QStringLiteral("⌃⌥A");

} // namespace

QList<Tip> tips(const Keys &keys)
{
    // The French literal itself is what Loc::t receives, so rewording one here also means updating
    // its translations.
    const auto t = [](const char *text) { return Loc::t(QString::fromUtf8(text)); };
    QString first = t("La orlyn apparaît avec le sens, la prononciation et des exemples. L'icône Orlyn de la zone de "
                      "notification : un clic = les Réglages ; ⌥X allume ou éteint Orlyn.");
    // Replaced after the translation: doing it before would hand Loc::t a sentence that varies
    // with the user's key.
    first.replace(kOnOffSample, keys.onOff);
    const QString zoneName = t("une zone de l'écran");
    QString aim = t("a. Vise le milieu du caractère. b. Pour un mot, vise plutôt son premier caractère. c. Si un mot "
                    "est coupé, surligne-le ou utilise ⌃⌥A.");
    aim.replace(kZoneSample, keys.zone);
    // With "Ctrl+Alt+X" and a title that translates to "Pause", the entry is "Ctrl+Alt+X pause";
    // tip 10 joins the entries with " · " and ends them with a period.
    QStringList shortcuts;
    for (const auto &[label, title] : keys.on)
        shortcuts << label + QStringLiteral(" ") + Loc::t(title).toLower();
    return {
        {QStringLiteral("hand.point.up.left"), t("Survole un mot"), first},
        {QStringLiteral("hourglass"), t("Nouvelle fenêtre = 1 ou 2 secondes"),
         t("La première fois dans une nouvelle fenêtre (Chrome, YouTube, WeChat, Claude…), Orlyn met un petit moment à "
           "lire le contenu. Ensuite le survol est instantané. Pas d'inquiétude !")},
        {QStringLiteral("text.cursor"), t("Surligne une phrase"),
         t("Traduire, C'est quoi ?, Grammaire (structure, mots clés) et Corriger ta propre phrase.")},
        {QStringLiteral("text.viewfinder"), keys.zone.isEmpty() ? zoneName : keys.zone + QStringLiteral(" : ") + zoneName,
         t("Pour les sous-titres de vidéos, les images et les PDF scannés : encadre la zone, Orlyn la lit.")},
        {QStringLiteral("scope"), t("Bien viser avec la lecture de l'écran"), aim},
        {QStringLiteral("star"), t("☆ Garde tes mots"),
         t("Chaque mot est gardé avec sa phrase. Liste dans « Mes mots », export Anki dans Réglages → Mots.")},
        {QStringLiteral("brain.head.profile"), t("Pourquoi relire ?"),
         t("Ce qu'on sait de la mémoire des langues : la répétition espacée marche, la phrase en contexte bat le mot "
           "isolé, et le plus fort, c'est de recroiser le mot en lisant. Ruzera et « 📎 Ta phrase » vont dans ce "
           "sens.")},
        {QStringLiteral("film"), t("Choisis l'œuvre"),
         t("Série, film, livre : indique la source dans la orlyn, l'IA respecte les noms et le vocabulaire de "
           "l'œuvre.")},
        {QStringLiteral("sparkles"), t("IA : une principale et une de secours"),
         t("Ajoute une clé dans Réglages → IA (Claude, ChatGPT, ou DeepSeek qui marche aussi en Chine). Si la "
           "première ne répond pas, Orlyn passe à l'autre toute seule.")},
        {QStringLiteral("keyboard"), t("Raccourcis"), shortcuts.join(QStringLiteral(" · ")) + QStringLiteral(".")},
    };
}

} // namespace TipsContent

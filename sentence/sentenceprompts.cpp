/*
 * Builds, as plain strings, the requests that ask an AI to translate, break down or correct a
 * text. Each builder turns language codes into French names through a constant table, then joins
 * the instructions, the text and, for translation and break-down, the longer line it came from.
 * Line titles come from AILabels, and sentencereply.cpp sorts reply lines by the same labels, so
 * the layout demanded here and the parsing there must change together. Nothing is sent from here.
 */
#include "sentenceprompts.h"

#include "ailabel.h"
#include "aiprompts.h"
#include "loc.h"

#include <QHash>

namespace SentencePrompts {

namespace {

// A code without an entry comes back unchanged and goes into the prompt as it is. That includes
// plain "zh": the tables only know "zh-Hans" and "zh-Hant".
QString named(const QHash<QString, QString> &table, const QString &code)
{
    return table.value(code, code);
}

} // namespace

// SentenceReply::languageCode() recognises reply lines by stems of these names, such as "angl" in
// "anglais" or "japon" in "japonais", so a new or renamed entry needs a matching stem there. Both
// Chinese names contain "chin" and are read back as plain "zh".
QString targetName(const QString &code)
{
    static const QHash<QString, QString> names{
        {"fr", "français"}, {"en", "anglais"}, {"zh-Hans", "chinois simplifié"}, {"zh-Hant", "chinois traditionnel"},
        {"th", "thaï"},     {"ja", "japonais"}, {"ru", "russe"},                 {"pl", "polonais"}};
    return named(names, code);
}

// Differs from targetName() only for Chinese, where the name also says that it is Mandarin.
QString sourceName(const QString &code)
{
    static const QHash<QString, QString> names{{"fr", "français"},
                                               {"en", "anglais"},
                                               {"zh-Hans", "chinois (mandarin, caractères simplifiés)"},
                                               {"zh-Hant", "chinois (mandarin, caractères traditionnels)"},
                                               {"th", "thaï"},
                                               {"ja", "japonais"},
                                               {"ru", "russe"},
                                               {"pl", "polonais"}};
    return named(names, code);
}

QString breakdownName(const QString &code)
{
    static const QHash<QString, QString> names{{"fr", "français"},
                                               {"en", "anglais"},
                                               {"zh-Hans", "chinois (caractères simplifiés)"},
                                               {"zh-Hant", "chinois (caractères traditionnels)"},
                                               {"th", "thaï"},
                                               {"ja", "japonais"},
                                               {"ru", "russe"},
                                               {"pl", "polonais"}};
    return named(names, code);
}

// Both Chinese codes give the same name, so the correction prompt does not say which script the
// sentence is in.
QString correctionName(const QString &code)
{
    static const QHash<QString, QString> names{{"fr", "français"}, {"en", "anglais"}, {"zh-Hans", "chinois"},
                                               {"zh-Hant", "chinois"}, {"th", "thaï"},   {"ja", "japonais"},
                                               {"ru", "russe"},        {"pl", "polonais"}};
    return named(names, code);
}

// The layout asked for is one line per language, an optional nuance line, an optional parts line,
// and the expression last. The targets must not be empty, or the sentence that lists the languages
// names none.
QString translation(const QString &text, const QString &src, const QStringList &targets, const QString &fullLine)
{
    QStringList names;
    for (const QString &t : targets)
        names << targetName(t);
    const QString expression = AILabels::title(AILabel::expression);
    const QString parts = AILabels::title(AILabel::parts);
    QString p = QStringLiteral("Le texte suivant est en ") + sourceName(src)
                + QStringLiteral(". Traduis-le de façon naturelle en : ") + names.join(QStringLiteral(", "))
                + QStringLiteral(". ");
    p += QStringLiteral("Ne discute pas de la langue d'origine, ne fais aucune remarque préalable.");
    p += AI::chineseStyleNote(targets).value_or(QString()) + QStringLiteral(" ");
    // The reply is read line by line: what stands before the first colon selects the language and
    // what follows it is the translation, so each language needs its own line in this form.
    p += QStringLiteral("Réponds seulement avec une ligne par langue, au format « langue : traduction », puis une "
                        "ligne « ")
         + AILabels::title(AILabel::nuance) + QStringLiteral(" : … » si un mot mérite une remarque. ");
    p += QStringLiteral("Termine par une ligne « ") + expression
         + QStringLiteral(" : … = … » qui donne l'expression ou la structure clé du texte, dans la langue d'origine, ");
    // The left side of « = » is later taken as the term. An ellipsis in its middle is left alone,
    // while one at its end makes completeTerm() look for the missing words in the source line.
    p += QStringLiteral("COMPLÈTE telle qu'elle apparaît dans le texte (ex. 摀著耳朵, jamais 摀著…) ; « … » seulement "
                        "AU MILIEU pour une partie qui change (與其…不如…), jamais à la fin ; et son sens (ex. « ")
         + expression + QStringLiteral(" : 對…沒印象 = … »). ");
    p += QStringLiteral("Si le texte n'est qu'un seul mot, pas de ligne Expression. ");
    p += QStringLiteral("Si le texte (ou l'expression) se compose de plusieurs morceaux qui ont chacun un sens, "
                        "ajoute AVANT la ligne Expression une ligne ");
    p += QStringLiteral("« ") + parts
         + QStringLiteral(" : morceau = traduction · morceau = traduction » : chaque plus petit mot ou élément qui a "
                          "un sens, écrit comme dans le texte, ");
    p += QStringLiteral("= sa traduction courte en ") + Loc::languageName() + QStringLiteral(" (ex. « ") + parts
         + QStringLiteral(" : 等長 = isométrique · 收縮 = contraction »). Pas de ligne ") + parts
         + QStringLiteral(" pour un seul mot simple. ");
    p += QStringLiteral("Dans chaque traduction, mets entre ** ** la partie qui correspond à cette expression.\n\n"
                        "Texte (")
         + sourceName(src) + QStringLiteral(") : ") + text;
    // A line that is empty or equal to the text would add no context, so this part is then left
    // out.
    if (!fullLine.isEmpty() && fullLine != text)
        p += QStringLiteral("\nCe texte est un MORCEAU de la phrase / ligne : « ") + fullLine
             + QStringLiteral(" ». Traduis-le dans ce contexte. Vérifie d'abord s'il fait partie d'un mot ou d'une "
                              "expression ")
             + QStringLiteral("plus grande dans cette ligne (ex. 子氣 dans 小家子氣). Si oui, commence par « ⚠︎ Fait "
                              "partie de : … », ")
             + QStringLiteral("puis traduis et explique l'expression complète (c'est elle qui va dans la ligne "
                              "Expression).");
    return p;
}

QString breakdown(const QString &text, const QString &src, const QString &fullLine)
{
    // Stays empty for languages other than Chinese and Japanese, so the key-word line then asks
    // for no reading. The prefix test covers both Chinese codes.
    QString reading;
    if (src.startsWith(QLatin1String("zh")))
        reading = QStringLiteral(" (avec le pinyin)");
    else if (src == u"ja")
        reading = QStringLiteral(" (avec la lecture en kana)");
    QString p = QStringLiteral("Décortique ce texte en ") + breakdownName(src)
                + QStringLiteral(" pour un apprenant. Réponds en ") + Loc::languageName()
                + QStringLiteral(", sans question ni remarque préalable.\n");
    // sortBreakdown() classifies lines one at a time by their label, so a structure that ran over
    // two lines would leave its unlabelled second line among the rest.
    p += QStringLiteral("Format exact :\n") + AILabels::heading(AILabel::structure)
         + QStringLiteral(" sur UNE ligne (éléments séparés par « + », chacun avec son rôle).\n");
    p += QStringLiteral("Puis 3 à 6 lignes « • mot") + reading + QStringLiteral(" = sens ICI · nature » pour les mots "
                                                                               "clés.\n");
    p += QStringLiteral("Puis « ") + AILabels::title(AILabel::grammar)
         + QStringLiteral(" : » le point de grammaire principal, expliqué simplement avec un mini exemple.\n");
    p += QStringLiteral("Termine par « ") + AILabels::title(AILabel::expression)
         + QStringLiteral(" : … = … » : l'expression ou la structure clé, COMPLÈTE telle qu'elle apparaît (« … » "
                          "seulement au milieu).");
    p += QStringLiteral("\nSi ce texte n'a pas de sens tel quel (mot coupé, erreur de lecture de l'écran) ou si tu "
                        "n'es pas sûr, commence par UNE ligne ")
         + QStringLiteral("« 🤔 … » qui le dit et donne le texte probable (ex. « 🤔 识户 n'est pas un mot : sans doute "
                          "识广, dans 见多识广 »), puis décortique le texte probable.");
    p += AILabels::instructions();
    p += QStringLiteral("\n\nTexte : ") + text;
    if (!fullLine.isEmpty() && fullLine != text)
        p += QStringLiteral("\nCe texte fait partie de la phrase : « ") + fullLine
             + QStringLiteral(" ». Explique-le dans ce contexte.");
    return p;
}

// splitCorrection() takes the first non-blank line as the sentence and everything after it as the
// grammar point, so a title at the top would be shown as the corrected sentence. The « ✓ » of an
// already correct sentence is not removed there.
QString correction(const QString &text, const QString &src)
{
    const QString name = correctionName(src);
    return QStringLiteral("Corrige cette phrase écrite en ") + name + QStringLiteral(". Garde la même langue (") + name
           + QStringLiteral(") pour la phrase corrigée. ")
           + QStringLiteral("Réponds exactement ainsi :\n1re ligne : la phrase corrigée en entier (si elle est déjà "
                            "correcte, recopie-la et ajoute « ✓ »).\n")
           + QStringLiteral("Puis une ligne vide, puis UN seul point de grammaire (le plus important), expliqué "
                            "simplement en ")
           + Loc::languageName()
           + QStringLiteral(", en 2 phrases maximum. ")
           + QStringLiteral("Pas de titre, pas de liste de toutes les fautes.\n\nPhrase : ") + text;
}

QString correctionSystem()
{
    return QStringLiteral("Tu es un professeur de langues bienveillant et précis. Tu suis exactement le format demandé.");
}

}

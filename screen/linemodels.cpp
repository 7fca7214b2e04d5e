/*
 * Turns a pass name or the languages switched on into an ordered list of recognition models. One
 * private table gives each pass its own models and its helpers: a single pass takes both, a read
 * of several languages joins only the own ones. The result can then be split into groups for
 * reading a region.
 */
#include "linemodels.h"

#include "settings.h"
#include "snapshot.h"

namespace {

// A pass's own languages and those read beside them.
struct PassModels
{
    QStringList own;
    QStringList beside;
};

PassModels modelsOf(const QString &pass, const OcrReader &reader)
{
    if (pass == u"th")
        return {{QStringLiteral("th-TH")}, {QStringLiteral("en-US")}};
    if (pass == u"ja")
        return {{QStringLiteral("ja-JP")}, {}};
    if (pass == u"ru")
        return {{QStringLiteral("ru-RU")}, {QStringLiteral("en-US")}};
    if (pass == u"latin") {
        QStringList all{QStringLiteral("fr-FR"), QStringLiteral("en-US"), QStringLiteral("pl-PL")};
        // Matches on the two-letter code: {"pl", "fr"} leaves fr-FR, pl-PL, in the order above and
        // not the filter's.
        if (!reader.latin.isEmpty())
            all.removeIf([&](const QString &l) { return !reader.latin.contains(l.left(2)); });
        return {all, {}};
    }
    // Each Chinese model reads the other script as its own, confidently: the
    // user's script has the first word.
    if (reader.chineseScript == u"zh-Hant")
        return {{QStringLiteral("zh-Hant"), QStringLiteral("zh-Hans")}, {}};
    return {{QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant")}, {}};
}

} // namespace

QStringList LineModels::ofPass(const QString &pass, const OcrReader &reader)
{
    const PassModels models = modelsOf(pass, reader);
    return models.own + models.beside;
}

QStringList LineModels::ofLanguagesRead(const Snapshot &read, const QString &chineseScript)
{
    OcrReader reader;
    reader.chineseScript = chineseScript;
    reader.latin = latinRead(read);
    QStringList models;
    // The Latin pass is on only when its list holds something, because modelsOf takes an empty
    // list as all three languages.
    const std::pair<const char *, bool> passes[] = {
        {"zh", read.zh}, {"th", read.th}, {"ja", read.ja}, {"ru", read.ru}, {"latin", !reader.latin.isEmpty()}};
    // Helpers stay out: with Thai, Russian and English on, they would put en-US in the list three
    // times.
    for (const auto &[pass, on] : passes)
        if (on)
            models << modelsOf(QLatin1String(pass), reader).own;
    return models;
}

QStringList LineModels::latinRead(const Snapshot &read)
{
    QStringList latin;
    if (read.fr)
        latin << QStringLiteral("fr");
    if (read.en)
        latin << QStringLiteral("en");
    if (read.pl)
        latin << QStringLiteral("pl");
    return latin;
}

QStringList LineModels::ofLanguagesReadNow()
{
    const Settings &settings = Settings::shared();
    return ofLanguagesRead(settings.snapshot(true), settings.chineseScript());
}

QList<QStringList> LineModels::regionGroups(const QStringList &models)
{
    QList<QStringList> groups;
    QStringList chinese;
    for (const QString &model : models) {
        if (model.startsWith(QLatin1String("zh-")))
            chinese << model;
        else
            groups << QStringList{model};
    }
    // Goes first wherever the Chinese models stood: th-TH, zh-Hans, zh-Hant gives {zh-Hans,
    // zh-Hant}, {th-TH}. Without Chinese no empty group is added.
    if (!chinese.isEmpty())
        groups.prepend(chinese);
    return groups;
}

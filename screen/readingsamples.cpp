#include "readingsamples.h"

namespace {

ReadingSample sample(const char *lang, const QString &sentence, const QString &word)
{
    return {QString::fromLatin1(lang), sentence, sentence.indexOf(word), word};
}

} // namespace

// The samples speak of everyday things no measure of a first rest rests on:
// a word the start has read and painted is no first word any more, and a
// measure made on it would time the warm-up's leftovers, not a first rest.
QList<ReadingSample> ReadingSample::of(const Snapshot &reading)
{
    QList<ReadingSample> samples;
    if (reading.fr)
        samples << sample("fr", QStringLiteral("Le vent souffle sur la colline."), QStringLiteral("souffle"));
    if (reading.en)
        samples << sample("en", QStringLiteral("He writes a letter to his friend."), QStringLiteral("writes"));
    if (reading.ja)
        samples << sample("ja", QStringLiteral("母は台所で料理を作ります。"), QStringLiteral("台所"));
    if (reading.ru)
        samples << sample("ru", QStringLiteral("Мама готовит обед на кухне."), QStringLiteral("обед"));
    if (reading.pl)
        samples << sample("pl", QStringLiteral("Mama gotuje obiad w kuchni."), QStringLiteral("obiad"));
    if (reading.th)
        samples << sample("th", QStringLiteral("แม่ทำอาหารในครัว"), QStringLiteral("อาหาร"));
    return samples;
}

ReadingSample ReadingSample::chinese()
{
    return sample("zh", QStringLiteral("妈妈在厨房做饭。"), QStringLiteral("厨房"));
}

Snapshot ReadingSample::only(const Snapshot &reading) const
{
    Snapshot s = reading;
    s.zh = false;
    s.fr = lang == u"fr";
    s.en = lang == u"en";
    s.ja = lang == u"ja";
    s.ru = lang == u"ru";
    s.pl = lang == u"pl";
    s.th = lang == u"th";
    return s;
}

std::optional<HoverResult> ReadingSample::prepare(const Snapshot &reading, const Read &read) const
{
    std::optional<HoverResult> found = read(sentence, index, only(reading));
    if (found)
        read(sentence, index, reading);
    return found;
}

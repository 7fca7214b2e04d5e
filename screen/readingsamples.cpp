#include "readingsamples.h"

namespace {

ReadingSample sample(const char *lang, const QString &sentence, const QString &word)
{
    return {QString::fromLatin1(lang), sentence, sentence.indexOf(word)};
}

} // namespace

QList<ReadingSample> ReadingSample::of(const Snapshot &reading)
{
    QList<ReadingSample> samples;
    if (reading.fr)
        samples << sample("fr", QStringLiteral("Il pleut depuis ce matin."), QStringLiteral("pleut"));
    if (reading.en)
        samples << sample("en", QStringLiteral("She reads a book in the library."), QStringLiteral("reads"));
    if (reading.ja)
        samples << sample("ja", QStringLiteral("私は図書館で本を読みます。"), QStringLiteral("図書館"));
    if (reading.ru)
        samples << sample("ru", QStringLiteral("Я читаю книгу в библиотеке."), QStringLiteral("книгу"));
    if (reading.pl)
        samples << sample("pl", QStringLiteral("Czytam książkę w bibliotece."), QStringLiteral("książkę"));
    if (reading.th)
        samples << sample("th", QStringLiteral("ฉันอ่านหนังสือที่ห้องสมุด"), QStringLiteral("หนังสือ"));
    return samples;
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

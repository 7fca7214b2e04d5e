/*
 * Takes the place name out of an AI answer and turns it into a map link. placeInstruction asks for
 * a closing pin line, extractPlace finds that line and cuts it from the text, and open hands the
 * name to url and the result to the desktop. The instruction and the parser must agree on the 📍
 * mark.
 */
#include "mapslink.h"

#include "platform.h"
#include "urlopener.h"
#include "usage.h"

#include <QStringList>
#include <QUrlQuery>

const QString MapsLink::placeInstruction = QStringLiteral(
    "\nSi c'est un lieu réel et précis (quartier, rue, ville, monument, montagne, gare…), ajoute à la fin une ligne "
    "qui commence par « 📍 » suivi du VRAI nom de ce lieu comme sur une carte, en caractères latins, puis de la ville "
    "et du pays (ex. pour 歌舞伎町 : « 📍 Kabukichō, Shinjuku, Tokyo, Japon »). Sinon, n'écris pas cette ligne.");

namespace {

QString trimBlanks(const QString &s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && (s.at(from) == u' ' || s.at(from) == u'\t'))
        ++from;
    while (to > from && (s.at(to - 1) == u' ' || s.at(to - 1) == u'\t'))
        --to;
    return s.mid(from, to - from);
}

QString trimPinSeparators(const QString &s)
{
    static const QString marks = QStringLiteral(" :：-—");
    auto strip = [](QChar c) { return c.isSpace() || marks.contains(c); };
    qsizetype from = 0, to = s.size();
    while (from < to && strip(s.at(from)))
        ++from;
    while (to > from && strip(s.at(to - 1)))
        --to;
    return s.mid(from, to - from);
}

} // namespace

std::pair<QString, std::optional<QString>> MapsLink::extractPlace(const QString &answer)
{
    static const QString pin = QStringLiteral("📍");
    QStringList kept;
    std::optional<QString> place;
    for (const QString &line : answer.split(u'\n')) {
        // Bold marks are removed from a copy only, so «**📍 Tokyo**» is recognised while a line
        // that is kept stays as written.
        const QString tested = trimBlanks(QString(line).remove(QStringLiteral("**")));
        if (!place && tested.startsWith(pin)) {
            QString rest = tested.mid(pin.size());
            // A variation selector may follow the emoji; left in, it would become the first
            // character of the name.
            if (rest.startsWith(QChar(0xFE0F)) || rest.startsWith(QChar(0xFE0E)))
                rest.remove(0, 1);
            const QString candidate = trimPinSeparators(rest);
            const QString lower = candidate.toLower();
            // Such a line leaves the answer without naming a place, and a later pin line can still
            // do so.
            if (lower.startsWith(u"lieu") || lower.startsWith(u"place,") || candidate.startsWith(QChar(0x2026)))
                continue;
            // An empty name or one above 120 code points is refused and its line stays in the
            // answer.
            if (!candidate.isEmpty() && candidate.toUcs4().size() <= 120) {
                place = candidate;
                continue;
            }
        }
        kept << line;
    }
    return {kept.join(u'\n').trimmed(), place};
}

QUrl MapsLink::url(const QString &place)
{
    QUrl u;
    u.setScheme(QStringLiteral("https"));
    u.setHost(kHost);
    u.setPath(QStringLiteral("/"));
    QUrlQuery q;
    // Fully encoded, so "&", "#" or "+" in a name stay inside the value.
    q.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(place)));
    u.setQuery(q);
    return u;
}

void MapsLink::open(const QString &place)
{
    const QUrl u = url(place);
    if (u.isValid())
        if (const auto &opener = Platform::get().urls)
            opener->open(u);
    Usage::bump(QStringLiteral("lieu sur la carte"));
}

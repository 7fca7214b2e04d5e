/*
 * Chooses a mark for a title from a keyword table and finds emojis in free text. The searches work
 * on whole grapheme clusters, so an emoji made of several code points is tested and returned in
 * one piece.
 */
#include "workemoji.h"

#include <QList>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

namespace WorkEmoji {
namespace {

struct Row
{
    QStringList keywords;
    QString emoji;
};

// The order matters, as the first row with a match wins: "Magic Book" meets "magic" before "book"
// and gets the mage. Keywords must be in lower case, because fallback() lowers the title before
// comparing.
const QList<Row> &rows()
{
    static const QList<Row> table = {
        {{"titan", "kyojin", "進撃", "进击"}, QStringLiteral("⚔️")},
        {{"harry potter", "sorcier", "wizard", "magic", "魔法"}, QStringLiteral("🧙")},
        {{"one piece", "pirate", "海贼", "海賊"}, QString::fromUcs4(U"\U0001F3F4\u200D\u2620\uFE0F")},
        {{"naruto", "ninja", "忍"}, QStringLiteral("🥷")},
        {{"dragon", "龙", "龍"}, QStringLiteral("🐉")},
        {{"star wars", "space", "espace", "étoile", "星"}, QStringLiteral("🚀")},
        {{"pokémon", "pokemon"}, QStringLiteral("⚡")},
        {{"love", "amour", "爱", "愛", "恋"}, QStringLiteral("💕")},
        {{"kung", "功夫", "武侠", "武俠", "wuxia"}, QStringLiteral("🥋")},
        {{"cuisine", "food", "cook", "chef", "美食"}, QStringLiteral("🍜")},
        {{"police", "detective", "détective", "侦探", "偵探", "conan"}, QStringLiteral("🕵️")},
        {{"zombie", "horror", "horreur", "恐怖"}, QStringLiteral("🧟")},
        {{"football", "soccer", "basket", "sport", "足球"}, QStringLiteral("⚽")},
        {{"musique", "music", "song", "chanson", "歌"}, QStringLiteral("🎵")},
        {{"jeu", "game", "游戏", "遊戲"}, QStringLiteral("🎮")},
        {{"histoire", "history", "历史", "歷史", "empire", "王朝"}, QStringLiteral("🏯")},
        {{"roman", "novel", "livre", "book", "小说", "小說"}, QStringLiteral("📖")},
        {{"news", "journal", "actualité", "新闻", "新聞"}, QStringLiteral("📰")},
    };
    return table;
}

QStringList characters(const QString &text)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // Each cluster runs from the previous boundary to the new one.
    while (finder.toNextBoundary() != -1) {
        out << text.mid(start, finder.position() - start);
        start = finder.position();
    }
    return out;
}

} // namespace

// Keywords match anywhere in the title, so "jeu" also finds "Jeux". A title that matches none gets
// the clapperboard.
QString fallback(const QString &title)
{
    const QString lower = title.toLower();
    for (const Row &row : rows())
        for (const QString &k : row.keywords)
            if (lower.contains(k))
                return row.emoji;
    return QStringLiteral("🎬");
}

bool isEmoji(const QString &character)
{
    for (const char32_t c : character.toUcs4()) {
        if (u_hasBinaryProperty(UChar32(c), UCHAR_EMOJI_PRESENTATION))
            return true;
        // Takes in signs such as U+2694, the crossed swords, which are emojis but are drawn as
        // text by default. The limit also leaves out "©", an emoji by property at U+00A9.
        if (c > 0x2000 && u_hasBinaryProperty(UChar32(c), UCHAR_EMOJI))
            return true;
    }
    return false;
}

std::optional<QString> first(const QString &text)
{
    for (const QString &c : characters(text))
        if (isEmoji(c))
            return c;
    return std::nullopt;
}

std::optional<QString> last(const QString &text)
{
    // The text is cut from its start and the clusters are then walked backwards, so first() and
    // last() agree on where each one begins.
    const QStringList all = characters(text);
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if (isEmoji(*it))
            return *it;
    return std::nullopt;
}

} // namespace WorkEmoji

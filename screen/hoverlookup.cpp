#include "hoverlookup.h"

#include "cedict.h"
#include "charscripts.h"
#include "hoverservices.h"
#include "loc.h"
#include "nameguess.h"
#include "snapshot.h"
#include "textcuts.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <mutex>
#include <utility>

namespace {

// Written by the lookup task, read on the main thread: a read dropped for
// being old can still write them while the main thread reads, so both sit
// behind one lock.
struct LastRead
{
    std::mutex lock;
    std::optional<QRectF> wordRect;
    std::optional<QString> unlistedLang;
};

LastRead &lastRead()
{
    static LastRead r;
    return r;
}

// What the read running on this thread set, while it is held back: engaged
// for each value it set.
struct HeldRead
{
    std::optional<std::optional<QRectF>> wordRect;
    std::optional<std::optional<QString>> unlistedLang;
};
thread_local std::optional<HeldRead> t_held;

// The reading of a Chinese word built from its characters: the first
// reading of each character the dictionary has, joined by blanks.
QString pinyinOf(const QString &word, const CEDict &dict)
{
    QStringList syllables;
    for (QStringView c : TextCuts::characters(word)) {
        const EntryList entries = dict.lookup(c);
        if (!entries.isEmpty())
            syllables << entries.first().pinyin;
    }
    return syllables.join(u' ');
}

std::optional<HoverResult> chineseResult(const QString &text, qsizetype index, const CEDict &dict)
{
    const QString sentence = HoverLookup::sentenceRange(text, index);
    const auto services = HoverServices::get();
    if (const auto term = services->findTerm ? services->findTerm(text, index, dict) : std::nullopt) {
        if (services->recognizeWork && QCoreApplication::instance()) {
            // The work context lives on the main thread; nothing waits for it.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [recognize = services->recognizeWork, work = term->work] { recognize(work); },
                Qt::QueuedConnection);
        }
        const Entry own{term->term, term->term, pinyinOf(term->term, dict),
                        {QStringLiteral("📘 ") + term->official + QStringLiteral(" (") + term->work + u')'}};
        return HoverResult::chinese(term->term, EntryList{own} + dict.lookup(term->term), sentence);
    }
    if (const auto name = NameGuess::guess(text, index, dict)) {
        const Entry own{*name, *name, pinyinOf(*name, dict),
                        {Loc::t(QStringLiteral("nom propre (translittération probable)"))}};
        return HoverResult::chinese(*name, {own}, sentence);
    }
    if (const auto hit = dict.wordAt(text, index, services->chineseClasses))
        return HoverResult::chinese(hit->word, hit->entries, sentence);
    return std::nullopt;
}

} // namespace

std::optional<HoverResult> HoverLookup::result(const QString &text, qsizetype index, const CEDict &dict,
                                               const Snapshot &snapshot)
{
    std::optional<HoverResult> r = unplacedResult(text, index, dict, snapshot);
    if (!r)
        return r;
    // The word's place in its sentence: the occurrence of it that the
    // pointer is on, not another one of the same sentence.
    const QString &word = r->written.isEmpty() ? r->text : r->written;
    const qsizetype sentenceStart = r->context.isEmpty() ? -1 : text.lastIndexOf(r->context, index);
    if (word.isEmpty() || sentenceStart < 0)
        return r;
    const qsizetype inSentence = index - sentenceStart;
    const qsizetype at = r->context.lastIndexOf(word, inSentence, Qt::CaseInsensitive);
    if (at >= 0 && at + word.size() > inSentence)
        r->at = at;
    return r;
}

std::optional<HoverResult> HoverLookup::unplacedResult(const QString &text, qsizetype rawIndex, const CEDict &dict,
                                                       const Snapshot &snapshot)
{
    if (rawIndex < 0 || rawIndex >= text.size())
        return std::nullopt;
    // An offset inside a character (the second half of a surrogate pair)
    // points at that character.
    const qsizetype index = TextCuts::floor(text, rawIndex);
    const QStringView c = TextCuts::characterAt(text, index);
    if (c.isEmpty())
        return std::nullopt;

    const bool han = CEDict::isHan(c);
    if (han || isKana(c) || c == u"々") {
        const QString ja = QStringLiteral("ja");
        if (snapshot.ja) {
            // Kana in the word's own sentence, or beside it, make it
            // Japanese; a Japanese sentence elsewhere on the line does not.
            if (isKana(c) || !snapshot.zh
                || kanaAround(text, index, kKanaReach, sentenceRange(text, index)))
                return dictionaryForm(text, index, ja, snapshot);
            if (snapshot.prefHan == ja) {
                auto r = dictionaryForm(text, index, ja, snapshot);
                if (r && !r->isChinese() && (r->def || r->html))
                    return r;
            }
        }
        if (snapshot.zh && han)
            return chineseResult(text, index, dict);
        if (!snapshot.zh && han)
            setUnlistedLang(QStringLiteral("zh"));
        return std::nullopt;
    }

    const char32_t scalar = TextCuts::scalarAt(c, 0);
    if (!snapshot.anyNonChinese() || !(QChar::isLetter(scalar) || QChar::isMark(scalar)))
        return std::nullopt;

    QString lang;
    if (isThai(c)) {
        if (!snapshot.th) {
            setUnlistedLang(QStringLiteral("th"));
            return std::nullopt;
        }
        lang = QStringLiteral("th");
    } else if (isCyrillic(c)) {
        if (!snapshot.ru) {
            setUnlistedLang(QStringLiteral("ru"));
            return std::nullopt;
        }
        lang = QStringLiteral("ru");
    } else if (snapshot.pl && isPolishWord(text, index)) {
        lang = QStringLiteral("pl");
    } else if (!snapshot.pl && hasPolishLetters(wordToken(text, index, QStringLiteral("pl")).value_or(QString()))) {
        setUnlistedLang(QStringLiteral("pl"));
        return std::nullopt;
    } else if (splitElision(text, index)) {
        if (!snapshot.fr) {
            setUnlistedLang(QStringLiteral("fr"));
            return std::nullopt;
        }
        lang = QStringLiteral("fr");
    } else {
        const QString token = wordToken(text, index, QStringLiteral("en")).value_or(QString());
        const auto guess = [&] {
            if (auto byLexicon = enOrFr(token))
                return *byLexicon;
            // A word of both ("chat") is of its own sentence's language, in
            // a line that mixes the two.
            if (auto bySentence = enOrFrByWords(sentenceRange(text, index)))
                return *bySentence;
            return frOrEnBySentence(text, snapshot.prefLatin);
        };
        if (snapshot.fr && snapshot.en) {
            lang = guess();
        } else if (snapshot.fr || snapshot.en) {
            // Only one of the two is read. A word its dictionary does not
            // define and only the other's word list knows ("Viens" to a
            // reader of English) is the other's: not shown as an undefined
            // word of the wrong language.
            lang = snapshot.fr ? QStringLiteral("fr") : QStringLiteral("en");
            const QString other = snapshot.fr ? QStringLiteral("en") : QStringLiteral("fr");
            std::optional<HoverResult> r = dictionaryForm(text, index, lang, snapshot);
            // Only a word its dictionary lacks is looked up in the other's
            // list: the other language's spell-checker stays unopened for a
            // reader who never meets such a word.
            if (r && (r->def || r->html))
                return r;
            // A capital at the start of a sentence is no reason to miss it.
            const std::optional<QString> known = enOrFr(token) ? enOrFr(token) : enOrFr(token.toLower());
            if (known == other) {
                setUnlistedLang(other);
                return std::nullopt;
            }
            return r;
        } else {
            setUnlistedLang(guess());
            return std::nullopt;
        }
    }
    return dictionaryForm(text, index, lang, snapshot);
}

std::optional<QRectF> HoverLookup::lastWordRect()
{
    std::lock_guard guard(lastRead().lock);
    return lastRead().wordRect;
}

void HoverLookup::setLastWordRect(std::optional<QRectF> rect)
{
    if (t_held) {
        t_held->wordRect = rect;
        return;
    }
    std::lock_guard guard(lastRead().lock);
    lastRead().wordRect = rect;
}

void HoverLookup::holdLastRead()
{
    t_held.emplace();
}

void HoverLookup::releaseLastRead(bool publish)
{
    std::optional<HeldRead> held = std::exchange(t_held, std::nullopt);
    if (!held || !publish)
        return;
    std::lock_guard guard(lastRead().lock);
    if (held->wordRect)
        lastRead().wordRect = *held->wordRect;
    if (held->unlistedLang)
        lastRead().unlistedLang = *held->unlistedLang;
}

std::optional<QString> HoverLookup::unlistedLang()
{
    std::lock_guard guard(lastRead().lock);
    return lastRead().unlistedLang;
}

void HoverLookup::setUnlistedLang(std::optional<QString> lang)
{
    if (t_held) {
        t_held->unlistedLang = std::move(lang);
        return;
    }
    std::lock_guard guard(lastRead().lock);
    lastRead().unlistedLang = std::move(lang);
}

QPointF HoverLookup::cocoaToScreen(QPointF point, std::optional<double> firstScreenHeight)
{
    return QPointF(point.x(), firstScreenHeight ? *firstScreenHeight - point.y() : -point.y());
}

QPointF HoverLookup::cocoaToScreen(QPointF point)
{
    const auto services = HoverServices::get();
    return cocoaToScreen(point, services->firstScreenHeight ? services->firstScreenHeight() : std::nullopt);
}

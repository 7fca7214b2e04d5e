/*
 * Turns kept words into JSON text and back, and derives from a record its senses, due date, level
 * and sort order. Reading goes from `decode` through `fromJson` to small typed readers, where one
 * failure in a chain rejects the record and with it the whole list. Writing goes from `encodeInto`
 * through `appendJson` to nested `ObjectWriter`s that all append to one shared byte buffer, so
 * each must be closed before the next text is added. Keys are spelled out on both sides, so a new
 * field needs a line in `fromJson` and one in `appendJson`.
 */
#include "savedword.h"

#include "cedict.h"
#include "graphemes.h"
#include "refdate.h"
#include "reviewrhythm.h"
#include "storedjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QStringEncoder>
#include <algorithm>
#include <cmath>

namespace {

// --- Reading ---------------------------------------------------------------

// Each reader returns false when the value has the wrong type; a missing or
// null value is the caller's business.
bool isAbsent(const QJsonValue &v)
{
    // QJsonObject::value gives undefined for a missing key, so this covers both a missing key and
    // an explicit null.
    return v.isUndefined() || v.isNull();
}

bool readText(const QJsonValue &v, QString &out)
{
    if (!v.isString())
        return false;
    out = v.toString();
    return true;
}

bool readNumber(const QJsonValue &v, double &out)
{
    if (!v.isDouble())
        return false;
    out = v.toDouble();
    return std::isfinite(out);
}

bool readInteger(const QJsonValue &v, qint64 &out)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // A fraction is not an integer; the limits keep the conversion defined.
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9.2e18)
        return false;
    // toInteger returns the 64-bit integer when the value holds one, where the double would lose
    // digits: 9007199254740993 would become 9007199254740992.
    out = v.toInteger(qint64(d));
    return true;
}

// Absent and wrong are kept apart: a missing or null key empties `out` and succeeds, while a value
// the reader refuses returns false and leaves `out` as it was.
template<typename T, typename Reader>
bool readOptional(const QJsonObject &o, const char *key, std::optional<T> &out, Reader read)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (isAbsent(v)) {
        out.reset();
        return true;
    }
    T value{};
    if (!read(v, value))
        return false;
    out = std::move(value);
    return true;
}

// Absence is a failure here. A reader that fails may already have changed `out`, so the caller
// must drop the object being filled.
template<typename T, typename Reader>
bool readRequired(const QJsonObject &o, const char *key, T &out, Reader read)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return !isAbsent(v) && read(v, out);
}

bool readBool(const QJsonValue &v, bool &out)
{
    if (!v.isBool())
        return false;
    out = v.toBool();
    return true;
}

// One value that is not a string fails the whole map, and with it the record.
bool readTranslations(const QJsonValue &v, QMap<QString, QString> &out)
{
    if (!v.isObject())
        return false;
    const QJsonObject o = v.toObject();
    out.clear();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!it.value().isString())
            return false;
        out.insert(it.key(), it.value().toString());
    }
    return true;
}

bool readId(const QJsonValue &v, QUuid &out)
{
    if (!v.isString())
        return false;
    const QString s = v.toString();
    // QUuid::fromString also takes the form in braces, which is 38 characters long; the length
    // check admits only the bare one that `appendJson` writes.
    if (s.size() != 36)
        return false;
    out = QUuid::fromString(s);
    // fromString reports bad text by returning the null id, so a null result counts as read only
    // when the text spells that id out.
    return !out.isNull() || s == QLatin1String("00000000-0000-0000-0000-000000000000");
}

std::optional<Sense> readSense(const QJsonValue &v)
{
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject o = v.toObject();
    Sense s;
    if (!readRequired(o, "meaning", s.meaning, readText) || !readRequired(o, "sentence", s.sentence, readText)
        || !readRequired(o, "target", s.target, readText) || !readRequired(o, "date", s.date, readNumber)
        || !readOptional(o, "sentenceMeaning", s.sentenceMeaning, readText)
        || !readOptional(o, "sentenceAuto", s.sentenceAuto, readText))
        return std::nullopt;
    return s;
}

// An entry that cannot be read fails the list instead of being skipped. Through `readOptional`
// this rejects the record, unlike `taggedSenses`, where a bad list is merely dropped.
bool readSenses(const QJsonValue &v, QList<Sense> &out)
{
    if (!v.isArray())
        return false;
    out.clear();
    for (const QJsonValue &e : v.toArray()) {
        auto s = readSense(e);
        if (!s)
            return false;
        out.append(std::move(*s));
    }
    return true;
}

// Lenient: a sense list written by a later version with a part of speech
// this one does not know keeps its text without a part of speech.
std::optional<QList<TaggedSense>> readTaggedSenses(const QJsonValue &v)
{
    if (!v.isArray())
        return std::nullopt;
    QList<TaggedSense> out;
    for (const QJsonValue &e : v.toArray()) {
        const QJsonObject o = e.toObject();
        if (!e.isObject() || !o.value(QStringLiteral("text")).isString())
            return std::nullopt;
        out.append({PartsOfSpeech::fromKey(o.value(QStringLiteral("pos")).toString()),
                    o.value(QStringLiteral("text")).toString()});
    }
    return out;
}

// --- Writing ---------------------------------------------------------------

void appendEscaped(QByteArray &out, const char *p, const char *end)
{
    // `run` marks the first byte not yet copied; plain stretches are copied in one go when an
    // escape or the end is reached.
    const char *run = p;
    for (; p != end; ++p) {
        const auto u = static_cast<unsigned char>(*p);
        // Bytes of 0x80 and above pass unchanged, so multi-byte UTF-8 characters stay whole. The
        // condition must match the one in `needsEscape`.
        if (u >= 0x20 && u != '"' && u != '\\')
            continue;
        out.append(run, p - run);
        run = p + 1;
        switch (u) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default: {
            static const char hex[] = "0123456789abcdef";
            const char esc[] = {'\\', 'u', '0', '0', hex[u >> 4], hex[u & 15]};
            out.append(esc, 6);
        }
        }
    }
    // The loop copies only when it meets an escape, so the stretch after the last one is still to
    // be added.
    out.append(run, p - run);
}

bool needsEscape(const char *p, const char *end)
{
    for (; p != end; ++p) {
        const auto u = static_cast<unsigned char>(*p);
        if (u < 0x20 || u == '"' || u == '\\')
            return true;
    }
    return false;
}

// Encodes straight into the output: a whole file of texts makes no
// allocation per text.
void appendString(QByteArray &out, const QString &s)
{
    out += '"';
    const qsizetype start = out.size();
    QStringEncoder encoder(QStringEncoder::Utf8);
    // An upper bound for the UTF-8 size, not the exact one; the surplus is cut off after encoding.
    const qsizetype room = encoder.requiredSpace(s.size());
    // At least doubling the capacity keeps the number of reallocations low when many short texts
    // are appended one after another.
    if (out.capacity() < start + room)
        out.reserve(std::max(out.capacity() * 2, start + room));
    out.resize(start + room);
    // Taken after the resize, which may move the buffer.
    char *begin = out.data() + start;
    char *written = encoder.appendToBuffer(begin, s);
    out.resize(written - out.constData());
    if (needsEscape(out.constData() + start, out.constData() + out.size())) {
        // The raw text is copied out first because `appendEscaped` writes over the place it stood
        // in. Only texts that need an escape pay for this copy: a"b is encoded as three bytes,
        // then rewritten as a\"b.
        const QByteArray raw = out.mid(start);
        out.resize(start);
        appendEscaped(out, raw.constData(), raw.constData() + raw.size());
    }
    out += '"';
}

void appendIndent(QByteArray &out, int n)
{
    static const char spaces[] = "                                ";
    // `sizeof` counts the terminating zero, hence the minus one. An indent wider than `spaces` is
    // cut to its length, which affects only the layout, not the JSON.
    out.append(spaces, std::min<qsizetype>(n, sizeof spaces - 1));
}

// JSON has no form for infinity or NaN, so such a value is written as 0 and the file stays
// readable.
void appendNumber(QByteArray &out, double d)
{
    // Shortest text that reads back to the same double: a date keeps its value.
    out += std::isfinite(d) ? QByteArray::number(d, 'g', QLocale::FloatingPointShortest) : QByteArray("0");
}

// Writes the members of one object, one per line.
class ObjectWriter
{
public:
    // The opening brace goes out at once and without indent; the caller has already placed it
    // after a key or an indent.
    ObjectWriter(QByteArray &out, int indent) : m_out(out), m_indent(indent) { m_out += "{"; }
    // The closing brace is written on destruction, so the writer's scope decides where the object
    // ends. An object without members comes out as {}.
    ~ObjectWriter()
    {
        if (m_count > 0) {
            m_out += '\n';
            appendIndent(m_out, m_indent);
        }
        m_out += '}';
    }

    // A member name of the record format: plain ASCII, written as it is.
    QByteArray &key(const char *name)
    {
        // The caller must append exactly one value to the buffer returned, before the next member
        // is started.
        newMember();
        m_out += '"';
        m_out += name;
        m_out += "\": ";
        return m_out;
    }
    // A member name that comes from the data.
    QByteArray &key(const QString &name)
    {
        newMember();
        appendString(m_out, name);
        m_out += ": ";
        return m_out;
    }
    int inner() const { return m_indent + 2; }

    void text(const char *name, const QString &v) { appendString(key(name), v); }
    void number(const char *name, double v) { appendNumber(key(name), v); }
    void integer(const char *name, qint64 v) { key(name) += QByteArray::number(v); }
    // The overloads for optionals write no member at all when the value is absent, which
    // `readOptional` turns back into an absent field.
    void text(const char *name, const std::optional<QString> &v)
    {
        if (v)
            text(name, *v);
    }
    void number(const char *name, const std::optional<double> &v)
    {
        if (v)
            number(name, *v);
    }
    void integer(const char *name, const std::optional<qint64> &v)
    {
        if (v)
            integer(name, *v);
    }

private:
    void newMember()
    {
        // The comma is put before each member but the first, so none is left after the last and
        // skipped optionals leave no gap.
        m_out += m_count++ ? ",\n" : "\n";
        appendIndent(m_out, m_indent + 2);
    }

    QByteArray &m_out;
    int m_indent;
    int m_count = 0;
};

void appendSense(QByteArray &out, const Sense &s, int indent)
{
    ObjectWriter w(out, indent);
    w.text("meaning", s.meaning);
    w.text("sentence", s.sentence);
    w.text("target", s.target);
    w.number("date", s.date);
    w.text("sentenceMeaning", s.sentenceMeaning);
    w.text("sentenceAuto", s.sentenceAuto);
}

} // namespace

// `simp`, `trad` and `translations` stay empty here. They are still written, as "" and {}, because
// `fromJson` requires their keys.
SavedWord SavedWord::make(const QString &word, const QString &lang, const QString &definition,
                          const QString &context, const QString &pinyin)
{
    SavedWord w;
    w.id = QUuid::createUuid();
    w.word = word;
    w.lang = lang;
    w.pinyin = pinyin;
    w.definition = definition;
    w.context = context;
    w.date = RefDate::now();
    return w;
}

// The list is never empty: index 0 is the record's own definition, with the word itself standing
// in for an empty sentence, and `senses` follow in their order. `currentSenseIndex` counts the
// same way.
QList<SavedWord::SensePair> SavedWord::allSenses() const
{
    QList<SensePair> out;
    out.append({context.isEmpty() ? word : context, definition});
    if (senses)
        for (const Sense &s : *senses)
            out.append({s.sentence, s.meaning});
    return out;
}

int SavedWord::currentSenseIndex() const
{
    // At least 1 for the record's own definition, so the remainder below never divides by zero.
    const qint64 n = 1 + (senses ? senses->size() : 0);
    const qint64 r = senseTurn.value_or(0) % n;
    // The remainder takes the sign of `senseTurn`, which a file may hold as negative. With two
    // further senses n is 3: a turn of 7 gives 1, and a turn of -1 gives -1, moved up to 2.
    return int(r < 0 ? r + n : r);
}

// An absent or unknown `kind` falls through to "mot".
QString SavedWord::kindLabel() const
{
    if (kind == QStringLiteral("structure"))
        return QStringLiteral("structure");
    if (kind == QStringLiteral("phrase"))
        return QStringLiteral("phrase");
    return QStringLiteral("mot");
}

// `lang` must be exactly "zh"; a longer code such as "zh-TW" does not pass.
bool SavedWord::isChengyu() const
{
    if (lang != QLatin1String("zh"))
        return false;
    // QString::size counts UTF-16 units, where a character outside the basic plane takes two, so
    // the length is taken from the split list.
    const QStringList chars = Graphemes::characters(word);
    if (chars.size() != 4)
        return false;
    for (const QString &c : chars)
        if (!CEDict::isHan(QStringView(c)))
            return false;
    return true;
}

double SavedWord::dueDate() const
{
    return reviewDue ? *reviewDue : date + ReviewRhythm::kDay;
}

// A word due exactly at `now` counts as due. Only "useless" takes a word out; one archived as
// "known" still comes due by its date.
bool SavedWord::isDue(double now) const
{
    if (archived == QStringLiteral("useless"))
        return false;
    return dueDate() <= now;
}

// 0 means no review step yet. Steps 0 to 5 give levels 1 to 6, and steps beyond stay at the ends:
// 7 is clamped to 5 and gives 6, -2 gives 1.
int SavedWord::level() const
{
    if (!reviewStep)
        return 0;
    return int(std::clamp<qint64>(*reviewStep, 0, 5)) + 1;
}

// Step 6 is past the last step that `level` tells apart, so steps 5 and 6 share level 6 but only
// the latter is known.
bool SavedWord::isKnown() const
{
    return archived == QStringLiteral("known") || (reviewStep && *reviewStep >= 6);
}

bool SavedWord::dueOrder(const SavedWord &a, const SavedWord &b)
{
    // A word never scheduled sorts by the bare `date`, without the day that `dueDate` adds.
    return a.reviewDue.value_or(a.date) < b.reviewDue.value_or(b.date);
}

bool SavedWord::reviewOrder(const SavedWord &a, const SavedWord &b)
{
    const bool ta = a.triaged.value_or(false);
    const bool tb = b.triaged.value_or(false);
    if (ta != tb)
        return ta;
    if (a.hitCount() != b.hitCount())
        return a.hitCount() > b.hitCount();
    return a.reviewDue.value_or(a.date) < b.reviewDue.value_or(b.date);
}

// An absent step counts as 0. The clamp comes before the narrowing to int, because a file may hold
// any 64-bit step. A word never scheduled is not early, whatever `now` is.
double SavedWord::nextInterval(int grade, double now) const
{
    return ReviewRhythm::next(int(std::clamp<qint64>(reviewStep.value_or(0), 0, ReviewRhythm::kTop)), isEarly(now),
                              grade)
        .seconds;
}

// Passes the same clamped step and early flag as `nextInterval`; change both together, or the
// caption can disagree with the interval.
GradeTexts::Caption SavedWord::nextReviewCaption(int grade, double now) const
{
    return GradeTexts::nextReviewCaption(int(std::clamp<qint64>(reviewStep.value_or(0), 0, ReviewRhythm::kTop)),
                                         isEarly(now), grade);
}

std::optional<SavedWord> SavedWord::fromJson(const QJsonObject &o)
{
    SavedWord w;
    // The chain stops at the first key that fails, leaving `w` half filled; it is then discarded.
    const bool ok = readRequired(o, "id", w.id, readId) && readRequired(o, "word", w.word, readText)
                    && readRequired(o, "lang", w.lang, readText) && readRequired(o, "pinyin", w.pinyin, readText)
                    && readRequired(o, "simp", w.simp, readText) && readRequired(o, "trad", w.trad, readText)
                    && readRequired(o, "definition", w.definition, readText)
                    && readRequired(o, "translations", w.translations, readTranslations)
                    && readRequired(o, "context", w.context, readText) && readRequired(o, "date", w.date, readNumber)
                    && readOptional(o, "hits", w.hits, readInteger) && readOptional(o, "kind", w.kind, readText)
                    && readOptional(o, "lastSeen", w.lastSeen, readNumber)
                    && readOptional(o, "source", w.source, readText) && readOptional(o, "place", w.place, readText)
                    && readOptional(o, "app", w.app, readText)
                    && readOptional(o, "reviewStep", w.reviewStep, readInteger)
                    && readOptional(o, "reviewDue", w.reviewDue, readNumber)
                    && readOptional(o, "seen", w.seen, readInteger) && readOptional(o, "theme", w.theme, readText)
                    && readOptional(o, "confidence", w.confidence, readInteger)
                    && readOptional(o, "sentenceMeaning", w.sentenceMeaning, readText)
                    && readOptional(o, "sentenceAuto", w.sentenceAuto, readText)
                    && readOptional(o, "senses", w.senses, readSenses)
                    && readOptional(o, "senseTurn", w.senseTurn, readInteger)
                    && readOptional(o, "archived", w.archived, readText)
                    && readOptional(o, "fullContext", w.fullContext, readText)
                    && readOptional(o, "reviews", w.reviews, readInteger)
                    && readOptional(o, "triaged", w.triaged, readBool)
                    && readOptional(o, "meaningOK", w.meaningOK, readInteger);
    if (!ok)
        return std::nullopt;
    // Kept out of the chain above, so a list that cannot be read does not fail the record.
    w.taggedSenses = readTaggedSenses(o.value(QStringLiteral("taggedSenses")));
    return w;
}

void SavedWord::appendJson(QByteArray &out, int indent) const
{
    ObjectWriter w(out, indent);
    // Without braces the id has the 36 characters `readId` insists on.
    w.text("id", id.toString(QUuid::WithoutBraces).toUpper());
    w.text("word", word);
    w.text("lang", lang);
    w.text("pinyin", pinyin);
    w.text("simp", simp);
    w.text("trad", trad);
    w.text("definition", definition);
    {
        // `t` must be destroyed, which writes its closing brace, before the next member goes into
        // the same buffer; the block around it sees to that. QMap iterates in key order, so equal
        // maps give equal text.
        QByteArray &o = w.key("translations");
        ObjectWriter t(o, w.inner());
        for (auto it = translations.begin(); it != translations.end(); ++it)
            appendString(t.key(it.key()), it.value());
    }
    w.text("context", context);
    w.number("date", date);
    w.integer("hits", hits);
    w.text("kind", kind);
    w.number("lastSeen", lastSeen);
    w.text("source", source);
    w.text("place", place);
    w.text("app", app);
    w.integer("reviewStep", reviewStep);
    w.number("reviewDue", reviewDue);
    w.integer("seen", seen);
    w.text("theme", theme);
    w.integer("confidence", confidence);
    w.text("sentenceMeaning", sentenceMeaning);
    w.text("sentenceAuto", sentenceAuto);
    // An absent list writes no key and an empty one writes [], so the two stay distinct when read
    // back.
    if (senses) {
        QByteArray &o = w.key("senses");
        if (senses->isEmpty()) {
            o += "[]";
        } else {
            o += "[\n";
            for (qsizetype i = 0; i < senses->size(); ++i) {
                // Each entry sits two columns inside its key: for a record at indent 2, keys stand
                // at 4 and entries at 6.
                appendIndent(o, w.inner() + 2);
                appendSense(o, senses->at(i), w.inner() + 2);
                o += i + 1 < senses->size() ? ",\n" : "\n";
            }
            appendIndent(o, w.inner());
            o += ']';
        }
    }
    w.integer("senseTurn", senseTurn);
    w.text("archived", archived);
    w.text("fullContext", fullContext);
    w.integer("reviews", reviews);
    if (triaged)
        w.key("triaged") += *triaged ? "true" : "false";
    w.integer("meaningOK", meaningOK);
    if (taggedSenses) {
        QByteArray &o = w.key("taggedSenses");
        o += '[';
        for (qsizetype i = 0; i < taggedSenses->size(); ++i) {
            const TaggedSense &s = taggedSenses->at(i);
            // The separator goes before the entry because `sense` writes its closing brace only
            // when the loop body ends.
            o += i ? ",\n" : "\n";
            appendIndent(o, w.inner() + 2);
            ObjectWriter sense(o, w.inner() + 2);
            if (s.pos)
                sense.text("pos", PartsOfSpeech::key(*s.pos));
            sense.text("text", s.text);
        }
        // The last entry leaves no newline behind it, so one is added here; an empty list skips
        // this and closes as [].
        if (!taggedSenses->isEmpty()) {
            o += '\n';
            appendIndent(o, w.inner());
        }
        o += ']';
    }
}

std::optional<QList<SavedWord>> SavedWordFile::decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = StoredJson::parse(bytes, &error);
    // Valid JSON whose top level is not an array is refused too.
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    const QJsonArray array = doc.array();
    QList<SavedWord> words;
    words.reserve(array.size());
    for (const QJsonValue &v : array) {
        if (!v.isObject())
            return std::nullopt;
        auto w = SavedWord::fromJson(v.toObject());
        // One bad record refuses the whole file, so a caller never gets a shortened list that
        // looks complete.
        if (!w)
            return std::nullopt;
        words.append(std::move(*w));
    }
    return words;
}

QByteArray SavedWordFile::encode(const QList<SavedWord> &words)
{
    QByteArray out;
    encodeInto(out, words);
    return out;
}

void SavedWordFile::encodeInto(QByteArray &out, const QList<SavedWord> &words)
{
    // Unlike clear(), resize(0) keeps the allocated memory for the next save.
    out.resize(0);
    if (words.isEmpty()) {
        out += "[]\n";
        return;
    }
    // An estimate, not a limit: 1000 words reserve 600008 bytes, and longer records make the
    // buffer grow.
    out.reserve(std::max<qsizetype>(out.capacity(), words.size() * 600 + 8));
    out += "[\n";
    for (qsizetype i = 0; i < words.size(); ++i) {
        // `ObjectWriter` does not indent its opening brace, so the two spaces are written here and
        // must match the indent passed to `appendJson`.
        out += "  ";
        words.at(i).appendJson(out, 2);
        out += i + 1 < words.size() ? ",\n" : "\n";
    }
    out += "]\n";
}

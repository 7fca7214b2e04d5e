/*
 * Turns a text into a picture with two separate requests. The first asks the encyclopedia for a
 * page summary and yields the picture's address, the page's address and a title; the second
 * downloads that picture and decodes it. Summaries pass through a process-wide hash that is read
 * before a request and filled after an answer, without a lock, so both must happen on one thread.
 * The gloss helpers use no network: they only tell from dictionary texts whether a word is about
 * the body.
 */
#include "wikipic.h"

#include "extrasservices.h"
#include "graphemes.h"
#include "loc.h"
#include "onlineservices.h"
#include "wikiclient.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QJsonObject>
#include <QSet>

namespace {

// A key that is present with an empty optional is a known miss, while an absent key has not been
// settled yet; callers must keep the two apart.
QHash<QString, std::optional<WikiPic::Pic>> &picCache()
{
    static QHash<QString, std::optional<WikiPic::Pic>> c;
    return c;
}

// The lookup is exact, against lowercased words, so a new term must be written in lower case and
// its plural listed separately.
const QSet<QString> &anatomyTerms()
{
    static const QSet<QString> terms = [] {
        QSet<QString> s;
        for (const QString &w : QStringLiteral(
                 "joint joints bone bones muscle muscles artery arteries vein veins nerve nerves ligament ligaments "
                 "tendon tendons vertebra vertebrae gland glands skull pelvis spine femur tibia fibula humerus ulna "
                 "cartilage intestine intestines colon kidney kidneys liver lung lungs bladder uterus ovary ovaries "
                 "prostate thyroid retina cornea eardrum abdomen navel groin armpit thigh forearm wrist ankle elbow knee "
                 "kneecap patella shoulder collarbone clavicle scapula rib ribs sternum hip hips pancreas spleen "
                 "gallbladder esophagus oesophagus trachea larynx pharynx tonsil tonsils diaphragm aorta ventricle "
                 "atrium cerebrum cerebellum hypothalamus tailbone coccyx sacrum heel buttock buttocks gluteus biceps "
                 "triceps quadriceps hamstring hamstrings sinus sinuses jaw jawbone mandible eyelid eyeball pupil iris "
                 "cochlea spinal duodenum rectum appendix")
                 .split(u' '))
            s.insert(w);
        return s;
    }();
    return terms;
}

} // namespace

// Goes through whole code points, so a letter outside the basic plane is classified as one
// character and not as two surrogates. Rejected characters leave no gap: "AB-12 (x)" becomes "AB-
// x".
QString WikiPic::lettersOnly(const QString &text)
{
    QString out;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category cat = QChar::category(c);
        // The two ranges rely on the order of QChar::Category, where the three marks are
        // consecutive and so are the five letter kinds. Marks are kept because scripts such as
        // Thai write vowels and tones with them.
        const bool letterOrMark = (cat >= QChar::Mark_NonSpacing && cat <= QChar::Mark_Enclosing)
            || (cat >= QChar::Letter_Uppercase && cat <= QChar::Letter_Other);
        if (letterOrMark || c == U' ' || c == U'\'' || c == U'-')
            out += QString::fromUcs4(&c, 1);
    }
    qsizetype from = 0, to = out.size();
    while (from < to && out.at(from) == u' ')
        ++from;
    while (to > from && out.at(to - 1) == u' ')
        --to;
    return out.mid(from, to - from);
}

// Looks at the first four glosses of the first two entries and returns the first match. An
// explicit "(anatomy)" tag is enough; otherwise the gloss must be short and end with a known term.
std::optional<QString> WikiPic::cleanGloss(const EntryList &entries)
{
    for (const Entry &e : entries.mid(0, 2)) {
        for (const QString &gloss : e.defs.mid(0, 4)) {
            QString lower = gloss.toLower();
            if (lower.contains(QStringLiteral("(anatomy)")))
                return lower.remove(QStringLiteral("(anatomy)")).trimmed();
            QStringList words;
            QString current;
            for (const QChar c : lower) {
                if (c.isLetter() || c == u'-') {
                    current += c;
                } else if (!current.isEmpty()) {
                    // Any character other than a letter or hyphen ends a word, so "knee-joint"
                    // stays one word and does not match "joint".
                    words << current;
                    current.clear();
                }
            }
            // The last word has no separator after it and would be lost without this.
            if (!current.isEmpty())
                words << current;
            // English puts the main noun last: "the left knee" has three words and ends with a
            // term, so it is returned, while "knee of a horse" ends with "horse" and is passed
            // over.
            if (!words.isEmpty() && words.size() <= 4 && anatomyTerms().contains(words.last()))
                return words.join(u' ');
        }
    }
    return std::nullopt;
}

bool WikiPic::isAnatomy(const QString &definition)
{
    const QString lower = definition.toLower();
    return lower.contains(QStringLiteral("anatomie")) || lower.contains(QStringLiteral("anatomy"))
        || lower.contains(QStringLiteral("anat."));
}

// `done` runs before this returns when the text is refused, the answer is cached or there is no
// address; otherwise it runs from the client's reply. Callers must be ready for both.
void WikiPic::fetch(const QString &text, const QString &lang, std::function<void(std::optional<Pic>)> done)
{
    const QString s = lettersOnly(text);
    if (s.isEmpty() || Graphemes::count(s) > 60) {
        done(std::nullopt);
        return;
    }
    const QString edition = WikiClient::edition(lang);
    // Keyed by edition rather than language, so languages served by the same edition share their
    // answers. Case is kept: "Paris" and "paris" are two keys.
    const QString key = edition + u'|' + s;
    const auto hit = picCache().constFind(key);
    if (hit != picCache().cend()) {
        done(*hit);
        return;
    }
    const std::optional<QUrl> url = WikiClient::summaryUrl(edition, s);
    if (!url) {
        // Switched off: nothing is known of the word, it may be asked later.
        if (OnlineServices::isOn(OnlineService::Encyclopedia))
            picCache().insert(key, std::nullopt);
        done(std::nullopt);
        return;
    }
    QByteArray acceptLanguage;
    // The Chinese edition serves its articles in both scripts, and this header chooses which one
    // comes back.
    if (edition == u"zh")
        acceptLanguage = Loc::isTraditional() ? "zh-tw" : "zh-cn";
    ExtrasServices::get()->client().send(
        WikiClient::fullRequest(*url, acceptLanguage), [key, s, done = std::move(done)](const HttpResponse &r) {
            std::optional<Pic> pic;
            if (const std::optional<QJsonObject> o = WikiClient::acceptStrict(r)) {
                // A missing member gives an undefined value or an empty object at each step, so a
                // summary without a thumbnail needs no separate test. The picture is required; the
                // page address may be absent.
                const std::optional<QUrl> image = WikiClient::outsideUrl(
                    o->value(QStringLiteral("thumbnail")).toObject().value(QStringLiteral("source")));
                if (image) {
                    Pic p;
                    p.image = *image;
                    p.page = WikiClient::outsideUrl(o->value(QStringLiteral("content_urls"))
                                                        .toObject()
                                                        .value(QStringLiteral("desktop"))
                                                        .toObject()
                                                        .value(QStringLiteral("page")));
                    const QJsonValue title = o->value(QStringLiteral("title"));
                    p.title = title.isString() ? title.toString() : s;
                    pic = p;
                }
            }
            // Stores misses as well as pictures, and does so before `done`, so a callback that
            // asks for the same text again finds the answer.
            if (WikiClient::isRememberable(r))
                picCache().insert(key, pic);
            done(pic);
        });
}

QImage WikiPic::decode(const QByteArray &bytes)
{
    if (bytes.size() > kMaxImageBytes)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The reader takes the dimensions before the pixels are decoded, so an oversized picture is
    // refused before its memory is claimed. The largest one accepted, 4096 by 4096, takes 64 MB at
    // four bytes a pixel.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxImageSide || size.height() > kMaxImageSide)
        return {};
    return reader.read();
}

void WikiPic::loadImage(const QUrl &url, std::function<void(QImage)> done)
{
    // Both tests come before any request, and a refusal calls `done` at once with a null image.
    if (!ExtrasServices::get()->isEncyclopediaAddress(url) || !OnlineServices::isOn(OnlineService::Encyclopedia)) {
        done({});
        return;
    }
    HttpRequest req;
    req.url = url;
    req.timeoutMs = ExtrasServices::get()->pictureTimeoutMs;
    req.maxBytes = kMaxImageBytes;
    req.ignoreCache = false;
    req.headers = {{"User-Agent", WikiClient::userAgent()}};
    // A redirect could lead off the encyclopedia's hosts.
    req.followRedirects = false;
    ExtrasServices::get()->client().send(req, [done = std::move(done)](const HttpResponse &r) {
        // With redirects off, a 301 or 302 ends here as a null image, like any other status but
        // 200.
        done(r.status == 200 ? decode(r.body) : QImage());
    });
}

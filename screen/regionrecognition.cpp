#include "regionrecognition.h"

#include "capturewait.h"
#include "cedict.h"
#include "glyphshapes.h"
#include "graphemes.h"
#include "linemodels.h"
#include "readingchoice.h"
#include "textcuts.h"
#include "unsureglyphs.h"

#include <QPainter>
#include <algorithm>

namespace {

bool anyHan(QStringView text)
{
    for (const QString &c : Graphemes::characters(text)) {
        if (CEDict::isHan(c))
            return true;
    }
    return false;
}

// A region's reading as its characters and their boxes, for the glyphs'
// vote; without boxes when the recogniser told none for some piece.
GlyphShapes::Reading glyphReading(const RegionRecognizer::Reading &reading)
{
    GlyphShapes::Reading out;
    for (qsizetype i = 0; i < reading.pieces.size(); ++i) {
        const QList<QStringView> characters = TextCuts::characters(reading.pieces[i]);
        const QList<QRectF> boxes = reading.boxes.value(i);
        if (boxes.size() != characters.size())
            return {};
        out.characters << characters;
        out.boxes << boxes;
    }
    return out;
}

// A region's reading as its characters, with their boxes and how sure
// the recogniser was of each when it told them for every piece.
UnsureGlyphs::Reading flatReading(const RegionRecognizer::Reading &reading)
{
    UnsureGlyphs::Reading out;
    for (qsizetype i = 0; i < reading.pieces.size(); ++i) {
        for (QStringView c : TextCuts::characters(reading.pieces[i]))
            out.characters << c.toString();
        out.boxes << reading.boxes.value(i);
        out.confidences << reading.confidences.value(i);
    }
    return out;
}

// `reading`'s text with the glyphs it was unsure of taken from `other`, the
// other Chinese script's reading of the region, as UnsureGlyphs decides.
QString mendedText(const RegionRecognizer::Reading &reading, const RegionRecognizer::Reading &other,
                   const QImage &image, const CEDict &dict)
{
    const QStringList characters = UnsureGlyphs::mended(flatReading(reading), flatReading(other), image, dict);
    QStringList pieces;
    qsizetype at = 0;
    for (const QString &piece : reading.pieces) {
        const qsizetype count = TextCuts::characters(piece).size();
        pieces << characters.mid(at, count).join(QString());
        at += count;
    }
    return RegionRecognition::joinPieces(pieces);
}

bool isPunctuationSymbolOrBlank(const QString &character)
{
    const char32_t scalar = Graphemes::firstScalar(character);
    if (scalar == 0xFFFFFFFF)
        return false;
    switch (QChar::category(scalar)) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return QChar::isSpace(scalar);
    }
}

bool isStrayStroke(const QString &character)
{
    return character.size() == 1 && QStringLiteral("lIjJ").contains(character.at(0));
}

} // namespace

QImage RegionRecognition::padSmallImage(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    const int m = std::min(w, h);
    if (w < 3 || h < 3 || m >= 160)
        return image;
    const int half = std::max(48, m) / 2;
    QImage padded(w + 2 * half, h + 2 * half, QImage::Format_ARGB32_Premultiplied);
    if (padded.isNull())
        return image;
    padded.fill(Qt::transparent);
    QPainter painter(&padded);
    painter.drawImage(QPoint(half, half), image);
    int r = 0, g = 0, b = 0;
    for (const QPoint p : {QPoint(half, half), QPoint(w + half - 1, half), QPoint(half, h + half - 1),
                           QPoint(w + half - 1, h + half - 1)}) {
        const QRgb px = padded.pixel(p);
        r += qRed(px);
        g += qGreen(px);
        b += qBlue(px);
    }
    const QColor background = QColor::fromRgbF(r / 1020.0f, g / 1020.0f, b / 1020.0f, 1.0f);
    const int W = padded.width();
    painter.fillRect(QRect(0, 0, W, half), background);
    painter.fillRect(QRect(0, h + half, W, half), background);
    painter.fillRect(QRect(0, half, half, h), background);
    painter.fillRect(QRect(w + half, half, half, h), background);
    painter.end();
    return padded;
}

QString RegionRecognition::joinPieces(const QStringList &pieces)
{
    QString text;
    bool first = true;
    for (const QString &piece : pieces) {
        if (first) {
            text = piece;
            first = false;
            continue;
        }
        const QList<qsizetype> bounds = Graphemes::boundaries(text);
        const bool afterHan = bounds.size() > 1 && CEDict::isHan(QStringView(text).mid(bounds.at(bounds.size() - 2)));
        if (!afterHan)
            text += QLatin1Char(' ');
        text += piece;
    }
    return text.trimmed();
}

QString RegionRecognition::recognizeRegion(const QImage &image, RegionRecognizer &recognizer, const CEDict &dict,
                                           const QStringList &languages)
{
    // Tesseract does not detect the language itself: the region is read once
    // per language (the two Chinese scripts together) and the surest wins.
    const QList<QStringList> passes = LineModels::regionGroups(languages);

    const QList<RegionRecognizer::Reading> readings = recognizer.recognizeEach(image, passes, true);
    QList<ReadingChoice::Reading> read;
    for (qsizetype i = 0; i < readings.size() && i < passes.size(); ++i)
        read << ReadingChoice::Reading{joinPieces(readings[i].pieces), readings[i].confidence, passes[i].first()};
    const std::optional<qsizetype> surest = ReadingChoice::surest(read);
    if (!surest)
        return {};
    const QString first = read[*surest].text;
    if (ReadingChoice::standsAsRead(read[*surest]))
        return first;
    // A reader who switched Chinese off reads Han text with the models of
    // the languages read (Japanese): no Chinese model loads for it.
    if (!std::any_of(languages.cbegin(), languages.cend(), [](const QString &l) { return l.startsWith(u"zh-"); }))
        return first;

    // Each Chinese model reads the other script's glyphs as its own, as
    // surely, and the dictionary holds the words of both: where the two
    // scripts' readings differ, the glyphs' shapes tell which is drawn.
    const QList<QStringList> scripts{{QStringLiteral("zh-Hant")}, {QStringLiteral("zh-Hans")}};
    const QList<RegionRecognizer::Reading> alone = recognizer.recognizeEach(image, scripts, false);
    QList<ReadingChoice::Reading> texts{read[*surest]};
    std::optional<qsizetype> drawn;
    if (alone.size() == scripts.size()) {
        const int votes = GlyphShapes::votes(image, glyphReading(alone[0]), glyphReading(alone[1]));
        if (votes != 0)
            drawn = votes > 0 ? 1 : 2;
    }
    for (qsizetype i = 0; i < alone.size() && i < scripts.size(); ++i)
        texts << ReadingChoice::Reading{joinPieces(alone[i].pieces), alone[i].confidence, scripts[i].first()};
    const qsizetype chosen = ReadingChoice::chinese(texts, drawn, dict);
    if (alone.size() != scripts.size())
        return texts[chosen].text;
    // The reading that stands, and the other script's reading alone.
    const RegionRecognizer::Reading &standing = chosen == 0 ? readings[*surest] : alone[chosen - 1];
    const QString language = texts[chosen].language;
    if (language != u"zh-Hans" && language != u"zh-Hant")
        return texts[chosen].text;
    const RegionRecognizer::Reading &other = alone[language == u"zh-Hans" ? 0 : 1];
    return mendedText(standing, other, image, dict);
}

QString RegionRecognition::cleanRegionText(const QString &text)
{
    const QString t = text.trimmed();
    QStringList c = Graphemes::characters(t);
    if (!std::any_of(c.cbegin(), c.cend(), [](const QString &ch) { return CEDict::isHan(ch); }))
        return t;
    while (c.size() >= 2) {
        if (!CEDict::isHan(c.first()) && isPunctuationSymbolOrBlank(c.first()))
            c.removeFirst();
        else if (!CEDict::isHan(c.last()) && isPunctuationSymbolOrBlank(c.last()))
            c.removeLast();
        else if (isStrayStroke(c.at(0)) && CEDict::isHan(c.at(1)))
            c.removeFirst();
        else if (isStrayStroke(c.last()) && CEDict::isHan(c.at(c.size() - 2)))
            c.removeLast();
        else
            break;
    }
    return c.join(QString());
}

QStringList RegionRecognition::lineLanguages(const QString &text, const QStringList &languages)
{
    // Han text is read as Chinese, else as Japanese; any other as the Latin
    // languages: of each, only the models the region was read with.
    const QStringList passes = anyHan(text) ? QStringList{QStringLiteral("zh"), QStringLiteral("ja")}
                                            : QStringList{QStringLiteral("latin")};
    for (const QString &pass : passes) {
        const QStringList models = LineModels::ofPass(pass);
        QStringList read;
        for (const QString &l : languages)
            if (models.contains(l))
                read << l;
        if (!read.isEmpty())
            return read;
    }
    return {};
}

QString RegionRecognition::lineAround(const QString &text, QPointF point, RegionRecognizer &recognizer,
                                      const QStringList &languages)
{
    QString key = text;
    key.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
    if (key.isEmpty() || Graphemes::count(key) > kMaxLineKey)
        return {};
    const QStringList read = lineLanguages(key, languages);
    if (read.isEmpty())
        return {};
    const auto band = CaptureWait::bandAround(point, recognizer.displays());
    if (!band)
        return {};
    const auto image = CaptureWait::capture(recognizer, band->rect, band->scale);
    if (!image)
        return {};
    for (const RegionLine &line : recognizer.lines(*image, read, band->rect)) {
        QString flat = line.text;
        if (flat.remove(QLatin1Char(' ')).contains(key))
            return line.text;
    }
    return {};
}

#include "regionrecognition.h"

#include "capturewait.h"
#include "cedict.h"
#include "graphemes.h"
#include "settings.h"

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

QStringList RegionRecognition::regionLanguages(qint64 jaMode, qint64 ruMode, qint64 plMode, qint64 thMode)
{
    QStringList languages{QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"), QStringLiteral("en-US"),
                          QStringLiteral("fr-FR")};
    if (jaMode != 2)
        languages << QStringLiteral("ja-JP");
    if (ruMode != 2)
        languages << QStringLiteral("ru-RU");
    if (plMode != 2)
        languages << QStringLiteral("pl-PL");
    if (thMode != 2)
        languages << QStringLiteral("th-TH");
    return languages;
}

QStringList RegionRecognition::regionLanguages()
{
    const Settings &s = Settings::shared();
    return regionLanguages(s.jaMode.get(), s.ruMode.get(), s.plMode.get(), s.thMode.get());
}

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
    QList<QStringList> passes;
    QStringList chinese;
    for (const QString &language : languages) {
        if (language.startsWith(QLatin1String("zh-")))
            chinese << language;
        else
            passes << QStringList{language};
    }
    if (!chinese.isEmpty())
        passes.prepend(chinese);

    QString first;
    double confidence = -1.0;
    for (const RegionRecognizer::Reading &reading : recognizer.recognizeEach(image, passes, true)) {
        const QString text = joinPieces(reading.pieces);
        if (!text.isEmpty() && reading.confidence > confidence) {
            first = text;
            confidence = reading.confidence;
        }
    }
    if (!anyHan(first))
        return first;

    QString best = first;
    int score = chineseScore(first, dict);
    const QList<QStringList> scripts{{QStringLiteral("zh-Hant")}, {QStringLiteral("zh-Hans")}};
    for (const RegionRecognizer::Reading &reading : recognizer.recognizeEach(image, scripts, false)) {
        const QString text = joinPieces(reading.pieces);
        const int s = chineseScore(text, dict);
        if (s > score) {
            best = text;
            score = s;
        }
    }
    return best;
}

int RegionRecognition::chineseScore(const QString &text, const CEDict &dict)
{
    const CEDict::Map map = dict.map();
    int score = 0;
    for (const QString &word : dict.segment(text)) {
        const QStringList chars = Graphemes::characters(word);
        if (chars.isEmpty() || !std::all_of(chars.cbegin(), chars.cend(), [](const QString &c) { return CEDict::isHan(c); }))
            continue;
        if (chars.size() >= 2)
            score += 2 * int(chars.size());
        else
            score += map.contains(word) ? 1 : -2;
    }
    return score;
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

QString RegionRecognition::lineAround(const QString &text, QPointF point, RegionRecognizer &recognizer)
{
    QString key = text;
    key.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
    if (key.isEmpty() || Graphemes::count(key) > kMaxLineKey)
        return {};
    const auto band = CaptureWait::bandAround(point, recognizer.displays());
    if (!band)
        return {};
    const auto image = CaptureWait::capture(recognizer, band->rect, band->scale);
    if (!image)
        return {};
    const QString pass = anyHan(key) ? QStringLiteral("zh") : QStringLiteral("latin");
    for (const RegionLine &line : recognizer.lines(*image, pass, band->rect)) {
        QString flat = line.text;
        if (flat.remove(QLatin1Char(' ')).contains(key))
            return line.text;
    }
    return {};
}

/*
 * Builds a card for one saved word. show() throws away the previous content and lays out a new
 * body: a header line, a row for each sentence with its meaning below, the wider passage and the
 * origin line. The static helpers turn the word into the texts and lists that show() places, and
 * do not touch the widget. The word's texts go into plain-text labels or are escaped before they
 * enter a rich-text one, a rule that new fields must keep.
 */
#include "worddetailcard.h"

#include "wordvalues.h"

#include "copybutton.h"
#include "loc.h"
#include "mastery.h"
#include "refdate.h"
#include "wordplace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kAccent = QStringLiteral("#6d3fd0");

QLabel *label(const QString &text, double points, QWidget *parent, bool secondary = false, bool semibold = false)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText); // words, sentences, AI meanings, window titles
    QFont f = l->font();
    f.setPointSizeF(points);
    if (semibold)
        f.setWeight(QFont::DemiBold);
    l->setFont(f);
    if (secondary)
        l->setStyleSheet(QStringLiteral("color: gray;"));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The button is also the connection's context, so the callback goes with it when show() deletes
// the body.
QToolButton *speakButton(QWidget *parent, std::function<void()> speak)
{
    auto *b = new QToolButton(parent);
    b->setText(QStringLiteral("🔊"));
    b->setAutoRaise(true);
    b->setToolTip(Loc::t(QStringLiteral("Écouter")));
    QObject::connect(b, &QToolButton::clicked, b, std::move(speak));
    return b;
}

} // namespace

WordDetailCard::WordDetailCard(Speak speak, QWidget *parent) : QFrame(parent), m_speak(std::move(speak))
{
    // The style sheet selects by this name, which keeps the background and border off the labels
    // and buttons inside.
    setObjectName(QStringLiteral("wordDetail"));
    setStyleSheet(QStringLiteral("#wordDetail { background: rgba(128,128,128,20); border: 1px solid rgba(128,128,128,41);"
                                 " border-radius: 10px; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QString WordDetailCard::highlighted(const QString &sentence, const QString &mark)
{
    // Composed and decomposed forms count as equal, nothing else is folded.
    const QString s = sentence.normalized(QString::NormalizationForm_C);
    const QString m = mark.normalized(QString::NormalizationForm_C);
    const qsizetype at = m.isEmpty() ? -1 : s.indexOf(m);
    // With no match or an empty mark the sentence is returned unmarked but still escaped, since
    // show() displays it as rich text.
    if (at < 0)
        return sentence.toHtmlEscaped();
    // The three pieces are escaped after the search: escaping first would shift the offsets and
    // let a mark such as "amp" match inside the entity written for an ampersand. In "Tom & Ana"
    // the mark "Ana" is found at 6, and the 3 characters from there go in bold.
    return s.left(at).toHtmlEscaped() + QStringLiteral("<b style=\"color:%1\">").arg(kAccent)
           + s.mid(at, m.size()).toHtmlEscaped() + QStringLiteral("</b>") + s.mid(at + m.size()).toHtmlEscaped();
}

QString WordDetailCard::countersLine(const SavedWord &w)
{
    // One is added to the stored count: none stored reads "vu 1×", 2 stored reads "vu 3×".
    QStringList parts{QStringLiteral("👁 ") + Loc::tf(QStringLiteral("vu %d×"), {w.seen.value_or(0) + 1}),
                      QStringLiteral("★ ") + Loc::tf(QStringLiteral("gardé %d×"), {w.hitCount()})};
    if (w.reviews && *w.reviews >= 1)
        parts << QStringLiteral("🔁 ") + Loc::tf(QStringLiteral("relu %d×"), {*w.reviews});
    return parts.join(QStringLiteral("   "));
}

QString WordDetailCard::originLine(const SavedWord &w)
{
    QStringList parts;
    if (w.place) {
        const QString &p = *w.place;
        const bool kind = p == u"Livre" || p == u"Vidéo" || p == u"Web";
        parts << WordPlace::icon(p) + u' ' + (kind ? Loc::t(p) : p);
    }
    // Left out when it repeats the place, so that the line does not name the same thing twice.
    if (w.app && !w.app->isEmpty() && (!w.place || *w.app != *w.place))
        parts << *w.app;
    if (w.source && !w.source->isEmpty())
        parts << QStringLiteral("🎬 ") + *w.source;
    // Converted to local time before the date is taken, so that the day is the reader's: 23:30 UTC
    // already falls on the next day in a zone two hours ahead.
    const QDate day = RefDate::toDateTime(w.date).toLocalTime().date();
    parts << Loc::t(QStringLiteral("Trouvé le")) + u' ' + Loc::date(day, "dMMMy");
    return parts.join(QStringLiteral(" · "));
}

QList<WordDetailCard::SentenceItem> WordDetailCard::sentenceItems(const SavedWord &w)
{
    QList<SentenceItem> items;
    if (!w.context.isEmpty() && w.context != w.word) {
        QString sub;
        // sentenceAuto serves only where there is no sentenceMeaning; with neither, show() leaves
        // out the line below the sentence.
        if (w.sentenceMeaning)
            sub = *w.sentenceMeaning;
        else if (w.sentenceAuto)
            sub = *w.sentenceAuto;
        items << SentenceItem{w.context, sub};
    }
    // An empty meaning leaves the bare "= ", which show() tests for and skips, so the prefix must
    // stay the same in both places.
    if (w.senses)
        for (const Sense &s : *w.senses)
            if (!s.sentence.isEmpty())
                items << SentenceItem{s.sentence, QStringLiteral("= ") + s.meaning};
    return items;
}

void WordDetailCard::show(const SavedWord &w)
{
    // Deleting the body takes its layout, labels and buttons with it; on the first call the
    // pointer is null and nothing happens.
    delete m_body;
    m_body = new QWidget(this);
    layout()->addWidget(m_body);
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    const bool big = w.lang == u"zh" || w.lang == u"ja";
    // Copies for the buttons' lambdas, which run after show() has returned, when w may be gone.
    const QString lang = w.lang;
    const Speak speak = m_speak;

    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    auto *word = label(w.word, big ? 26 : 20, m_body, false, true);
    word->setObjectName(QStringLiteral("detailWord"));
    header->addWidget(word);
    if (!w.pinyin.isEmpty() && w.pinyin != w.word)
        header->addWidget(label(w.pinyin, 15, m_body, true));
    const QString text = w.word;
    header->addWidget(speakButton(m_body, [speak, text, lang] {
        if (speak)
            speak(text, lang);
    }));
    header->addWidget(new CopyButton(w.word, 13, m_body));
    // As the table shows it: one in another language than the reader's says which.
    auto *translation = label(TranslationPick().text(w), 15, m_body);
    translation->setWordWrap(true);
    // The stretch gives the translation the free width and pushes the counters and level to the
    // right.
    header->addWidget(translation, 1);
    header->addSpacing(8);
    auto *counters = label(countersLine(w), 12.5, m_body, true, true);
    counters->setObjectName(QStringLiteral("detailCounters"));
    header->addWidget(counters);
    const Mastery level = w.mastery();
    auto *levelLabel = new QLabel(QStringLiteral("<span style=\"color:%1\">●</span> <span style=\"color:gray\">%2</span>")
                                      .arg(MasteryLevel::color(level).name(), MasteryLevel::label(level).toHtmlEscaped()),
                                  m_body);
    levelLabel->setTextFormat(Qt::RichText);
    header->addWidget(levelLabel);
    column->addLayout(header);

    for (const SentenceItem &item : sentenceItems(w)) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        auto *sentence = new QLabel(highlighted(item.sentence, w.word), m_body);
        sentence->setObjectName(QStringLiteral("detailSentence"));
        sentence->setTextFormat(Qt::RichText);
        sentence->setWordWrap(true);
        sentence->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont f = sentence->font();
        f.setPointSizeF(big ? 17 : 14);
        sentence->setFont(f);
        row->addWidget(sentence, 1);
        // The sentence as stored is spoken, not the marked-up text the label holds.
        const QString said = item.sentence;
        row->addWidget(speakButton(m_body, [speak, said, lang] {
            if (speak)
                speak(said, lang);
        }));
        column->addLayout(row);
        if (!item.sub.isEmpty() && item.sub != u"= ") {
            auto *sub = label(item.sub, 12.5, m_body, true);
            sub->setWordWrap(true);
            column->addWidget(sub);
        }
    }
    if (w.fullContext && !w.fullContext->isEmpty() && *w.fullContext != w.context) {
        auto *passage = label(*w.fullContext, 12, m_body, true);
        passage->setWordWrap(true);
        column->addWidget(passage);
    }
    auto *origin = label(originLine(w), 11, m_body, true);
    origin->setObjectName(QStringLiteral("detailOrigin"));
    column->addWidget(origin);
    // Qualified, as the card's own show() hides the inherited one.
    QFrame::show();
}

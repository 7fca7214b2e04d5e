/*
 * Builds a wrapping row of groups, each a candidate with its star, and keeps the stars in step
 * with the model. build runs once, from the constructor; later changes go through refreshStars,
 * which redraws the existing stars when the model signals savedChanged or the pointer enters or
 * leaves the row. The chevron opens an area under the row, made anew at each opening and deleted
 * at each closing. A star's click hands its translation and the item's language to m_choose, if
 * there is one; the filled star then comes from the model, not from the click.
 */
#include "candidatesline.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "candidatemarks.h"
#include "englishfallback.h"
#include "flowbox.h"
#include "hovertextview.h"
#include "loc.h"
#include "tapword.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using BubbleIcons::Symbol;
using BubbleParts::faded;

namespace {
// A host of a wrapping row whose height follows its width.
QWidget *flowHost(const QString &name, FlowBox *&flow, int spacing, int lineSpacing)
{
    // The caller gets the host as the result and the box to fill through `flow`, which is
    // overwritten whatever it held.
    auto *host = new QWidget;
    host->setObjectName(name);
    flow = new FlowBox(FlowBox::Kind::Wrap, spacing, lineSpacing, host);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    host->setSizePolicy(policy);
    return host;
}

TapWord *wrappingWord(const QString &text, const QFont &f, const QColor &color,
                      const std::shared_ptr<TranslationModel> &model, const QString &name)
{
    auto *w = new TapWord(text, f, color, model);
    w->setObjectName(name);
    w->setWraps(true);
    return w;
}
}

CandidatesLine::CandidatesLine(const TranslationModel::Item &item, double size,
                               std::shared_ptr<TranslationModel> model, Choose choose, QWidget *parent)
    : QWidget(parent), m_item(item), m_size(size), m_model(std::move(model)), m_choose(std::move(choose)),
      m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(kRowGap);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    build();
    // The connection ends with this object or with the model. Without a model the line still
    // works, but refreshStars then finds no candidate chosen and leaves each star hollow.
    if (m_model)
        connect(m_model.get(), &TranslationModel::savedChanged, this, &CandidatesLine::refreshStars);
}

// The state given here is only a start for the candidates' stars, which refreshStars sets again at
// the end of build. The stars of the expanded area are not in m_candidateStars and keep the look
// they get here.
QToolButton *CandidatesLine::star(const QString &help, double fontSize, const QColor &color, bool filled)
{
    QToolButton *b = BubbleParts::symbolButton(filled ? Symbol::StarFill : Symbol::Star, fontSize, color, help);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The text is not drawn; it names the star's state for the accessibility tools.
    b->setText(filled ? QStringLiteral("★") : QStringLiteral("☆"));
    return b;
}

// Word and star share one widget, so the wrapping row moves them as a unit and a star never lands
// on another row than its word.
QWidget *CandidatesLine::withStar(QWidget *word, const QFont &f, QToolButton *star, int spacing, const QString &name)
{
    auto *group = new QWidget;
    group->setObjectName(name);
    QHBoxLayout *h = BubbleParts::row(spacing);
    group->setLayout(h);
    h->addWidget(word, 0, Qt::AlignTop);
    // The star sits on the middle of the word's first line.
    auto *starColumn = new QVBoxLayout;
    starColumn->setContentsMargins(0, 0, 0, 0);
    starColumn->setSpacing(0);
    // Half the difference of the heights goes above the star: a line of 20 and a star of 12 give
    // 4. A star taller than the line would give a negative gap, so it starts at 0.
    starColumn->addSpacing(std::max(0, (QFontMetrics(f).height() - star->sizeHint().height()) / 2));
    starColumn->addWidget(star);
    starColumn->addStretch(1);
    h->addLayout(starColumn);
    return group;
}

void CandidatesLine::build()
{
    const BubbleColors colors = BubbleColors::current();
    // With no candidates the item's text is shown alone. m_row and m_chevron stay null and the
    // list of stars stays empty, which setChevron and refreshStars both accept.
    if (m_item.candidates.isEmpty()) {
        auto *text = new HoverTextView;
        text->setObjectName(QStringLiteral("text"));
        text->setPlain(m_item.text, m_size, colors.label, QFont::Medium);
        m_layout->addWidget(text);
        return;
    }

    FlowBox *candidates = nullptr;
    m_row = flowHost(QStringLiteral("candidates"), candidates, kCandidateGap, kRowGap);
    m_row->installEventFilter(this);
    // The main language gets larger, orange stars, the others smaller grey ones. refreshStars
    // applies the same sizes and colours again, so a change here must be made there too.
    const bool main = CandidateMarks::isMainLanguage(m_item.id);
    const QString help = main ? Loc::t(QStringLiteral("C'est la bonne traduction : la mettre en premier et "
                                                      "garder le mot (c'est celle de Ruzera)"))
                              : Loc::t(QStringLiteral("Traduction secondaire : la mettre en premier et garder "
                                                      "le mot"));
    const int count = int(m_item.candidates.size());
    // English glosses standing in for a missing translation are shown
    // without their marks; the choice still names the marked gloss.
    const QList<EnglishFallback::Shown> shown = EnglishFallback::shown(m_item.candidates);
    // `shown` is read with the candidates' index, so it must have an entry for each candidate, in
    // the same order.
    for (int i = 0; i < count; ++i) {
        const QString c = m_item.candidates[i];
        const double opacity = i == 0 ? 1.0 : 0.8;
        const QFont wordFont = BubbleParts::font(m_size, i == 0 ? QFont::DemiBold : QFont::Medium);
        TapWord *word = wrappingWord(shown.at(i).text, wordFont, faded(colors.label, opacity), m_model,
                                     QStringLiteral("candidate"));
        QToolButton *s = star(help, (main ? 0.8 : 0.6) * m_size, main ? colors.orange : colors.secondaryLabel);
        s->setObjectName(QStringLiteral("candidateStar"));
        // The candidate is captured by value, as the click comes long after this turn of the loop
        // has ended.
        connect(s, &QToolButton::clicked, this, [this, c] {
            if (m_choose)
                m_choose(c, m_item.id);
        });
        // Appended in the candidates' order: refreshStars takes a star's place in this list as the
        // index of its candidate.
        m_candidateStars.append(s);
        QWidget *group = withStar(word, wordFont, s, 3, QStringLiteral("candidateGroup"));
        const QString marker = CandidateMarks::numberMarker(i, count);
        if (!marker.isEmpty()) {
            const QFont markerFont = BubbleParts::font(0.75 * m_size);
            QLabel *m = BubbleParts::label(marker, markerFont, faded(colors.secondaryLabel, opacity),
                                           QStringLiteral("marker"));
            m->setContentsMargins(0, BubbleParts::baselineGap(wordFont, markerFont), 0, 0);
            // The cast holds because withStar gives each group a QHBoxLayout. Place 0 puts the
            // number to the left of the word.
            static_cast<QHBoxLayout *>(group->layout())->insertWidget(0, m, 0, Qt::AlignTop);
        }
        if (shown.at(i).englishStartsHere) {
            const QFont tagFont = BubbleParts::font(0.6 * m_size, QFont::DemiBold);
            QLabel *tag = BubbleParts::label(QStringLiteral("en"), tagFont, colors.secondaryLabel,
                                             QStringLiteral("languageTag"));
            tag->setContentsMargins(0, BubbleParts::baselineGap(wordFont, tagFont), 2, 0);
            // Also inserted at place 0, after the marker went in, so the group reads: tag, number,
            // word, star.
            static_cast<QHBoxLayout *>(group->layout())->insertWidget(0, tag, 0, Qt::AlignTop);
        }
        candidates->addWidget(group);
    }
    // The chevron is made only when there is something to open: a phrase, further translations or
    // both.
    if (m_item.phrase || !m_item.more.isEmpty()) {
        m_chevron = BubbleParts::symbolButton(Symbol::ChevronRight, 0.55 * m_size, colors.secondaryLabel,
                                              Loc::t(QStringLiteral("Autres traductions")), QStringLiteral("chevron"));
        // Level with the candidates' first line.
        const int lineHeight = QFontMetrics(BubbleParts::font(m_size)).height();
        const int iconHeight = m_chevron->sizeHint().height();
        m_chevron->setFixedHeight(std::max(lineHeight, iconHeight));
        connect(m_chevron, &QToolButton::clicked, this, [this] { setShowMore(!m_showMore); });
        // It goes with the last candidate, so that it never starts a row alone.
        auto *last = static_cast<QHBoxLayout *>(candidates->itemAt(candidates->count() - 1)->widget()->layout());
        // The group's own spacing of 3 comes on top, so 12 - 3 = 9 more sets the chevron as far
        // from the star as two candidates are from each other.
        last->addSpacing(kCandidateGap - 3);
        last->addWidget(m_chevron, 0, Qt::AlignTop);
    }
    if (!m_item.source.isEmpty()) {
        // Where dictionary translations come from, small and grey after them,
        // so that they are not taken for a translation of the sentence.
        const QFont sourceFont = BubbleParts::font(0.6 * m_size);
        QLabel *source = BubbleParts::label(m_item.source, sourceFont, colors.secondaryLabel,
                                            QStringLiteral("candidateSource"));
        source->setContentsMargins(0, BubbleParts::baselineGap(BubbleParts::font(m_size), sourceFont), 0, 0);
        candidates->addWidget(source);
    }
    m_layout->addWidget(m_row);
    refreshStars();
}

void CandidatesLine::setChevron()
{
    if (m_chevron)
        BubbleParts::setSymbol(m_chevron, m_showMore ? Symbol::ChevronDown : Symbol::ChevronRight, 0.55 * m_size,
                               BubbleColors::current().secondaryLabel);
}

void CandidatesLine::setShowMore(bool on)
{
    // Without this return, a second call with true would tear down the open area and build the
    // same one again.
    if (on == m_showMore)
        return;
    m_showMore = on;
    setChevron();
    if (m_moreArea) {
        m_moreArea->hide();
        // Deleted later, not at once: a choice made in the area closes it from the click of one of
        // its own stars, and that button must outlive its signal. Hiding it first takes it out of
        // the line's height right away.
        m_moreArea->deleteLater();
        m_moreArea = nullptr;
    }
    if (on) {
        const BubbleColors colors = BubbleColors::current();
        const QColor ink = AccentInk::color();
        m_moreArea = new QWidget;
        m_moreArea->setObjectName(QStringLiteral("moreArea"));
        auto *area = new QVBoxLayout(m_moreArea);
        area->setContentsMargins(0, 0, 0, 0);
        area->setSpacing(kRowGap);
        // Each star of the area gets its own copy of this, so it may be called after setShowMore
        // has returned. The choice is made before the area closes, and the area closes even when
        // no m_choose was given.
        auto chooseHere = [this](const QString &translation) {
            if (m_choose)
                m_choose(translation, m_item.id);
            setShowMore(false);
        };
        // The phrase gets a wrapping row of its own above the further translations; either row is
        // left out when it has nothing to show.
        if (m_item.phrase) {
            FlowBox *line = nullptr;
            QWidget *host = flowHost(QStringLiteral("phraseLine"), line, 6, kRowGap);
            const QFont phraseFont = BubbleParts::font(0.9 * m_size, QFont::Medium);
            const QFont markerFont = BubbleParts::font(0.6 * m_size, QFont::DemiBold);
            QLabel *marker = BubbleParts::label(QStringLiteral("« … »"), markerFont, colors.secondaryLabel,
                                                QStringLiteral("phraseMarker"));
            marker->setContentsMargins(0, BubbleParts::baselineGap(phraseFont, markerFont), 0, 0);
            line->addWidget(marker);
            QToolButton *s = star(Loc::t(QStringLiteral("C'est la bonne traduction : la mettre en premier et "
                                                        "garder le mot")),
                                  0.6 * m_size, ink);
            s->setObjectName(QStringLiteral("moreStar"));
            const QString phrase = *m_item.phrase;
            connect(s, &QToolButton::clicked, this, [chooseHere, phrase] { chooseHere(phrase); });
            line->addWidget(withStar(wrappingWord(phrase, phraseFont, colors.label, m_model, QStringLiteral("phrase")),
                                     phraseFont, s, 6, QStringLiteral("phraseGroup")));
            area->addWidget(host);
        }
        if (!m_item.more.isEmpty()) {
            FlowBox *line = nullptr;
            QWidget *host = flowHost(QStringLiteral("moreLine"), line, 10, kRowGap);
            const QFont moreFont = BubbleParts::font(0.85 * m_size);
            for (const QString &t : m_item.more) {
                // These stars carry no tool tip, unlike the phrase's star and the candidates' own.
                QToolButton *s = star(QString(), 0.6 * m_size, faded(ink, 0.85));
                s->setObjectName(QStringLiteral("moreStar"));
                connect(s, &QToolButton::clicked, this, [chooseHere, t] { chooseHere(t); });
                line->addWidget(withStar(wrappingWord(t, moreFont, faded(colors.label, 0.85), m_model,
                                                      QStringLiteral("more")),
                                         moreFont, s, 3, QStringLiteral("moreGroup")));
            }
            area->addWidget(host);
        }
        m_layout->addWidget(m_moreArea);
    }
    // The panel follows once the line has its new height.
    BubbleParts::resizeLater(m_model);
}

void CandidatesLine::setRowHover(bool on)
{
    if (on == m_rowHover)
        return;
    m_rowHover = on;
    refreshStars();
}

void CandidatesLine::refreshStars()
{
    const BubbleColors colors = BubbleColors::current();
    const bool main = CandidateMarks::isMainLanguage(m_item.id);
    for (int i = 0; i < m_candidateStars.size(); ++i) {
        const bool chosen = m_model && CandidateMarks::isChosen(*m_model, m_item, i);
        QToolButton *s = m_candidateStars[i];
        s->setText(chosen ? QStringLiteral("★") : QStringLiteral("☆"));
        s->setProperty("chosen", chosen);
        // A star is at full strength while the pointer is on the row or when its candidate is
        // chosen; otherwise it fades to 0.3. Of three candidates with the second chosen, only that
        // one stands out until the pointer enters.
        const QColor ink = faded(main ? colors.orange : colors.secondaryLabel, m_rowHover || chosen ? 1.0 : 0.3);
        s->setProperty("ink", ink);
        BubbleParts::setSymbol(s, chosen ? Symbol::StarFill : Symbol::Star, (main ? 0.8 : 0.6) * m_size, ink);
    }
}

bool CandidatesLine::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_row) {
        if (event->type() == QEvent::Enter)
            setRowHover(true);
        else if (event->type() == QEvent::Leave)
            setRowHover(false);
    }
    // Enter and Leave are only observed here and go on to the row as usual.
    return QWidget::eventFilter(watched, event);
}

#include "candidatesline.h"

#include "bubblecolors.h"
#include "candidatemarks.h"
#include "loc.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QFont sized(const QFont &base, double size, QFont::Weight weight)
{
    QFont f = base;
    f.setPointSizeF(size);
    f.setWeight(weight);
    return f;
}

QColor faded(QColor c, double opacity)
{
    c.setAlphaF(c.alphaF() * opacity);
    return c;
}

QLabel *label(const QString &text, const QFont &font, const QColor &color, const QString &name)
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    return l;
}

QHBoxLayout *row(int spacing)
{
    auto *h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(spacing);
    return h;
}
}

CandidatesLine::CandidatesLine(const TranslationModel::Item &item, double size,
                               std::shared_ptr<TranslationModel> model, Choose choose, QWidget *parent)
    : QWidget(parent), m_item(item), m_size(size), m_model(std::move(model)), m_choose(std::move(choose)),
      m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(4);
    build();
    if (m_model)
        connect(m_model.get(), &TranslationModel::savedChanged, this, &CandidatesLine::refreshStars);
}

QToolButton *CandidatesLine::star(const QString &help, double fontSize, const QColor &color)
{
    auto *b = new QToolButton;
    b->setAutoRaise(true);
    b->setFont(sized(font(), fontSize, QFont::Normal));
    b->setText(QStringLiteral("☆"));
    b->setToolTip(help);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, color);
    b->setPalette(p);
    return b;
}

void CandidatesLine::build()
{
    const BubbleColors colors = BubbleColors::current();
    if (m_item.candidates.isEmpty()) {
        m_layout->addWidget(label(m_item.text, sized(font(), m_size, QFont::Medium), colors.label,
                                  QStringLiteral("text")));
        return;
    }

    m_row = new QWidget;
    m_row->setObjectName(QStringLiteral("candidates"));
    m_row->installEventFilter(this);
    QHBoxLayout *candidates = row(12);
    m_row->setLayout(candidates);
    const bool main = CandidateMarks::isMainLanguage(m_item.id);
    const int count = int(m_item.candidates.size());
    for (int i = 0; i < count; ++i) {
        const QString c = m_item.candidates[i];
        const double opacity = i == 0 ? 1.0 : 0.8;
        QHBoxLayout *one = row(3);
        const QString marker = CandidateMarks::numberMarker(i, count);
        if (!marker.isEmpty())
            one->addWidget(label(marker, sized(font(), 0.75 * m_size, QFont::Normal),
                                 faded(colors.secondaryLabel, opacity), QStringLiteral("marker")));
        one->addWidget(label(c, sized(font(), m_size, i == 0 ? QFont::DemiBold : QFont::Medium),
                             faded(colors.label, opacity), QStringLiteral("candidate")));
        const QString help = main ? Loc::t(QStringLiteral("C'est la bonne traduction : la mettre en premier et "
                                                          "garder le mot (c'est celle de Ruzera)"))
                                  : Loc::t(QStringLiteral("Traduction secondaire : la mettre en premier et garder "
                                                          "le mot"));
        QToolButton *s = star(help, (main ? 0.8 : 0.6) * m_size, main ? colors.orange : colors.secondaryLabel);
        s->setObjectName(QStringLiteral("candidateStar"));
        connect(s, &QToolButton::clicked, this, [this, c] {
            if (m_choose)
                m_choose(c, m_item.id);
        });
        m_candidateStars.append(s);
        one->addWidget(s);
        candidates->addLayout(one);
    }
    if (m_item.phrase || !m_item.more.isEmpty()) {
        auto *chevron = new QToolButton;
        chevron->setObjectName(QStringLiteral("chevron"));
        chevron->setAutoRaise(true);
        chevron->setFont(sized(font(), 0.55 * m_size, QFont::DemiBold));
        chevron->setText(QStringLiteral("›"));
        chevron->setToolTip(Loc::t(QStringLiteral("Autres traductions")));
        QPalette p = chevron->palette();
        p.setColor(QPalette::ButtonText, colors.secondaryLabel);
        chevron->setPalette(p);
        connect(chevron, &QToolButton::clicked, this, [this, chevron] {
            setShowMore(!m_showMore);
            chevron->setText(m_showMore ? QStringLiteral("⌄") : QStringLiteral("›"));
        });
        candidates->addWidget(chevron);
    }
    candidates->addStretch(1);
    m_layout->addWidget(m_row);
    refreshStars();
}

void CandidatesLine::setShowMore(bool on)
{
    if (on == m_showMore)
        return;
    m_showMore = on;
    if (m_moreArea) {
        m_moreArea->deleteLater();
        m_moreArea = nullptr;
    }
    if (on) {
        const BubbleColors colors = BubbleColors::current();
        const QColor ink = AccentInk::color();
        m_moreArea = new QWidget;
        m_moreArea->setObjectName(QStringLiteral("more"));
        auto *area = new QVBoxLayout(m_moreArea);
        area->setContentsMargins(0, 0, 0, 0);
        area->setSpacing(4);
        auto chooseHere = [this](const QString &translation) {
            if (m_choose)
                m_choose(translation, m_item.id);
            setShowMore(false);
        };
        if (m_item.phrase) {
            QHBoxLayout *line = row(6);
            line->addWidget(label(QStringLiteral("« … »"), sized(font(), 0.6 * m_size, QFont::DemiBold),
                                  colors.secondaryLabel, QStringLiteral("phraseMarker")));
            line->addWidget(label(*m_item.phrase, sized(font(), 0.9 * m_size, QFont::Medium), colors.label,
                                  QStringLiteral("phrase")));
            QToolButton *s = star(Loc::t(QStringLiteral("C'est la bonne traduction : la mettre en premier et "
                                                        "garder le mot")),
                                  0.6 * m_size, ink);
            s->setObjectName(QStringLiteral("moreStar"));
            const QString phrase = *m_item.phrase;
            connect(s, &QToolButton::clicked, this, [chooseHere, phrase] { chooseHere(phrase); });
            line->addWidget(s);
            line->addStretch(1);
            area->addLayout(line);
        }
        if (!m_item.more.isEmpty()) {
            QHBoxLayout *line = row(10);
            for (const QString &t : m_item.more) {
                QHBoxLayout *one = row(3);
                one->addWidget(label(t, sized(font(), 0.85 * m_size, QFont::Normal), faded(colors.label, 0.85),
                                     QStringLiteral("more")));
                QToolButton *s = star(QString(), 0.6 * m_size, faded(ink, 0.85));
                s->setObjectName(QStringLiteral("moreStar"));
                connect(s, &QToolButton::clicked, this, [chooseHere, t] { chooseHere(t); });
                one->addWidget(s);
                line->addLayout(one);
            }
            line->addStretch(1);
            area->addLayout(line);
        }
        m_layout->addWidget(m_moreArea);
    }
    // The panel follows once the line has its new height.
    std::weak_ptr<TranslationModel> model = m_model;
    QTimer::singleShot(0, this, [model] {
        if (const auto m = model.lock())
            m->onResize();
    });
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
        QPalette p = s->palette();
        p.setColor(QPalette::ButtonText,
                   faded(main ? colors.orange : colors.secondaryLabel, m_rowHover || chosen ? 1.0 : 0.3));
        s->setPalette(p);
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
    return QWidget::eventFilter(watched, event);
}

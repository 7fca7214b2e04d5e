/*
 * Shows the words related to one word, moving from a busy bar to a header with rows, or to a line
 * saying there are none. The constructor draws the busy bar, the first show event starts the query
 * through the given Ask, and the answer is stored in m_items. fill() rebuilds the whole column
 * from m_items and m_showAll, so any change to either must be followed by fill() and then
 * resizeLater().
 */
#include "relatedwordslist.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "elidedlabel.h"
#include "loc.h"
#include "screenzoom.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {

// A row is one button as wide as the list; its labels let the clicks through.
class RelatedRow : public QPushButton
{
public:
    explicit RelatedRow(QWidget *parent = nullptr) : QPushButton(parent) {}
    // QPushButton works out its size from its own text and icon and takes no account of a layout
    // inside it. These rows have no text of their own, so the size must come from the layout.
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QPushButton::sizeHint(); }
    QSize minimumSizeHint() const override
    {
        return layout() ? layout()->minimumSize() : QPushButton::minimumSizeHint();
    }

protected:
    // Nothing is drawn for the button itself; the child labels paint the row.
    void paintEvent(QPaintEvent *) override {}
};

QLabel *passThrough(QLabel *label)
{
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

RelatedWordsList::RelatedWordsList(const QString &word, bool trad, std::function<void(const QString &)> open,
                                   std::function<void()> onResize, Ask ask, QWidget *parent)
    : QWidget(parent), m_word(word), m_trad(trad), m_open(std::move(open)), m_onResize(std::move(onResize)),
      m_ask(std::move(ask))
{
    setObjectName(QStringLiteral("relatedWordsList"));
    const double s = ScreenZoom::scale();
    m_column = BubbleParts::column(int(std::lround(3 * s)));
    m_column->setContentsMargins(int(std::lround(6 * s)), int(std::lround(2 * s)), 0, int(std::lround(2 * s)));
    setLayout(m_column);
    // m_items is still unset here, so this draws the busy bar.
    fill();
}

RelatedWordsList::Ask RelatedWordsList::sharedIndex()
{
    return [](const QString &word, bool trad, RelatedIndex::Completion done) {
        RelatedIndex::shared().words(word, trad, std::move(done));
    };
}

void RelatedWordsList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    load();
}

void RelatedWordsList::load()
{
    // Show events come again each time the list is hidden and shown. m_asked is set before the
    // call, so a second show while the answer is pending does not ask again.
    if (m_items || m_asked)
        return;
    m_asked = true;
    std::weak_ptr<bool> alive = m_alive;
    if (m_ask) {
        m_ask(m_word, m_trad, [this, alive](QList<RelatedWord> list) {
            // The weak pointer expires when the list is destroyed, so a late answer must test it
            // before touching any member. The answer has to arrive on the GUI thread, since fill()
            // creates widgets.
            if (alive.expired())
                return;
            m_items = std::move(list);
            fill();
            resizeLater();
        });
    } else {
        // Without an Ask the list counts as answered and empty, rather than staying busy for good.
        m_items = QList<RelatedWord>();
        fill();
    }
    // Reports the height of the busy bar while the answer is pending; the answer reports again
    // once the rows are in place.
    resizeLater();
}

void RelatedWordsList::resizeLater()
{
    if (!m_onResize)
        return;
    std::weak_ptr<bool> alive = m_alive;
    // The zero timer lets the current handler finish first, so the owner never measures the list
    // in the middle of a rebuild. Having this as its context also cancels the call if the list is
    // destroyed.
    QTimer::singleShot(0, this, [this, alive] {
        if (!alive.expired() && m_onResize)
            m_onResize();
    });
}

void RelatedWordsList::showAll()
{
    // Expansion goes one way; a second call neither rebuilds nor reports a resize.
    if (m_showAll)
        return;
    m_showAll = true;
    fill();
    resizeLater();
}

void RelatedWordsList::fill()
{
    BubbleParts::clear(m_column);
    const double s = ScreenZoom::scale();
    const QColor secondary = BubbleColors::current().secondaryLabel;
    // An unset m_items means no answer yet, while an empty list means an answer with no words; the
    // two must stay distinct.
    if (!m_items) {
        auto *busy = new QProgressBar;
        busy->setObjectName(QStringLiteral("relatedLoading"));
        // An equal minimum and maximum of 0 puts the bar in its endless busy mode.
        busy->setRange(0, 0);
        busy->setTextVisible(false);
        busy->setFixedSize(int(std::lround(60 * s)), int(std::lround(6 * s)));
        m_column->addWidget(busy);
        return;
    }
    const QList<RelatedWord> &items = *m_items;
    m_column->addWidget(BubbleParts::label(Loc::tf(QStringLiteral("Mots avec %@"), {m_word}) + QStringLiteral(" · ")
                                               + QString::number(items.size()),
                                           BubbleParts::font(11 * s, QFont::DemiBold), secondary,
                                           QStringLiteral("relatedHeader")));
    if (items.isEmpty()) {
        m_column->addWidget(BubbleParts::label(Loc::t(QStringLiteral("Aucun autre mot dans le dictionnaire.")),
                                               BubbleParts::font(12 * s), secondary, QStringLiteral("relatedNone")));
        return;
    }
    // With 20 words the first fill shows 8 rows and a link reading 20; after showAll() it shows 20
    // rows and no link. With exactly 8 words all are shown and the link is left out. The header
    // gives the full count in each case.
    const qsizetype shown = m_showAll ? items.size() : std::min<qsizetype>(items.size(), kFirstShown);
    for (qsizetype i = 0; i < shown; ++i)
        m_column->addWidget(row(items.at(i)));
    if (!m_showAll && items.size() > kFirstShown) {
        QPushButton *all = BubbleParts::linkButton(Loc::tf(QStringLiteral("Tout voir (%d)"), {int(items.size())}),
                                                   12 * s, QStringLiteral("relatedAll"));
        connect(all, &QPushButton::clicked, this, &RelatedWordsList::showAll);
        m_column->addWidget(all, 0, Qt::AlignLeft);
    }
}

QWidget *RelatedWordsList::row(const RelatedWord &item)
{
    const double s = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    auto *button = new RelatedRow;
    button->setObjectName(QStringLiteral("relatedRow"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(Loc::t(QStringLiteral("Ouvrir la fiche")));
    // The button has no text of its own for a screen reader to announce.
    button->setAccessibleName(item.word);
    auto *h = new QHBoxLayout(button);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(7);
    h->addWidget(passThrough(BubbleParts::label(item.word, BubbleParts::font(15 * s, QFont::Medium), colors.label,
                                                QStringLiteral("relatedWord"))),
                 0, Qt::AlignBaseline);
    h->addWidget(passThrough(BubbleParts::label(item.pinyin, BubbleParts::font(11 * s), colors.secondaryLabel,
                                                QStringLiteral("relatedPinyin"))),
                 0, Qt::AlignBaseline);
    auto *gloss = new ElidedLabel(item.gloss);
    gloss->setObjectName(QStringLiteral("relatedGloss"));
    gloss->setFont(BubbleParts::font(12 * s));
    QPalette p = gloss->palette();
    p.setColor(QPalette::WindowText, colors.secondaryLabel);
    gloss->setPalette(p);
    // The ignored width and the stretch of 1 give the gloss whatever room the word and pinyin
    // leave, so a long gloss is elided instead of widening the list.
    gloss->setMinimumWidth(0);
    gloss->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    h->addWidget(passThrough(gloss), 1, Qt::AlignBaseline);
    // Copied for the lambda, as item is a reference that need not outlive this call.
    const QString word = item.word;
    connect(button, &QPushButton::clicked, this, [this, word] {
        if (m_open)
            m_open(word);
    });
    return button;
}

void RelatedWordsList::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The bar along the leading edge that ties the list to its word.
    QPainter painter(this);
    // The bar is 2 pixels wide and lies within the column's left margin, 6 pixels at scale 1, so
    // it does not run under the text.
    painter.fillRect(QRect(0, 0, 2, height()), BubbleParts::faded(BubbleColors::current().secondaryLabel, 0.25));
}

/*
 * Lists the idioms met, one row each, and lets a click look one up or keep it as a word. The
 * constructor builds the fixed parts once, and rebuild() throws away and redraws the rows whenever
 * the log or the store changes. A click on a star goes through keepAsWord() to the store, whose
 * change signal then brings the redraw that fills the star. The log and the store are held by
 * reference and must outlive the view.
 */
#include "chengyulistview.h"

#include "bubblecolors.h"
#include "chengyulog.h"
#include "loc.h"
#include "platform.h"
#include "refdate.h"
#include "wordstore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Plain text is forced so that a definition containing "<" or tags is shown as written rather than
// read as markup. Without a valid `color`, the label keeps the palette's colour.
QLabel *text(const QString &t, double size, QFont::Weight weight = QFont::Normal, const QColor &color = {})
{
    auto *l = new QLabel(t);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPointSizeF(size);
    f.setWeight(weight);
    l->setFont(f);
    if (color.isValid())
        l->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(color.name()));
    return l;
}
} // namespace

ChengyuListView::ChengyuListView(ChengyuLog &log, WordStore &store, std::function<void(const QString &)> lookUp,
                                 QWidget *parent)
    : QWidget(parent), m_log(log), m_store(store), m_lookUp(std::move(lookUp))
{
    setObjectName(QStringLiteral("chengyuList"));
    const BubbleColors colors = BubbleColors::current();
    auto *v = new QVBoxLayout(this);
    v->setSpacing(6);
    QLabel *header = text(Loc::t(QStringLiteral("Chengyu croisés au survol (même sans ☆). ☆ pour les garder dans mes mots.")),
                          12, QFont::Normal, colors.secondaryLabel);
    header->setWordWrap(true);
    v->addWidget(header);
    m_empty = text(Loc::t(QStringLiteral("Aucun chengyu croisé pour l'instant.")), 13, QFont::Normal,
                   colors.secondaryLabel);
    m_empty->setObjectName(QStringLiteral("empty"));
    m_empty->setContentsMargins(0, 20, 0, 0);
    v->addWidget(m_empty);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto *list = new QWidget;
    m_rows = new QVBoxLayout(list);
    m_rows->setAlignment(Qt::AlignTop);
    scroll->setWidget(list);
    v->addWidget(scroll, 1);
    // Both signals are needed: the log changes the rows and their counts, the store changes which
    // stars are filled.
    connect(&m_log, &ChengyuLog::itemsChanged, this, &ChengyuListView::rebuild);
    connect(&m_store, &WordStore::wordsChanged, this, &ChengyuListView::rebuild);
    rebuild();
}

void ChengyuListView::rebuild()
{
    // takeAt() hands over the layout item but not its widget, so both are freed here. The widget
    // goes through deleteLater() because a star's click can lead here through the store's signal,
    // while that very button is still handling the click. Hiding and detaching it first takes the
    // old row off the screen at once.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    const BubbleColors colors = BubbleColors::current();
    m_empty->setVisible(m_log.items().isEmpty());
    for (const SeenChengyu &c : m_log.newestFirst()) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("row"));
        row->setProperty("word", c.word);
        auto *h = new QHBoxLayout(row);
        h->setSpacing(10);
        auto *idiom = new QPushButton(c.word);
        idiom->setObjectName(QStringLiteral("idiom"));
        idiom->setFlat(true);
        QFont f = idiom->font();
        f.setPointSizeF(20);
        f.setWeight(QFont::Medium);
        idiom->setFont(f);
        // The idiom is copied into the handler, since `c` lasts only for this turn of the loop.
        connect(idiom, &QPushButton::clicked, this, [this, w = c.word] {
            if (m_lookUp)
                m_lookUp(w);
        });
        h->addWidget(idiom);
        auto *lines = new QVBoxLayout;
        lines->setSpacing(1);
        lines->addWidget(text(c.pinyin, 12, QFont::DemiBold, colors.secondaryLabel));
        QLabel *def = text(c.definition, 12);
        def->setWordWrap(true);
        // Caps a long definition at two text lines plus 2 pixels, which keeps rows of similar
        // height.
        def->setMaximumHeight(def->fontMetrics().lineSpacing() * 2 + 2);
        lines->addWidget(def);
        h->addLayout(lines, 1);
        QLabel *count = text(QStringLiteral("×") + QString::number(c.count), 12, QFont::Bold, QColor(0x8b, 0x5a, 0x2b));
        count->setObjectName(QStringLiteral("count"));
        h->addWidget(count);
        // Converted to local time before the date is taken, so a meeting near midnight shows the
        // user's day.
        const QDateTime last = RefDate::toDateTime(c.last).toLocalTime();
        h->addWidget(text(QLocale().toString(last.date(), QLocale::ShortFormat), 11, QFont::Normal,
                          colors.secondaryLabel));
        // Read once per redraw and captured by the star's handler, so the click acts on what the
        // star showed.
        const bool saved = m_store.isSaved(c.word, QStringLiteral("zh"));
        auto *star = new QToolButton;
        star->setObjectName(QStringLiteral("star"));
        star->setAutoRaise(true);
        star->setText(saved ? QStringLiteral("★") : QStringLiteral("☆"));
        star->setStyleSheet(QStringLiteral("QToolButton { color: %1; }").arg(colors.orange.name()));
        connect(star, &QToolButton::clicked, this, [this, saved, c] { keepAsWord(saved, m_store, c); });
        h->addWidget(star);
        m_rows->addWidget(row);
    }
}

// Only adds: a click on a filled star changes nothing and shows no message, so a word cannot be
// removed from here.
void ChengyuListView::keepAsWord(bool saved, WordStore &store, const SeenChengyu &idiom)
{
    if (saved)
        return;
    SavedWord w = SavedWord::make(idiom.word, QStringLiteral("zh"), idiom.definition, idiom.word, idiom.pinyin);
    // Both `simp` and `trad` get the idiom as it was met; no conversion is made between them.
    w.simp = idiom.word;
    w.trad = idiom.word;
    store.add(w);
    Platform::get().toasts->show(QStringLiteral("☆  « ") + idiom.word + QStringLiteral(" » ")
                                     + Loc::t(QStringLiteral("enregistré")),
                                 1.4);
}

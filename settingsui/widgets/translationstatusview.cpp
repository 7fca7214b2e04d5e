/*
 * Asks the translator about a list of language pairs, one after the other, and shows a line for
 * each. checkAll creates a shared Run whose step function queries one pair, appends the answer and
 * calls itself again until there are as many rows as pairs. Only then are the view's rows replaced
 * and checked() emitted.
 */
#include "translationstatusview.h"

#include "loc.h"
#include "translationpairs.h"
#include "translator.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

TranslationStatusView::TranslationStatusView(QWidget *parent)
    : QWidget(parent), m_button(new QPushButton(this)), m_lines(new QLabel(this)), m_caption(new QLabel(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addWidget(m_button, 0, Qt::AlignLeft);
    m_lines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    column->addWidget(m_lines);
    m_caption->setText(Loc::t(QStringLiteral(
        "Chaque traduction a besoin des DEUX langues téléchargées (ex. chinois → français : chinois + français).")));
    m_caption->setWordWrap(true);
    m_caption->setEnabled(false);
    column->addWidget(m_caption);
    connect(m_button, &QPushButton::clicked, this, &TranslationStatusView::checkAll);
    show();
}

void TranslationStatusView::checkAll()
{
    // A second call during a run is dropped, so two runs never compete for m_rows.
    if (m_loading)
        return;
    m_loading = true;
    show();
    // One pair after the other, each answered on the main thread without
    // blocking it; the rows are replaced whole at the end.
    struct Run
    {
        QList<TranslationPairs::Pair> pairs;
        QStringList rows;
        std::function<void()> next;
    };
    auto run = std::make_shared<Run>();
    run->pairs = TranslationPairs::toCheck();
    QPointer<TranslationStatusView> self(this);
    // The run lives while an answer is awaited: each query's callback holds it.
    run->next = [self, weak = std::weak_ptr<Run>(run)] {
        // The step holds its own Run weakly, since a strong pointer stored inside it would keep
        // the Run alive forever. If the view is gone, the chain stops here.
        const std::shared_ptr<Run> r = weak.lock();
        if (!self || !r)
            return;
        // The row count doubles as the index of the next pair. With no pairs, 0 equals 0 and the
        // check ends at once with an empty result.
        if (r->rows.size() == r->pairs.size()) {
            self->m_rows = r->rows;
            self->m_loading = false;
            self->show();
            emit self->checked();
            return;
        }
        const TranslationPairs::Pair pair = r->pairs.at(r->rows.size());
        // The user's check asks the server itself, once; the other pairs read
        // the list that answer left.
        const auto freshness = r->rows.isEmpty() ? Translator::Freshness::Fresh : Translator::Freshness::Known;
        Translator::shared().availability(
            pair.first, pair.second,
            [self, r, pair](Translator::Status status) {
                // Any status other than Installed is passed on as false.
                r->rows << TranslationPairs::label(pair) + QStringLiteral("   ")
                               + TranslationPairs::status(status == Translator::Status::Installed);
                r->next();
            },
            freshness);
    };
    const std::function<void()> start = run->next;
    start();
}

// Hides QWidget::show inside this class: a call here refreshes the button and labels from
// m_loading and m_rows, and does not make the view itself visible.
void TranslationStatusView::show()
{
    m_button->setText(m_loading ? Loc::t(QStringLiteral("Vérification…"))
                                : Loc::t(QStringLiteral("Vérifier les langues de traduction")));
    m_button->setEnabled(!m_loading);
    m_lines->setText(m_rows.join(u'\n'));
    m_lines->setVisible(!m_rows.isEmpty());
    m_caption->setVisible(!m_rows.isEmpty());
}

/*
 * Builds a small two-row display of a word's review progress: level, six interval cells and an end
 * mark, with the next review text below. Everything is computed once in the constructor from the
 * word and the given time, so a changed word needs a new widget.
 */
#include "rhythmline.h"

#include "loc.h"
#include "reviewparts.h"
#include "reviewrhythm.h"
#include "reviewtexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

RhythmLine::RhythmLine(const SavedWord &w, const QDateTime &now, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("rhythmLine"));
    // -1 highlights no cell, 0 to 5 pick one, and 6 means past the last. "known" wins over any
    // step; a step of 9 is capped to 6.
    int current = -1;
    if (w.archived == QStringLiteral("known"))
        current = 6;
    else if (w.reviewStep)
        current = int(std::min<qint64>(*w.reviewStep, 6));
    const QColor colour = MasteryLevel::color(w.mastery());
    const QColor secondary = ReviewParts::secondary(this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(ReviewParts::label(ReviewTexts::levelText(w), 11, ReviewParts::text(this), QFont::DemiBold));
    row->addSpacing(4);
    for (int i = 0; i < 6; ++i) {
        // With current 2, cells 0 and 1 take the text colour, cell 2 is bold and tinted, and 3 to
        // 5 stay secondary.
        const bool here = i == current;
        QLabel *cell = ReviewParts::label(QString::number(int(ReviewRhythm::intervals[i])), 11,
                                          here ? colour : (i < current ? ReviewParts::text(this) : secondary),
                                          here ? QFont::Bold : QFont::Normal);
        // Appended, so the style label() already set is kept.
        cell->setStyleSheet(cell->styleSheet() + QStringLiteral("QLabel { padding: 1px 5px; border-radius: 7px; background: %1; }")
                                .arg(here ? ReviewParts::rgba(colour, 0.18) : QStringLiteral("transparent")));
        row->addWidget(cell);
    }
    row->addWidget(ReviewParts::label(Loc::t(QStringLiteral("jours")) + QStringLiteral(" → ✅"), 11,
                                      current >= 6 ? QColor(Qt::darkGreen) : secondary));
    row->addStretch(1);
    column->addLayout(row);
    column->addWidget(ReviewParts::label(ReviewTexts::nextReviewText(w, now), 11, secondary));
}

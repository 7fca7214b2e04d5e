/*
 * Draws a word's mastery as a row of coloured cells followed by the level's name. Everything is
 * built in the constructor from the level given, so showing another level takes a new bar.
 */
#include "masterybar.h"

#include "reviewparts.h"

#include <QHBoxLayout>
#include <QLabel>

MasteryBar::MasteryBar(Mastery m, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("masteryBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (int i = 0; i <= 5; ++i) {
        // Dereferencing is valid because the loop stays within 0 to 5, the range `fromRaw`
        // accepts.
        const Mastery c = *MasteryLevel::fromRaw(i);
        auto *cell = new QWidget;
        cell->setFixedSize(22, 8);
        // Cells fill cumulatively, each in its own level's colour: for `Coming` (3), cells 0 to 3
        // are lit and the last two are faint grey.
        const QColor fill = i <= int(m) ? MasteryLevel::color(c) : ReviewParts::secondary(this);
        cell->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;")
                                .arg(ReviewParts::rgba(fill, i <= int(m) ? 1.0 : 0.3)));
        cell->setToolTip(MasteryLevel::emoji(c) + u' ' + MasteryLevel::label(c));
        row->addWidget(cell);
    }
    row->addSpacing(4);
    row->addWidget(ReviewParts::label(MasteryLevel::emoji(m) + u' ' + MasteryLevel::label(m), 12,
                                      ReviewParts::secondary(this), QFont::DemiBold, QStringLiteral("masteryLabel")));
    row->addStretch(1);
}

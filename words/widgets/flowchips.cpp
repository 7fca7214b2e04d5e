/*
 * Lays out a list of items as "#" buttons in rows and colours the selected one. A click only
 * reports the item through `pick`; the mark moves when the owner calls setSelected() or builds new
 * chips. The constructor and setSelected() both leave the colouring to restyle().
 */
#include "flowchips.h"

#include "bubblecolors.h"
#include "orlyncolor.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FlowChips::FlowChips(const QStringList &items, const QString &selected, std::function<void(const QString &)> pick,
                     QWidget *parent)
    : QWidget(parent), m_selected(selected)
{
    setObjectName(QStringLiteral("chips"));
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    QHBoxLayout *row = nullptr;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Starts a row at items 0, 5, 10 and so on: 12 items give rows of 5, 5 and 2.
        if (i % kPerRow == 0) {
            row = new QHBoxLayout;
            row->setSpacing(6);
            rows->addLayout(row);
        }
        const QString item = items.at(i);
        auto *chip = new QPushButton(u'#' + item);
        chip->setObjectName(QStringLiteral("chip"));
        chip->setProperty("item", item);
        chip->setFlat(true);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFocusPolicy(Qt::NoFocus);
        QFont f = chip->font();
        f.setPointSizeF(12);
        f.setWeight(QFont::Medium);
        chip->setFont(f);
        // `pick` and `item` are captured by value because clicks come long after the constructor's
        // arguments are gone.
        connect(chip, &QPushButton::clicked, this, [pick, item] {
            if (pick)
                pick(item);
        });
        row->addWidget(chip);
    }
    // Pushes the chips of the last row to the left. With no items there is no row, hence the test.
    if (row)
        row->addStretch(1);
    restyle();
}

void FlowChips::setSelected(const QString &selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    restyle();
}

void FlowChips::restyle()
{
    const QColor accent = OrlynColor::accent();
    const QColor plain = BubbleColors::current().secondaryLabel;
    // Finds the chips by object name, so that name must match the one set in the constructor.
    // Selection compares the item without its "#", and a `selected` that equals no item leaves
    // every chip plain.
    for (QPushButton *chip : findChildren<QPushButton *>(QStringLiteral("chip"))) {
        const bool on = chip->property("item").toString() == m_selected;
        chip->setProperty("selected", on);
        const QColor fill = on ? accent : plain;
        chip->setStyleSheet(QStringLiteral("QPushButton { background: rgba(%1,%2,%3,%4); border: none;"
                                           " border-radius: 10px; padding: 3px 8px; }")
                                .arg(fill.red())
                                .arg(fill.green())
                                .arg(fill.blue())
                                .arg(on ? 0.28 : 0.12));
    }
}

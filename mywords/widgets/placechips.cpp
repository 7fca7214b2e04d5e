/*
 * Keeps a row of flat buttons, one for each value offered, and reports a click as a signal with
 * that value. set() does the work: it stops when its arguments equal the stored ones, else it
 * discards the buttons and builds them again. A click changes nothing here, so the highlight moves
 * only when the owner answers chosen() with a new set().
 */
#include "placechips.h"

#include "loc.h"
#include "wordplace.h"

#include <QHBoxLayout>
#include <QPushButton>

PlaceChips::PlaceChips(QWidget *parent) : QWidget(parent), m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(6);
}

void PlaceChips::set(const QStringList &places, const QString &place, bool hasUnknown)
{
    // m_built lets the first call through even when its arguments equal the members' defaults,
    // which would otherwise leave the row without chips.
    if (m_built && places == m_places && place == m_place && hasUnknown == m_hasUnknown)
        return;
    m_built = true;
    m_places = places;
    m_place = place;
    m_hasUnknown = hasUnknown;
    // A chip may be the sender of the click that led here: let it finish.
    for (QPushButton *chip : std::as_const(m_chips)) {
        chip->hide();
        m_layout->removeWidget(chip);
        chip->deleteLater();
    }
    m_chips.clear();
    QList<std::pair<QString, QString>> chips{{QString(), Loc::t(QStringLiteral("Tout"))}};
    for (const QString &p : places)
        chips.append({p, WordPlace::label(p)});
    if (hasUnknown)
        chips.append({QStringLiteral("?"), QStringLiteral("— ") + Loc::t(QStringLiteral("inconnu"))});
    for (const auto &[value, label] : chips) {
        auto *chip = new QPushButton(label, this);
        chip->setFlat(true);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setProperty("place", value);
        // A filter that matches no shown value leaves no chip current.
        const bool current = value == place;
        chip->setProperty("current", current);
        chip->setStyleSheet(QStringLiteral("QPushButton { font-size: 12px; padding: 4px 9px; border-radius: 7px;"
                                           " border: none; background: rgba(128,128,128,%1); }")
                                .arg(current ? 0.28 : 0.1));
        m_layout->addWidget(chip);
        m_chips.append(chip);
        connect(chip, &QPushButton::clicked, this, [this, value = value] { emit chosen(value); });
    }
}

/*
 * Shows a caption and a wrapping row of buttons, built once from a fixed table of sort values,
 * emojis, labels and colours. The constructor makes the chips, and setCurrent() restyles them all
 * to mark one. A click goes through setCurrent() before chosen() is emitted, while a direct call
 * to setCurrent() emits nothing, so the owner can set the choice without hearing it back.
 */
#include "sortchips.h"

#include "flowbox.h"
#include "loc.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>

namespace {

struct Choice
{
    // Identifies the choice in m_sort, in chosen() and in the button's object name; it is not a
    // position in the list, so reordering the list must leave it alone.
    qint64 value;
    const char16_t *emoji;
    const char16_t *label;
    QColor color;
};

// In the order shown: "Les plus gardés" (4) stands before "Niveau" (3).
const QList<Choice> &choices()
{
    static const QList<Choice> list{
        {0, u"👁", u"Les plus vus", QColor::fromRgbF(0.72f, 0.61f, 1.0f)},
        {1, u"📅", u"Date trouvée", QColor::fromRgbF(0.29f, 0.56f, 1.0f)},
        {2, u"📍", u"Où je l'ai vu", QColor::fromRgbF(1.0f, 0.68f, 0.32f)},
        {4, u"★", u"Les plus gardés", QColor::fromRgbF(1.0f, 0.8f, 0.25f)},
        {3, u"🎨", u"Niveau", QColor::fromRgbF(0.3f, 0.82f, 0.49f)},
    };
    return list;
}

QString rgba(const QColor &c, double alpha)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(alpha);
}

} // namespace

SortChips::SortChips(QWidget *parent) : QWidget(parent)
{
    // As many chips on a line as the width holds: in Russian or Polish the
    // five do not fit one line of the smallest words window.
    auto *layout = new FlowBox(FlowBox::Kind::Wrap, 8, 6, this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(Loc::t(QStringLiteral("Ranger par :")), this);
    title->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(title);
    for (const Choice &c : choices()) {
        auto *chip = new QPushButton(QString::fromUtf16(c.emoji) + u' ' + Loc::t(QString::fromUtf16(c.label)), this);
        chip->setObjectName(QStringLiteral("sortChip%1").arg(c.value));
        chip->setFlat(true);
        chip->setCursor(Qt::PointingHandCursor);
        // Kept on the button so that setCurrent() can restyle it without looking the choice up
        // again.
        chip->setProperty("chipColor", c.color);
        layout->addWidget(chip);
        m_chips.append({c.value, chip});
        const qint64 value = c.value;
        connect(chip, &QPushButton::clicked, this, [this, value] {
            setCurrent(value);
            emit chosen(value);
        });
    }
    // Runs before the heights are read below, since the style sheet it sets changes each chip's
    // font and padding, and with them its size hint.
    setCurrent(0);
    // The caption level with the chips' texts, as a row of one line drew it.
    int height = 0;
    for (const auto &[value, chip] : m_chips)
        height = std::max(height, chip->sizeHint().height());
    title->setMinimumHeight(height);
}

QPushButton *SortChips::chip(qint64 value) const
{
    for (const auto &[v, chip] : m_chips)
        if (v == value)
            return chip;
    return nullptr;
}

void SortChips::setCurrent(qint64 sort)
{
    m_sort = sort;
    for (const auto &[value, chip] : m_chips) {
        const bool current = value == sort;
        const QColor color = chip->property("chipColor").value<QColor>();
        chip->setChecked(current);
        // The border is 1.5px on every chip, transparent when not current, so a chip keeps its
        // size when the choice moves.
        chip->setStyleSheet(QStringLiteral("QPushButton { font-size: 13px; font-weight: 600; padding: 5px 12px;"
                                           " border-radius: 13px; background: %1; border: 1.5px solid %2; }")
                                .arg(rgba(color, current ? 0.3 : 0.13), current ? rgba(color, 1) : QStringLiteral("transparent")));
        chip->setProperty("current", current);
    }
}

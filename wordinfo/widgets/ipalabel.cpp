/*
 * Turns a line of pronunciation into a row of widgets: a button for each clickable IPA segment and
 * plain labels for the text around them. A derived class calls setParts() once, which stores the
 * segments and fills the row; a click then goes through openCard(), which builds an IPACard and
 * puts it in the popover. Size and painting follow the row when there is one and fall back to
 * QLabel otherwise. The speak action is shared by the whole program.
 */
#include "ipalabel.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "bubblepopover.h"
#include "loc.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {
// A static inside the function is built at its first use, so setSpeak() may be called at any
// moment of the start.
IPACard::Speak &speakAction()
{
    static IPACard::Speak s;
    return s;
}
} // namespace

void IPALabel::setSpeak(IPACard::Speak speak)
{
    speakAction() = std::move(speak);
}

const IPACard::Speak &IPALabel::speak()
{
    return speakAction();
}

IPALabel::IPALabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

// Meant for one call per label: a widget holds one layout, and Qt does not install a second over
// it.
void IPALabel::setParts(const QString &before, const QString &ipa, bool approx, const QString &after, double size)
{
    const QString mark = approx ? QStringLiteral("≈ ") : QString();
    // The full text stays in the label although paintEvent() no longer draws it.
    setText(before + mark + ipa + after);
    setFont(BubbleParts::font(size));
    setToolTip(Loc::t(QStringLiteral("Clique un son pour sa fiche")));
    const BubbleColors colors = BubbleColors::current();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const auto plain = [&](const QString &text) {
        if (!text.isEmpty())
            row->addWidget(BubbleParts::label(text, BubbleParts::font(size), colors.secondaryLabel));
    };
    plain(before + mark);
    m_segments = IPAInfo::segments(ipa);
    for (const IPAInfo::Segment &s : std::as_const(m_segments)) {
        if (!s.clickable()) {
            plain(s.text);
            continue;
        }
        auto *b = new QToolButton;
        b->setObjectName(QStringLiteral("ipaSound"));
        b->setAutoRaise(true);
        b->setText(s.text);
        b->setAccessibleName(s.text);
        b->setFont(BubbleParts::font(size, QFont::Medium));
        b->setCursor(Qt::PointingHandCursor);
        b->setToolTip(toolTip());
        b->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; margin: 0px; border: none; color: %1; }")
                             .arg(colors.secondaryLabel.name()));
        // The handler keeps the id, not the segment; openCard() uses it as an index into
        // m_segments.
        const int id = s.id;
        connect(b, &QToolButton::clicked, this, [this, id, b] { openCard(id, b); });
        row->addWidget(b);
    }
    plain(after);
    row->addStretch(1);
}

QSize IPALabel::sizeHint() const
{
    return layout() ? layout()->sizeHint() : QLabel::sizeHint();
}

QSize IPALabel::minimumSizeHint() const
{
    // The same size as the hint, so a layout does not squeeze the row below what its parts ask
    // for.
    return layout() ? layout()->sizeHint() : QLabel::minimumSizeHint();
}

void IPALabel::paintEvent(QPaintEvent *event)
{
    // The parts draw themselves; the label's own text would stand under them.
    if (!layout())
        QLabel::paintEvent(event);
}

void IPALabel::openCard(int id, QWidget *button)
{
    // An id outside the list opens nothing.
    if (id < 0 || id >= m_segments.size())
        return;
    // The action is read at the click, so a setSpeak() made after the label was built still
    // counts.
    auto *card = new IPACard(m_segments[id], speakAction());
    BubblePopover::show(card, button, button->rect());
    card->setFocus();
}

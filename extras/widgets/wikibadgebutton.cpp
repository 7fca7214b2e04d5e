/*
 * Shows an emoji button for the kind of a summary and, on a click, a card with its details. The
 * button keeps its own copy of the summary and makes a new WikiCard from it each time, so no state
 * passes back from card to button. The card is laid out once from top to bottom, leaving out the
 * picture, description or link that the summary lacks. Only the picture's pixels arrive later, in
 * a space already reserved.
 */
#include "wikibadgebutton.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "bubblepopover.h"
#include "loc.h"
#include "platform.h"
#include "screenzoom.h"
#include "urlopener.h"
#include "wikikind.h"
#include "wikipic.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// The card's header uses the same symbols. With no default case, a compiler can warn about a kind
// added without one; the final return covers values outside the enum.
QString WikiBadgeButton::symbolText(WikiInfo::Kind kind)
{
    switch (kind) {
    case WikiInfo::Kind::Person: return QStringLiteral("👤");
    case WikiInfo::Kind::Work: return QStringLiteral("🎬");
    case WikiInfo::Kind::Monument: return QStringLiteral("🏛");
    case WikiInfo::Kind::Dish: return QStringLiteral("🍴");
    case WikiInfo::Kind::Event: return QStringLiteral("📅");
    }
    return {};
}

WikiBadgeButton::WikiBadgeButton(const WikiInfo &info, QWidget *parent) : QToolButton(parent), m_info(info)
{
    setObjectName(QStringLiteral("encyclopediaBadge"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setText(symbolText(info.kind));
    setFont(BubbleParts::font(16 * ScreenZoom::scale()));
    setStyleSheet(QStringLiteral("QToolButton { color: %1; border: none; }").arg(WikiKind::colorName(info.kind)));
    setToolTip(WikiKind::label(info.kind) + QStringLiteral(" — ") + Loc::t(QStringLiteral("Wikipédia")));
    setAccessibleName(toolTip());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The summary is read from the member at click time, so the lambda does not depend on the
    // constructor's argument, which may be gone by then.
    connect(this, &QToolButton::clicked, this, [this] { BubblePopover::show(new WikiCard(m_info), this, rect()); });
}

WikiCard::WikiCard(const WikiInfo &info, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("encyclopediaCard"));
    // The picture's 320 plus the two side margins of 14.
    setFixedWidth(348);
    const BubbleColors colors = BubbleColors::current();
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(14, 14, 14, 14);
    v->setSpacing(8);
    if (info.image) {
        auto *picture = new QLabel;
        picture->setObjectName(QStringLiteral("cardPicture"));
        // The size is fixed before the image arrives, so the card does not jump when it loads; if
        // loading fails, the tinted box stays.
        picture->setFixedSize(320, 170);
        picture->setAlignment(Qt::AlignCenter);
        const QColor fill = BubbleParts::faded(colors.secondaryLabel, 0.1);
        // The colour is written out channel by channel because its transparency matters here, and
        // QColor::name() would drop it by default.
        picture->setStyleSheet(QStringLiteral("QLabel { background: rgba(%1,%2,%3,%4); border-radius: 10px; }")
                                   .arg(fill.red())
                                   .arg(fill.green())
                                   .arg(fill.blue())
                                   .arg(fill.alphaF()));
        v->addWidget(picture);
        // The card may be closed while the image loads, so the callback checks that the label
        // still exists.
        QPointer<QLabel> target(picture);
        WikiPic::loadImage(*info.image, [target](QImage image) {
            if (target && !image.isNull())
                target->setPixmap(QPixmap::fromImage(
                    image.scaled(320, 170, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation).copy(0, 0, 320, 170)));
        });
    }
    auto *header = new QHBoxLayout;
    QLabel *symbol = BubbleParts::label(WikiBadgeButton::symbolText(info.kind), BubbleParts::font(15),
                                        QColor(WikiKind::colorName(info.kind)));
    header->addWidget(symbol);
    QLabel *title = BubbleParts::label(info.title, BubbleParts::font(17, QFont::Bold), colors.label,
                                       QStringLiteral("cardTitle"));
    title->setWordWrap(true);
    // The stretch gives the title all the width the symbol leaves, so it wraps beside it.
    header->addWidget(title, 1);
    v->addLayout(header);
    if (!info.description.isEmpty()) {
        QLabel *d = BubbleParts::label(info.description, BubbleParts::font(13, QFont::DemiBold), colors.secondaryLabel,
                                       QStringLiteral("cardDescription"));
        d->setWordWrap(true);
        v->addWidget(d);
    }
    QLabel *extract = BubbleParts::label(info.extract, BubbleParts::font(13), colors.label, QStringLiteral("cardExtract"));
    extract->setWordWrap(true);
    extract->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(extract);
    if (info.page) {
        QPushButton *link = BubbleParts::linkButton(Loc::t(QStringLiteral("Wikipédia")) + QStringLiteral(" ↗"), 12,
                                                    QStringLiteral("cardLink"));
        // Copied by value, since `info` belongs to the caller and may not outlive the constructor.
        const QUrl page = *info.page;
        connect(link, &QPushButton::clicked, this, [page] {
            // On a platform without a URL opener the click does nothing.
            if (const auto &opener = Platform::get().urls)
                opener->open(page);
        });
        v->addWidget(link, 0, Qt::AlignLeft);
    }
}

/*
 * Splits the line into term and meaning, shows the term as a starred button and sends its keep
 * text to save on a click. The kept flag is shared with the owner and read through the pointer,
 * which must not be null, so a row built again with the same flag starts with the right star.
 */
#include "expressionline.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "hovertextview.h"
#include "loc.h"
#include "platform.h"
#include "sentencereply.h"
#include "toastsink.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

ExpressionLine::ExpressionLine(const QString &line, const QString &full, std::shared_ptr<bool> saved,
                               std::function<bool(const QString &)> save, double k, QWidget *parent)
    : QWidget(parent), m_saved(std::move(saved))
{
    setObjectName(QStringLiteral("expressionLine"));
    const BubbleColors colors = BubbleColors::current();
    const SentenceReply::Expression e = SentenceReply::splitExpression(line, full);
    QHBoxLayout *row = BubbleParts::row(6);
    setLayout(row);
    row->addWidget(BubbleParts::label(Loc::t(QStringLiteral("Expression")) + QStringLiteral(" :"),
                                      BubbleParts::font(14 * k), colors.secondaryLabel),
                   0, Qt::AlignTop);
    auto *chip = new QToolButton;
    chip->setObjectName(QStringLiteral("expressionChip"));
    chip->setCursor(Qt::PointingHandCursor);
    chip->setToolTip(Loc::t(QStringLiteral("Garder cette expression dans mes mots")));
    // Reads the flag at each call, so the same function gives the hollow star now and the full one
    // after a click has set it.
    const auto label = [e, this] { return e.term + (*m_saved ? QStringLiteral(" ★") : QStringLiteral(" ☆")); };
    chip->setText(label());
    chip->setAccessibleName(e.term);
    QFont f = BubbleParts::font(16 * k, QFont::DemiBold);
    f.setUnderline(true);
    chip->setFont(f);
    chip->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 6px; padding: 2px 6px; color: %1;"
                                       " background: rgba(255,149,0,0.12); }")
                            .arg(AccentInk::color().name()));
    connect(chip, &QToolButton::clicked, this, [this, chip, e, save, label] {
        // The flag, the star and the toast wait until save has answered true; a missing or
        // refusing callback leaves the chip as it was.
        const QString text = SentenceReply::expressionKeepText(e);
        if (!save || !save(text))
            return;
        *m_saved = true;
        chip->setText(label());
        if (const auto &sink = Platform::get().toasts)
            sink->show(QStringLiteral("☆  ") + text, 1.4);
    });
    row->addWidget(chip, 0, Qt::AlignTop);
    if (!e.meaning.isEmpty()) {
        auto *meaning = new HoverTextView;
        meaning->setPlain(QStringLiteral("= ") + e.meaning, 15 * k, colors.label);
        row->addWidget(meaning, 1);
    } else {
        // Takes the width the meaning would have had, so the chip stays at the left.
        row->addStretch(1);
    }
}

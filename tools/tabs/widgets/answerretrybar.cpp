/*
 * Lays out a reason field that takes the spare width and a link button beside it; a click hands
 * the trimmed text to the callback, an empty string when nothing was typed.
 */
#include "answerretrybar.h"

#include "bubbleparts.h"
#include "loc.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

AnswerRetryBar::AnswerRetryBar(double scale, std::function<void(const QString &)> retry, QWidget *parent)
    : QWidget(parent), m_reason(new QLineEdit)
{
    setObjectName(QStringLiteral("retryBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_reason->setPlaceholderText(Loc::t(QStringLiteral("Qu'est-ce qui ne va pas ? (facultatif)")));
    m_reason->setFont(BubbleParts::font(12 * scale));
    row->addWidget(m_reason, 1);
    QPushButton *again = BubbleParts::linkButton(Loc::t(QStringLiteral("Redemander")), 12 * scale,
                                                 QStringLiteral("retry"));
    row->addWidget(again);
    connect(again, &QPushButton::clicked, this, [this, retry = std::move(retry)] {
        // Calling an empty std::function would throw, so a bar made without a callback ignores the
        // click.
        if (retry)
            retry(m_reason->text().trimmed());
    });
}

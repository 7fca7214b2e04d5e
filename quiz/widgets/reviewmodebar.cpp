#include "reviewmodebar.h"

#include "flowbox.h"
#include "loc.h"
#include "quizlook.h"

#include <QLabel>
#include <QPushButton>

ReviewModeBar::ReviewModeBar(int mode, QWidget *parent) : QWidget(parent), m_mode(mode)
{
    // The tabs wrap onto a further row when the window is too narrow for
    // them all, as in the longer interface languages at the smallest words
    // window: each tab keeps its whole text.
    auto *row = new FlowBox(FlowBox::Kind::Flow, 6, 6, this);
    const auto tab = [&](const QString &emoji, const char *text, int value) {
        auto *b = new QPushButton(emoji + Loc::t(QString::fromUtf8(text)), this);
        b->setObjectName(QStringLiteral("mode%1").arg(value));
        b->setFont(QuizLook::font(12.5, QFont::DemiBold));
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, value] {
            setMode(value);
            emit modeChosen(value);
        });
        row->addWidget(b);
        m_tabs.append({b, value});
    };
    tab(QStringLiteral("🎯 "), "Le sens", 2);
    tab(QStringLiteral("🔊 "), "Le son", 1);
    tab(QStringLiteral("🧮 "), "Conversions", 3);
    tab(QStringLiteral("🃏 "), "Cartes", 0);
    auto *soon = QuizLook::label(QStringLiteral("✍️ ") + Loc::t(QStringLiteral("Écrire")) + QStringLiteral(" · ")
                                     + Loc::t(QStringLiteral("bientôt")),
                                 12.5, QFont::DemiBold, this);
    soon->setObjectName(QStringLiteral("writeSoon"));
    soon->setStyleSheet(QStringLiteral("QLabel { padding: 5px 12px; border-radius: 12px; color: palette(placeholder-text);"
                                       " background: rgba(128,128,128,20); }"));
    row->addWidget(soon);
    tab(QStringLiteral("🧪 "), "Démo · mots", 4);
    restyle();
    // Rows align their items' tops: the note stands as high as a tab so its
    // text sits on the tabs' line.
    soon->setMinimumHeight(m_tabs.front().first->sizeHint().height());
}

void ReviewModeBar::setMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    restyle();
}

void ReviewModeBar::restyle()
{
    const QColor a = QuizLook::accent();
    const QString selected = QStringLiteral("QPushButton { padding: 5px 12px; border-radius: 12px; background: rgba(%1,%2,%3,61);"
                                            " border: 1.5px solid %4; color: palette(text); }")
                                 .arg(a.red()).arg(a.green()).arg(a.blue()).arg(a.name());
    const QString plain = QStringLiteral("QPushButton { padding: 5px 12px; border-radius: 12px; background: rgba(128,128,128,20);"
                                         " border: 1.5px solid transparent; color: palette(text); }");
    for (const auto &[button, value] : m_tabs) {
        button->setStyleSheet(value == m_mode ? selected : plain);
        button->setProperty("selected", value == m_mode);
    }
}

#include "sentenceview.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "hovertextview.h"
#include "loc.h"
#include "sentencemodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

SentenceView::SentenceView(std::shared_ptr<SentenceModel> model, Speak speak, QWidget *parent)
    : QWidget(parent),
      m_model(std::move(model))
{
    setObjectName(QStringLiteral("sentenceView"));
    const BubbleColors colors = BubbleColors::current();
    QVBoxLayout *root = BubbleParts::column(8);
    root->setContentsMargins(12, 8, 12, 12);
    setLayout(root);

    QHBoxLayout *top = BubbleParts::row(6);
    auto *text = new HoverTextView;
    text->setObjectName(QStringLiteral("sentenceText"));
    text->setPlain(m_model->text, 15, colors.label);
    top->addWidget(text, 1);
    QToolButton *say = BubbleParts::symbolButton(BubbleIcons::Symbol::Speaker, 15, colors.label,
                                                 Loc::t(QStringLiteral("Écouter")), QStringLiteral("speak"));
    connect(say, &QToolButton::clicked, this, [speak = std::move(speak)] {
        if (speak)
            speak();
    });
    top->addWidget(say, 0, Qt::AlignTop);
    root->addLayout(top);

    m_translations = BubbleParts::column(4);
    root->addLayout(m_translations);
    const QHash<QString, QString> known = m_model->translations();
    for (auto it = known.cbegin(); it != known.cend(); ++it)
        showTranslation(it.key(), it.value());
    connect(m_model.get(), &SentenceModel::translationArrived, this, &SentenceView::showTranslation);
    setFixedWidth(int(kWidth));
}

void SentenceView::showTranslation(const QString &lang, const QString &text)
{
    const BubbleColors colors = BubbleColors::current();
    QLabel *line = m_lines.value(lang);
    if (!line) {
        line = BubbleParts::label(QString(), BubbleParts::font(13), colors.secondaryLabel,
                                  QStringLiteral("translation-") + lang);
        line->setWordWrap(true);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // In the order of the targets, whatever order the answers came in.
        const qsizetype rank = m_model->targets.indexOf(lang);
        int at = 0;
        while (at < m_translations->count()) {
            auto *before = qobject_cast<QLabel *>(m_translations->itemAt(at)->widget());
            if (before && m_model->targets.indexOf(m_lines.key(before)) > rank)
                break;
            ++at;
        }
        m_translations->insertWidget(at, line);
        m_lines.insert(lang, line);
    }
    line->setText(lang + QStringLiteral(" · ") + text);
}

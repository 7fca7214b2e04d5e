/*
 * Shows three usage estimates in rows and, below them, links to the providers' own usage pages.
 * The constructor builds the widgets once and ends with `refresh`, which only rewrites the texts
 * of the labels kept in `m_lines`. The refresh button calls that same method; no timer or record
 * change does it here, so the figures stay as they were last read.
 */
#include "aiusagesection.h"

#include "aiusage.h"
#include "loc.h"
#include "platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

AIUsageSection::AIUsageSection(QWidget *parent) : QWidget(parent), m_refresh(new QToolButton(this))
{
    auto *column = new QVBoxLayout(this);
    auto *header = new QLabel(Loc::t(QStringLiteral("Ce que tu consommes (estimation)")), this);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    column->addWidget(header);

    // The order of these titles is the order of `m_lines`, and `refresh` fills the labels by
    // index: 0 is today, 1 this month, 2 last month. A row added or moved here must be changed
    // there too.
    for (const char *title : {"Aujourd'hui", "Ce mois-ci", "Le mois dernier"}) {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(Loc::t(QString::fromUtf8(title)), this));
        row->addStretch(1);
        auto *line = new QLabel(this);
        // Keeps the label from guessing that a text is rich text and reading it as markup.
        line->setTextFormat(Qt::PlainText);
        line->setForegroundRole(QPalette::PlaceholderText);
        row->addWidget(line);
        m_lines << line;
        column->addLayout(row);
    }

    auto *note = new QLabel(Loc::t(QStringLiteral("Calculé avec les prix publics des fournisseurs, à partir de ce que "
                                                  "chaque réponse indique. Le chiffre exact est sur leur site.")),
                            this);
    note->setWordWrap(true);
    note->setForegroundRole(QPalette::PlaceholderText);
    QFont caption = note->font();
    // Relative to the inherited size, so the note stays smaller than the rest whatever the font:
    // 10 points become 8.5.
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    note->setFont(caption);
    column->addWidget(note);

    auto *links = new QHBoxLayout;
    links->setSpacing(12);
    // Paired by index with `usagePages`, which must hold at least as many pages, in the same
    // order.
    const QStringList names{QStringLiteral("Claude"), QStringLiteral("ChatGPT"), QStringLiteral("DeepSeek")};
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto *button = new QPushButton(names[i], this);
        // Copied into the click handler, which outlives this loop. Without a URL opener on the
        // platform the click does nothing.
        const QUrl page = usagePages()[i];
        connect(button, &QPushButton::clicked, this, [page] {
            if (const auto &urls = Platform::get().urls)
                urls->open(page);
        });
        links->addWidget(button);
        m_providers << button;
    }
    m_refresh->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));
    // The button shows its icon alone by default; this sign appears when the theme has no such
    // icon.
    m_refresh->setText(QStringLiteral("↻"));
    m_refresh->setAutoRaise(true);
    connect(m_refresh, &QToolButton::clicked, this, &AIUsageSection::refresh);
    links->addWidget(m_refresh);
    links->addStretch(1);
    column->addLayout(links);

    refresh();
}

void AIUsageSection::refresh()
{
    // The indexes need the three labels made by the constructor, so this cannot run before its
    // loop.
    m_lines[0]->setText(AIUsage::line(AIUsage::today()));
    m_lines[1]->setText(AIUsage::line(AIUsage::thisMonth()));
    m_lines[2]->setText(AIUsage::line(AIUsage::lastMonth()));
}

QStringList AIUsageSection::rowLines() const
{
    QStringList out;
    for (const QLabel *l : m_lines)
        out << l->text();
    return out;
}

const QList<QUrl> &AIUsageSection::usagePages()
{
    static const QList<QUrl> pages{QUrl(QStringLiteral("https://console.anthropic.com/usage")),
                                   QUrl(QStringLiteral("https://platform.openai.com/usage")),
                                   QUrl(QStringLiteral("https://platform.deepseek.com/usage"))};
    return pages;
}

/*
 * Looks a Chinese word up in up to two dictionaries, one for each script, and shows the first
 * entry that renders to some text. The constructor only prepares an empty column; the first show
 * event calls load(), which fills it once.
 */
#include "zhmonodef.h"

#include "appledict.h"
#include "bubblecolors.h"
#include "bubbleparts.h"
#include "cedict.h"
#include "dicthtml.h"
#include "hovertextview.h"
#include "loc.h"

#include <QLabel>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

ZhMonoDef::ZhMonoDef(const QString &word, double k, QWidget *parent) : QWidget(parent), m_word(word), m_k(k)
{
    setObjectName(QStringLiteral("zhMonoDef"));
    m_column = BubbleParts::column(int(std::lround(3 * k)));
    setLayout(m_column);
}

QString ZhMonoDef::hint()
{
    return Loc::t(QStringLiteral("📖 Pour la définition en chinois : ajoute un dictionnaire chinois au format dictd "
                                 "dans /usr/share/dictd, avec « 现代汉语 » (简) ou « 國語辭典 » (繁) dans son nom."));
}

bool ZhMonoDef::chineseDictionaryEnabled()
{
    return AppleDict::dictionary(QString(), QStringLiteral("zh-Hans"))
        || AppleDict::dictionary(QString(), QStringLiteral("zh-Hant"));
}

void ZhMonoDef::showEvent(QShowEvent *event)
{
    // Waiting for the first show spares the lookup for a tab that is never opened.
    QWidget::showEvent(event);
    load();
}

void ZhMonoDef::load()
{
    if (m_looked)
        return;
    // Set before the search, so a second show or a direct call adds no second definition, even
    // when the first search found nothing.
    m_looked = true;
    // Without CEDict both forms stay as written, and the zh-Hans dictionary is tried first.
    QString simplified = m_word;
    QString traditional = m_word;
    if (const CEDict &dict = CEDict::shared(); dict.loaded()) {
        simplified = dict.convertScript(m_word, CEDict::Script::Simplified);
        traditional = dict.convertScript(m_word, CEDict::Script::Traditional);
    }
    // The script the word is written in first, then the other script's
    // dictionary with the word in that script.
    const QList<std::pair<QString, QString>> tries = simplified == m_word
        ? QList<std::pair<QString, QString>>{{QStringLiteral("zh-Hans"), m_word}, {QStringLiteral("zh-Hant"), traditional}}
        : QList<std::pair<QString, QString>>{{QStringLiteral("zh-Hant"), m_word}, {QStringLiteral("zh-Hans"), simplified}};
    const QColor secondary = BubbleColors::current().secondaryLabel;
    for (const auto &[lang, form] : tries) {
        const std::optional<QString> entry = AppleDict::lookup(form, QString(), lang);
        if (!entry)
            continue;
        const std::unique_ptr<QTextDocument> doc = DictHTML::render(*entry, m_k);
        // An entry that renders to nothing counts as not found, and the other script gets its
        // turn.
        if (!doc || doc->isEmpty())
            continue;
        m_hasDefinition = true;
        m_column->addWidget(BubbleParts::label(QStringLiteral("📖 ") + Loc::t(QStringLiteral("Définition en chinois")),
                                               BubbleParts::font(12 * m_k, QFont::Bold), secondary,
                                               QStringLiteral("zhMonoDefHeader")));
        HoverTextView::Flags flags;
        flags.tapWords = true;
        auto *text = new HoverTextView(flags);
        text->setObjectName(QStringLiteral("zhMonoDefText"));
        text->setRich(*doc);
        m_column->addWidget(text);
        return;
    }
    // The hint is for a missing dictionary only; when one is there but lacks the word, the widget
    // stays empty.
    if (!chineseDictionaryEnabled()) {
        QLabel *l = BubbleParts::label(hint(), BubbleParts::font(11.5 * m_k), secondary, QStringLiteral("zhMonoDefHint"));
        l->setWordWrap(true);
        m_column->addWidget(l);
    }
}

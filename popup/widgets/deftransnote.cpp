/*
 * Shows one row with a note and a link, both worked out from the model. Three model signals empty
 * and refill the row, so the widget keeps no copy of the state. The note's text also decides
 * visibility: when it is empty, the widget hides and the row stays bare.
 */
#include "deftransnote.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "loc.h"
#include "screenzoom.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>

namespace {
// Gives the French name, which the caller then passes to Loc::t. A code outside the table comes
// back unchanged: "ja" gives "japonais", "de" gives "de".
QString languageName(const QString &code)
{
    static const QHash<QString, QString> names{
        {"fr", "français"}, {"en", "anglais"}, {"zh-Hans", "chinois"}, {"ja", "japonais"},
        {"ru", "russe"},    {"th", "thaï"},    {"pl", "polonais"},
    };
    return names.value(code, code);
}
}

DefTransNote::DefTransNote(std::shared_ptr<TranslationModel> model, QWidget *parent)
    : QWidget(parent), m_model(std::move(model)), m_row(BubbleParts::row(6))
{
    setObjectName(QStringLiteral("defTransNote"));
    setLayout(m_row);
    connect(m_model.get(), &TranslationModel::defFromChanged, this, &DefTransNote::rebuild);
    connect(m_model.get(), &TranslationModel::defTransChanged, this, &DefTransNote::rebuild);
    connect(m_model.get(), &TranslationModel::showOriginalDefChanged, this, &DefTransNote::rebuild);
    rebuild();
}

QString DefTransNote::noteText(const TranslationModel &model)
{
    // The presence test comes first because the source is dereferenced right below.
    if (!model.defFrom() || model.defTrans().isEmpty())
        return {};
    // This source isn't a language code, so it is handled before the name lookup.
    if (*model.defFrom() == QStringLiteral("cfdict"))
        return QStringLiteral("📖 CFDICT");
    return QStringLiteral("↻ ") + Loc::t(QStringLiteral("Définition traduite de")) + QLatin1Char(' ')
        + Loc::t(languageName(*model.defFrom()));
}

// Visibility is set before the early return, so a note that was hidden can show again on a later
// pass.
void DefTransNote::rebuild()
{
    BubbleParts::clear(m_row);
    const QString text = noteText(*m_model);
    setVisible(!text.isEmpty());
    if (text.isEmpty())
        return;
    const double s = ScreenZoom::scale();
    m_row->addWidget(BubbleParts::label(text, BubbleParts::font(11 * s), BubbleColors::current().secondaryLabel,
                                        QStringLiteral("noteText")));
    // The link names the state a click leads to, not the present one.
    QPushButton *link = BubbleParts::linkButton(m_model->showOriginalDef()
                                                    ? Loc::t(QStringLiteral("Voir la traduction"))
                                                    : Loc::t(QStringLiteral("Voir l'original")),
                                                11 * s, QStringLiteral("noteSwitch"));
    connect(link, &QPushButton::clicked, this, [this] {
        // The flag is read at the click, so the switch starts from the model's current state.
        m_model->setShowOriginalDef(!m_model->showOriginalDef());
        BubbleParts::resizeLater(m_model);
    });
    m_row->addWidget(link);
    m_row->addStretch(1);
}

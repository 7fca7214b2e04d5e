/*
 * Edits one service's API key and keeps the field, the secret store and the status line in
 * agreement. m_stored mirrors the last key read or successfully saved; save() compares against it,
 * writes only a difference and moves it forward only on success. Typing and pasting both end in
 * save().
 */
#include "apikeysection.h"

#include "keychain.h"
#include "loc.h"
#include "modelfield.h"
#include "platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ApiKeySection::ApiKeySection(const ApiKeys::Service &service, QWidget *parent)
    : QGroupBox(service.provider == AIProvider::deepseek ? service.title : Loc::t(service.title), parent),
      m_service(service), m_field(new QLineEdit(this)),
      m_paste(new QPushButton(Loc::t(QStringLiteral("Coller")), this)),
      m_keyPage(new QPushButton(Loc::t(QStringLiteral("Ouvrir la page des clés")), this)), m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("key-") + service.account);
    auto *column = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    m_field->setEchoMode(QLineEdit::Password);
    m_field->setPlaceholderText(Loc::t(QStringLiteral("Clé API")) + QStringLiteral(" (") + service.hint + u')');
    m_field->setAccessibleName(Loc::t(QStringLiteral("Clé API")) + u' ' + service.account);
    row->addWidget(m_field, 1);
    row->addWidget(m_paste);
    column->addLayout(row);
    m_status->setEnabled(false);
    m_status->setWordWrap(true);
    column->addWidget(m_status);
    column->addWidget(new ModelField(service.provider, this));
    auto *help = new QLabel(Loc::t(QStringLiteral("Crée une clé sur le site du service (un peu de crédit suffit), "
                                                  "puis colle-la ici.")),
                            this);
    help->setWordWrap(true);
    help->setEnabled(false);
    column->addWidget(help);
    column->addWidget(m_keyPage, 0, Qt::AlignLeft);

    m_stored = Keychain::get(service.account);
    m_field->setText(m_stored);
    showStored();
    // Return fires this, and leaving the field can fire it again; save() makes the repeat harmless
    // by finding nothing changed.
    connect(m_field, &QLineEdit::editingFinished, this, &ApiKeySection::save);
    connect(m_paste, &QPushButton::clicked, this, &ApiKeySection::paste);
    // Uses the member copy, not the constructor's reference, which may be gone by the time of a
    // click.
    connect(m_keyPage, &QPushButton::clicked, this, [this] {
        if (const auto &urls = Platform::get().urls)
            urls->open(m_service.keyPage);
    });
}

void ApiKeySection::save()
{
    // An emptied field counts as a change too: the empty key is passed on and, once accepted,
    // hides the status line.
    const QString key = ApiKeys::trimmed(m_field->text());
    if (key == m_stored)
        return;
    if (!ApiKeys::save(m_service.account, key)) {
        // The old key is still in the store; the field keeps what was typed,
        // so the user can try again.
        m_status->setText(QStringLiteral("⚠️ ")
                          + Loc::t(QStringLiteral("La clé n'a pas pu être enregistrée : l'ancienne est gardée.")));
        m_status->show();
        return;
    }
    m_stored = key;
    showStored();
}

// An empty or missing clipboard leaves field and stored key alone. save() is called directly
// because setText() does not emit editingFinished.
void ApiKeySection::paste()
{
    const auto &clipboard = Platform::get().clipboard;
    const QString text = clipboard ? ApiKeys::trimmed(clipboard->text()) : QString();
    if (text.isEmpty())
        return;
    m_field->setText(text);
    save();
}

void ApiKeySection::showStored()
{
    // Shows the key's length only, so a 40 character key reads "(40)" while the field stays
    // masked.
    m_status->setVisible(!m_stored.isEmpty());
    m_status->setText(QStringLiteral("✅ ") + Loc::t(QStringLiteral("Clé enregistrée")) + QStringLiteral(" (")
                      + QString::number(m_stored.size()) + u')');
}

/*
 * Offers the interface languages in a combo box and stores the picked code through
 * SettingsBindings. The picker follows the uiLang setting, so a change made elsewhere shows here
 * too, but only a pick in this row reveals the relaunch button. Clicking that button asks the
 * AppDelegate, if there is one, to relaunch.
 */
#include "mylanguagerow.h"

#include "appdelegate.h"
#include "loc.h"
#include "settings.h"
#include "settingsbindings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

struct Language
{
    const char *code;
    const char *name; // its own name, shown as it is; "auto" through Loc::t
};

// "auto" must stay first: follow() falls back to index 0 when the stored code is not in this
// table.
constexpr Language kLanguages[] = {
    {"auto", "Automatique (langue du système)"},
    {"fr", "Français"},
    {"en", "English"},
    {"zh", "简体中文"},
    {"zh-Hant", "繁體中文"},
    {"th", "ไทย"},
    {"ru", "Русский"},
    {"pl", "Polski"},
};

} // namespace

MyLanguageRow::MyLanguageRow(QWidget *parent)
    : QWidget(parent), m_picker(new QComboBox(this)),
      m_relaunch(new QPushButton(Loc::t(QStringLiteral("Relancer Orlyn")), this))
{
    setObjectName(QStringLiteral("myLanguageRow"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto *label = new QLabel(Loc::t(QStringLiteral("Ma langue")) + QStringLiteral(" :"), this);
    m_caption = label;
    row->addWidget(label);
    for (const Language &l : kLanguages) {
        const QString code = QString::fromLatin1(l.code);
        const QString name = QString::fromUtf8(l.name);
        // Only the automatic entry is translated. Language names stay in their own script, so
        // users can find theirs whatever the interface language.
        m_picker->addItem(code == u"auto" ? Loc::t(name) : name, code);
    }
    m_picker->setAccessibleName(Loc::t(QStringLiteral("Ma langue")));
    label->setBuddy(m_picker);
    row->addWidget(m_picker);
    row->addWidget(m_relaunch);
    row->addStretch(1);
    // Shown once the language was changed here, for the rest of the window's life.
    m_relaunch->hide();
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        const QString code = m_picker->itemData(index).toString();
        // activated also fires when the current entry is picked again. Returning here avoids a
        // needless write and an offer to relaunch when nothing has changed.
        if (code == Settings::shared().uiLang.get())
            return;
        SettingsBindings::setInterfaceLanguage(code);
        m_relaunch->show();
    });
    connect(m_relaunch, &QPushButton::clicked, this, [] {
        if (AppDelegate *d = AppDelegate::shared())
            d->relaunchNow();
    });
    follow();
    connect(&Settings::shared(), &Settings::fieldChanged, this, [this](const QString &key) {
        if (key == u"uiLang")
            follow();
    });
}

void MyLanguageRow::follow()
{
    const QSignalBlocker quiet(m_picker);
    // A stored code the row does not offer shows as automatic.
    const int index = m_picker->findData(Settings::shared().uiLang.get());
    m_picker->setCurrentIndex(index >= 0 ? index : 0);
}

#include "languagesection.h"

#include "deflangpicker.h"
#include "languagemodes.h"
#include "translationstatusview.h"
#include "loc.h"
#include "settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

LanguageSection::LanguageSection(const QString &code, QWidget *parent)
    : QWidget(parent), m_code(code), m_switch(new QCheckBox(LanguageModes::title(code), this)),
      m_caption(new QLabel(this)), m_mode(new QComboBox(this))
{
    setObjectName(QStringLiteral("language-") + code);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(10);

    auto *switchBox = new QGroupBox(this);
    auto *switchColumn = new QVBoxLayout(switchBox);
    switchColumn->setSpacing(2);
    QFont title = m_switch->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.25);
    m_switch->setFont(title);
    m_caption->setEnabled(false);
    m_caption->setWordWrap(true);
    switchColumn->addWidget(m_switch);
    switchColumn->addWidget(m_caption);
    column->addWidget(switchBox);
    // Switching on always starts on hover, whatever mode came before.
    connect(m_switch, &QCheckBox::toggled, this, [code](bool on) { LanguageModes::setOn(code, on); });

    auto *rows = new QGroupBox(LanguageModes::title(code), this);
    auto *form = new QFormLayout(rows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(Loc::t(QStringLiteral("Langue des définitions")), new DefLangPicker(code, rows));
    form->addRow(Loc::t(QStringLiteral("Quand afficher la orlyn")), m_mode);
    connect(m_mode, &QComboBox::activated, this, [code](int index) { LanguageModes::setMode(code, index); });
    column->addWidget(rows);
    auto *offline = new QGroupBox(this);
    auto *offlineColumn = new QVBoxLayout(offline);
    offlineColumn->addWidget(new TranslationStatusView(offline));
    column->addWidget(offline);
    column->addStretch(1);

    follow();
    connect(&Settings::shared(), &Settings::fieldChanged, this, [this](const QString &key) {
        if (key.endsWith(QLatin1String("Mode")) || key == u"modifier")
            follow();
    });
}

void LanguageSection::follow()
{
    const qint64 mode = LanguageModes::mode(m_code);
    const QSignalBlocker quietSwitch(m_switch);
    const QSignalBlocker quietMode(m_mode);
    m_switch->setChecked(mode != LanguageModes::kOff);
    m_caption->setText(mode == LanguageModes::kOff ? Loc::t(QStringLiteral("Désactivée : Orlyn ignore cette langue."))
                                                   : Loc::t(QStringLiteral("Activée : Orlyn traduit cette langue.")));
    m_mode->clear();
    m_mode->addItems(LanguageModes::options());
    // A stored mode beyond the three shows no option rather than a wrong one.
    m_mode->setCurrentIndex(mode >= 0 && mode <= 2 ? int(mode) : -1);
}

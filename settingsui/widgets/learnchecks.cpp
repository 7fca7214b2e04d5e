#include "learnchecks.h"

#include "languagemodes.h"
#include "languagepages.h"
#include "settings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

LearnChecks::LearnChecks(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    Settings &s = Settings::shared();
    for (const LanguagePages::Language &l : LanguagePages::table(s)) {
        auto *box = new QCheckBox(l.label, this);
        box->setObjectName(QStringLiteral("learn-") + l.code);
        const QString code = l.code;
        connect(box, &QCheckBox::toggled, this, [code](bool on) { LanguageModes::setOn(code, on); });
        row->addWidget(box);
        m_boxes << qMakePair(code, box);
    }
    row->addStretch(1);
    follow();
    connect(&s, &Settings::fieldChanged, this, [this](const QString &key) {
        if (key.endsWith(QLatin1String("Mode")))
            follow();
    });
}

QCheckBox *LearnChecks::box(const QString &code) const
{
    for (const auto &[c, box] : m_boxes)
        if (c == code)
            return box;
    return nullptr;
}

void LearnChecks::follow()
{
    for (const auto &[code, box] : m_boxes) {
        const QSignalBlocker quiet(box);
        box->setChecked(LanguageModes::isOn(code));
    }
}
